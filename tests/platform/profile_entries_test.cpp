/*
 * Puts and removes random keys in ProfileEntries and in a plain list of lines, and compares the
 * two after each step. The fixed seed makes each run the same.
 */
#include "platform/profile_entries.h"

#include <random>

#include "support/testing.h"

namespace corvana::test {
namespace {

TEST(ProfileEntries, BehavesLikeAPlainListThroughGrowthAndCompaction) {
    ProfileEntries entries("k1=first\nK1=second\n;k2=off");
    QStringList expected{"k1=first"};
    std::minstd_rand random(1);
    for (int step = 0; step < 3000; ++step) {
        // The range of keys grows from 3 at the start to 152 at the end, so replacements give way
        // to growth.
        const QString key = QString(random() % 2 ? "k%1" : "K%1").arg(random() % (step / 20 + 3));
        const auto isOfKey = [&](const QString& line) { return line.startsWith(key + '=', Qt::CaseInsensitive); };
        // This also takes the key out of `expected`, so a removal needs nothing more and a put
        // appends at the end.
        ASSERT_EQ(entries.Contains(key), expected.removeIf(isOfKey) == 1);

        if (random() % 3 == 0) {
            entries.Remove(key);
        } else {
            const QString value(random() % 40, 'v');
            entries.Put(key, value);
            expected << key + '=' + value;
            ASSERT_EQ(entries.Find(key.toLower()), value);
        }

        QStringList lines;
        for (const auto& entry : entries.Entries()) {
            lines << QString("%1=%2").arg(entry.key, entry.value);
        }
        ASSERT_EQ(lines, expected);
    }
}

}  // namespace
}  // namespace corvana::test
