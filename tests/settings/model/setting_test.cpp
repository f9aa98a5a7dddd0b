/*
 * Checks how settings move between a Sample in memory and the text of a settings file. A typical
 * case writes the file first, opens it through a sample named A, acts on it, and then compares the
 * section's lines or loads a second sample, which cannot lean on the first one's memory. The
 * fixture's log recorder holds what failures report, so a case can check the return value, the log
 * and the file together.
 */
#include "settings/model/samples.h"
#include "settings/support/round_trip.h"
#include "settings/support/settings_testing.h"
#include "support/write_faults.h"

namespace corvana::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Settings : public testing::Test {
protected:
    // Gives a sample that is attached to the file but not loaded, for tests that set switches
    // first or expect the load to fail.
    static std::unique_ptr<Sample> Over(const SettingsFile& file) {
        auto sample = std::make_unique<Sample>();
        sample->SetName("A");
        sample->SetSettingsStore(file.Open());
        return sample;
    }

    static std::unique_ptr<Sample> Loaded(const SettingsFile& file) {
        auto sample = Over(file);
        EXPECT_TRUE(sample->Load());
        return sample;
    }

    FixedContext context;
    LogRecorder log;
};

TEST_F(Settings, EveryFamilyMakesTheRoundTrip) {
    ExpectRoundTrip(MakerOf<Sample>());
}

TEST_F(Settings, ASectionHoldsOnlyWhatDiffersFromTheDefaultsSection) {
    // The second slots take their defaults from Server0 and Port. Gap=1.5 repeats the built-in
    // default, so the save drops it.
    const SettingsFile file(
        "[SAMPLE DEFAULTS]\nUseDuplex=True\nServer0=\"mail\"\nPort=25\n"
        "[Sample_A]\nGap=1.5\nThreshold=300\nFinal=4\n");
    const auto sample = Loaded(file);
    EXPECT_TRUE(sample->Duplex());
    EXPECT_EQ(sample->Server(1), "mail");
    EXPECT_EQ(sample->Port(1), 25);
    EXPECT_EQ(sample->Final(), 0);
    // Gap's default now exists in the defaults section although the file did not give it; Prefix
    // is exempt through createsDefault.
    EXPECT_TRUE(sample->Store().SettingExists("SAMPLE DEFAULTS", "Gap"));
    EXPECT_FALSE(sample->Store().SettingExists("SAMPLE DEFAULTS", "Prefix"));
    EXPECT_THAT([&] { sample->Server(2); }, ThrowsError(9));

    for (const qint32 slot : {0, 1}) {
        sample->Server.Set(slot, "s");
        sample->Port.Set(slot, 1);
    }
    // One break of each kind: all three are stored as \013 and come back as CR LF.
    sample->Query.Set("a\r\nb\nc\rd");
    sample->Retain.Set(true);
    ASSERT_TRUE(sample->Save());
    // UseDuplex is missing since True matches the defaults section, and Retain since it is not
    // stored. Errors is written although it holds its default, because its rule looks at its own
    // section alone.
    EXPECT_THAT(file.Lines("Sample_A"),
                ElementsAre("Final=4", "Threshold=255", "Errors=\"/data/Errors\"", R"(Query="a\013b\013c\013d")",
                            "Server0=\"s\"", "Port=1", "Server1=\"s\"", "Port1=1", "DotCount=0"));
    EXPECT_EQ(Loaded(file)->Query(), "a\r\nb\r\nc\r\nd");
}

TEST_F(Settings, TheSwitchesDecideWhetherAccessReachesTheStore) {
    const SettingsFile file("[Sample_A]\nThreshold=9\n");
    const auto sample = Over(file);
    // Without AutoLoad the getter gives 0, neither the stored 9 nor the default 7, and the save
    // that follows leaves the stored 9 alone.
    EXPECT_EQ(sample->Threshold(), 0);
    EXPECT_TRUE(sample->Save());

    sample->SetAutoLoad(true);
    EXPECT_EQ(sample->Threshold(), 9);

    sample->SetAutoSave(true);
    EXPECT_FALSE(sample->AutoLoad());
    sample->Duplex.Set(true);
    // Seven is the default, so this assignment removes the Threshold line instead of writing it.
    sample->Threshold.Set(7);
    EXPECT_THAT(file.Lines("Sample_A"), ElementsAre("UseDuplex=True"));
}

TEST_F(Settings, AnOlderKeyLastsUntilItsSuccessorIsSaved) {
    const SettingsFile file("[Sample_A]\nImport=True\n");
    const auto sample = Loaded(file);
    ASSERT_TRUE(sample->Load());
    EXPECT_EQ(sample->Source(), 1);

    // Zero is also Source's default. If Import still counted after the save, the fresh load would
    // give 1 again.
    sample->Source.Set(0);
    ASSERT_TRUE(sample->Save());
    EXPECT_EQ(Loaded(file)->Source(), 0);
}

TEST_F(Settings, AFailedLoadSaysWhereAndLeavesNoSwitchOn) {
    const SettingsFile file("[Sample_A]\nThreshold=99999999999\n");
    const auto sample = Over(file);
    EXPECT_FALSE(sample->Load());
    EXPECT_FALSE(sample->isLoaded() || sample->AutoLoad() || sample->Store().INIFile().BulkSave());
    EXPECT_THAT(log.Errors(), ElementsAre(HasText(file.Path() + ", [Sample_A] Threshold")));
    EXPECT_THAT(log.Texts(LogLevel::SevereWarning), ElementsAre("Sample loaded A with Errors"));
}

TEST_F(Settings, UnreadableTextStaysUntilTheSettingIsAssigned) {
    const SettingsFile file("[Sample_A]\nThreshold=99999999999\nPassword=\"clear\"\nGap=2\n");
    const auto sample = Over(file);
    // This must be set before Load, or the bad Threshold would make the load fail.
    sample->kind.onFailure = SettingsKind::GoOnAfterFailure;
    ASSERT_TRUE(sample->Load());
    EXPECT_EQ(sample->Gap(), 2);

    const SettingsFile other;
    // Saving and copying carry the raw text along, so a value that could not be read is not
    // replaced by a default.
    ASSERT_TRUE(sample->Save() && sample->CopyTo(*Over(other)));
    for (const SettingsFile* saved : {&file, &other}) {
        EXPECT_THAT(saved->Lines("Sample_A"), IsSupersetOf({"Threshold=99999999999", "Password=\"clear\""}));
    }

    sample->Threshold.Set(1);
    sample->Password.Set("");
    ASSERT_TRUE(sample->Save());
    EXPECT_THAT(file.Lines("Sample_A"), AllOf(Contains("Threshold=1"), Not(Contains(HasText("Password")))));
}

TEST_F(Settings, AFailedSaveGivesFalseAndLaterWritesStillReachTheFile) {
    for (const bool byForceSave : {false, true}) {
        const SettingsFile file("[Sample_A]\n");
        const auto sample = Loaded(file);
        sample->kind.writesByForceSave = byForceSave;
        log.Clear();
        {
            // The limit lasts for this block alone; the second failure comes from the line break
            // in Prefix.
            const FileSizeLimit fullDisk(4);
            EXPECT_FALSE(sample->Save());
        }
        sample->Prefix.Set("two\nlines");
        EXPECT_FALSE(sample->Save());
        EXPECT_EQ(log.Texts().count("Sample saved A with Errors"), 2);

        sample->Store().SaveLongSetting("Other", "Key", 1);
        // The file began without an equals sign, so one means that the direct write arrived and
        // nothing of the two failed saves came with it.
        EXPECT_EQ(file.Text().count('='), 1);
    }
}

TEST_F(Settings, PluginValuesReachTheFileAtOnce) {
    const SettingsFile file(
        "[Sample_A]\nPluginSystemPropertyNames=\"a\",\"b\"\nPluginSystemPropertyValues=\"1\",\"2\"\n");
    const auto unloaded = Over(file);
    unloaded->SetPluginSystemPropertyValue("secret", "", true, false, "pw");
    unloaded->SetPluginSystemPropertyValue("same", "x", false, false, "x");
    EXPECT_THROW(unloaded->SetPluginSystemPropertyValue("A", "", false, false, "two\nlines"), Error);
    // The write at once leaves AutoSave off, even after the throw before it.
    EXPECT_FALSE(unloaded->AutoSave());

    const auto sample = Loaded(file);
    EXPECT_THAT(sample->PluginSystemPropertyNames(), ElementsAre("a", "b", "secret"));
    // The name is found without regard to case, and the refused write left its value at 1.
    EXPECT_EQ(sample->PluginSystemPropertyValue("A", "", false, false), "1");
    EXPECT_EQ(sample->PluginSystemPropertyValue("secret", "", true, false), "pw");
    EXPECT_NE(sample->PluginSystemPropertyValue("secret", "", false, false), "pw");
    EXPECT_EQ(sample->PluginSystemPropertyValue("none", "%HOME%", false, true), qEnvironmentVariable("HOME"));
}

TEST_F(Settings, PluginValuesOutOfStepWithTheirNamesAreAnErrorAndChangeNothing) {
    // As a file edited by hand may hold them: three names and one value; one name and two values.
    const SettingsFile file(
        "[Sample_A]\nPluginSystemPropertyNames=\"A\",\"B\",\"C\"\nPluginSystemPropertyValues=\"1\"\n"
        "PluginPropertyNames=\"A\"\nPluginPropertyValues=\"1\",\"2\"\n");
    const auto sample = Loaded(file);
    const QByteArray before = file.Text();
    const struct {
        bool system;
        const char* name;
    } refused[] = {
        {true, "c"},   // a name without a value
        {true, "D"},   // appended, its value would be B's
        {false, "B"},  // appended, its value would be the second one
    };
    for (const auto& each : refused) {
        SCOPED_TRACE(each.name);
        const auto set = [&] {
            each.system ? sample->SetPluginSystemPropertyValue(each.name, "", false, false, "x")
                        : sample->SetPluginPropertyValue(each.name, "", false, false, "x");
        };
        EXPECT_THAT(set, ThrowsError(9));
    }
    EXPECT_THAT([&] { sample->PluginSystemPropertyValue("b", "", false, false); }, ThrowsError(9));
    EXPECT_THAT(sample->PluginSystemPropertyNames(), ElementsAre("A", "B", "C"));
    EXPECT_THAT(sample->PluginSystemPropertyValues(), ElementsAre("1"));
    EXPECT_THAT(sample->PluginPropertyNames(), ElementsAre("A"));
    EXPECT_THAT(sample->PluginPropertyValues(), ElementsAre("1", "2"));
    EXPECT_FALSE(sample->AutoSave());
    // Byte for byte the same: a refusal may not write one of the two lists before it finds the
    // other out of step.
    EXPECT_EQ(file.Text(), before);

    // A value that has its name beside it is still read and written, and a new name equal to its default adds nothing.
    sample->SetPluginSystemPropertyValue("D", "same", false, false, "same");
    sample->SetPluginSystemPropertyValue("a", "", false, false, "x");
    EXPECT_EQ(Loaded(file)->PluginSystemPropertyValue("A", "", false, false), "x");
    EXPECT_THAT(file.Lines("Sample_A"), Contains(R"(PluginSystemPropertyNames="A","B","C")"));
}

}  // namespace
}  // namespace corvana::test
