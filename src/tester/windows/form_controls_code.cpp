#include "tester/windows/form_controls_code.h"

#include <algorithm>

#include <QHeaderView>
#include <QScreen>
#include <QTableView>

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "tester/windows/form_code.h"
#include "tester/windows/twips.h"

namespace corvana::FormControls_Code {
namespace {

constexpr char ModuleName[] = "FormControls_Code";
constexpr char Section[] = "Settings";
constexpr qint32 DesignSize = -1;

QString KeyOf(const QWidget& form, const QString& keyName, const char* suffix) {
    return (keyName.isEmpty() ? form.objectName() : keyName) + suffix;
}

bool IsSizable(const QWidget& form) {
    return form.minimumSize() != form.maximumSize();
}

}  // namespace

void PositionFormFromSettings(SettingsStore_Class& store, qint32 screenCount, QWidget& form, const QString& keyName,
                              bool allowResize) {
    constexpr char procedure[] = "PositionFormFromSettings";
    const auto read = [&](const char* suffix, qint32 defaultValue) {
        return AttemptOr(ModuleName, procedure, 0,
                         [&] { return store.LongSetting(Section, KeyOf(form, keyName, suffix), defaultValue); });
    };
    const qint32 left = read("_Left", Form_Code::Centred);
    const qint32 top = read("_Top", Form_Code::Centred);
    const qint32 state = read("_State", WindowState::Normal);
    const qint32 width = read("_Width", DesignSize);
    const qint32 height = read("_Height", DesignSize);

    if (IsSizable(form) && state == WindowState::Normal && allowResize) {
        // Every pixel of a window takes memory, whether or not a screen can show it.
        const QSize desktop = form.screen()->virtualSize();
        form.resize(width < 0 ? form.width() : std::min(Twips::ToPixels(width), desktop.width()),
                    height < 0 ? form.height() : std::min(Twips::ToPixels(height), desktop.height()));
    }
    Attempt(ModuleName, procedure, [&] { Form_Code::PlaceForm(form, left, top, state, screenCount); });
}

void SaveFormPosition(SettingsStore_Class& store, const QWidget& form, const QString& keyName) {
    if (form.isMinimized()) return;

    const auto save = [&](const char* suffix, qint32 value) {
        store.SaveLongSetting(Section, KeyOf(form, keyName, suffix), value);
    };
    FastINI_Class::Batch batch(store.INIFile());
    save("_Left", Twips::FromPixels(form.x()));
    save("_Top", Twips::FromPixels(form.y()));
    save("_State", form.isMaximized() ? WindowState::Maximised : WindowState::Normal);
    if (IsSizable(form)) {
        save("_Height", Twips::FromPixels(form.height()));
        save("_Width", Twips::FromPixels(form.width()));
    }
    batch.Commit();
}

void ListView_SetFullColumnWidth(QTableView& list, qint32 column, qint32 margin, qint32 minimumWidth) {
    Attempt(ModuleName, "ListView_SetFullColumnWidth", [&] {
        const QHeaderView& header = *list.horizontalHeader();
        if (column < 1 || column > header.count()) throw Errors::SubscriptOutOfRange(ModuleName);

        const int others = header.length() - header.sectionSize(column - 1);
        const int scrollBar =
            Form_Code::HasVerticalScrollBar(list) ? Twips::ToPixels(Form_Code::VerticalScrollBarWidth()) : 0;
        // The margin must at least cover the frame, or a horizontal scroll bar appears.
        const int border = std::max(Twips::ToPixels(margin), 2 * list.frameWidth());
        list.setColumnWidth(column - 1,
                            std::max(list.width() - others - scrollBar - border, Twips::ToPixels(minimumWidth)));
    });
}

}  // namespace corvana::FormControls_Code
