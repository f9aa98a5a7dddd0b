// Whatever a file holds and whatever is saved to it, the file then reads as before but for those saves.
// An input is the file, followed by commands of the form "\f<action>|<section>|<key>|<value>".

#include <optional>

#include <QList>

#include "foundation/fast_ini.h"
#include "platform/code_page.h"
#include "platform/profile_syntax.h"
#include "support/test_files.h"

namespace corvana::test {
namespace {

using Contents = NameTable<ProfileEntries>;

// A fresh reader on each call shows what is in the file, not what the object under test still
// remembers.
Contents ReadAll(const QString& path) {
    FastINI_Class ini;
    ini.SetFilePath(path);
    Contents contents;
    for (const QString& name : ini.SectionNames()) {
        contents.Add(name, ini.Section(name));
    }
    return contents;
}

// Looks one way only: what `other` has beyond `contents` goes unnoticed, so Check calls it twice
// with the sides swapped. A section without entries is passed over, even if `other` lacks it.
void RequireAllIn(const Contents& contents, const Contents& other) {
    for (const auto& [name, entries] : contents) {
        const ProfileEntries* otherEntries = other.Find(name);
        for (const QString& key : entries.Keys()) {
            if (!otherEntries || otherEntries->Find(key) != entries.Find(key)) {
                qFatal("[%s] %s differs", qPrintable(name), qPrintable(key));
            }
        }
    }
}

// Runs one command on the file and on the model. The model changes only after the call on `ini`
// has returned, so a refused save leaves `expected` as it was.
void Run(const QByteArray& command, FastINI_Class& ini, Contents& expected) {
    const QStringList fields = Decode(command, CodePage::Utf8).split('|');
    const QString section = fields.value(1);
    const QString key = fields.value(2);
    const QString value = fields.value(3);
    try {
        // The low two bits choose the action, so any byte is a valid one: '2' is 0x32 and gives
        // case 2. An empty command is taken as case 0 with empty fields.
        switch (command.isEmpty() ? 0 : command.front() & 3) {
            case 0:
                ini.SaveSetting(section, key, value);
                return expected.Add(section).Put(key, value);
            case 1:
                // With the same value passed twice, the key is expected to be gone.
                ini.SaveChangedSetting(section, key, value, value);
                return expected.Add(section).Remove(key);
            case 2:
                return ini.SaveSection(section);
            default:
                ini.DeleteSection(section);
                return expected.Remove(section);
        }
    } catch (const Error&) {
        // A refusal is accepted only if one of the fields cannot be stored. Otherwise the error
        // leaves the fuzz target uncaught, which ends the run as a failure.
        if (IsStorableSectionName(section) && IsStorableKey(key) && IsStorableValue(value)) throw;
    }
}

void Check(const QByteArray& file, const QList<QByteArray>& commands, bool gathered) {
    static const TempFolder folder;
    const QString path = folder.Write("fuzz.cfg", file);
    Contents expected = ReadAll(path);

    FastINI_Class ini;
    ini.SetFilePath(path);
    std::optional<FastINI_Class::Batch> batch;
    if (gathered) batch.emplace(ini);
    for (qsizetype index = 0; index < commands.size(); ++index) {
        Run(commands[index], ini, expected);

        // A batch that is called off leaves no trace, whatever it does.
        const FastINI_Class::Batch abandoned(ini);
        // The abandoned commands run in reverse order and change a model that is thrown away. For
        // commands a, b, c they are c, b, a.
        Contents ignored;
        Run(commands[commands.size() - 1 - index], ini, ignored);
    }
    if (batch) batch->Commit();

    const Contents found = ReadAll(path);
    RequireAllIn(expected, found);
    RequireAllIn(found, expected);
}

}  // namespace
}  // namespace corvana::test

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    QList<QByteArray> commands = QByteArray(data, qsizetype(size)).split('\f');
    // split gives at least one piece, so even an empty input has a file to take.
    const QByteArray file = commands.takeFirst();
    corvana::test::Check(file, commands, false);
    corvana::test::Check(file, commands, true);
    return 0;
}
