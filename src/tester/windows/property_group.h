#pragma once

#include <optional>

#include <QWidget>

#include "tester/host/contract.h"

class QLabel;
class QTimer;

namespace corvana {

class Bench;
class DataGrid;
class PropertyEditors;

enum class GroupIndex { Connection, ZTRBrowse, Upload, Output, Import };

/// One of the plug-in's five property lists: its grid, the grid's editors and the description line.
class PropertyGroup final : public QObject {
public:
    /// The controls become children of the frame, which lays them out.
    PropertyGroup(Bench& bench, GroupIndex index, QWidget& frame);

    QWidget* Grid() const;
    QWidget* DescriptionLine() const;
    /// The list that the plug-in is given, and may change.
    PluginPropertyList& Properties() { return properties_; }
    /// Whether the plug-in has the interface of this group.
    bool IsOffered() const;

    /// Shows the plug-in's list with the remembered values.
    void LoadPropertyGroup();
    /// Fetches the list again, and leaves the grid as it is.
    void ReloadProperties();
    /// Leaves the grid disabled and without cells.
    void Clear();

    /// Takes the values of the grid into the list.
    bool ReadBack();
    /// False when a value is one that cannot be stored. Throws when the settings file cannot be written.
    bool SaveGroupParameters();

    /// Places the editor of the current cell, connecting first if the property needs that, or parks the editors.
    void MoveOverlayControls(bool show);

private:
    /// A reloaded list may have grown, shrunk or changed its order, so a row finds its property as ReadBack does.
    std::optional<PluginProperty> PropertyAt(int row) const;
    bool EditsInPlace(const QModelIndex& cell) const;
    void PlaceEditor();
    void ParkEditors(bool takeFocus, const QString& description = {});
    void Browse();
    /// The new value, if the plug-in gives one.
    std::optional<QString> BrowsePluginProperty(const QString& name, QString value);

    Bench& bench_;
    GroupIndex index_;
    PluginPropertyList properties_;
    DataGrid* grid_;
    PropertyEditors* editors_;
    QLabel* description_;
    QTimer* enableGridTimer_;
};

}  // namespace corvana
