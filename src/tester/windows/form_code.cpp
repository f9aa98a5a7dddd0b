#include "tester/windows/form_code.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "foundation/array_code.h"
#include "tester/windows/twips.h"

namespace corvana::Form_Code {

void PlaceForm(QWidget& form, qint32 left, qint32 top, qint32 state, qint32 screenCount) {
    const auto fit = [&](qint32 stored, int screenPixels, int formPixels) {
        const qint32 extent = Twips::FromPixels(screenPixels);
        const qint32 centred = RoundedLong((extent - Twips::FromPixels(formPixels)) / 2.0);
        const qint32 fitted = FitCoordinate(stored, centred, extent, screenCount);
        return fitted == extent ? 0 : Twips::ToPixels(fitted);
    };
    const QSize screen = Required(QApplication::primaryScreen()).size();
    form.move(fit(left, screen.width(), form.width()), fit(top, screen.height(), form.height()));
    form.setWindowState(state == WindowState::Maximised ? Qt::WindowMaximized : Qt::WindowNoState);
}

qint32 FitCoordinate(qint32 stored, qint32 centred, qint32 screenExtent, qint32 screenCount) {
    const bool offScreen = stored > screenExtent && screenCount == 1;
    return stored == Centred || offScreen ? std::max(0, centred) : stored;
}

void FillComboBox(QComboBox& combo, const QStringList& texts, bool clear, bool includeEmpty) {
    if (clear) combo.clear();
    const int selected = combo.currentIndex();
    combo.addItems(includeEmpty ? texts : Array_Code::RemoveEmptyItems(texts, true));
    combo.setCurrentIndex(selected);
}

QStringList ComboBoxItems(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i) {
        items.append(combo.itemText(i));
    }
    return items;
}

bool SelectComboBoxItem(QComboBox& combo, const QString& wanted, const QString& secondText, qint32 fallbackPosition,
                        Qt::CaseSensitivity compare) {
    const QStringList items = ComboBoxItems(combo);
    const qint32 found = Array_Code::StringArrayIndexOf(items, wanted, compare);
    if (found != Array_Code::NotFound) {
        combo.setCurrentIndex(found);
        return true;
    }

    if (!secondText.isEmpty()) {
        combo.setCurrentIndex(Array_Code::StringArrayIndexOf(items, secondText, Qt::CaseInsensitive));
    } else if (fallbackPosition == 0 && combo.isEditable()) {
        combo.setCurrentIndex(-1);
        combo.setEditText(wanted);
    } else {
        combo.setCurrentIndex(fallbackPosition >= -1 && fallbackPosition < combo.count() ? fallbackPosition : 0);
    }
    return false;
}

qint32 DigitsOnlyKey(qint32 keyCode, bool beep) {
    if (keyCode == '\b' || keyCode == '\t' || (keyCode >= '0' && keyCode <= '9')) return keyCode;
    if (beep) QApplication::beep();
    return 0;
}

bool HasHorizontalScrollBar(const QAbstractScrollArea& control) {
    return control.horizontalScrollBar()->isVisibleTo(&control);
}

bool HasVerticalScrollBar(const QAbstractScrollArea& control) {
    return control.verticalScrollBar()->isVisibleTo(&control);
}

qint32 VerticalScrollBarWidth() {
    return Twips::FromPixels(QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

bool IsFormVisible(const QString& formName) {
    for (const QWidget* form : QApplication::topLevelWidgets()) {
        if (form->objectName().compare(formName, Qt::CaseInsensitive) == 0) return form->isVisible();
    }
    return false;
}

}  // namespace corvana::Form_Code
