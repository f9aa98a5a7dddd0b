/*
 * Checks that a template and its parts hold the same values after a save and a fresh load. The
 * short tests hand ExpectRoundTrip a maker that builds one object on a given store, either the
 * template itself or a part picked out of it. The last test fills a whole tree of objects with
 * changed values, saves it, copies it to a second file and compares what each file yields.
 */
#include "settings/support/round_trip.h"
#include "settings/templates/template_fixture.h"

namespace corvana::test {
namespace {

/// Makes a part of a loaded template, and keeps the template alive for it.
template <typename Pick>
ObjectMaker PartOfTemplate(Pick pick) {
    // The lambda keeps its own copy of pick, because it is called after PartOfTemplate has
    // returned.
    return [pick](const std::shared_ptr<SettingsStore_Class>& store) {
        const std::shared_ptr<ZTR_Class> ztr = TemplateIn(store);
        EXPECT_TRUE(ztr->Load());
        // The tests pick index 1, so each list needs at least two items.
        ztr->Fields.Resize(2);
        ztr->OMRGroups.Resize(2);
        ztr->TemplatePages.Resize(2);
        ZTR_TemplatePage_Class& page = ztr->TemplatePages.At(1);
        page.points.Resize(2);
        page.OmitZones.Resize(2);
        // This shared_ptr points at the part but shares ownership of the template. pick has to
        // return a reference into the template, hence the "auto&" results below.
        return std::shared_ptr<SettingsObject>(ztr, &pick(*ztr, page));
    };
}

TEST(TemplateRoundTrip, Template) {
    ExpectRoundTrip(TemplateIn);
}

TEST(TemplateRoundTrip, Page) {
    ExpectRoundTrip(PartOfTemplate([](auto&, auto& page) -> auto& { return page; }));
}

TEST(TemplateRoundTrip, Point) {
    ExpectRoundTrip(PartOfTemplate([](auto&, auto& page) -> auto& { return page.points.At(1); }));
}

TEST(TemplateRoundTrip, OmitZone) {
    ExpectRoundTrip(PartOfTemplate([](auto&, auto& page) -> auto& { return page.OmitZones.At(1); }));
}

TEST(TemplateRoundTrip, Field) {
    // The excluded key ends in 1 because that is the index of the picked field.
    ExpectRoundTrip(PartOfTemplate([](auto& ztr, auto&) -> auto& { return ztr.Fields.At(1); }), {"DB_ColumnNames1"});
}

TEST(TemplateRoundTrip, Group) {
    ExpectRoundTrip(PartOfTemplate([](auto& ztr, auto&) -> auto& { return ztr.OMRGroups.At(1); }));
}

/// The template and everything in it.
std::vector<SettingsObject*> EveryObject(ZTR_Class& ztr) {
    // The order is fixed, so two templates of the same shape can be compared by position. The
    // pointers lead into the lists and hold only until a list is resized.
    std::vector<SettingsObject*> objects{&ztr, &ztr.FieldDefaults};
    const auto add = [&](const auto& list) {
        for (SettingsObject& item : list) {
            objects.push_back(&item);
        }
    };
    add(ztr.Fields);
    add(ztr.OMRGroups);
    add(ztr.TemplatePages);
    for (const ZTR_TemplatePage_Class& page : ztr.TemplatePages) {
        add(page.points);
        add(page.OmitZones);
    }
    return objects;
}

QStringList EveryValue(ZTR_Class& ztr) {
    QStringList values;
    for (const SettingsObject* object : EveryObject(ztr)) {
        values << HeldValues(*object);
    }
    return values;
}

// value(i) gives an empty string past the end, so lists of unequal length can be compared: {"a"}
// against {"a", "b"} yields " for b".
QStringList Differences(const QStringList& actual, const QStringList& expected) {
    QStringList differences;
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        if (actual.value(i) != expected.value(i)) differences << actual.value(i) + " for " + expected.value(i);
    }
    return differences;
}

TEST(TemplateRoundTrip, TheWholeStructureSurvivesASaveAndACopy) {
    const FixedContext context;
    const SettingsFile file;
    const auto ztr = LoadedFrom(file);
    ztr->Fields.Resize(3);
    ztr->OMRGroups.Resize(2);
    ztr->TemplatePages.Resize(2);
    for (ZTR_TemplatePage_Class& page : ztr->TemplatePages) {
        // Eleven points take the index up to 10, which covers key suffixes of two digits.
        page.points.Resize(11);
        page.OmitZones.Resize(2);
    }
    qint32 seed = 0;
    for (SettingsObject* object : EveryObject(*ztr)) {
        // The sample lists hold commas, which a column name cannot.
        ChangeEverySetting(*object, seed += 7, {"DB_ColumnNames" + object->KeySuffix()});
    }
    // Taken before the save, so that a value changed by saving would show up as a difference.
    const QStringList expected = EveryValue(*ztr);

    ASSERT_TRUE(ztr->Save());
    EXPECT_THAT(Differences(EveryValue(*LoadedFrom(file)), expected), testing::IsEmpty());

    const SettingsFile other;
    ASSERT_TRUE(ztr->CopyTo(*TemplateIn(other.Open())));
    EXPECT_THAT(Differences(EveryValue(*LoadedFrom(other)), expected), testing::IsEmpty());
}

}  // namespace
}  // namespace corvana::test
