/*
 * Tests a settings class through the members that it declares, so that a new setting is covered
 * without a case of its own. The stored members are found by their type, each regular one gets
 * another value, and the held values are turned into texts. These texts are compared by position
 * with those of fresh objects, once after a save and once after a copy.
 */
#include "settings/support/round_trip.h"

#include <QDebug>
#include <QSet>

#include "settings/model/setting.h"
#include "settings/support/settings_testing.h"

namespace corvana::test {
namespace {

// Casts the member to each listed type and calls the visitor with the type that fits. A member of
// no listed type is passed over in silence, so a new kind of setting must be added in
// ForEachSetting.
template <typename... Settings, typename Visitor>
void VisitAs(Member& member, Visitor visit) {
    const auto tryAs = [&](auto* setting) {
        if (setting && setting->EffectiveRule() != NotStored) visit(*setting);
    };
    (tryAs(dynamic_cast<Settings*>(&member)), ...);
}

template <typename Visitor>
void ForEachSetting(const SettingsObject& object, Visitor visit) {
    for (Member* member : object.Declarations().Members()) {
        VisitAs<BoolSetting, LongSetting, DoubleSetting, TextSetting, PathSetting, EncryptedSetting, ArraySetting,
                CodedSetting<bool>, CodedSetting<QStringList>, CodedSetting<QList<qint32>>>(*member, visit);
    }
}

template <typename Visitor>
void ForEachRegularSetting(const SettingsObject& object, const QStringList& irregularKeys, Visitor visit) {
    ForEachSetting(object, [&](auto& setting) {
        if (setting.IsCopied() && !irregularKeys.contains(setting.OwnKey().key)) visit(setting);
    });
}

// Values to try in turn. Numbers stay small, since some settings are capped.
QList<bool> Candidates(bool, qint32) {
    return {true, false};
}

QList<qint32> Candidates(qint32, qint32 n) {
    // For n = 1 these are 3, 1 and 0. The first is at most 251; the others serve where a setting
    // does not take it.
    return {2 + n % 250, 1, 0};
}

QList<double> Candidates(double, qint32 n) {
    return {n + 0.25, 0.5};
}

QList<QString> Candidates(const QString&, qint32 n) {
    // The first text has quotes, a comma, an equals sign and a letter beyond ASCII, to try the
    // quoting and encoding of the file.
    return {QString("é \"%1\", =x").arg(n), QString::number(n + 2), "1"};
}

QList<QStringList> Candidates(const QStringList&, qint32 n) {
    return {{QString::number(n), "a, \"b\""}, {"c"}};
}

QList<QList<qint32>> Candidates(const QList<qint32>&, qint32) {
    return {{1}, {1, 1}};
}

void ExpectDistinctKeys(const SettingsObject& object) {
    QSet<QString> seen;
    ForEachSetting(object, [&](const auto& setting) {
        const StoredKey at = setting.OwnKey();
        const QString place = QString("[%1] %2").arg(at.section, at.key).toCaseFolded();
        EXPECT_FALSE(seen.contains(place)) << "Two members share " << place.toStdString();
        seen << place;
    });
    // Without any setting the later comparisons would pass while checking nothing.
    EXPECT_FALSE(seen.isEmpty());
}

}  // namespace

void ChangeEverySetting(SettingsObject& object, qint32 seed, const QStringList& irregularKeys) {
    ForEachRegularSetting(object, irregularKeys, [&](auto& setting) {
        const auto before = setting.Held();
        // The seed grows with each setting, so that neighbours mostly differ and a mix-up of keys
        // shows.
        for (const auto& candidate : Candidates(before, ++seed)) {
            setting.Set(candidate);
            // Compares what is held, not the candidate, since a setting may cap what it is given.
            if (setting.Held() != before) return;
        }
        ADD_FAILURE() << setting.OwnKey().key.toStdString() << " takes no other value";
    });
}

QStringList HeldValues(const SettingsObject& object, const QStringList& irregularKeys) {
    QStringList values;
    ForEachRegularSetting(object, irregularKeys, [&](const auto& setting) {
        values << setting.OwnKey().key + '=' + QDebug::toString(setting.Held());
    });
    return values;
}

void ExpectRoundTrip(const ObjectMaker& make, const QStringList& irregularKeys) {
    const SettingsFile file;
    const std::shared_ptr<SettingsObject> original = make(file.Open());
    ASSERT_TRUE(original->Load());
    ExpectDistinctKeys(*original);
    ChangeEverySetting(*original, 0, irregularKeys);
    const QStringList expected = HeldValues(*original, irregularKeys);

    const auto expectStoredIn = [&](const SettingsFile& stored, const char* how) {
        // A new object over a newly opened store can know the values only from the file.
        const std::shared_ptr<SettingsObject> fresh = make(stored.Open());
        ASSERT_TRUE(fresh->Load()) << how;
        const QStringList actual = HeldValues(*fresh, irregularKeys);
        // The sizes must match before the loop, which uses one index for both lists.
        ASSERT_EQ(actual.size(), expected.size()) << how;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i], expected[i]) << how;
        }
    };

    ASSERT_TRUE(original->Save());
    expectStoredIn(file, "after a save");

    const SettingsFile other;
    // Nobody saves the target, so the copy itself has to write the file.
    ASSERT_TRUE(original->CopyTo(*make(other.Open())));
    expectStoredIn(other, "after a copy");
}

}  // namespace corvana::test
