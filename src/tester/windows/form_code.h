#pragma once

#include <QStringList>

class QAbstractScrollArea;
class QComboBox;
class QWidget;

namespace corvana {

/// A window's state as it is stored.
namespace WindowState {
inline constexpr qint32 Normal = 0;
inline constexpr qint32 Minimised = 1;
inline constexpr qint32 Maximised = 2;
}  // namespace WindowState

/// Small helpers for windows and their controls. Places and sizes are in twips.
namespace Form_Code {

/// As a stored coordinate: the middle of the screen.
inline constexpr qint32 Centred = -1;

/// Fits the place to the primary screen. A window never starts minimised.
void PlaceForm(QWidget& form, qint32 left, qint32 top, qint32 state, qint32 screenCount);
/// A coordinate beyond the screen is trusted only when there is more than one screen.
qint32 FitCoordinate(qint32 stored, qint32 centred, qint32 screenExtent, qint32 screenCount);

/// Selects none of the new items.
void FillComboBox(QComboBox& combo, const QStringList& texts, bool clear, bool includeEmpty);
QStringList ComboBoxItems(const QComboBox& combo);
/// True when the wanted text is an item. Otherwise the second text is selected or, without one, the fallback position
/// (-1: none); an editable combo box with the position 0 shows the wanted text instead.
bool SelectComboBoxItem(QComboBox& combo, const QString& wanted, const QString& secondText, qint32 fallbackPosition,
                        Qt::CaseSensitivity compare);

/// Digits, backspace and tab pass; any other key gives 0.
qint32 DigitsOnlyKey(qint32 keyCode, bool beep);

bool HasHorizontalScrollBar(const QAbstractScrollArea& control);
bool HasVerticalScrollBar(const QAbstractScrollArea& control);
qint32 VerticalScrollBarWidth();

/// Whether there is a window of that object name, in any letter case, and it is visible.
bool IsFormVisible(const QString& formName);

}  // namespace Form_Code
}  // namespace corvana
