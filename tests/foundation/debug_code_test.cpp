#include "foundation/debug_code.h"

#include <QDir>

#include "foundation/attempt.h"
#include "support/testing.h"

namespace corvana::test {
namespace {

using namespace Debug_Code;
using testing::ElementsAre;
using testing::IsEmpty;

struct View : LogRecorder {
    void ShowCounts(const QString& text) override { counts = text; }
    void CheckLineCacheItem(qint32 index) override { lineCacheItem = index; }

    QString counts;
    qint32 lineCacheItem = -1;
};

class Logger : public testing::Test {
protected:
    View view;
    TempFolder folder;
};

TEST_F(Logger, ShowsAndCountsOnlyKnownLevelsUpToTheThreshold) {
    SetLogLevel(3);
    for (const qint32 level : {16, 8, 4, 4, 3, 2, 1, 0, -1, -2}) {
        DebugMessage(QString::number(level), level);
    }
    EXPECT_THAT(view.Texts(), ElementsAre("8", "4", "4", "2", "1"));
    EXPECT_EQ(view.counts, "1, 1, 2");

    view.Clear();
    State().ShowTodo = true;
    TodoMessage("A", "b", "later");
    StopDebugging();
    DebugMessage("dropped", 1);
    EXPECT_THAT(view.Texts(), ElementsAre("A.b: later"));
}

TEST_F(Logger, ReplaysEarlyLinesAfterTheStartLineAgainstTheNewThreshold) {
    State().DebugWindowStarted = false;
    DebugMessage("early", 8);
    DebugMessage("too fine", 16);
    EXPECT_THAT(view.Texts(), IsEmpty());

    InitialiseDebugging();
    EXPECT_THAT(view.Texts(), ElementsAre("Starting Debug Window for Corvana Plugin Tester - 4.1.1.96", "early"));
    EXPECT_EQ(State().LineCountMax, 201);
}

TEST_F(Logger, ChecksTheLineCacheItemThatCoversTheCap) {
    for (const auto& [cap, item] : {std::pair{-5, 4}, {0, 4}, {50, 0}, {51, 1}, {200, 2}, {201, 3}}) {
        SetLineCountMax(cap);
        EXPECT_EQ(view.lineCacheItem, item) << cap;
    }
}

TEST_F(Logger, WritesEachLineToAFreshFileAtOnce) {
    SetDebugLogFile(folder.Write("Debug.log", "last run"));
    DebugMessage("say \"hi\"\r\nagain", 8);
    EXPECT_THAT(folder.Read("Debug.log").toStdString(),
                testing::MatchesRegex("INFO,#[0-9/]{10} [0-9:]{8}#,\"say \"\"hi\"\" again\"\r\n"));
}

TEST_F(Logger, ReportsAnUnwritableFileOnce) {
    SetDebugLogFile(folder.Path("Debug.log"));
    ASSERT_TRUE(QDir().mkdir(folder.Path("Debug.log")));
    DebugMessage("one", 8);
    DebugMessage("two", 8);
    EXPECT_THAT(view.Texts(), ElementsAre("one", HasText("Debug.log"), "two"));
}

TEST_F(Logger, AttemptReportsWhateverIsThrown) {
    EXPECT_TRUE(Attempt("A", "fine", [] {}));
    EXPECT_FALSE(Attempt("A", "declined", [] { return false; }));
    EXPECT_FALSE(Attempt("A", "own", [] { throw Errors::SubscriptOutOfRange(); }));
    EXPECT_EQ(AttemptOr("A", "foreign", 7, []() -> int { throw 1; }), 7);
    ReportError("A", "detail", "why");
    EXPECT_THAT(view.Errors(),
                ElementsAre("A.own: Subscript out of range: 9", HasText("A.foreign: Unknown error"), "A.detail: why"));
}

}  // namespace
}  // namespace corvana::test
