/*
 * Checks what ProfileFile does to a real file, byte by byte and then as a file among users and
 * processes. The editing tests write a text, apply a set of edits and compare the whole result.
 * The tests on the fixture look at permissions, links, access lists, failed writes, concurrent
 * writers and writers that are killed. Several of them also list the folder, hidden files
 * included, to see that a write leaves nothing beside the file.
 */
#include "platform/profile_file.h"

#include <csignal>
#include <functional>

#include <QDir>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "support/testing.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using testing::ElementsAre;

ProfileEdits SetKey(const QString& section, const QString& key, const std::optional<QString>& value) {
    ProfileEdits edits;
    edits.Add(section).SetKey(key, value);
    return edits;
}

QByteArray Edited(const QByteArray& before, const ProfileEdits& edits) {
    const TempFolder folder;
    ProfileFile(folder.Write("a.cfg", before)).Write(edits);
    return folder.Read("a.cfg");
}

// Each case sets key k in section S. A written line ends in \r\n, while the lines around it keep
// the ends they had; a last line without an end gets one before anything is added after it.
TEST(ProfileEditing, AKeyWriteLeavesEveryOtherByte) {
    struct Case {
        const char* name;
        QByteArray before;
        QString value;
        QByteArray after;
    };
    // A new key goes below the section's last entry, above the blank line and comment that lead to
    // the next header. Of two headers that differ only in case, the first is used. A Windows-1252
    // file stays so while the new text fits, as € does in byte 80. Ω does not fit, so the whole
    // file becomes UTF-8 and byte E9 turns into é. In the last case "Ã©" would fit as C3 A9, but
    // those bytes would be read back as é, so UTF-8 is written instead.
    const std::vector<Case> cases{
        {"mixed line ends", "; top\n\n [A] x\r\n a = 1 \n[S]\n;c\nk=0\nstray\n[Z]\nz", "1",
         "; top\n\n [A] x\r\n a = 1 \n[S]\n;c\nk=1\r\nstray\n[Z]\nz"},
        {"above the next header's comment", "[S]\na=0\n\n; on Z\n[Z]\n", "1", "[S]\na=0\nk=1\r\n\n; on Z\n[Z]\n"},
        {"last line unended", "[S]\na=0", "1", "[S]\na=0\r\nk=1\r\n"},
        {"header unended", "[S]", "1", "[S]\r\nk=1\r\n"},
        {"new section", "[A]\n;c", "1", "[A]\n;c\r\n[S]\r\nk=1\r\n"},
        {"repeated header", "[s]\nk=0\n[S]\nk=0\n", "1", "[s]\nk=1\r\n[S]\nk=0\n"},
        {"byte-order mark", "\xEF\xBB\xBF[S]\nk=0\n", "é", "\xEF\xBB\xBF[S]\nk=é\r\n"},
        {"Windows-1252 stays", "[\xE9]\n;\x81\n[S]\n", "€", "[\xE9]\n;\x81\n[S]\nk=\x80\r\n"},
        {"Windows-1252 outgrown", "[\xE9]\n[S]\n", "Ω", "[é]\n[S]\nk=Ω\r\n"},
        {"Windows-1252 that would pass for UTF-8", "[S]\nk=\xE9\n", "Ã©", "[S]\nk=Ã©\r\n"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Edited(test.before, SetKey("S", "k", test.value)), test.after) << test.name;
    }
}

TEST(ProfileEditing, CommentsOutlastARewriteAndADeletion) {
    const QByteArray text("[S]\n; on a\na=1\n# on b\nb=2\n; on c\nc=3\n; on d\nd=4\n\n; on Z\n[Z]\nz=1\n\n");
    const ProfileEntries entries("c=5\nnew=6\na=1");
    ProfileEdits edits;
    // Comment lines travel with the entry below them: "; on a" moves down with a. When b is
    // dropped, its comment passes to the next entry, c, and that of d stays at the end of the
    // section.
    edits.Add("S").Rewrite(entries);
    EXPECT_EQ(Edited(text, edits),
              "[S]\n# on b\n; on c\nc=5\r\nnew=6\r\n; on a\na=1\r\n; on d\n\n; on Z\n[Z]\nz=1\n\n");

    // The deletion outweighs the rewrite already held in the same edits. The blank line and the
    // comment above [Z] belong to the next section and stay.
    edits.Add("S").Delete();
    EXPECT_EQ(Edited(text, edits), "\n; on Z\n[Z]\nz=1\n\n");
}

class ProfileFileOnDisk : public testing::Test {
protected:
    static void Write(const QString& path) { ProfileFile(path).Write(SetKey("S", "k", "1")); }

    static mode_t Mode(const QString& path) {
        struct stat status {};
        stat(qPrintable(path), &status);
        // Keeps the permission bits with setuid, setgid and sticky, and drops the file type.
        return status.st_mode & ALLPERMS;
    }

    // Returns only in the parent. The child leaves by _exit, so it neither goes on with the test
    // nor runs destructors, which could remove the folder the parent still uses. An exception in
    // `work` becomes exit code 1.
    static pid_t InAnotherProcess(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child != 0) return child;
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }

    // Gives the raw status: 0 only for a normal exit with code 0, and otherwise something for
    // macros such as WTERMSIG. It stays -1 if waitpid fails.
    static int Wait(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    QStringList Listing() const { return QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden); }

    TempFolder folder;
    // Uses `folder`, which must therefore be declared first.
    const QString path = folder.Path("a.cfg");
};

TEST_F(ProfileFileOnDisk, ANewFileIsPrivateAndAnOldOneKeepsItsPermissionsAndLinks) {
    const QString target = folder.Path("made/on/the/way.cfg");
    // The link points to a file whose folders do not exist yet, so the write has to follow it and
    // create them.
    ASSERT_EQ(symlink("made/on/the/way.cfg", qPrintable(path)), 0);
    Write(path);
    EXPECT_EQ(Mode(target), 0600);

    chmod(qPrintable(target), 0664);
    ProfileFile(path).Write(SetKey("S", "k", "2"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadBytes(target), "[S]\r\nk=2\r\n");
    EXPECT_EQ(Mode(target), 0664);
}

TEST_F(ProfileFileOnDisk, AFileKeepsItsAccessListOrItsLackOfOne) {
    // The owner and user 1234 may read and write; the group and all others may not.
    const QByteArray list = QByteArray::fromHex(
        "02000000 01000600ffffffff 02000600d2040000 04000000ffffffff 10000600ffffffff 20000000ffffffff");
    const auto give = [&](const QString& to, const char* attribute) {
        return setxattr(qPrintable(to), attribute, list.constData(), list.size(), 0) == 0;
    };
    const auto listAfterAWrite = [](const QString& file) {
        Write(file);
        QByteArray found(256, '\0');
        const ssize_t size = getxattr(qPrintable(file), "system.posix_acl_access", found.data(), found.size());
        // getxattr gives -1 when there is no list, which becomes an empty result here.
        return found.first(std::max<ssize_t>(size, 0));
    };
    const QString shared = folder.Write("shared.cfg", "");
    const QString plain = folder.Write("plain.cfg", "");
    if (!give(shared, "system.posix_acl_access")) GTEST_SKIP() << "This file system has no access lists";
    EXPECT_EQ(listAfterAWrite(shared), list);

    // A file newly created in this folder would now inherit a list. `plain` was made before and
    // has none, so its replacement must not pick one up.
    ASSERT_TRUE(give(folder.Path(), "system.posix_acl_default"));
    EXPECT_EQ(listAfterAWrite(plain), "");
}

TEST_F(ProfileFileOnDisk, UsersOfOneGroupKeepSavingAFileOpenedToTheGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can act as other users";
    constexpr gid_t team = 64'000;
    const auto saveAs = [&](uid_t user, const QString& value) {
        return Wait(InAnotherProcess([&] {
            // The groups must be set before setuid, which gives up the right to change them.
            if (setgroups(1, &team) != 0 || setgid(user) != 0 || setuid(user) != 0) throw std::runtime_error("no user");
            ProfileFile(path).Write(SetKey("S", "k", value));
        }));
    };
    const auto owner = [&] {
        struct stat status {};
        stat(qPrintable(path), &status);
        return std::pair{status.st_uid, status.st_gid};
    };

    // What the guide for a shared folder says to do once.
    Write(path);
    ASSERT_EQ(chown(qPrintable(folder.Path()), 0, team), 0);
    // The setgid bit gives files created in this folder the group of the folder rather than that
    // of the user.
    ASSERT_EQ(chmod(qPrintable(folder.Path()), 02770), 0);
    ASSERT_EQ(chown(qPrintable(path), 0, team), 0);
    ASSERT_EQ(chmod(qPrintable(path), 0660), 0);

    // The first user returns at the end, to replace a file that by then belongs to the second.
    // Each save makes the saving user the owner, but group and mode must stay, or the next user
    // would be locked out.
    for (const uid_t user : {64'001U, 64'002U, 64'001U}) {
        const QString value = QString::number(user);
        ASSERT_EQ(saveAs(user, value), 0) << user;
        EXPECT_EQ(owner(), std::pair(user, team));
        EXPECT_EQ(Mode(path), 0660);
        EXPECT_EQ(ReadBytes(path), "[S]\r\nk=" + value.toUtf8() + "\r\n");
    }
    EXPECT_THAT(Listing(), ElementsAre("a.cfg"));
}

TEST_F(ProfileFileOnDisk, ALargeFileIsNotCutWithinALineOrACharacter) {
    // Each "€[" takes four bytes. After the nine bytes of "[Long]\nk=" each bracket falls on a
    // multiple of four, so a piece of the file that starts there looks like a header unless lines
    // are kept whole.
    const QByteArray longValue = QByteArray("€[").repeated(100'000);
    QByteArray bytes = "[Long]\nk=" + longValue + '\n';
    for (int number = 0; number < 20'000; ++number) {
        bytes += "[é" + QByteArray::number(number) + "]\nk=€\n";
    }
    WriteBytes(path, bytes);
    ProfileFile file(path);
    file.Write(SetKey("S", "k", "1"));
    EXPECT_TRUE(ReadBytes(path) == bytes + "[S]\r\nk=1\r\n");
    // The 20,000 numbered sections, Long and S.
    EXPECT_EQ(file.SectionNames().size(), 20'002);
    EXPECT_EQ(file.SectionLines(u"É19999"), "k=€\n");

    // The header now makes seven bytes, so multiples of four fall inside a €. The lone E9 at the
    // very end rules out UTF-8 for the whole file, and the header at the top must be read
    // accordingly.
    WriteBytes(path, "[\xC3\xA9]\nk=" + longValue + "\n;\xE9");
    EXPECT_THAT(file.SectionNames(), ElementsAre("Ã©"));
}

TEST_F(ProfileFileOnDisk, AFailedWriteNamesFileAndReasonAndLeavesNoTrace) {
    const auto expectFailure = [&](const char* reason) {
        EXPECT_THAT([&] { Write(path); },
                    testing::ThrowsMessage<Error>("Cannot write " + path.toStdString() + ": " + reason));
    };
    WriteBytes(path, "[Old]\n");
    const PermissionsEnforced enforced;
    {
        // The new text would take 16 bytes: 6 for the old line and 10 for the section and its key.
        const FileSizeLimit fullDisk(8);
        expectFailure("File too large");
    }
    // The folder can still be written to, so replacing the file would work; the refusal has to
    // come from the file's own mode.
    chmod(qPrintable(path), 0400);
    expectFailure("Permission denied");

    chmod(qPrintable(path), 0600);
    chmod(qPrintable(folder.Path()), 0500);
    expectFailure("Permission denied");
    EXPECT_EQ(ProfileFile(path).SectionNames(), QStringList{"Old"});
    EXPECT_EQ(ReadBytes(path), "[Old]\n");
    EXPECT_THAT(Listing(), ElementsAre("a.cfg"));

    // A file that cannot be reached is an error and must not pass for an empty one.
    chmod(qPrintable(folder.Path()), 0);
    EXPECT_THROW(ProfileFile(path).SectionNames(), Error);
    chmod(qPrintable(folder.Path()), 0700);
}

TEST_F(ProfileFileOnDisk, WhatIsNotAFileIsNeitherReadNorReplaced) {
    // A plain open for reading would wait on a pipe without a writer, so a regression here may
    // show as a test that hangs.
    ASSERT_EQ(mkfifo(qPrintable(path), 0600), 0);
    ASSERT_EQ(symlink("loop", qPrintable(folder.Path("loop"))), 0);
    for (const QString& odd : {path, folder.Path(), folder.Path("loop"), QString()}) {
        EXPECT_THROW(ReadWholeFile(odd), Error);
        EXPECT_THROW(ReplaceFile(odd, "text"), Error);
        EXPECT_THROW(Write(odd), Error);
    }
}

TEST_F(ProfileFileOnDisk, ProcessesKeepEachOthersSections) {
    constexpr int keyCount = 30;
    const auto writeKeys = [&](const QString& section) {
        // One object serves all thirty writes. If it wrote from what it had read earlier, it would
        // wipe out keys that the other processes had added since.
        ProfileFile file(path);
        for (int key = 0; key < keyCount; ++key) {
            file.Write(SetKey(section, QString::number(key), "v"));
        }
    };
    const pid_t first = InAnotherProcess([&] { writeKeys("A"); });
    const pid_t second = InAnotherProcess([&] { writeKeys("B"); });
    writeKeys("C");
    EXPECT_EQ(Wait(first), 0);
    EXPECT_EQ(Wait(second), 0);

    for (const QString section : {"A", "B", "C"}) {
        EXPECT_EQ(ProfileFile(path).SectionContent(section).size(), keyCount);
    }
}

// The second round and the last write start with whatever the killed writers left behind. They
// must get past it, and the final listing shows that it is gone.
TEST_F(ProfileFileOnDisk, AWriterKilledHalfWayLeavesNothingInTheWay) {
    WriteBytes(path, "[Old]\n");
    for (int round = 0; round < 2; ++round) {
        const pid_t writer = InAnotherProcess([&] {
            const FileSizeLimit limit(8);
            // The system sends SIGXFSZ when a write goes beyond the limit. Dying right there
            // leaves the writer no chance to tidy up.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            Write(path);
        });
        EXPECT_EQ(WTERMSIG(Wait(writer)), SIGKILL);
        EXPECT_EQ(ReadBytes(path), "[Old]\n");
    }
    Write(path);
    EXPECT_EQ(ReadBytes(path), "[Old]\n[S]\r\nk=1\r\n");
    EXPECT_THAT(Listing(), ElementsAre("a.cfg"));
}

}  // namespace
}  // namespace corvana::test
