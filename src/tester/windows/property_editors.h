#pragma once

#include <functional>

#include <QObject>

#include "tester/host/contract.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace corvana {

class DataGrid;

/// The overlays of one property grid, one for each kind of property. Every change goes straight into the cell that the
/// editor lies over.
class PropertyEditors final : public QObject {
public:
    PropertyEditors(DataGrid& grid, const std::function<void()>& browse);

    /// Any other type is edited in the grid itself.
    static bool HasEditorFor(qint32 type);
    /// Lays the property's editor over the current cell.
    void Place(const PluginProperty& property);
    /// For when a number or a path has been put into the cell under its editor, which would hide that.
    void ShowCell();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceTextBox(QWidget& overlay, QLineEdit& box, int column);
    /// Writes the box's text into a column of the overlaid row. A text that is refused there leaves the box too.
    bool Write(QLineEdit& box, int column);
    void WriteListItem();
    QString CellText(int column) const;

    DataGrid& grid_;
    QLineEdit* password_;
    QComboBox* list_;
    QComboBox* editableList_;
    QLineEdit* integer_;
    QWidget* pathWithButton_;
    QLineEdit* path_;
};

}  // namespace corvana
