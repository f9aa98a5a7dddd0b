#pragma once

#include "foundation/checked_long.h"
#include "settings/templates/comma_lists.h"
#include "settings/templates/field_identity.h"

namespace corvana {

/// The database, dictionary and directory in which a field's value is looked up.
class FieldLookups : public virtual FieldIdentity {
public:
    CodedSetting<QList<qint32>> DB_SearchableColumns{this, "DB_SearchableColumns", "", {.codec = LongsByComma()}};
    CodedSetting<QList<qint32>> DB_SearchableColumnsCase{
        this, "DB_SearchableColumnsCase", "", {.codec = LongsByComma()}};
    CodedSetting<QList<qint32>> DB_DisplayColumns{this, "DB_DisplayColumns", "", {.codec = LongsByComma()}};
    CodedSetting<QList<qint32>> DB_ReturnColumns{this, "DB_ReturnColumns", "", {.codec = LongsByComma()}};
    CodedSetting<QStringList> DB_ColumnNames{this, "DB_ColumnNames", "", {.codec = TextsByComma()}};
    TextSetting DB_ColumnDelimiter{this, "DB_ColumnDelimiter", ""};
    TextSetting DB_SearchTitle{
        this, "DB_SearchTitle", [this] { return "Search for " + Name(); }, {.rule = OwnSectionOnly}};
    CodedSetting<QList<qint32>> DB_ColumnTypes{this, "DB_ColumnTypes", "", {.codec = LongsByComma()}};
    LongSetting DB_MaxRows{this, "DB_MaxRows", 0};

    TextSetting DictionaryName{this, "DictionaryName", "None"};
    /// +1 for a field that its partner follows, -1 for that partner, else 0.
    LongSetting PartnerOffset{this, "PartnerOffset", 0};
    LongSetting QAS_BrowseType{this, "QAS_BrowseType", 0, {.defaultsKey = "QAS_LookupType0"}};
    TextSetting ZTROutputFieldFormat{this, "IndexZTROutputFieldFormat", "None"};

    BoolSetting ZTREnableLDAPLookup{this, "IndexZTREnableLDAPLookup", false};
    TextSetting LDAPBaseDN{this, "IndexLDAPBaseDN", "ou=People,dc=example,dc=com"};
    TextSetting LDAPColumnDelimiter{this, "LDAPColumnDelimiter", "||", {.defaultsKey = "IndexLDAPColumnDelimiter0"}};
    TextSetting LDAPDisplayColumns{this, "IndexLDAPDisplayColumns", "mail,cn,sn"};
    TextSetting LDAPFilter{this, "IndexLDAPFilter", "(&(objectClass=Person)(uid=*))"};
    TextSetting LDAPHostPort{this, "IndexLDAPHostPort", "ldap.example.com:389"};
    LongSetting LDAPMaxRows{this, "IndexLDAPMaxRows", 1000};
    TextSetting LDAPReturnColumns{this, "LDAPReturnColumns", "mail", {.defaultsKey = "IndexLDAPReturnColumns0"}};
    TextSetting LDAPScope{this, "IndexLDAPScope", "subtree"};

    /// The field's own index if it has no partner.
    qint32 PartnerIndex() const { return CheckedLong(qint64{index()} + PartnerOffset()); }
};

}  // namespace corvana
