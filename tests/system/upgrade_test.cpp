/*
 * Upgrades the version 3 file with the real program and checks the result line by line, then
 * starts the program again on what it wrote. Old and new file are broken into lines that carry
 * their section header, so a setting that moved to another section counts as a different line. Two
 * tables say what should become of the old lines: Successors names the replacement of a line, and
 * Converted adds lines that must appear besides. A line in neither table has to survive as it is.
 */
#include <QMap>

#include "foundation/product.h"
#include "platform/atomic_file.h"
#include "support/testing.h"
#include "system/support/running_bench.h"
#include "system/version3_file.h"

namespace corvana::test {
namespace {

using testing::IsEmpty;

/// Each line that is not blank, after the header of its section: "[Upload] UploadNames=...".
QStringList PlacedLines(const QByteArray& file) {
    // Order and duplicates are kept. Comments count as lines too, so losing one shows.
    QStringList placed;
    QString header;
    for (const QString& line : Decode(file, CodePage::Windows1252).split("\r\n", Qt::SkipEmptyParts)) {
        if (line.startsWith('[')) {
            // A header gives no entry of its own, so a section without lines leaves no trace in
            // the result.
            header = line;
        } else {
            placed << header + ' ' + line;
        }
    }
    return placed;
}

/// The lines that do not stay as they are, each with the one that says the same afterwards.
const QMap<QString, QString> Successors{
    {R"([Settings] SettingsVersion="3.2.1")", QString(R"([Settings] SettingsVersion="%1")").arg(Product::Version)},
    {R"([Settings] JobButtonNames="Invoices;;Post")", R"([Job Buttons] JobButtonNames="Invoices;;Post")"},
    {R"([Settings] JobButtonGroupName1="Accounts")", R"([Job Buttons] JobButtonGroupName1="Accounts")"},
    {R"([Settings] Sticky_FontName="Courier")", R"([Annotations] Sticky_FontName="Courier")"},
    {R"([Settings] StampTool_Text1="Paid\013in full")", R"([Annotations] StampTool_Text0="Paid\013in full")"},
    {R"([Settings] StampTool_Text2="Geprüft")", R"([Annotations] StampTool_Text1="Geprüft")"},
    {"[Settings_Invoices] UseOCREngine1=False", "[Settings_Invoices] OCR_Engine=3"},
    {"[Settings_Invoices] UseOP14=True", "[Settings_Invoices] OCR_Engine=3"},
    {"[Settings_Café receipts] ImportZTRIndexFile=True", "[Settings_Café receipts] InputSource=1"},
    {R"([Settings_Café receipts] IntegrationType="Xerox DocuShare 3.0")",
     R"([Settings_Café receipts] IntegrationType="DOCUSHARE")"},
    {R"([Upload] UploadNames="_Default;Archive;Mail;Records")",
     R"([Upload] UploadNames="_Default;Archive;Mail;Records;Archive - ODBC Part;Mail - ODBC Part")"},
    {R"([Upload_Archive] EDRMSTab="DocuShare30")", R"([Upload_Archive] EDRMSTab="DocuShare")"},
    {R"([Upload_Archive] DSTxtInputFile="C:\Scans\index.txt")",
     R"([Upload_Archive] InputTextFile="C:\Scans\index.txt")"},
    {R"([Upload_Archive] InputField0="Field 4")", "[Upload_Archive] DocumentPathSource=5"},
    {R"([Upload_Archive] InputField3="Field 6")", "[Upload_Archive] SourceIndex3=7"},
    {"[Routing_Fax] UseBCRForRouting=True", "[Routing_Fax] RoutingType=0"},
    {"[Routing_Fax] UseOCREngine1=False", "[Routing_Fax] OCR_Engine=2"},
    {"[Routing_Fax] UseOP12=True", "[Routing_Fax] OCR_Engine=2"},
    {"[Routing_Mailroom] UseTemplateForRouting=True", "[Routing_Mailroom] RoutingType=3"},
    {"[ZTR_Invoice_Zones] IndexZTROCREngineNo1=2", "[ZTR_Invoice_Zones] OCR_Engine1=2"},
    {"[ZTR_Survey] IndexZTROCREngineNo1=1", "[ZTR_Survey_Zones] OCR_Engine1=0"},
    {R"([ZTR_Survey] IndexZoneFilename="C:\Forms\survey.tif")", R"([ZTR_Survey] TemplatePath="survey.tif")"},
    {"[ZTR_Survey] OMRGroupDefaultMinHits=1", R"([ZTR_Survey] OMRGroupValidHits="1-3")"},
    {"[ZTR_Survey] OMRGroupDefaultMaxHits=3", R"([ZTR_Survey] OMRGroupValidHits="1-3")"},
    {"[ZTR_Survey] OMRMinHits0=0", R"([ZTR_Survey_Groups] ValidHits0="0-1")"},
    {"[ZTR_Survey] OMRMaxHits0=1", R"([ZTR_Survey_Groups] ValidHits0="0-1")"},
    {R"([ZTR_Survey] IndexObjectiveServer0="records.example.org")",
     R"([ZTR_Survey] ObjectiveServer="records.example.org")"},
};

/// Made from lines that stay in the file, but are never read again.
const QStringList Converted{
    "[Upload_Archive] FieldCount=4",
    R"([Upload_Archive] FieldName3="Supplier")",
    R"([Upload_Archive] FieldType3="String")",
    "[Upload_Archive] MaxLength3=40",
    "[Upload_Archive] Mandatory3=True",
    R"([Upload_Archive] ChainToUpload="Archive - ODBC Part")",
    R"([Upload_Archive - ODBC Part] ODBCDSN="Ledger")",
    R"([Upload_Mail] StaticValue0="Renée")",
    R"([Upload_Mail] ChainToUpload="Mail - ODBC Part")",
    R"([Upload_Mail - ODBC Part] EDRMSTab="ODBC")",
    "[ZTR_Survey] ZTR_IndexCount=3",
    "[ZTR_Survey_Zones] IndexUseZoneAsOMRZone0=True",
    R"([ZTR_Survey_Zones] IndexName2="Größe")",
    "[ZTR_Survey_Zones] IndexMaxLength2=12",
    "[ZTR_Survey_Groups] ZTR_OMRCount=2",
    R"([ZTR_Survey_Groups] OMRGroupMembers0="1,2")",
    R"([ZTR_Survey_Groups] OMRName1="Size")",
};

// Builds the list of lines that the upgraded file must have and strikes out those that it does
// have. What remains was lost. Old lines with a successor are gathered on the side, and none of
// them may turn up again.
TEST(Upgrade, LosesNothingAndKeepsNoReplacedLine) {
    const Workstation workstation(Version3File());
    RunningBench bench(workstation);
    EXPECT_THAT(bench.Errors(), IsEmpty());
    // The file is read only after the program has ended, so whatever it writes on its way out is
    // checked as well.
    ASSERT_TRUE(bench.Exit());

    QStringList missing = Converted;
    QStringList replaced;
    QStringList leftBehind;
    for (const QString& line : PlacedLines(Version3File())) {
        // A line without a successor stands for itself. Two old lines may share one:
        // UseOCREngine1=False and UseOP14=True in [Settings_Invoices] both lead to OCR_Engine=3,
        // which is then listed twice.
        missing << Successors.value(line, line);
        if (Successors.contains(line)) replaced << line;
    }
    for (const QString& line : PlacedLines(workstation.Settings())) {
        // Strikes out each copy, so one line in the file settles a successor that is listed twice.
        missing.removeAll(line);
        // JobButtonNames may appear under [Job Buttons] but no longer under [Settings], since the
        // header is part of the comparison.
        if (replaced.contains(line)) leftBehind << line;
    }
    EXPECT_THAT(missing, IsEmpty());
    EXPECT_THAT(leftBehind, IsEmpty());
}

TEST(Upgrade, ASecondStartFindsItAllAndChangesNothing) {
    const Workstation workstation(Version3File());
    // No wait is needed before this. The program meets the end of its input only after it has
    // printed "up".
    ASSERT_TRUE(RunningBench(workstation).Exit());
    const QByteArray upgraded = workstation.Settings();
    // Taken when the first program has ended, so that a later difference can only come from the
    // second start.
    const FileStamp stamp = FileStamp::Of(workstation.SettingsPath());

    RunningBench bench(workstation);
    // The euro sign and the dash are in Windows-1252 but not in Latin-1, so reading the file in
    // the wrong code page would show here. The note has quotes and a comma inside its value.
    const std::pair<const char*, const char*> values[] = {
        {R"(system\global\ScreenCount)", "2"},         {R"(system\job\Name)", "Invoices"},
        {R"(system\upload\Name)", "Archive"},          {R"(plugin\global\Licence)", "€ 250 – paid"},
        {R"(plugin\job\Note)", R"(a "quoted", word)"}, {R"(plugin\ztr\Form)", "§ 7"},
    };
    for (const auto& [keyPath, value] : values) {
        EXPECT_EQ(bench.Read(keyPath), value);
    }
    // Asked after the reads, so that an error which one of them caused is seen too.
    EXPECT_THAT(bench.Errors(), IsEmpty());
    // Looks while the program is still running: neither starting nor reading may touch the file.
    // The comparison at the end covers the exit.
    EXPECT_EQ(FileStamp::Of(workstation.SettingsPath()), stamp);

    ASSERT_TRUE(bench.Exit());
    EXPECT_EQ(workstation.Settings(), upgraded);
}

}  // namespace
}  // namespace corvana::test
