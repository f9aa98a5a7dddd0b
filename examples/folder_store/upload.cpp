/*
 * Turns the host's fields and file into a stored document. Upload validates the fields, collects
 * those with a value and hands the record to Session::File. Session::Run surrounds all this, so a
 * refused field or a failed copy ends as a message and success set to false. UploadFields and
 * CustomFieldTypes offer the types that Validate goes by.
 */
#include "upload.h"

#include <QDate>

namespace folder_store {
namespace {

/// The host only shows a field's type and length; holding the value to them is the plug-in's job.
void Validate(const UploadField& field) {
    if (field.Value.isEmpty()) return;

    // A length of 0 means no limit.
    if (field.LengthA > 0 && field.Value.size() > field.LengthA) {
        Fail(InvalidValue, field.Name + " is longer than " + QString::number(field.LengthA) + " characters");
    }
    bool isNumber = false;
    field.Value.toDouble(&isNumber);
    if (field.DestinationType == NumberType && !isNumber) {
        Fail(InvalidValue, field.Name + " must be a number, such as 12.50");
    }
    if (field.DestinationType == DateType && !QDate::fromString(field.Value, u"yyyy-MM-dd").isValid()) {
        Fail(InvalidValue, field.Name + " must be a date, such as 2024-03-31");
    }
}

}  // namespace

qint32 Uploader::CustomFieldTypes(QStringList& types) {
    types = {TextType, NumberType, DateType};
    return 0;
}

qint32 Uploader::UploadFields(UploadFieldList& fields) {
    fields = {
        {.Name = TitleField, .AllowedTypes = {TextType}, .LengthA = 80},
        {.Name = "Date", .AllowedTypes = {DateType, TextType}},
        {.Name = "Amount", .AllowedTypes = {NumberType, TextType}},
    };
    return 0;
}

void Uploader::Upload(const QString& documentPath, const QString& indexFilePath, UploadFieldList& fields,
                      PluginPropertyList& properties, IStatusProvider& status, bool& success) {
    const auto upload = [&] {
        // Matches the two IncrementStatus calls below, so a step added here needs this number
        // raised.
        status.SetProgessIncrements(2);
        status.IncrementStatus("Checking the fields");
        Document document;
        for (const UploadField& field : fields) {
            // The fields are all checked before File copies anything, so a bad last field leaves
            // the store as it was.
            Validate(field);
            if (!field.Value.isEmpty()) document.fields.append({field.Name, field.DestinationType, field.Value});
        }

        status.IncrementStatus("Copying the document");
        session_.File(document, properties, documentPath, indexFilePath);
        return TransferResult::Succeeded;
    };
    success = session_.Run(upload) == TransferResult::Succeeded;
}

}  // namespace folder_store
