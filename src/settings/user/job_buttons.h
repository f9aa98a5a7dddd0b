#pragma once

#include <array>

#include "settings/model/setting.h"
#include "settings/user/current_items.h"
#include "settings/user/user_preferences.h"

namespace corvana {

/// The grid of job buttons on the capture screen. Buttons are counted from 0 through all pages, pages from 1.
class JobButtons : public virtual CurrentItems, public virtual UserPreferences {
public:
    static constexpr qint32 JobButtonPageCount() { return 14; }
    static constexpr qint32 JobButtonsPerPageCount() { return 14; }

    /// The job of every button, joined by ";". Names beyond the grid are dropped.
    TextSetting JobButtonNames{this, "JobButtonNames", "", NamesOptions()};
    /// 0 is the menu page, where there is one; a load then starts on it.
    LongSetting JobButtonPage{this, "JobButtonPage", 0, PageOptions()};
    LongSetting JobButtonIndex{this, "JobButtonIndex", 1, {.section = JobButtonsSection()}};
    LongSetting JobButtonTextFontSize{this, "JobButtonTextFontSize", 11, {.section = JobButtonsSection()}};
    /// One for each half of a page.
    SlotArray<TextSetting, 28> JobButtonGroupName{this, "JobButtonGroupName", "", {.section = JobButtonsSection()}};

    /// Empty when the button's job does not exist, though its name is kept.
    QString JobButtonName(qsizetype index) const;
    /// Changes memory alone.
    void SetJobButtonName(qsizetype index, const QString& name);
    /// With `replaceBlanks` a group without a name is called by its number.
    QStringList JobButtonGroupNames(bool replaceBlanks) const;

    /// For both, no page numbers mean all pages, and a page that does not exist is an error that changes nothing.
    bool ExportJobButtonPagesTo(const std::shared_ptr<SettingsStore_Class>& targetStore,
                                const QList<qint32>& pageNumbers, qint32 buttonsPerPage, bool retainPageNumbers) const;
    /// The pages reach the file with the next save.
    bool ImportJobButtonPagesFrom(const std::shared_ptr<SettingsStore_Class>& sourceStore,
                                  const QList<qint32>& sourcePageNumbers, const QList<qint32>& targetPageNumbers,
                                  qint32 buttonsPerPage, bool clearExistingPages);

protected:
    /// From the cache, once the buttons have been saved to their own section.
    void RemoveLegacyJobButtonKeys();

private:
    struct Page {
        qint32 number = 0;
        std::array<QString, 2> groupNames;
        QStringList jobNames;
    };

    TextSetting::Options NamesOptions();
    LongSetting::Options PageOptions();

    static OwnKeys ButtonKeysOf(SettingsStore_Class& store);
    Page OwnPage(qint32 number, qint32 buttonsPerPage) const;
    void ClearPages();

    QStringList names_;
};

}  // namespace corvana
