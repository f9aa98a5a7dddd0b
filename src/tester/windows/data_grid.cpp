#include "tester/windows/data_grid.h"

#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include "platform/error.h"
#include "tester/host/recordset.h"

namespace corvana {
namespace {

/// Alt with an arrow key is left to open a list.
bool ChangesRow(const QKeyEvent& event) {
    const QList<int> keys{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    return keys.contains(event.key()) && !event.modifiers().testFlag(Qt::AltModifier);
}

}  // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent) {
    setSelectionMode(SingleSelection);
    // Not SelectedClicked: while that waits to see whether a second click follows, it swallows what is typed.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);

    // Every grid has a current cell; only the one with the focus should catch the eye.
    QPalette colours;
    QColor faint = colours.color(QPalette::Active, QPalette::Highlight);
    faint.setAlpha(32);
    colours.setColor(QPalette::Inactive, QPalette::Highlight, faint);
    colours.setBrush(QPalette::Inactive, QPalette::HighlightedText, colours.text());
    colours.setBrush(QPalette::Disabled, QPalette::Base, colours.window());
    setPalette(colours);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(QComboBox().sizeHint().height() - 1);

    QHeaderView* header = horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    connect(header, &QHeaderView::sectionResized, this, [this, header](int column) {
        FitOverlay();
        // A stretched column follows the window's size, which is no reason to move the focus.
        if (header->sectionResizeMode(column) == QHeaderView::Interactive && cellHasOverlay_) TurnToCurrentCell();
    });
}

DataGrid::~DataGrid() {
    horizontalHeader()->disconnect(this);
    Bind(nullptr);
}

void DataGrid::Bind(std::unique_ptr<Recordset> recordset, const std::function<void()>& format) {
    const QScopedValueRollback binding(binding_, true);
    Park();
    setModel(recordset.get());
    recordset_ = std::move(recordset);
    if (format) format();
    if (recordset_) setCurrentIndex(recordset_->index(0, 0));
}

Recordset& DataGrid::Records() const {
    return Required(recordset_);
}

void DataGrid::FinishEditing() {
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void DataGrid::Adopt(QWidget& overlay) {
    overlay.hide();
    overlay.setAutoFillBackground(true);

    QWidget* editor = &overlay;
    while (editor->focusProxy()) {
        editor = editor->focusProxy();
    }
    editor->setFocusPolicy(Qt::ClickFocus);  // Tab stops at the grid, which passes the focus on.
    editor->installEventFilter(this);
}

void DataGrid::Place(QWidget& overlay) {
    QWidget* before = std::exchange(placed_, &overlay);
    overlaidCell_ = currentIndex();
    cellHasOverlay_ = true;
    FitOverlay();
    overlay.show();
    overlay.setFocus();
    if (before && before != &overlay) before->hide();
}

void DataGrid::Park() {
    if (!placed_) return;
    if (OverlayHasFocus()) setFocus();
    overlaidCell_ = QModelIndex();
    std::exchange(placed_, nullptr)->hide();
}

bool DataGrid::CurrentCellVisible() const {
    return visualRect(currentIndex()).intersects(viewport()->rect());
}

void DataGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // A cell that was clicked while half hidden is revealed a moment later, when the user may be typing already.
    const QScopedValueRollback revealing(revealing_, true);
    QTableView::scrollTo(index, hint);
}

QSize DataGrid::minimumSizeHint() const {
    const int rows = 3;  // The header and two more.
    return {fontMetrics().averageCharWidth() * 28, rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth()};
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!index.isValid() || EditsInPlace(index)) return QTableView::edit(index, trigger, event);

    // Typing brings back an overlay that has been parked, and is not lost.
    if (hasFocus() && (trigger == EditKeyPressed || (trigger == AnyKeyPressed && cellHasOverlay_))) {
        scrollTo(index);
        TurnToCurrentCell();
        if (OverlayHasFocus()) QApplication::sendEvent(focusWidget(), event);
    }
    return false;
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool tabbed = next || hint == QAbstractItemDelegate::EditPreviousItem;
    QTableView::closeEditor(editor, tabbed ? QAbstractItemDelegate::NoHint : hint);
    if (tabbed) focusNextPrevChild(next);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // The overlay may stay where it is. What is typed for the new cell, a password perhaps, must not go into the old.
    if (OverlayHasFocus()) setFocus();
    TurnToCurrentCell();
}

void DataGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (!binding_ && !revealing_) MoveOverlays(false);
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    // Qt begins to edit a cell only for a key that types a character.
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Paste)) {
        edit(currentIndex(), AnyKeyPressed, event);
    } else {
        QTableView::keyPressEvent(event);
    }
}

void DataGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex before = currentIndex();
    QTableView::mousePressEvent(event);
    if (currentIndex() == before) TurnToCurrentCell();
}

void DataGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) TurnToCurrentCell();
}

bool DataGrid::focusNextPrevChild(bool next) {
    const QModelIndex beside = currentIndex().siblingAtColumn(currentIndex().column() + (next ? 1 : -1));
    if (TabsThroughColumns && isEnabled() && beside.isValid() && !isColumnHidden(beside.column())) {
        setCurrentIndex(beside);
        return true;
    }
    // Going back from the editor, the next stop would be the grid, and so the editor again.
    if (!next && OverlayHasFocus() && focusWidget()->focusPolicy() == Qt::ClickFocus) setFocus();
    return QWidget::focusNextPrevChild(next);
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (!placed_ || !placed_->isAncestorOf(qobject_cast<QWidget*>(watched))) {
        return QTableView::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
    } else if (event->type() == QEvent::KeyPress && ChangesRow(*static_cast<QKeyEvent*>(event))) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
    } else {
        return false;
    }
    event->accept();
    return true;
}

void DataGrid::TurnToCurrentCell() {
    cellHasOverlay_ = false;
    if (!binding_) MoveOverlays(true);
}

void DataGrid::FitOverlay() {
    if (placed_) placed_->setGeometry(visualRect(overlaidCell_));
}

bool DataGrid::OverlayHasFocus() const {
    return placed_ && placed_->isAncestorOf(window()->focusWidget());
}

}  // namespace corvana
