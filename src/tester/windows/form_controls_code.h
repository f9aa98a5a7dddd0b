#pragma once

#include <QString>

class QTableView;
class QWidget;

namespace corvana {

class SettingsStore_Class;

namespace FormControls_Code {

/// Both keep the place under [Settings] "<keyName>_Left" and so on; an empty name stands for the window's object name.
/// The size is that inside the window's frame, which is not known before the window manager has drawn it.
void PositionFormFromSettings(SettingsStore_Class& store, qint32 screenCount, QWidget& form, const QString& keyName,
                              bool allowResize);
void SaveFormPosition(SettingsStore_Class& store, const QWidget& form, const QString& keyName);

/// Gives a column, counted from 1, the room that the others leave. Margin and minimum are in twips.
void ListView_SetFullColumnWidth(QTableView& list, qint32 column, qint32 margin, qint32 minimumWidth);

}  // namespace FormControls_Code
}  // namespace corvana
