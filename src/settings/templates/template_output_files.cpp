#include "settings/templates/template_output_files.h"

#include "foundation/common_functions.h"
#include "settings/model/settings_context.h"
#include "settings/templates/application_constants.h"
#include "settings/templates/older_keys.h"
#include "settings/templates/ztr.h"

namespace corvana {

QString TemplateOutputFiles::RecordFormatHeadings(qint32 index) const {
    QString text = ZTROutputIndexDataRecordFormat(index).replace("\r\n", ZTROutputFieldDelimiter(index));
    const auto put = [&](const QString& token, const QString& heading) {
        text.replace("<<" + token + ">>", heading, Qt::CaseInsensitive);
    };
    const auto numbered = [](char letter, qint32 itemIndex) { return letter + QString::number(itemIndex + 1); };

    const QStringList systemFields = Application_Constants::SystemFieldNames();
    for (qint32 field = 0; field < systemFields.size(); ++field) {
        put(numbered('S', field), systemFields[field]);
    }
    // The date and the time may carry a picture.
    for (const qint32 field : {2, 3}) {
        text = Common_Functions::ReplaceRegEx(text, "<<" + numbered('S', field) + "[^>]+>>", systemFields[field]);
    }
    put("JOB", "(Job Name)");
    put("COUNT", "(Record Count)");
    put("MD5", "(File MD5 Hash)");

    const ZTR_Class& current = Required(SettingsContext::Current().CurrentZTR());
    for (const ZTR_OMRGroup_Class& group : current.OMRGroups) {
        put(numbered('H', group.index()), "Group Hits Combined - " + group.Name());
        put(numbered('G', group.index()), "Group - " + group.Name());
    }
    for (const ZTR_Field_Class& field : current.Fields) {
        put(numbered('F', field.index()), field.Name());
        put(numbered('Z', field.index()), "Zone Image - " + field.Name());
    }
    return text;
}

BoolSetting::Options TemplateOutputFiles::FixedWidthOptions(qint32 index) {
    // The older key dates from when there was one output file.
    return index == 0 ? FormerlyUnder<BoolFamily>("PadCustomOutputFieldsWithSpaces") : BoolSetting::Options{};
}

}  // namespace corvana
