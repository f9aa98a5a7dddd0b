#pragma once

#include "settings/model/named_settings.h"
#include "settings/model/setting.h"
#include "settings/model/settings_context.h"

namespace corvana {

class RouteRules_Collection;

/// One rule of a route: the key words that select a document, and where it is then delivered.
class RouteRule_Class final : public NamedSettings {
public:
    RouteRule_Class();
    ~RouteRule_Class() override;

    BoolSetting DisableRule{this, "DisableRule", false};
    CodedSetting<QStringList> ExcludeKeyWords{this, "ExcludeKeyWords", "", KeyWordList()};
    LongSetting ExcludeMinMatch{this, "ExcludeMinMatch", 0};
    CodedSetting<QStringList> IncludeKeyWords{this, "IncludeKeyWords", "", KeyWordList()};
    LongSetting IncludeMinMatch{this, "IncludeMinMatch", 0};

    LongSetting OutputFormat{this, "OutputFormat", 0};
    SlotArray<BoolSetting, 5> OutputOption{this, "OutputOption_", false, OutputOptionDefaults};

    TextSetting TargetEmail{this, "TargetEmail", ""};
    TextSetting TargetEmailMessage{this, "TargetEmailMessage",
                                   "The attached file has been routed to you by Corvana Routing"};
    TextSetting TargetFaxNumber{this, "TargetFaxNumber", ""};

    // Stored files have "Target" before three of these keys, and not before the other two.
    TextSetting FTPServer{this, "TargetFTPServer", ""};
    TextSetting FTPPort{this, "FTPPort", "21"};
    TextSetting FTPUser{this, "TargetFTPUsername", ""};
    EncryptedSetting FTPPassword{this, "TargetFTPPassword", ""};
    TextSetting FTPFolder{this, "FTPFolder", ""};

    PathSetting TargetPath{this, "TargetPath", UnderRoutingFolder("Output"), {.rule = OwnSectionOnly}};
    TextSetting TargetPrinterName{this, "TargetPrinterName", ""};
    BoolSetting RecreateImportSubDirectories{this, "RecreateImportSubDirectories", false, {.rule = OwnSectionOnly}};

    /// `targetRules`, if given, becomes the target's parent, and so decides its section.
    bool CopyTo(RouteRule_Class& target, RouteRules_Collection* targetRules = nullptr);

    RouteRules_Collection* Parent() const;
    const SettingsKind& Kind() const override;
    QString SectionName() const override { return ParentSectionName() + '_' + Name(); }

private:
    static CodedSetting<QStringList>::Options KeyWordList();
    static BoolSetting::Options OutputOptionDefaults(qint32 slot);
};

}  // namespace corvana
