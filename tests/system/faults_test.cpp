/*
 * Kills real benches at random moments, limits their file size, locks their folder and runs two at
 * once, then looks at the settings file that remains. The fixture puts a version 3 file into a new
 * data folder for each test. A start of the program upgrades that file, and the result of an
 * undisturbed start is the yardstick for the disturbed ones. The answers that a killed program had
 * already given tell which of its saves were confirmed.
 */
#include <random>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>

#include <sys/resource.h>

#include "support/testing.h"
#include "support/write_faults.h"
#include "system/support/running_bench.h"
#include "system/version3_file.h"

namespace corvana::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char JobValue[] = R"(plugin\job\Folder)";
constexpr char UploadValue[] = R"(plugin\upload\Folder)";

/// The time of the upgrade is all in which two upgrades of one file differ.
QString Undated(const QByteArray& file) {
    // Latin-1 turns each byte into one character, so a difference in any other byte still shows.
    return QString::fromLatin1(file).remove(QRegularExpression("\nDate=.*"));
}

/// Starts the program, and gives the file as it is once the windows are open.
QByteArray AfterAFaultlessStart(const Workstation& workstation) {
    RunningBench bench(workstation);
    // The answer comes only after the program has printed "up", so the file is read when the
    // upgrade is over.
    EXPECT_THAT(bench.Errors(), IsEmpty());
    return workstation.Settings();
}

/// Gives the process a file size beyond which the kernel ends it on the spot, in the middle of a write.
std::function<void()> DyingAtByte(rlim_t size) {
    return [size] {
        const rlimit noCore{0, 0};
        // The soft and the hard limit are equal, so the program cannot raise its own again.
        // SIGXFSZ ends it at the first write beyond them, and the core limit of 0 keeps a dump
        // from appearing.
        const rlimit limit{size, size};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
}

class Faults : public testing::Test {
protected:
    /// Other moments each time; --gtest_random_seed repeats them.
    qint64 RandomBelow(qint64 end) { return std::uniform_int_distribution<qint64>(0, end - 1)(random_); }

    /// The program says why it cannot write, works on, and leaves the file alone.
    void ExpectRefusal(RunningBench& bench, const char* reason) {
        const auto explanation = AllOf(HasText(workstation.SettingsPath()), HasText(reason));
        // The start has reported the reason once. The refused save below reports it again, which
        // makes two.
        EXPECT_THAT(bench.Errors(), AllOf(Contains(explanation), Contains(HasText("could not be saved"))));
        EXPECT_FALSE(bench.Save(JobValue, "new"));
        EXPECT_THAT(bench.Errors(), Contains(explanation).Times(2));
        EXPECT_TRUE(bench.Exit());
        EXPECT_EQ(workstation.Settings(), version3);
        EXPECT_THAT(workstation.OtherFiles(), IsEmpty());
    }

    // Must stand before the workstation, which is initialised from it.
    const QByteArray version3 = Version3File();
    const Workstation workstation{version3};

private:
    std::mt19937 random_{static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())};
};

TEST_F(Faults, AKilledUpgradeLeavesTheOldFileOrTheNew) {
    QElapsedTimer clock;
    clock.start();
    const QString upgraded = Undated(AfterAFaultlessStart(workstation));
    constexpr int rounds = 8;
    // Each round has its own slice of the time that an undisturbed start took. With 800 ms and 8
    // rounds a slice is 100,000 microseconds, and round 3 kills between 300 and 400 ms.
    const qint64 microsecondsPerRound = clock.nsecsElapsed() / 1000 / rounds;

    for (int round = 0; round < rounds; ++round) {
        workstation.SetSettings(version3);
        RunningBench bench(workstation);
        QThread::usleep(round * microsecondsPerRound + RandomBelow(microsecondsPerRound));
        bench.Kill();
        ASSERT_THAT(Undated(workstation.Settings()), testing::AnyOf(Undated(version3), upgraded));
    }
    // Whatever the last kill left, the next start must complete the upgrade.
    EXPECT_EQ(Undated(AfterAFaultlessStart(workstation)), upgraded);
}

TEST_F(Faults, WhatADeathInMidWriteLeavesBehindDoesNotHoldUpTheNextStart) {
    const QByteArray upgraded = AfterAFaultlessStart(workstation);
    workstation.SetSettings(version3);

    // The limit is at least one byte short of the upgraded file, so that file can never be written
    // whole.
    ASSERT_FALSE(RunningBench(workstation, DyingAtByte(RandomBelow(upgraded.size()))).Exit());
    EXPECT_EQ(workstation.Settings(), version3);
    ASSERT_THAT(workstation.OtherFiles(), SizeIs(1));

    EXPECT_EQ(Undated(AfterAFaultlessStart(workstation)), Undated(upgraded));
    EXPECT_THAT(workstation.OtherFiles(), IsEmpty());
}

TEST_F(Faults, AKilledSaveLeavesTheLastConfirmedFileOrTheNext) {
    const auto valueOf = [](qsizetype number) { return "Save " + QByteArray::number(number); };
    ASSERT_TRUE(RunningBench(workstation).Save(JobValue, valueOf(0)));
    const QByteArray first = workstation.Settings();
    // The saves differ in this one value, so the file expected after any of them can be made from
    // the first.
    const auto fileAfter = [&](qsizetype number) { return QByteArray(first).replace(valueOf(0), valueOf(number)); };

    for (int round = 0; round < 6; ++round) {
        RunningBench bench(workstation);
        for (qsizetype number = 0; number < 500; ++number) {
            bench.Send({"save", JobValue, valueOf(number)});
        }
        // This takes the answer to save 0, so the answers left over count from save 1. With three
        // of them, saves 1 to 3 are confirmed: the file holds "Save 3", or "Save 4" if the kill
        // fell between writing and answering.
        ASSERT_EQ(bench.AwaitAnswer(), "saved");
        QThread::usleep(RandomBelow(20'000));
        const QStringList answers = bench.Kill();
        ASSERT_THAT(answers, testing::Each("saved"));
        ASSERT_THAT(workstation.Settings(), testing::AnyOf(fileAfter(answers.size()), fileAfter(answers.size() + 1)));
    }
}

TEST_F(Faults, AFullDiskIsReportedAndLeavesTheFileWhole) {
    RunningBench bench = [&] {
        // The program inherits both the limit and the ignored signal, so its write fails with an
        // error instead of ending it. The limit on the test itself goes when the lambda returns.
        const FileSizeLimit inherited(version3.size() / 2);
        return RunningBench(workstation);
    }();
    ExpectRefusal(bench, "File too large");
}

TEST_F(Faults, AReadOnlyFolderIsReportedAndLeavesTheFileWhole) {
    QFile folder(workstation.SettingsFolder());
    // The temporary folder cannot be removed with its contents while this one is read-only, so the
    // guard also covers a failed assertion.
    const auto restore = qScopeGuard([&, before = folder.permissions()] { folder.setPermissions(before); });
    ASSERT_TRUE(folder.setPermissions(QFile::ReadOwner | QFile::ExeOwner));

    RunningBench bench(workstation, EnforcePermissionsForGood);
    ExpectRefusal(bench, "Permission denied");
}

TEST_F(Faults, TwoBenchesAtOnceUpgradeOneFileAndKeepEachOthersSections) {
    const QString upgraded = Undated(AfterAFaultlessStart(workstation));
    workstation.SetSettings(version3);

    RunningBench first(workstation);
    // The constructor waits for the process but not for "up", so both programs can be upgrading at
    // the same time.
    RunningBench second(workstation);
    EXPECT_THAT(first.Errors() + second.Errors(), IsEmpty());
    ASSERT_EQ(Undated(workstation.Settings()), upgraded);

    for (int round = 0; round < 40; ++round) {
        const QByteArray ofFirst = "First " + QByteArray::number(round);
        const QByteArray ofSecond = "Second " + QByteArray::number(round);
        // Both commands go out before either answer is awaited, so the saves can overlap. A
        // program that wrote back its older copy of the other's section would lose that value.
        first.Send({"save", JobValue, ofFirst});
        second.Send({"save", UploadValue, ofSecond});
        ASSERT_EQ(first.AwaitAnswer(), "saved");
        ASSERT_EQ(second.AwaitAnswer(), "saved");
        ASSERT_THAT(workstation.Settings(), AllOf(HasText(ofFirst), HasText(ofSecond)));
    }

    EXPECT_TRUE(first.Exit() && second.Exit());
    EXPECT_THAT(workstation.Settings(), AllOf(HasText("First 39"), HasText("Second 39")));
}

}  // namespace
}  // namespace corvana::test
