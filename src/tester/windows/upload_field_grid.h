#pragma once

#include <QWidget>

#include "tester/host/contract.h"

class QComboBox;
class QPushButton;

namespace corvana {

class Bench;
class DataGrid;

/// The fields of an upload: their grid, its list of destination types, and the buttons for custom fields.
class UploadFieldGrid final : public QWidget {
public:
    UploadFieldGrid(Bench& bench, QWidget* parent);

    /// The list that the plug-in is given, and may change.
    UploadFieldList& Fields() { return fields_; }

    /// Shows the plug-in's fields and the remembered custom ones. When there is no upload interface, or a field cannot
    /// be shown, the grid stays empty and disabled.
    void LoadUploadGroup();
    void ResetUploadGrid();
    bool IsLoaded() const { return loaded_; }
    /// Asks the plug-in whether it allows custom fields with these properties.
    void EnableCustomFields(PluginPropertyList& uploadProperties);
    /// Gives the remembered custom fields that were held back their rows, if the plug-in now offers types for them.
    void ShowHeldBackFields();

    /// Throws when the settings file cannot be written.
    void Save();
    /// Takes the rows of the grid into the list.
    bool ReadBack();

private:
    IUpload& Uploader() const;
    QStringList CustomFieldTypes() const;
    void FormatUploadGrid();
    void MoveUploadOverlayControls(bool show);
    void WriteType();
    void AddCustomField();
    void RemoveCustomField();

    Bench& bench_;
    UploadFieldList fields_;
    /// Remembered custom fields without a row, which stay remembered.
    QStringList heldBack_;
    bool loaded_ = false;
    DataGrid* grid_;
    QComboBox* types_;
    QPushButton* add_;
    QPushButton* remove_;
};

}  // namespace corvana
