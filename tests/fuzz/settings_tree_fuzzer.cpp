// Whatever the settings files hold, a start that fails leaves them untouched, and what has been loaded and saved whole
// loads again with the same items. An input is the main file and, after a form feed, the user's own.

#include <algorithm>

#include <QCoreApplication>
#include <QRandomGenerator>

#include "foundation/settings_store.h"
#include "platform/atomic_file.h"
#include "platform/file_system.h"
#include "settings/definitions/barcode_collection.h"
#include "settings/definitions/report_collection.h"
#include "settings/jobs/jobs_collection.h"
#include "settings/root/corvana_settings.h"
#include "settings/routing/routing_collection.h"
#include "settings/templates/ztr_collection.h"
#include "settings/uploads/uploads_collection.h"
#include "settings/user/user_settings.h"
#include "support/private_home.h"

extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace corvana::test {
namespace {

/// The main file, then the user's.
const QStringList& Paths() {
    static const PrivateHome home;
    static const QStringList paths{home.Path(SettingsFileName),
                                   FileSystem::BuildPath(CorvanaSettings_Class::UserDataFolder(), SettingsFileName)};
    return paths;
}

QByteArrayList ReadFiles() {
    return {ReadBytes(Paths()[0]), ReadBytes(Paths()[1])};
}

void WriteFiles(const QByteArrayList& texts) {
    for (qsizetype i = 0; i < Paths().size(); ++i) {
        MakeFoldersFor(Paths()[i]);
        WriteBytes(Paths()[i], texts.value(i));
    }
}

void Require(bool condition, const char* fault) {
    if (!condition) qFatal("%s", fault);
}

bool Start(CorvanaSettings_Class& root) {
    root.Store().SetFileName(Paths().first());
    return root.Load();
}

/// The names of all items, with those of their rules and fields.
QList<QStringList> Outline(const UserSettings_Class& user) {
    QList<QStringList> outline{user.Jobs().names(), user.Uploads().names(), user.Routes().names(),
                               user.ZTRS().names(), user.Reports().names(), user.Barcodes().names()};
    for (Route_Class& route : user.Routes()) {
        outline << route.RoutingRules().names();
    }
    for (const ZTR_Class& ztr : user.ZTRS()) {
        outline << ztr.Fields.names() << ztr.OMRGroups.names() << ztr.TemplatePages.TemplatePages();
    }
    return outline;
}

/// Nothing unless all of it could be loaded and saved.
std::optional<QList<QStringList>> LoadAndSave() {
    const QByteArrayList before = ReadFiles();
    CorvanaSettings_Class root;
    if (!Start(root)) {
        Require(!root.Save(true) && ReadFiles() == before, "A start that failed has changed a file");
        return std::nullopt;
    }
    const bool complete = root.UserSettings().CompleteLoad();
    const bool saved = root.Save(true);
    return complete && saved ? std::optional(Outline(root.UserSettings())) : std::nullopt;
}

void Check(const QByteArray& input) {
    WriteFiles(input.split('\f'));
    const auto outline = LoadAndSave();
    if (!outline) return;

    const QByteArrayList saved = ReadFiles();
    CorvanaSettings_Class root;
    Require(Start(root) && root.UserSettings().CompleteLoad(), "What was saved does not load");
    Require(Outline(root.UserSettings()) == *outline, "What was saved loads with other items");
    Require(ReadFiles() == saved, "A start after a save has changed a file");
}

/// Nearly every current key, as a first start writes them. The dictionary has the counts and the older keys.
QByteArrayList KeysOfAFirstStart() {
    WriteFiles({"[ZTR__Default]\nTemplatePageCount=1\nOMRGroupMembers0=1\n[ZTR__Default_Page0]\nPointCount=1\n"});
    LoadAndSave();
    QByteArrayList keys;
    for (const QByteArray& line : ReadFiles().first().split('\n')) {
        if (line.contains('=')) keys << line.first(line.indexOf('='));
    }
    return keys;
}

QByteArrayList knownKeys;

/// Few changes of bytes make a line that means something, and a run takes too long to wait for them.
QByteArray WithOtherSettings(const QByteArray& input, quint32 seed) {
    static const QByteArrayList values =
        QByteArray(R"(|"|""|0|1|-1|2|200|999|1000|1001|2147483647|-2147483648|99999999999|1e308|0.5|True|False|a;A;;b|)"
                   R"(1,2,-3|"a",""b"|1-9999999|_Default|%HOME%|<<F1>><<G1>>|<<JOB>>|\013|Field 3|ODBC|SMTP|3.0.0)")
            .split('|');
    QRandomGenerator random(seed);
    const auto anyOf = [&](const QByteArrayList& list) { return list[random.bounded(list.size())]; };

    QByteArrayList lines = input.split('\n');
    const qsizetype at = random.bounded(lines.size());
    if (lines[at].contains('=') && random.bounded(2) == 0) {
        lines[at] = lines[at].first(lines[at].indexOf('=') + 1) + anyOf(values);
    } else {
        // Neighbours, since they belong to one kind of section.
        for (const QByteArray& key : knownKeys.mid(random.bounded(knownKeys.size()), 1 + random.bounded(8))) {
            lines.insert(at + 1, key + '=' + anyOf(values));
        }
    }
    return lines.join('\n');
}

}  // namespace
}  // namespace corvana::test

/// Recording where each block was allocated would take half the time. To see that, set ASAN_OPTIONS for a second run.
extern "C" const char* __asan_default_options() {
    return "malloc_context_size=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static const QCoreApplication application(*argc, *argv);
    corvana::test::knownKeys = corvana::test::KeysOfAFirstStart();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
    if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    const QByteArray mutated =
        corvana::test::WithOtherSettings(QByteArray(data, qsizetype(size)), seed).left(qsizetype(maxSize));
    std::ranges::copy(mutated, data);
    return mutated.size();
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    corvana::test::Check(QByteArray(data, qsizetype(size)));
    return 0;
}
