#include "tester/windows/upload_field_grid.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "tester/host/property_values.h"
#include "tester/host/upload_recordset.h"
#include "tester/host/upload_values.h"
#include "tester/windows/bench.h"
#include "tester/windows/controls.h"
#include "tester/windows/data_grid.h"
#include "tester/windows/form_code.h"
#include "tester/windows/twips.h"

namespace corvana {

UploadFieldGrid::UploadFieldGrid(Bench& bench, QWidget* parent)
    : QWidget(parent),
      bench_(bench),
      grid_(Named<DataGrid>("Upload_Grid", this)),
      types_(Named<QComboBox>("Upload_List_ComboBox", grid_->viewport())),
      add_(NewPushButton("AddCustomField_Button", "&Add Custom Field", this)),
      remove_(NewPushButton("RemoveCustomField_Button", "&Remove Custom Field", this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(4);
    layout->addWidget(grid_, 0, 0, 1, 3);
    layout->addWidget(add_, 1, 0);
    layout->addWidget(remove_, 1, 1);
    layout->setColumnStretch(2, 1);

    grid_->Adopt(*types_);
    grid_->TabsThroughColumns = true;
    grid_->EditsInPlace = [](const QModelIndex& cell) { return cell.column() != UploadColumn::DestinationType; };
    grid_->MoveOverlays = [this](bool show) {
        grid_->Park();
        if (show) bench_.Actions.Run("MoveUploadOverlayControls", [this] { MoveUploadOverlayControls(true); });
    };

    connect(types_, &QComboBox::currentIndexChanged, this, &UploadFieldGrid::WriteType);
    bench_.OnClick(*add_, [this] { AddCustomField(); });
    bench_.OnClick(*remove_, [this] { RemoveCustomField(); });
    ResetUploadGrid();
}

void UploadFieldGrid::LoadUploadGroup() {
    using namespace Plugins_Code;
    ResetUploadGrid();
    if (!bench_.Plugin().UploadInterface()) return;

    Uploader().UploadFields(fields_);
    QStringList storedTypes;
    LoadUploadFields(bench_.Store, fields_, bench_.PluginName(), BenchSection::Upload, storedTypes);
    std::unique_ptr<Recordset> recordset;
    if (!PluginUploadFieldsToRecordset(fields_, storedTypes, recordset)) return;

    LoadCustomUploadFields(bench_.Store, *recordset, bench_.PluginName(), BenchSection::Upload, CustomFieldTypes(),
                           UploadFieldHelper::FieldNames(fields_), heldBack_);
    grid_->Bind(std::move(recordset), [this] { FormatUploadGrid(); });
    grid_->setEnabled(true);
    loaded_ = true;
}

void UploadFieldGrid::ResetUploadGrid() {
    loaded_ = false;
    fields_.clear();
    heldBack_.clear();
    for (QWidget* control : QWidgetList{grid_, add_, remove_}) {
        control->setEnabled(false);
    }
    std::unique_ptr<Recordset> empty;
    if (Plugins_Code::CreateEmptyUploadFieldsRecordset(empty)) {
        grid_->Bind(std::move(empty), [this] { FormatUploadGrid(); });
    }
}

void UploadFieldGrid::EnableCustomFields(PluginPropertyList& uploadProperties) {
    if (!loaded_) return;
    bench_.CallPlugin([&] {
        for (QPushButton* button : {add_, remove_}) {
            button->setEnabled(Uploader().AllowsCustomFields(uploadProperties));
        }
    });
}

void UploadFieldGrid::ShowHeldBackFields() {
    if (!loaded_ || heldBack_.isEmpty()) return;
    bench_.CallPlugin([this] {
        const QStringList types = CustomFieldTypes();
        if (types.isEmpty()) return;
        const QStringList names = heldBack_;
        Plugins_Code::AddCustomUploadFields(bench_.Store, grid_->Records(), bench_.PluginName(), BenchSection::Upload,
                                            types, names, heldBack_);
    });
}

void UploadFieldGrid::Save() {
    grid_->FinishEditing();
    FastINI_Class::Batch batch(bench_.Store.INIFile());
    Plugins_Code::SavePluginUploadFields(bench_.Store, grid_->Records(), bench_.PluginName(), BenchSection::Upload,
                                         heldBack_);
    batch.Commit();
}

bool UploadFieldGrid::ReadBack() {
    CustomFieldTypes();  // The answer is not needed, but plug-ins can count on the question before every upload.
    return Plugins_Code::PluginRecordsetToUploadFields(grid_->Records(), fields_);
}

IUpload& UploadFieldGrid::Uploader() const {
    return Required(bench_.Plugin().UploadInterface());
}

QStringList UploadFieldGrid::CustomFieldTypes() const {
    QStringList types;
    Uploader().CustomFieldTypes(types);
    return types;
}

void UploadFieldGrid::FormatUploadGrid() {
    QHeaderView& header = *grid_->horizontalHeader();
    int needed = 2 * header.sectionSizeHint(UploadColumn::Value);
    const auto setWidth = [&](int column, qint32 twips) {
        header.resizeSection(column, std::max(Twips::ToPixels(twips), header.sectionSizeHint(column)));
        needed += header.sectionSize(column);
    };
    header.hideSection(UploadColumn::IsCustom);
    header.setSectionResizeMode(UploadColumn::Value, QHeaderView::Stretch);
    setWidth(UploadColumn::DestinationField, 2000);
    setWidth(UploadColumn::DestinationType, 1500);
    setWidth(UploadColumn::MaxLength, 1000);
    setWidth(UploadColumn::Mandatory, 950);
    grid_->setMinimumWidth(needed);
}

void UploadFieldGrid::MoveUploadOverlayControls(bool show) {
    grid_->Park();
    const QModelIndex cell = grid_->currentIndex();
    if (!show || cell.column() != UploadColumn::DestinationType) return;

    const bool custom = Plugins_Code::IsCustomField(grid_->Records(), cell.row());
    const QStringList allowed = custom ? CustomFieldTypes() : fields_.value(cell.row()).AllowedTypes;
    if (grid_->currentIndex() != cell) return;  // The user has moved on, and that placement is waiting its turn.

    Form_Code::FillComboBox(*types_, allowed, true, false);
    Form_Code::SelectComboBoxItem(*types_, cell.data().toString(), {}, 0, Qt::CaseInsensitive);
    grid_->Place(*types_);
    WriteType();
}

void UploadFieldGrid::WriteType() {
    if (types_->currentIndex() >= 0) grid_->Records().setData(grid_->OverlaidCell(), types_->currentText());
}

void UploadFieldGrid::AddCustomField() {
    MoveUploadOverlayControls(false);
    grid_->FinishEditing();
    Recordset& records = grid_->Records();
    Plugins_Code::AddUploadFieldToRecordSet({}, "(enter field name)", CustomFieldTypes(), {}, 0, false, true, records);
    grid_->setCurrentIndex(records.index(records.rowCount() - 1, UploadColumn::DestinationField));
    grid_->setFocus();
}

void UploadFieldGrid::RemoveCustomField() {
    MoveUploadOverlayControls(false);
    grid_->FinishEditing();
    const int row = grid_->currentIndex().row();
    if (row < 0) return;

    if (Plugins_Code::IsCustomField(grid_->Records(), row)) {
        grid_->Records().removeRow(row);
    } else {
        ShowWarningBox(window(), "Only user entered custom fields can be removed from the list",
                       "Field will not be removed");
    }
}

}  // namespace corvana
