/*
 * Exercises the helpers that read, write, append and copy files, with real files in a temporary
 * folder. The fixture gives each test its own folder and its own log recorder. Failures come back
 * as false or empty text, and the log shows which of them are also reported. Scoped guards bring
 * about failures that ordinary files would not, such as a write that runs out of room.
 */
#include <QFile>

#include "foundation/common_functions.h"
#include "support/testing.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using namespace Common_Functions;
using testing::ElementsAre;
using testing::IsEmpty;

class CommonFiles : public testing::Test {
protected:
    LogRecorder log_;
    TempFolder folder_;
};

TEST_F(CommonFiles, AppendKeepsTheCodePageWhileItCan) {
    EXPECT_TRUE(AppendToFile(folder_.Path("new"), "a") && AppendToFile(folder_.Path("new"), "é"));
    EXPECT_EQ(folder_.Read("new"), "a\r\né\r\n");

    // A lone E9 byte is not valid UTF-8, so the file counts as Windows-1252 and the euro sign is
    // appended as the single byte 80.
    const QString old = folder_.Write("old", "\xE9\r\n");
    EXPECT_TRUE(AppendToFile(old, "€"));
    EXPECT_EQ(folder_.Read("old"), "\xE9\r\n\x80\r\n");
    EXPECT_EQ(ReadFromFile(old), "é\r\n€\r\n");
    // This letter has no place in Windows-1252, so the whole file is converted to UTF-8, the old
    // lines included.
    EXPECT_TRUE(AppendToFile(old, "ж"));
    EXPECT_EQ(folder_.Read("old"), "é\r\n€\r\nж\r\n");
}

TEST_F(CommonFiles, OverwriteWritesTheCodePageItIsGiven) {
    const QString path = folder_.Path("file");
    EXPECT_TRUE(OverwriteFile(path, "é€", true));
    EXPECT_EQ(folder_.Read("file"), "é€\r\n");
    EXPECT_TRUE(OverwriteFile(path, "é€", true, CodePage::Windows1252));
    EXPECT_EQ(folder_.Read("file"), "\xE9\x80\r\n");
    EXPECT_THAT(log_.Errors(), IsEmpty());

    // Text that the code page cannot hold is refused as a whole, and the file keeps its earlier
    // content.
    EXPECT_FALSE(OverwriteFile(path, "éж", false, CodePage::Windows1252));
    EXPECT_EQ(folder_.Read("file"), "\xE9\x80\r\n");
    EXPECT_THAT(log_.Errors(), ElementsAre(HasText("Common_Functions.OverwriteFile: Cannot write " + path)));
}

TEST_F(CommonFiles, ReadsWholeOrByLine) {
    const QString path = folder_.Write("lines", "a\r\nb;c\nd\r\n");
    EXPECT_EQ(ReadFromFile(path, false), "a");
    // The line end at the close of the file yields a last empty element. With another delimiter,
    // line ends are ordinary text.
    EXPECT_THAT(ReadLinesFromFile(path), ElementsAre("a", "b;c", "d", ""));
    EXPECT_THAT(ReadLinesFromFile(path, ";"), ElementsAre("a\r\nb", "c\nd\r\n"));
    EXPECT_THAT(ReadLinesFromFile(folder_.Write("empty", "")), IsEmpty());
    EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(CommonFiles, FailuresAreReported) {
    // Asking for the first line of an empty file is an error, though listing its lines is not.
    EXPECT_EQ(ReadFromFile(folder_.Write("empty", ""), false), "");
    EXPECT_EQ(ReadFromFile(folder_.Path("missing")), "");
    EXPECT_FALSE(AppendToFile(folder_.Path(), "a"));
    EXPECT_THAT(log_.Errors(), ElementsAre(HasText("Common_Functions.ReadFromFile: Input past end"),
                                           HasText(folder_.Path("missing")), HasText(".AppendToFile: ")));
}

TEST_F(CommonFiles, ReadOnlyTargetsAreReplaced) {
    const QString target = folder_.Write("target", "a long old text");
    QFile::setPermissions(target, QFile::ReadOwner);
    // Root bypasses permission bits, so without this guard a run as root would prove nothing.
    const PermissionsEnforced evenForRoot;
    EXPECT_TRUE(OverwriteFile(target, "new", true));
    EXPECT_EQ(folder_.Read("target"), "new\r\n");
    // The byte FF cannot occur in UTF-8, so it would not survive a copy that decoded the text.
    EXPECT_TRUE(CopyFileOver(folder_.Write("source", "\xFF copy"), target));
    EXPECT_EQ(folder_.Read("target"), "\xFF copy");
    EXPECT_TRUE(OverwriteFile(target, ""));
    EXPECT_EQ(folder_.Read("target"), "");
}

TEST_F(CommonFiles, AFailedWriteKeepsTheOldTarget) {
    const QString source = folder_.Write("source", QByteArray(100, 'x'));
    const QString target = folder_.Write("target", "old");
    // A missing source gives false without an entry in the error log, which is why two errors are
    // expected below for three failures.
    EXPECT_FALSE(CopyFileOver(folder_.Path("missing"), target));
    {
        // The limit is confined to this block, after both files have been written at full length.
        const FileSizeLimit full(10);
        EXPECT_FALSE(OverwriteFile(target, QString(100, u'x')));
        EXPECT_FALSE(CopyFileOver(source, target));
    }
    EXPECT_EQ(folder_.Read("target"), "old");
    EXPECT_THAT(log_.Errors(), ElementsAre(HasText(".OverwriteFile: "), HasText(".CopyFileOver: ")));
}

TEST_F(CommonFiles, TheSameFileIsKnownByIdentityNotByName) {
    const QString source = folder_.Write("file", "text");
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
    // Names that differ in case alone are two files here, so the copy must really be made.
    EXPECT_TRUE(CopyFileOver(source, folder_.Path("FILE")));
    EXPECT_EQ(folder_.Read("FILE"), "text");
    EXPECT_EQ(QFile::permissions(folder_.Path("FILE")), QFile::permissions(source));

    QFile::link(source, folder_.Path("link"));
    // The link leads back to the source. With no byte writable, success shows that nothing was
    // copied.
    const FileSizeLimit nothingCanBeWritten(0);
    EXPECT_TRUE(CopyFileOver(source, folder_.Path("link")));
}

TEST(ChangeExtension, ReplacesTheLastAlone) {
    EXPECT_EQ(ChangeExtension(R"(C:\a\b.tar.gz)", "zip"), R"(C:\a\b.tar.zip)");
    // A dot in a folder name does not start an extension, and the new extension may bring its own
    // dot.
    EXPECT_EQ(ChangeExtension("/b.d/b", ".pdf"), "/b.d/b.pdf");
    EXPECT_EQ(ChangeExtension("b.txt", ""), "b");
}

}  // namespace
}  // namespace corvana::test
