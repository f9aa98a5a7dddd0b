#include "tester/windows/testing_form.h"

#include <utility>

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

#include "foundation/attempt.h"
#include "foundation/product.h"
#include "foundation/settings_store.h"
#include "tester/host/plugin_host.h"
#include "tester/host/property_values.h"
#include "tester/windows/connection_frame.h"
#include "tester/windows/controls.h"
#include "tester/windows/form_code.h"
#include "tester/windows/import_frame.h"
#include "tester/windows/output_frame.h"
#include "tester/windows/twips.h"
#include "tester/windows/upload_field_grid.h"
#include "tester/windows/upload_frame.h"
#include "tester/windows/ztr_frame.h"

namespace corvana {
namespace {

constexpr char SmartConnectKey[] = "Smart Connect";
constexpr char CurrentPluginKey[] = "Current Plugin";
constexpr char DocumentPathKey[] = "Document Path";
constexpr char IndexPathKey[] = "Index Path";

}  // namespace

Testing_Form::Testing_Form(PluginHost& host, SettingsStore_Class& store, std::function<void()> unloaded)
    : Bench(host, store), unloaded_(std::move(unloaded)) {
    setObjectName(ObjectName);
    setWindowTitle(Product::Name);
    BuildFrames();
    BuildMenus();
    resize(Twips::ToPixels(14400), Twips::ToPixels(10560));
    Load();
}

Testing_Form::~Testing_Form() {
    // The frames refer to the bench, so they go first; and the focus that moves as they go must start nothing.
    Actions.Shut();
    hide();
    delete takeCentralWidget();
}

void Testing_Form::closeEvent(QCloseEvent* event) {
    event->setAccepted(!Actions.IsBusy());
    Actions.Run("QueryUnload", [this] { Unload(); });
}

void Testing_Form::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    ShareAccelerator(*file, connection_->FullDisconnectButton());
    QAction* exit =
        file->addAction("E&xit", this, [this] { Actions.Run("ExitApplication", [this] { ExitApplication(); }); });
    exit->setObjectName("Exit_MenuItem");

    smartConnect_ = menuBar()->addMenu("&Tools")->addAction("&Smart Connect");
    smartConnect_->setObjectName("SmartConnect_MenuItem");
    smartConnect_->setCheckable(true);
}

void Testing_Form::BuildFrames() {
    setCentralWidget(new QWidget);
    auto* frame = Named<QGroupBox>("Plugin_Frame", "Corvana Plugin Details", centralWidget());
    auto* margins = new QVBoxLayout(centralWidget());
    margins->setContentsMargins(6, 4, 6, 6);
    margins->addWidget(frame);

    // Made in the order in which Tab visits them.
    plugins_ = Named<QComboBox>("Plugin_ComboBox", frame);
    detailsLabel_ = Named<QLabel>("Details_Label", "Details:", frame);
    details_ = Named<QPlainTextEdit>("Details_TextBox", frame);
    connection_ = new ConnectionFrame(*this, frame);
    auto* ztr = new ZTRFrame(*this, frame);
    auto* import = new ImportFrame(*this, frame);
    upload_ = new UploadFrame(*this, frame);
    auto* output = new OutputFrame(*this, frame);
    frames_ = {connection_, ztr, upload_, output, import};

    details_->setReadOnly(true);
    details_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    details_->setFixedHeight(fontMetrics().lineSpacing() * 4 + 11);
    detailsLabel_->setContentsMargins(0, 5, 0, 0);  // level with the first line of the text

    auto* layout = new QGridLayout(frame);
    layout->setHorizontalSpacing(Twips::ToPixels(180));
    layout->addWidget(plugins_, 0, 0);
    auto* details = new QHBoxLayout;
    layout->addLayout(details, 1, 0);
    details->setSpacing(6);
    details->addWidget(detailsLabel_, 0, Qt::AlignTop);
    details->addWidget(details_);
    layout->addWidget(connection_, 2, 0);
    layout->addWidget(ztr, 3, 0);
    layout->addWidget(import, 4, 0);
    layout->addWidget(upload_, 0, 1, 4, 1);
    layout->addWidget(output, 4, 1);
    // The room is shared as in the design, whose sizes these are.
    layout->setColumnStretch(0, 5655);
    layout->setColumnStretch(1, 7815);
    layout->setRowStretch(2, 2415);
    layout->setRowStretch(3, 2415);
    layout->setRowStretch(4, 3135);

    connect(plugins_, &QComboBox::activated, this,
            [this](int position) { Actions.Run("SelectPlugin", [this, position] { SelectPlugin(position); }); });
}

void Testing_Form::Load() {
    const bool found = Host.PluginCount() > 0;
    Form_Code::FillComboBox(*plugins_, found ? Host.PluginNames() : QStringList{"(none available)"}, true, false);
    plugins_->setEnabled(found);
    detailsLabel_->setEnabled(found);
    ShowDetails({}, false);

    Attempt(ObjectName, "Load", [&] {
        smartConnect_->setChecked(Store.BooleanSetting(BenchSection::Connection, SmartConnectKey, true));
        upload_->DocumentBox().setText(Store.StringSetting(BenchSection::Upload, DocumentPathKey, {}, true));
        upload_->IndexBox().setText(Store.StringSetting(BenchSection::Upload, IndexPathKey, {}, true));
    });

    // The window is on the screen before the first plug-in, which may take its time, is loaded.
    auto* timer = Named<QTimer>("Loading_Timer", this);
    timer->setSingleShot(true);
    timer->callOnTimeout(this, [this] { Actions.Run("Loading_Timer", [this] { SelectRememberedPlugin(); }); });
    timer->start(50);
}

void Testing_Form::SelectRememberedPlugin() {
    const QString name = Store.StringSetting(BenchSection::Connection, CurrentPluginKey, {}, true);
    Form_Code::SelectComboBoxItem(*plugins_, name, {}, 0, Qt::CaseInsensitive);
    SelectPlugin(plugins_->currentIndex());
}

void Testing_Form::SelectPlugin(int position) {
    if (position < 0 || position >= Host.PluginCount()) {
        DisableGroups();
        return ShowDetails({}, false);
    }

    SmartDisconnect();
    const QString name = Host.PluginList()[position].Name;
    const bool loaded = Host.LoadPluginAt(position);
    Connected = false;
    if (loaded && Attempt(ObjectName, "SelectPlugin", [&] { LoadGroups(); })) return;

    DisableGroups();
    ShowDetails(name + " failed to load. The debug window gives the reason.", true);
}

void Testing_Form::LoadGroups() {
    upload_->FieldGrid().LoadUploadGroup();
    for (GroupFrame* frame : frames_) {
        frame->Group().LoadPropertyGroup();
    }
    for (GroupFrame* frame : frames_) {
        frame->EnableGroup(frame->Group().IsOffered());
    }
    DescribePlugin();
}

void Testing_Form::DisableGroups() {
    upload_->FieldGrid().ResetUploadGrid();
    for (GroupFrame* frame : frames_) {
        frame->Group().Clear();
        frame->EnableGroup(false);
    }
}

void Testing_Form::DescribePlugin() {
    const bool ztr = Plugin().ZTRInterface();
    const bool upload = Plugin().UploadInterface();
    const bool output = Plugin().OutputInterface();
    if (ztr || upload || output) {
        const auto line = [](const QString& name, bool has) { return name + " Interface: " + (has ? "Yes" : "No"); };
        return ShowDetails(QStringList{line("ZTR", ztr), line("Upload", upload), line("Output", output)}.join("\r\n"),
                           false);
    }

    const QStringList warning{"None of the ZTR, Upload or Output Interfaces have been provided",
                              "This Plugin will not work in Corvana and has been enabled for connection testing only"};
    ShowDetails(warning.join(". "), true);
    for (const QString& sentence : warning) {
        Debug_Code::DebugMessage("# " + PluginName() + ": " + sentence, LogLevel::SevereWarning);
    }
}

void Testing_Form::ShowDetails(const QString& text, bool warning) {
    QPalette colours;
    colours.setBrush(QPalette::Base, colours.window());
    colours.setBrush(QPalette::Text, warning ? QBrush(Qt::red) : colours.windowText());
    details_->setPalette(colours);
    details_->setPlainText(text);
}

void Testing_Form::ExitApplication() {
    SmartDisconnect();
    Host.UnloadPlugin();
    DisableGroups();

    const auto save = [&](const char* section, const char* key, const QString& text) {
        AttemptQuietly([&] { Store.SaveStringSetting(section, key, true, text); });
    };
    AttemptQuietly([&] { Store.SaveBooleanSetting(BenchSection::Connection, SmartConnectKey, SmartConnect()); });
    if (plugins_->currentIndex() >= 0) save(BenchSection::Connection, CurrentPluginKey, plugins_->currentText());
    save(BenchSection::Upload, DocumentPathKey, upload_->DocumentBox().text());
    save(BenchSection::Upload, IndexPathKey, upload_->IndexBox().text());
    Unload();
}

void Testing_Form::Unload() {
    Actions.Shut();
    hide();
    unloaded_();
}

bool Testing_Form::SmartConnect() const {
    return smartConnect_->isChecked();
}

void Testing_Form::Connect() {
    connection_->Connect();
    // A plug-in may offer custom field types only once it is connected.
    if (Connected) upload_->FieldGrid().ShowHeldBackFields();
}

void Testing_Form::SmartDisconnect() {
    if (SmartConnect() && connection_->isEnabled() && Connected) connection_->Disconnect(true);
}

void Testing_Form::ReloadAllProperties() {
    for (GroupFrame* frame : frames_) {
        frame->Group().ReloadProperties();
    }
}

void Testing_Form::RefreshOverlays(PropertyGroup& group, bool show) {
    for (GroupFrame* frame : frames_) {
        if (&frame->Group() != &group) frame->Group().MoveOverlayControls(false);
    }
    group.MoveOverlayControls(show);
}

}  // namespace corvana
