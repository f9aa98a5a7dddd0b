#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "settings/model/setting.h"

namespace corvana {

/// One field at an upload's destination.
struct UploadFieldDefinition {
    QString FieldName{};
    QString FieldType{};
    QString StaticValue{};
    qint32 SourceIndex = 0;  ///< 1 for the static value, n + 1 for input field n.
    bool Mandatory = false;
    qint32 MaxLength = 0;  ///< 0 for no limit.
    bool CustomField = false;

    bool operator==(const UploadFieldDefinition&) const = default;
};

/// An upload's fields as one member: seven keys for each, numbered from 0 and counted by a setting declared before it.
/// Like a setting, it reaches the store while its owner's AutoLoad or AutoSave is on.
class UploadFieldsSetting final : public Member {
public:
    using Fields = QList<UploadFieldDefinition>;

    /// `whenUncounted` gives the fields of a section that counts none.
    UploadFieldsSetting(SettingsObject* owner, LongSetting& count, std::function<Fields()> whenUncounted);

    Fields operator()();
    void Set(const Fields& fields);
    const Fields& Held() const { return fields_; }

    void Load() override;
    void CopyFrom(const Member& source) override { Set(static_cast<const UploadFieldsSetting&>(source).fields_); }

private:
    SettingsObject& owner_;
    LongSetting& count_;
    std::function<Fields()> whenUncounted_;
    Fields fields_;
};

}  // namespace corvana
