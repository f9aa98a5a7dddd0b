/*
 * Times the settings store on generated files against QSettings, against a bare replacement of the
 * file, and against itself with a tenth of the sections. Each sample writes its file off the
 * clock. Reading and rewriting go through WithStore(), which also counts opening and closing,
 * while the writes of one key start from a store or a QSettings that already has its file.
 */
#include <QSettings>

#include "foundation/settings_store.h"
#include "harness/target.h"
#include "platform/atomic_file.h"
#include "support/test_files.h"

namespace corvana::bench {
namespace {

constexpr int SectionCount = 1000;
constexpr int KeyCount = 100;

QStringList Numbered(const QString& prefix, int count) {
    QStringList names;
    for (int number = 0; number < count; ++number) {
        names << prefix + QString::number(number);
    }
    return names;
}

/// A settings file. Each sample makes its own, since QSettings remembers the files that it has parsed.
struct SampleFile {
    explicit SampleFile(int sectionCount = SectionCount) : sections(Numbered("Job_", sectionCount)) {
        QByteArray lines;
        // Every section holds the same lines, so they are put together once. The usual file has
        // 1,000 sections of 100 keys, 100,000 in all.
        for (const QString& key : keys) {
            lines += (key + '=' + value + "\r\n").toUtf8();
        }
        for (const QString& section : sections) {
            bytes += '[' + section.toUtf8() + "]\r\n" + lines;
        }
        ReplaceFile(path, bytes);
    }

    // The path needs the folder, so it comes after it. The constructor's body runs once all of
    // these have their values, which is why it can use the keys and the value.
    const test::TempFolder folder;
    const QString path = folder.Path("sample.cfg");
    const QStringList sections;
    const QStringList keys = Numbered("Setting", KeyCount);
    const QString value = "some value";
    QByteArray bytes;
};

/// The time to open a file, use it and let go of it.
double WithStore(const SampleFile& file, const std::function<void(SettingsStore_Class&)>& use) {
    return Seconds([&] {
        // Lives inside the step, so that its destructor runs before the clock is read.
        SettingsStore_Class store;
        store.SetFileName(file.path);
        use(store);
    });
}

double ReadOneKey() {
    const SampleFile file;
    return WithStore(file, [&](SettingsStore_Class& store) {
        Expect(store.StringSetting("Job_500", "Setting50", {}, false) == file.value);
    });
}

double ReadOneKeyWithQSettings() {
    const SampleFile file;
    // The temporary QSettings is destroyed within the step too, as the store is in WithStore().
    return Seconds(
        [&] { Expect(QSettings(file.path, QSettings::IniFormat).value("Job_500/Setting50") == file.value); });
}

double ReadEveryKey(int sectionCount) {
    const SampleFile file(sectionCount);
    return WithStore(file, [&](SettingsStore_Class& store) {
        for (const QString& section : file.sections) {
            for (const QString& key : file.keys) {
                Expect(store.StringSetting(section, key, {}, false) == file.value);
            }
        }
    });
}

double ReadEveryKeyWithQSettings() {
    const SampleFile file;
    return Seconds([&] {
        QSettings settings(file.path, QSettings::IniFormat);
        for (const QString& section : file.sections) {
            settings.beginGroup(section);
            for (const QString& key : file.keys) {
                Expect(settings.value(key).toString() == file.value);
            }
            // Without this the next group would open inside the last one, as Job_0/Job_1, and its
            // keys would not be found.
            settings.endGroup();
        }
    });
}

double WriteOneKey() {
    const SampleFile file;
    SettingsStore_Class store;
    // Naming the file is not timed, but anything that the store leaves until the first write is.
    store.SetFileName(file.path);
    return Seconds([&] { store.SaveStringSetting("Job_500", "Setting50", false, "other text"); });
}

double WriteOneKeyWithQSettings() {
    const SampleFile file;
    QSettings settings(file.path, QSettings::IniFormat);
    return Seconds([&] {
        settings.setValue("Job_500/Setting50", "other text");
        // setValue() changes only the copy in memory. sync() writes the file within the step, and
        // only then does the status tell whether that worked.
        settings.sync();
        Expect(settings.status() == QSettings::NoError);
    });
}

double WriteBareBytes() {
    const SampleFile file;
    // Puts the same bytes back, ready in memory, so this is the cost of replacing the file without
    // finding or changing a key.
    return Seconds([&] { ReplaceFile(file.path, file.bytes); });
}

double RewriteEverySection(int sectionCount) {
    const SampleFile file(sectionCount);
    return WithStore(file, [&](SettingsStore_Class& store) {
        // Both objects last for the whole loop. The bulk mode is declared second, so it ends
        // first, but it still holds when Commit() is called, once, after the last section.
        FastINI_Class::Batch batch(store.INIFile());
        const FastINI_Class::BulkMode bulk(store.INIFile());
        for (const QString& section : file.sections) {
            // The 1 takes the place of "some value", so every section has a change to save.
            store.SaveLongSetting(section, "Setting50", 1);
            store.INIFile().SaveSection(section);
        }
        batch.Commit();
    });
}

// Ten times the sections means 1,000,000 keys against 100,000. Work in step with the size gives a
// ratio near 10 and fits the limit of 12, while work that grew with its square would come near
// 100.
const Targets targets{
    {"open and read one key, against QSettings", ReadOneKey, ReadOneKeyWithQSettings, FasterBy(3)},
    {"read every key, against QSettings", [] { return ReadEveryKey(SectionCount); }, ReadEveryKeyWithQSettings,
     FasterBy(1.5)},
    {"one durable key write, against QSettings", WriteOneKey, WriteOneKeyWithQSettings, FasterBy(10)},
    {"one durable key write, against a bare atomic write", WriteOneKey, WriteBareBytes, AtMostTimes(2), Unit::Seconds,
     31},
    {"read every key, 10,000 sections against 1,000", [] { return ReadEveryKey(10 * SectionCount); },
     [] { return ReadEveryKey(SectionCount); }, AtMostTimes(12)},
    {"rewrite every section, 10,000 sections against 1,000", [] { return RewriteEverySection(10 * SectionCount); },
     [] { return RewriteEverySection(SectionCount); }, AtMostTimes(12)},
};

}  // namespace
}  // namespace corvana::bench
