/*
 * Checks MD5 digests of files and their insertion in place of a token. The digests are compared
 * with known values and with Qt's own hash, and the log shows how often a file was really hashed.
 */
#include "foundation/crypt_code.h"

#include <QCryptographicHash>

#include "support/testing.h"

namespace corvana::test {
namespace {

using Crypt_Code::ReplaceWithFileMD5;
using testing::ElementsAre;
using ZTR_Code::FileMD5Text;

TEST(FileMD5, CoversEveryByteOfTheFile) {
    const TempFolder folder;
    EXPECT_EQ(FileMD5Text(folder.Write("empty", "")), "D41D8CD98F00B204E9800998ECF8427E");
    // The sizes are 1 MiB and one byte more, and the last byte differs from the rest, so a lost
    // tail would change the digest.
    for (const int size : {1 << 20, (1 << 20) + 1}) {
        const QByteArray bytes = QByteArray(size - 1, 'a') + 'z';
        EXPECT_EQ(Crypt_Code::GetMD5Hash(folder.Write("large", bytes)),
                  QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
    }
}

TEST(FileMD5, IsComputedOnceAndOnlyForAToken) {
    const LogRecorder log;
    const TempFolder folder;
    const QString path = folder.Write("file", "abc");
    // Without a matching token the file is not touched, and this call leaves no trace in the log.
    EXPECT_EQ(ReplaceWithFileMD5("<<md5>>", path, "<<MD5>>", Qt::CaseSensitive), "<<md5>>");
    EXPECT_EQ(ReplaceWithFileMD5("<<MD5>>_<<md5>>", path, "<<MD5>>"),
              QString("%1_%1").arg("900150983CD24FB0D6963F7D28E17F72"));
    // A missing file removes the token and is not hashed.
    EXPECT_EQ(ReplaceWithFileMD5("a<<MD5>>", "missing", "<<MD5>>"), "a");
    EXPECT_THAT(log.Texts(),
                ElementsAre("Using MD5 filepath = " + path, "Getting MD5 hash value", "Using MD5 filepath = missing"));
}

TEST(FileMD5, AFailedReadGivesNoDigest) {
    const LogRecorder log;
    EXPECT_EQ(FileMD5Text("/proc/self/mem"), "");  // Opens, but cannot be read from its start.
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasText("Crypt_Code.CalculateFileHash: "), HasText(".ConvertByteArrayToHexString: ")));
}

}  // namespace
}  // namespace corvana::test
