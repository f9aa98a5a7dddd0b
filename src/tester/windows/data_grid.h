#pragma once

#include <functional>
#include <memory>

#include <QTableView>

namespace corvana {

class Recordset;

/// A grid over a record set. A cell is edited in place, or by an overlay: a control that the grid's owner lays over it.
///
/// To the keyboard an overlay is part of the grid. The up and down keys always change the row, so that passing through
/// a list does not change its value.
class DataGrid final : public QTableView {
public:
    explicit DataGrid(QWidget* parent);
    ~DataGrid() override;

    /// Asks the owner to place or park its overlay: `show` is true when the user turns to the current cell, and false
    /// when they scroll the grid.
    std::function<void(bool show)> MoveOverlays;
    std::function<bool(const QModelIndex& cell)> EditsInPlace;
    /// Tab goes from column to column, and leaves the grid only at the end of the row.
    bool TabsThroughColumns = false;

    /// Shows the record set from its first cell, or nothing, and then calls `format` to set up the columns. None of
    /// this counts as the user turning to a cell.
    void Bind(std::unique_ptr<Recordset> recordset, const std::function<void()>& format = {});
    /// Throws when none is bound.
    Recordset& Records() const;
    /// Takes what is being typed in place into its cell. A button pressed by its accelerator does not take the focus.
    void FinishEditing();

    /// Makes a child of the viewport an overlay, parked.
    void Adopt(QWidget& overlay);
    /// Lays the overlay over the current cell, in the place of any other, and gives it the focus.
    void Place(QWidget& overlay);
    void Park();
    /// Invalid while the overlays are parked.
    QModelIndex OverlaidCell() const { return overlaidCell_; }
    bool CurrentCellVisible() const;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void keyboardSearch(const QString&) override {}
    using QTableView::edit;
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TurnToCurrentCell();
    void FitOverlay();
    bool OverlayHasFocus() const;

    std::unique_ptr<Recordset> recordset_;
    QWidget* placed_ = nullptr;
    QPersistentModelIndex overlaidCell_;
    /// Placed, or parked since. Only then is it asked for again by typing or by dragging a column: each request for one
    /// that was refused may be another attempt to log in.
    bool cellHasOverlay_ = false;
    bool binding_ = false;
    bool revealing_ = false;
};

}  // namespace corvana
