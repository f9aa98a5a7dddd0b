/*
 * Measures how the time and the peak memory for a template grow with its number of fields.
 * TemplateText() makes the file before the measuring starts. The measured step then loads it,
 * renames the last field and saves, and the saved text is checked afterwards.
 */
#include "harness/target.h"
#include "settings/support/settings_testing.h"
#include "settings/templates/ztr.h"

namespace corvana::bench {
namespace {

/// A mark sheet: each field differs from the defaults in a few settings, and every five make a group.
QByteArray TemplateText(int fieldCount) {
    constexpr int groupSize = 5;
    const QByteArray fieldKeys = R"(IndexName#="Field #"
IndexZoneLeft#=1#
IndexZoneTop#=2#
IndexZoneRight#=3#
IndexZoneBottom#=4#
IndexZonePageNumber#=2
IndexUseZoneAsOMRZone#=True
IndexHitValue#="Mark #"
IndexIsMandatory#=True
IndexMaxLength#=12
)";
    QByteArray text = "[ZTR_Sheet]\nZTR_IndexCount=" + QByteArray::number(fieldCount) + '\n';
    for (int index = 0; index < fieldCount; ++index) {
        // Place 0 is the first field of a section, so the heading goes in front of it. The field
        // numbers run on from one section to the next.
        if (const auto [block, place] = std::div(index, ZTR_Field_Class::FieldsPerSection); place == 0) {
            text += '[' + ZoneSectionName("ZTR_Sheet", block).toUtf8() + "]\n";
        }
        // Field 12, for example, gets IndexZoneLeft12=112.
        text += QByteArray(fieldKeys).replace('#', QByteArray::number(index));
    }

    text += "[ZTR_Sheet_Groups]\n";
    for (int group = 0; group < fieldCount / groupSize; ++group) {
        QByteArrayList members;
        for (int place = 1; place <= groupSize; ++place) {
            // Members count from 1, though the keys of the fields count from 0: group 2 gets
            // 11,12,13,14,15.
            members << QByteArray::number(group * groupSize + place);
        }
        text += "OMRGroupMembers" + QByteArray::number(group) + '=' + members.join(',') + '\n';
    }
    return text;
}

/// A sample of what `gauge` shows for loading and saving a template of that many fields.
Measure LoadingAndSaving(int fieldCount, double (*gauge)(const std::function<void()>&)) {
    return [=] {
        const test::SettingsFile file(TemplateText(fieldCount));
        const double figure = gauge([&] {
            ZTR_Class ztr;
            ztr.SetName("Sheet");
            ztr.SetSettingsStore(file.Open());
            Expect(ztr.Load());
            // Gives the check below a text that the file did not have before, so it can only come
            // from the save.
            ztr.Fields.At(fieldCount - 1).Name.Set("The last");
            Expect(ztr.Save());
        });
        const QByteArray saved = file.Text();
        // Each field has one such key, so the count shows that none was lost or doubled.
        Expect(saved.contains("\"The last\"") && saved.count("IndexHitValue") == fieldCount);
        return figure;
    };
}

const Targets targets{
    {"load and save a template of 2,000 fields, against 200", LoadingAndSaving(2000, Seconds),
     LoadingAndSaving(200, Seconds), AtMostTimes(12)},
    {"load and save a template of 2,000 fields, peak memory", LoadingAndSaving(2000, PeakMegabytes), Limit(100),
     AtMostTimes(1), Unit::Megabytes, 3},
};

}  // namespace
}  // namespace corvana::bench
