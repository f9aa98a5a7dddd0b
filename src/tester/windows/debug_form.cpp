/*
 * Shows the logger's lines in a window with menus for the log level and the line cache. The
 * constructor builds the widgets and then registers the form as the logger's View, through which
 * the LogView calls arrive. AddLine stores a line in rows_, and ShowNewLines later publishes the
 * stored lines to the list and scrolls to the end. Close and closeEvent both end in Unload, which
 * turns logging off and empties the rows while the form itself lives on.
 */
#include "tester/windows/debug_form.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>

#include "foundation/debug_code.h"
#include "tester/windows/controls.h"
#include "tester/windows/form_controls_code.h"
#include "tester/windows/twips.h"

namespace corvana {
namespace {

constexpr char KeyName[] = "Debug";

QMenu* AddChoiceMenu(QMenu& parent, const QString& name, const QString& title, const QStringList& captions,
                     void (*choose)(qint32 index)) {
    QMenu* menu = parent.addMenu(title);
    menu->setObjectName(name + "_Menu");
    for (qint32 index = 0; index < captions.size(); ++index) {
        // The captures are copies, because the loop variable and the parameters are gone by the
        // time an item is clicked.
        QAction* item = menu->addAction(captions[index], [=] { choose(index); });
        item->setObjectName(name + "_MenuItem");
        item->setCheckable(true);
    }
    return menu;
}

// Marks one item and clears the others. An index outside the menu makes value() give null, which
// equals no item, so nothing stays checked.
void CheckOnly(const QMenu& menu, qint32 index) {
    const QList<QAction*> items = menu.actions();
    for (QAction* item : items) {
        item->setChecked(item == items.value(index));
    }
}

}  // namespace

Debug_Form::Debug_Form() {
    setObjectName("Debug_Form");
    setWindowTitle("Corvana  - Debug Mode");
    // The window opens without taking the focus from the one in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    BuildMenus();
    BuildList();
    BuildStatusBar();

    setMinimumSize(Twips::ToPixels(5400), Twips::ToPixels(1080) + menuBar()->sizeHint().height());
    resize(minimumWidth(), Twips::ToPixels(6000));
    const int gap = Twips::ToPixels(100);
    // Starts in the top right corner of the screen, one gap from both edges. PositionForm can move
    // it once the settings are known.
    move(screen()->size().width() - width() - gap, gap);

    newLinesTimer_.setSingleShot(true);
    newLinesTimer_.callOnTimeout(this, &Debug_Form::ShowNewLines);
    // Registered last: the calls that come through View use the list, panels and menus built
    // above.
    Debug_Code::State().View = this;
}

Debug_Form::~Debug_Form() {
    // Another form may have registered since, and its entry must stay.
    if (Debug_Code::State().View == this) Debug_Code::State().View = nullptr;
}

void Debug_Form::UseSettings(SettingsStore_Class& store, qint32 screenCount) {
    // Only the address is kept, so the store must outlive its use here. Until this call,
    // PositionForm and SavePosition do nothing.
    store_ = &store;
    screenCount_ = screenCount;
}

void Debug_Form::PositionForm() {
    if (store_) FormControls_Code::PositionFormFromSettings(*store_, screenCount_, *this, KeyName, true);
}

void Debug_Form::SavePosition() {
    if (store_) FormControls_Code::SaveFormPosition(*store_, *this, KeyName);
}

void Debug_Form::ResizeColumns() {
    FormControls_Code::ListView_SetFullColumnWidth(*list_, LogRows::Description + 1, 75, 1000);
}

void Debug_Form::Open(const std::array<QString, 4>& panels, bool offerClose) {
    for (size_t i = 0; i < panels.size(); ++i) {
        panels_[i]->setText(panels[i]);
    }
    separator_->setVisible(offerClose);
    closeItem_->setVisible(offerClose);
    // Hiding an action does not say whether it can be triggered, so it is disabled as well.
    closeItem_->setEnabled(offerClose);
    show();
}

void Debug_Form::Close() {
    // hide() sends no close event, so the clean-up in closeEvent would not run by itself.
    hide();
    Unload();
}

void Debug_Form::AddLine(const LogLine& line, qint32 lineCountMax) {
    rows_.Add(line, lineCountMax);
    // No interval is set, so the timer fires as soon as the event loop runs again. Lines added
    // before that share one update, and a line that is not painted at once below still appears.
    if (!newLinesTimer_.isActive()) newLinesTimer_.start();
    repaints_.RunIfAffordable([&] {
        ShowNewLines();
        // Whoever logs is in the middle of something: keys, clicks and close boxes keep until that is done.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void Debug_Form::ShowCounts(const QString& counts) {
    panels_.back()->setText(counts);
}

void Debug_Form::CheckLogLevelItem(qint32 index) {
    CheckOnly(*logLevelMenu_, index);
}

void Debug_Form::CheckLineCacheItem(qint32 index) {
    CheckOnly(*lineCacheMenu_, index);
}

void Debug_Form::closeEvent(QCloseEvent*) {
    Unload();
}

bool Debug_Form::eventFilter(QObject*, QEvent* event) {
    // The list's viewport changes its size with the window, and when a scroll bar comes or goes.
    if (event->type() == QEvent::Resize) ResizeColumns();
    // The viewport must still get its own events, the resize included.
    return false;
}

void Debug_Form::BuildMenus() {
    QMenu* menu = menuBar()->addMenu("&Debug");
    menu->setObjectName("Debug_Menu");
    // The choice is passed on as its position counted from 0, so "&1 - Errors" gives 0. Reordering
    // the captions would change what each one sets.
    logLevelMenu_ = AddChoiceMenu(
        *menu, "LogLevel", "&Log Level",
        {"&1 - Errors", "&2 - Warnings (Severe)", "&3 - Warnings", "&4 - Information", "&5 - Information (Detailed)"},
        Debug_Code::SetLogLevel);
    lineCacheMenu_ =
        AddChoiceMenu(*menu, "LineCache", "Line &Cache",
                      {"50 Lines", "100 Lines", "200 Lines", "500 Lines", "No Limit (Memory Hog)"}, [](qint32 index) {
                          // Must keep the order of the captions: the third item, index 2, gives
                          // 200. The last gives 0, which stands for no limit.
                          Debug_Code::SetLineCountMax(std::array{50, 100, 200, 500, 0}.at(index));
                      });

    separator_ = menu->addSeparator();
    separator_->setObjectName("Menu_Separator");
    closeItem_ = menu->addAction("&Close", this, &QWidget::hide);
    closeItem_->setObjectName("Close_MenuItem");
    menuBar()->addAction("&Stop Debugging", Debug_Code::StopDebugging)->setObjectName("Stop_MenuItem");
}

void Debug_Form::BuildList() {
    list_ = Named<QTableView>("Debug_ListView", this);
    list_->setModel(&rows_);
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    list_->setTabKeyNavigation(false);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->horizontalHeader()->setHighlightSections(false);
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setMinimumSectionSize(0);
    list_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QFont bold = font();
    bold.setBold(true);
    const auto fit = [&](int column, const QString& widest) {
        // Measured in bold, so that text fits in either weight, with 8 pixels to spare and never
        // less than 900 twips.
        list_->setColumnWidth(column, std::max(Twips::ToPixels(900), QFontMetrics(bold).horizontalAdvance(widest) + 8));
    };
    fit(LogRows::Type, "ERROR");
    fit(LogRows::Time, "00:00:00");
    // The viewport is watched, not the list, because its width is what the columns have to fill.
    // The events reach eventFilter, which fits the columns anew.
    list_->viewport()->installEventFilter(this);
    setCentralWidget(list_);
}

void Debug_Form::BuildStatusBar() {
    auto* bar = Named<QStatusBar>("Debug_StatusBar", this);
    bar->setSizeGripEnabled(false);
    bar->setContentsMargins(0, 0, 4, 0);
    QFont small = font();
    small.setPointSizeF(QFontInfo(small).pointSizeF() * 0.85);
    bar->setFont(small);

    // In a narrow window the product's name gives way; the empty panel takes up what is spare.
    panels_ = {new ElidedLabel(bar), new ElidedLabel(bar), new QLabel(bar), new QLabel(bar)};
    // Only the second panel has a stretch factor, so it takes the spare width. The first two are
    // ElidedLabels, which can shrink to nothing; the last two keep the room their text needs.
    for (QLabel* panel : panels_) {
        bar->addPermanentWidget(panel, panel == panels_[1] ? 1 : 0);
    }
    setStatusBar(bar);
}

void Debug_Form::ShowNewLines() {
    // When AddLine calls this directly the timer is still pending, and would only repeat the same
    // update.
    newLinesTimer_.stop();
    rows_.Publish();
    list_->scrollToBottom();
}

void Debug_Form::Unload() {
    Debug_Code::LoggerState& logger = Debug_Code::State();
    // Both flags fall together. When logging is off already, DebugScan is left as it is.
    if (logger.DebugOn) logger.DebugOn = logger.DebugScan = false;
    rows_.Clear();
}

}  // namespace corvana
