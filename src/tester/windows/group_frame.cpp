#include "tester/windows/group_frame.h"

#include <array>
#include <utility>

#include <QGridLayout>
#include <QPushButton>

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "tester/host/plugin_host.h"
#include "tester/host/recent_document.h"
#include "tester/windows/bench.h"
#include "tester/windows/controls.h"

namespace corvana {

using Debug_Code::DebugMessage;

GroupFrame::GroupFrame(Bench& bench, GroupIndex index, const QString& objectName, const QString& title, QWidget* parent)
    : QGroupBox(title, parent), bench_(bench), index_(index), group_(bench, index, *this) {
    setObjectName(objectName);
    setEnabled(false);
}

QPushButton* GroupFrame::NewButton(const QString& objectName, const QString& caption, std::function<void()> action) {
    QPushButton* button = NewPushButton(objectName, caption, this);
    bench_.OnClick(*button, std::move(action));
    return button;
}

QGridLayout& GroupFrame::LayOut(const QWidgetList& column) {
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(6, 6, 6, 6);
    frame->setSpacing(4);

    auto* top = new QGridLayout;
    frame->addLayout(top, 2);
    auto* controls = new QVBoxLayout;
    const int width = fontMetrics().horizontalAdvance("Partial Disconnect") + fontMetrics().height();
    for (QWidget* control : column) {
        control->setFixedWidth(width);
        controls->addWidget(control);
    }
    controls->addStretch();

    // A column that is higher than a small grid needs the room beside the description line too.
    const bool high = column.size() > 3;
    top->addWidget(group_.Grid(), 0, 0);
    top->addLayout(controls, 0, 1, high ? 2 : 1, 1);
    top->addWidget(group_.DescriptionLine(), 1, 0, 1, high ? 1 : 2);
    top->setRowStretch(0, 1);

    auto* rest = new QGridLayout;
    frame->addLayout(rest);
    return *rest;
}

bool GroupFrame::ReadBack() {
    if (group_.ReadBack()) return true;
    if (index_ == GroupIndex::Upload) {
        ShowErrorBox(window(), "Unable to prepare Upload properties", FailedText());
    } else {
        ShowErrorBox(window(), "Error preparing property values",
                     index_ == GroupIndex::ZTRBrowse ? "ZTR Property Error" : "Connection Property Error");
    }
    return false;
}

bool GroupFrame::PrepareTest() {
    if (!bench_.Connected && bench_.SmartConnect()) bench_.Connect();
    return ReadBack() && Remember([&] { group_.SaveGroupParameters(); });
}

bool GroupFrame::Remember(const std::function<void()>& save) {
    if (Attempt(Bench::ObjectName, Procedure(), save)) return true;
    ShowErrorBox(window(), bench_.Store.INIFile().LastFailure(), FailedText());
    DebugMessage(FailedText(), LogLevel::Warning);
    return false;
}

bool GroupFrame::Transfer(const std::function<qint32()>& call) {
    qint32 code = 0;
    if (!Attempt(Bench::ObjectName, Procedure(), [&] { code = call(); })) {
        ReportFailure();
    } else if (code == TransferResult::Succeeded) {
        return true;
    } else if (code == TransferResult::Cancelled) {
        DebugMessage(title() + " Cancelled", LogLevel::Information);
    } else if (code < 0) {
        DebugMessage(FailedText() + " - Error code: " + QString::number(code), LogLevel::Warning);
        bench_.ShowPluginUserMessages(window(), FailedText());
    } else {
        DebugMessage("Invalid return code: " + QString::number(code), LogLevel::Information);
    }
    return false;
}

void GroupFrame::LogSuccess() {
    DebugMessage(title() + " Succeeded", LogLevel::Information);
    Attempt(Bench::ObjectName, Procedure(), [&] { Plugins_Code::LogRecentDocumentInfo(bench_.Host.CurrentPlugin()); });
}

void GroupFrame::ReportFailure() {
    bench_.ShowPluginUserMessages(window(), FailedText());
    DebugMessage(FailedText(), LogLevel::Warning);
}

void GroupFrame::ShowMissing(const QString& what) {
    ShowErrorBox(window(), what + " no longer exists", FailedText());
}

QString GroupFrame::Procedure() const {
    constexpr std::array buttons{"Connect", "BrowseField", "Upload", "Output", "Import"};
    return QString(buttons.at(static_cast<size_t>(index_))) + "_Button_Click";
}

}  // namespace corvana
