/*
 * Checks the path functions on plain strings, and the listing, testing and removing of files in a
 * temporary folder. Both kinds of slash count as separators, whatever the platform.
 */
#include "platform/file_system.h"

#include <QFile>

#include "support/testing.h"

namespace corvana::test {
namespace {

using namespace FileSystem;

TEST(FileSystem, JoinsWithOneSeparator) {
    EXPECT_EQ(BuildPath("/a", R"(b\c)"), R"(/a/b\c)");
    EXPECT_EQ(BuildPath("/a/", "/b"), "/a/b");
    EXPECT_EQ(BuildPath(R"(C:\a\)", "b"), R"(C:\a\b)");
    EXPECT_EQ(BuildPath("", "b"), "b");
}

TEST(FileSystem, TakesPathsApartAtEitherSeparator) {
    // The pieces are parent folder, file name, base name and extension. Only the last dot divides
    // a name, so "b.tar.gz" gives "b.tar" and "gz", while ".a" has an empty base name.
    const std::pair<QString, QStringList> cases[] = {
        {"/a/b.tar.gz", {"/a", "b.tar.gz", "b.tar", "gz"}},
        {R"(C:\a.d/b\c)", {"C:\\a.d/b", "c", "c", ""}},
        {R"(C:\b.txt)", {"C:\\", "b.txt", "b", "txt"}},
        {"/a//b/", {"/a", "b", "b", ""}},
        {"/.a", {"/", ".a", "", "a"}},
        {"b.", {"", "b.", "b", ""}},
        {"/", {"", "", "", ""}},
        {"", {"", "", "", ""}},
    };
    for (const auto& [path, pieces] : cases) {
        EXPECT_EQ(
            QStringList({GetParentFolderName(path), GetFileName(path), GetBaseName(path), GetExtensionName(path)}),
            pieces);
    }
}

TEST(FileSystem, TellsFilesFromFolders) {
    const TempFolder folder;
    const QStringList files{folder.Write(".hidden", ""), folder.Write("a", ""), folder.Write("B", "")};
    folder.Write("sub/c", "");
    // The order is compared too: "a" stands before "B", and the folder "sub" is not listed.
    EXPECT_EQ(FilesIn(folder.Path()), files);
    EXPECT_THAT(FilesIn(""), testing::IsEmpty());
    EXPECT_FALSE(FileExists(folder.Path("sub")) || FolderExists(files[1]) || FileExists("") || FolderExists(""));
    EXPECT_FALSE(RemoveFile(folder.Path("sub")));

    // A file that its owner may only read must still be removable.
    QFile::setPermissions(files[1], QFile::ReadOwner);
    EXPECT_TRUE(RemoveFile(files[1]));
    EXPECT_FALSE(FileExists(files[1]));
}

}  // namespace
}  // namespace corvana::test
