#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Corvana_Interfaces {

/// The editor that a property gets. Any other number is plain text too.
namespace PropertyType {
inline constexpr qint32 Text = 1;
inline constexpr qint32 Password = 2;
inline constexpr qint32 List = 3;          ///< One of ListValues.
inline constexpr qint32 EditableList = 4;  ///< One of ListValues, or typed text.
inline constexpr qint32 Integer = 5;       ///< Digits only.
inline constexpr qint32 File = 6;
inline constexpr qint32 Folder = 7;
inline constexpr qint32 Browse = 8;      ///< Text with a button that calls the group's BrowseProperty.
inline constexpr qint32 BrowseOnly = 9;  ///< The same, but the text cannot be typed.
}  // namespace PropertyType

struct PluginProperty {
    QString Name{};  ///< The key under which the host remembers the value.
    QString DisplayName{};
    QString Value{};  ///< Filled by the host before every call that takes the group.
    qint32 Type = 0;
    QString Default{};
    QStringList ListValues{};
    QString Description{};
    bool RequiresConnection = false;  ///< The host connects, and asks for the lists again, before it offers the editor.

    friend bool operator==(const PluginProperty&, const PluginProperty&) = default;
};

/// One field of an upload. The host sets Value and DestinationType, and leaves the Extra members to the plug-in.
struct UploadField {
    QString Name{};
    QString Value{};
    QString ExtraText{};
    qint32 ExtraValue1 = 0;
    QStringList AllowedTypes{};  ///< At least one.
    QString DestinationType{};
    qint32 LengthA = 0;  ///< The larger of the two lengths is the limit that is shown.
    qint32 LengthB = 0;
    bool MandatoryA = false;  ///< Either flag marks the field as mandatory.
    bool MandatoryB = false;
    qint32 ExtraValue2 = 0;

    friend bool operator==(const UploadField&, const UploadField&) = default;
};

using PluginPropertyList = QList<PluginProperty>;
using UploadFieldList = QList<UploadField>;

}  // namespace Corvana_Interfaces
