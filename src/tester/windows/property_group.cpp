#include "tester/windows/property_group.h"

#include <algorithm>
#include <array>
#include <variant>

#include <QHeaderView>
#include <QTimer>

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "tester/host/property_recordset.h"
#include "tester/host/property_values.h"
#include "tester/windows/bench.h"
#include "tester/windows/controls.h"
#include "tester/windows/data_grid.h"
#include "tester/windows/dialog.h"
#include "tester/windows/property_editors.h"

namespace corvana {
namespace {

using GroupInterface = std::variant<IConnection*, IZTRBrowse*, IUpload*, IOutput*, IImport*>;

GroupInterface InterfaceOf(IConnection& plugin, GroupIndex group) {
    switch (group) {
        case GroupIndex::ZTRBrowse:
            return plugin.ZTRInterface();
        case GroupIndex::Upload:
            return plugin.UploadInterface();
        case GroupIndex::Output:
            return plugin.OutputInterface();
        case GroupIndex::Import:
            return plugin.ImportInterface();
        default:
            return &plugin;
    }
}

struct FetchProperties {
    PluginPropertyList operator()(IConnection* plugin) const { return plugin->ConnectionProperties(); }
    PluginPropertyList operator()(auto* optional) const {
        return optional ? optional->Properties() : Plugins_Code::EmptyPropertyList();
    }
};

QString SectionOf(GroupIndex group) {
    using namespace BenchSection;
    return std::array<const char*, 5>{Connection, ZTR, Upload, Output, Import}.at(static_cast<size_t>(group));
}

}  // namespace

PropertyGroup::PropertyGroup(Bench& bench, GroupIndex index, QWidget& frame)
    : bench_(bench),
      index_(index),
      grid_(Named<DataGrid>("Properties_Grid", &frame)),
      editors_(
          new PropertyEditors(*grid_, [this] { bench_.Actions.Run("Browse_Button_Click", [this] { Browse(); }); })),
      description_(Named<ElidedLabel>("Tooltip_Label", &frame)),
      enableGridTimer_(Named<QTimer>("EnableGrid_Timer", grid_)) {
    description_->setFrameShape(QFrame::StyledPanel);
    description_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    grid_->EditsInPlace = [this](const QModelIndex& cell) { return EditsInPlace(cell); };
    grid_->MoveOverlays = [this](bool show) {
        if (!show) return MoveOverlayControls(false);
        bench_.Actions.Run("RefreshOverlays", [this] { bench_.RefreshOverlays(*this, true); });
    };

    enableGridTimer_->setSingleShot(true);
    enableGridTimer_->setInterval(200);
    enableGridTimer_->callOnTimeout(grid_, [grid = grid_] { grid->setFocusPolicy(Qt::StrongFocus); });
    Clear();
}

QWidget* PropertyGroup::Grid() const {
    return grid_;
}

QWidget* PropertyGroup::DescriptionLine() const {
    return description_;
}

bool PropertyGroup::IsOffered() const {
    return std::visit([](auto* offered) { return offered != nullptr; }, InterfaceOf(bench_.Plugin(), index_));
}

void PropertyGroup::LoadPropertyGroup() {
    Clear();
    ReloadProperties();
    Plugins_Code::LoadLastParameterValues(bench_.Store, properties_, bench_.PluginName(), SectionOf(index_));

    std::unique_ptr<Recordset> recordset;
    Plugins_Code::PluginPropertiesToRecordset(properties_, recordset);
    const bool hasRows = Plugins_Code::PropertyCount(properties_) > 0;
    grid_->Bind(std::move(recordset), [&] {
        QHeaderView& header = *grid_->horizontalHeader();
        header.setVisible(hasRows);
        header.hideSection(PropertyColumn::Password);
        header.setSectionResizeMode(PropertyColumn::Value, QHeaderView::Stretch);
        const int names = static_cast<QAbstractItemView*>(grid_)->sizeHintForColumn(PropertyColumn::Name);
        header.resizeSection(PropertyColumn::Name, std::clamp(names + 4, grid_->width() / 4, grid_->width() / 2));
    });
    grid_->setEnabled(hasRows);
}

void PropertyGroup::ReloadProperties() {
    properties_ = std::visit(FetchProperties(), InterfaceOf(bench_.Plugin(), index_));
    Plugins_Code::CompleteNames(properties_);
}

void PropertyGroup::Clear() {
    ParkEditors(false);
    properties_.clear();
    grid_->Bind(nullptr);
    grid_->setEnabled(false);
}

bool PropertyGroup::ReadBack() {
    grid_->FinishEditing();
    const bool read = Plugins_Code::PluginRecordsetToProperties(grid_->Records(), properties_);
    editors_->ShowCell();  // A whole number that was none has been replaced.
    return read;
}

bool PropertyGroup::SaveGroupParameters() {
    FastINI_Class& file = bench_.Store.INIFile();
    const bool saved = [&] {
        const FastINI_Class::BulkMode bulk(file);
        return Plugins_Code::SaveParameterValues(bench_.Store, properties_, bench_.PluginName(), SectionOf(index_));
    }();
    file.SaveSection(SectionOf(index_));
    return saved;
}

void PropertyGroup::MoveOverlayControls(bool show) {
    const bool onValue = grid_->currentIndex().column() == PropertyColumn::Value && grid_->CurrentCellVisible();
    if (!show || !onValue || !Attempt(Bench::ObjectName, "MoveOverlayControls", [&] { PlaceEditor(); })) {
        ParkEditors(show);
    }
}

std::optional<PluginProperty> PropertyGroup::PropertyAt(int row) const {
    const Recordset& records = grid_->Records();
    const QString name = records.FieldValueOrEmpty(row, PropertyColumn::Name);
    const auto isNamesake = [&](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; };

    int earlier = 0;
    for (int above = 0; above < row; ++above) {
        earlier += isNamesake(records.FieldValueOrEmpty(above, PropertyColumn::Name));
    }
    for (const PluginProperty& property : properties_) {
        if (isNamesake(property.DisplayName) && earlier-- == 0) return property;
    }
    return std::nullopt;
}

bool PropertyGroup::EditsInPlace(const QModelIndex& cell) const {
    if (cell.column() != PropertyColumn::Value) return false;
    const auto property = PropertyAt(cell.row());
    return property && !PropertyEditors::HasEditorFor(property->Type) &&
           (bench_.Connected || !property->RequiresConnection);
}

void PropertyGroup::PlaceEditor() {
    const QModelIndex cell = grid_->currentIndex();
    std::optional<PluginProperty> property = PropertyAt(cell.row());
    if (property && property->RequiresConnection && !bench_.Connected) {
        bench_.Connect();
        if (!bench_.Connected) {
            return Debug_Code::ReportError(Bench::ObjectName, "MoveOverlayControls",
                                           "Failed to move overlay controls due to connection failure");
        }
        bench_.ReloadAllProperties();
        if (grid_->currentIndex() != cell) return;  // The user has moved on, and that placement is waiting its turn.
        property = PropertyAt(cell.row());
    }

    if (!property) return ParkEditors(true);
    const QString description = ' ' + property->Description;
    if (!PropertyEditors::HasEditorFor(property->Type)) return ParkEditors(true, description);

    editors_->Place(*property);
    description_->setText(description);
    // For a moment the grid cannot take the focus back. To disable it outright would grey it, and the editor with it.
    grid_->setFocusPolicy(Qt::TabFocus);
    enableGridTimer_->start();
}

void PropertyGroup::ParkEditors(bool takeFocus, const QString& description) {
    grid_->Park();
    grid_->setFocusPolicy(Qt::StrongFocus);
    if (takeFocus && !grid_->indexWidget(grid_->currentIndex())) grid_->setFocus();
    description_->setText(description);
}

void PropertyGroup::Browse() {
    const QModelIndex cell = grid_->OverlaidCell();
    const auto property = cell.isValid() ? PropertyAt(cell.row()) : std::nullopt;
    if (!property) return;

    std::optional<QString> value;
    Dialog_Class dialog;
    if (property->Type == PropertyType::File) {
        dialog.Title = "Browse for File";
        if (dialog.OpenFile(grid_->window(), DialogFlag::OpenExistingFile)) value = dialog.FilePath;
    } else if (property->Type == PropertyType::Folder) {
        const QString folder = dialog.BrowseForFolder(grid_->window(), "Browse for Folder", {}, true);
        if (!dialog.UserCancelled) value = folder;
    } else if (property->Type == PropertyType::Browse || property->Type == PropertyType::BrowseOnly) {
        value = BrowsePluginProperty(property->Name, cell.data().toString());
    }
    // Into the cell, for the editor may have been parked meanwhile.
    if (value && grid_->Records().setData(cell, *value)) editors_->ShowCell();
}

std::optional<QString> PropertyGroup::BrowsePluginProperty(const QString& name, QString value) {
    ReadBack();

    const auto browse = [&] {
        qint32 result = -1;
        const auto call = [&](auto* offered) { result = Required(offered).BrowseProperty(name, properties_, value); };
        bench_.CallPlugin([&] { std::visit(call, InterfaceOf(bench_.Plugin(), index_)); });
        return result;
    };
    qint32 result = browse();
    if (result == BrowseResult::ConnectionNeeded && !bench_.Connected && bench_.SmartConnect()) {
        bench_.Connect();
        result = browse();
        bench_.SmartDisconnect();
    }

    if (result == BrowseResult::ValueSet) return value;
    if (result != BrowseResult::NothingToDo) bench_.ShowPluginUserMessages(grid_->window(), "Error updating parameter");
    return std::nullopt;
}

}  // namespace corvana
