#pragma once

#include "settings/model/setting.h"

namespace corvana {

/// The records of a template's two output files. Each member takes the number of the file, 0 or 1.
class TemplateOutputFiles : public virtual SettingsObject {
    template <typename Slot>
    using PerFile = SlotArray<Slot, 2>;

public:
    // Most keys carry no number for the first file.
    PerFile<PathSetting> ZTROptionalOutputFolder{this, "ZTROptionalOutputFolder", "", {.bareFirstSlot = true}};
    PerFile<BoolSetting> UseFixedWidthFields{this, "UseFixedWidthFields", false, FixedWidthOptions};
    PerFile<BoolSetting> ExcludeBlankFieldsFromXML{this, "ExcludeBlankFieldsFromXML", false};
    PerFile<BoolSetting> UseQuotedFields{this, "UseQuotedFields", true};

    PerFile<TextSetting> ZTROutputIndexDataRecordFormat{
        this, "ZTROutputIndexDataRecordFormat", "", {.bareFirstSlot = true, .codec = LineBreaksAs("\\013")}};
    PerFile<TextSetting> ZTROutputIndexHeaderRecordFormat{
        this, "ZTROutputIndexHeaderRecordFormat", "Your record header value goes here", {.bareFirstSlot = true}};
    PerFile<BoolSetting> UseCustomHeadingsAsUploadFieldNames{
        this, "UseCustomHeadingsAsUploadFieldNames", false, {.bareFirstSlot = true}};
    PerFile<TextSetting> ZTROutputIndexTrailerRecordFormat{
        this, "ZTROutputIndexTrailerRecordFormat", "Total Records = <<COUNT>>", {.bareFirstSlot = true}};
    PerFile<TextSetting> ZTROutputFieldDelimiter{this, "ZTROutputFieldDelimiter", ",", {.bareFirstSlot = true}};
    PerFile<TextSetting> ZTROutputFileExtension{this, "ZTROutputFileExtension", ".txt", {.bareFirstSlot = true}};

    PerFile<BoolSetting> UseZTROutputIndexDataRecordFormat{
        this, "UseZTROutputIndexDataRecordFormat", false, {.bareFirstSlot = true}};
    PerFile<BoolSetting> UseZTROutputIndexHeaderRecordFormat{
        this, "UseZTROutputIndexHeaderRecordFormat", false, {.bareFirstSlot = true}};
    PerFile<BoolSetting> UseZTROutputIndexTrailerRecordFormat{
        this, "UseZTROutputIndexTrailerRecordFormat", false, {.bareFirstSlot = true}};

protected:
    /// The data record of a file with a heading for each token. The fields and groups are the current template's.
    QString RecordFormatHeadings(qint32 index) const;

private:
    static BoolSetting::Options FixedWidthOptions(qint32 index);
};

}  // namespace corvana
