/*
 * Holds the job names of the button grid as one flat list and translates between it, numbered
 * pages and the stored text joined by ";". The JobButtonNames setting splits its text into
 * `names_` when set and joins `names_` again when read. Export and import copy whole pages, each
 * with two group names, between this object and another store. Both collect and check every page
 * before they write the first one, so a bad page number leaves the target as it was.
 */
#include "settings/user/job_buttons.h"

#include <algorithm>
#include <vector>

#include "foundation/array_code.h"
#include "foundation/debug_code.h"
#include "foundation/settings_store.h"
#include "settings/jobs/jobs_collection.h"

namespace corvana {
namespace {

constexpr char NamesKey[] = "JobButtonNames";
constexpr qint32 GroupsPerPage = 2;

QString GroupKey(qsizetype index) {
    return "JobButtonGroupName" + QString::number(index);
}

/// Where a page starts in a list that has so many entries for each page.
qsizetype StartOf(qint32 page, qint32 perPage) {
    // Page 3 starts at entry 28 with 14 buttons a page, and at group 4 with two groups a page.
    return (qsizetype{page} - 1) * perPage;
}

QStringList StoredNames(const OwnKeys& keys) {
    return Array_Code::SplitToStringArray(TextFamily::Read(keys[NamesKey]), ";");
}

QList<qint32> WholePages(const QStringList& names, qint32 buttonsPerPage) {
    if (buttonsPerPage == 0) throw Errors::DivisionByZero();
    // Integer division leaves out a last page that is not full: for 30 names at 14 a page the
    // quotient is 2. The lower bound of 0 catches a negative number of buttons.
    return Array_Code::Range(1, std::max(0, Array_Code::StringArrayCount(names) / buttonsPerPage) + 1);
}

void RequirePageOfGrid(qint32 page) {
    if (page < 1 || page > JobButtons::JobButtonPageCount()) throw Errors::SubscriptOutOfRange();
}

/// Makes the list longer if it ends before the last of the names.
void PutNames(QStringList& list, qsizetype start, const QStringList& names) {
    // With no names the list keeps its length, even if `start` lies past its end.
    if (names.isEmpty()) return;
    // Never shortens the list. With 3 names held, 14 names put at 14 make it 28 long, and entries
    // 3 to 13 are empty.
    list.resize(std::max(list.size(), start + names.size()));
    std::ranges::copy(names, list.begin() + start);
}

}  // namespace

// Called while JobButtonNames is being built, before `names_` exists, since that is declared last.
// The hooks therefore capture `this` and must not run during construction. The getter joins
// `names_` because SetJobButtonName changes that list and not the held text.
TextSetting::Options JobButtons::NamesOptions() {
    const auto takeApart = [this] {
        const QStringList names = Array_Code::SplitToStringArray(JobButtonNames.Held(), ";");
        // Keeps 14 times 14, or 196, names at most.
        names_ = names.mid(0, qsizetype{JobButtonPageCount()} * JobButtonsPerPageCount());
    };
    return {.section = JobButtonsSection(), .afterSet = takeApart, .onGet = [this](const QString&) {
                return names_.join(';');
            }};
}

LongSetting::Options JobButtons::PageOptions() {
    // Without a menu page 0 becomes 1, and 20 becomes 14 either way. It also runs on reading,
    // because UseJobButtonMenuPage may have changed since the page was set.
    const auto withinGrid = [this](qint32 page) {
        return std::clamp(page, UseJobButtonMenuPage() ? 0 : 1, JobButtonPageCount());
    };
    return {.section = JobButtonsSection(),
            .afterRead = [this](qint32 page) { return UseJobButtonMenuPage() ? 0 : page; },
            .onSet = withinGrid,
            .onGet = withinGrid};
}

QString JobButtons::JobButtonName(qsizetype index) const {
    if (index < 0) throw Errors::SubscriptOutOfRange();
    // An index past the end gives an empty name, so only negative ones need the check above.
    const QString name = names_.value(index);
    return Jobs().Contains(name) ? name : QString();
}

void JobButtons::SetJobButtonName(qsizetype index, const QString& name) {
    if (index < 0) throw Errors::SubscriptOutOfRange();
    PutNames(names_, index, {name});
}

QStringList JobButtons::JobButtonGroupNames(bool replaceBlanks) const {
    QStringList names;
    for (qint32 index = 0; index < JobButtonGroupName.Count; ++index) {
        const QString& name = JobButtonGroupName[index].Held();
        names << (replaceBlanks && name.isEmpty() ? QString("(Group %1)").arg(index + 1) : name);
    }
    return names;
}

OwnKeys JobButtons::ButtonKeysOf(SettingsStore_Class& store) {
    return {store, JobButtonsSectionName, {}};
}

JobButtons::Page JobButtons::OwnPage(qint32 number, qint32 buttonsPerPage) const {
    RequirePageOfGrid(number);
    // Page 2 has the groups 2 and 3.
    const qint32 group = (number - 1) * GroupsPerPage;
    Page page{number, {JobButtonGroupName(group), JobButtonGroupName(group + 1)}, {}};
    for (qint32 button = 0; button < buttonsPerPage; ++button) {
        // JobButtonName blanks a job that does not exist here, so an exported page carries an
        // empty entry for it.
        page.jobNames << JobButtonName(StartOf(number, buttonsPerPage) + button);
    }
    return page;
}

bool JobButtons::ExportJobButtonPagesTo(const std::shared_ptr<SettingsStore_Class>& targetStore,
                                        const QList<qint32>& pageNumbers, qint32 buttonsPerPage,
                                        bool retainPageNumbers) const {
    const OwnKeys target = ButtonKeysOf(Required(targetStore));
    // Starts from the names already in the target, so pages that are not exported keep theirs.
    QStringList targetNames = StoredNames(target);

    const QList<qint32> numbers =
        pageNumbers.isEmpty() ? WholePages(StoredNames(ButtonKeysOf(Store())), buttonsPerPage).mid(0, buttonsPerPage)
                              : pageNumbers;
    std::vector<Page> pages;
    for (const qint32 number : numbers) {
        pages.push_back(OwnPage(number, buttonsPerPage));
        // Numbers the pages by their position in the export: pages 3 and 5 arrive as 1 and 2.
        if (!retainPageNumbers) pages.back().number = static_cast<qint32>(pages.size());
    }

    const FastINI_Class::BulkMode bulk(target.store.INIFile());
    for (const Page& page : pages) {
        for (qint32 half = 0; half < GroupsPerPage; ++half) {
            TextFamily::Save(target[GroupKey(StartOf(page.number, GroupsPerPage) + half)], page.groupNames.at(half));
        }
        PutNames(targetNames, StartOf(page.number, buttonsPerPage), page.jobNames);
    }
    TextFamily::Save(target[NamesKey], targetNames.join(';'));
    target.store.INIFile().SaveSection(target.section);
    return true;
}

bool JobButtons::ImportJobButtonPagesFrom(const std::shared_ptr<SettingsStore_Class>& sourceStore,
                                          const QList<qint32>& sourcePageNumbers,
                                          const QList<qint32>& targetPageNumbers, qint32 buttonsPerPage,
                                          bool clearExistingPages) {
    const OwnKeys source = ButtonKeysOf(Required(sourceStore));
    const QStringList sourceNames = StoredNames(source);

    const bool allPages = sourcePageNumbers.isEmpty();
    const QList<qint32> from = allPages ? WholePages(sourceNames, buttonsPerPage) : sourcePageNumbers;
    // Target numbers count only beside explicit source pages and in equal number. If the lengths
    // differ, this is reported and the import goes on with the source numbers: sources 2 and 3
    // with the single target 5 land on 2 and 3.
    const bool paired = !allPages && targetPageNumbers.size() == from.size();
    if (!allPages && !paired) {
        Debug_Code::ReportError(Kind().className, "ImportJobButtonPagesFrom");
        Debug_Code::DebugMessage("Source and target page number arrays are different lengths", LogLevel::Information);
    }
    const QList<qint32>& to = paired ? targetPageNumbers : from;

    std::vector<Page> pages;
    for (qsizetype i = 0; i < from.size(); ++i) {
        RequirePageOfGrid(to[i]);
        const qint32 length = std::max(0, buttonsPerPage);
        const qsizetype start = StartOf(from[i], length);
        // A source page must be there in full: page 2 with 14 buttons needs at least 28 names. The
        // grid limits the target number, while the source is limited by its names.
        if (from[i] < 1 || start + length > sourceNames.size()) throw Errors::SubscriptOutOfRange();

        const qsizetype group = StartOf(from[i], GroupsPerPage);
        pages.push_back({to[i],
                         {TextFamily::Read(source[GroupKey(group)]), TextFamily::Read(source[GroupKey(group + 1)])},
                         sourceNames.mid(start, length)});
    }

    const FastINI_Class::BulkMode bulk(Store().INIFile());
    // Clearing waits until all pages have been read and checked, since an error above would
    // otherwise lose the existing buttons.
    if (clearExistingPages) ClearPages();
    for (const Page& page : pages) {
        for (qint32 half = 0; half < GroupsPerPage; ++half) {
            JobButtonGroupName.Set((page.number - 1) * GroupsPerPage + half, page.groupNames.at(half));
        }
        // Changes `names_` only; the getter of JobButtonNames joins the new list when it is next
        // read.
        PutNames(names_, StartOf(page.number, buttonsPerPage), page.jobNames);
    }
    Store().INIFile().SaveSection(JobButtonsSectionName);
    return true;
}

void JobButtons::ClearPages() {
    // Blanks the names but keeps the length of the list.
    names_.fill({});
    for (qint32 index = 0; index < JobButtonGroupName.Count; ++index) {
        JobButtonGroupName.Set(index, {});
    }
}

void JobButtons::RemoveLegacyJobButtonKeys() {
    // "ShowInitialScanForm" and "JobButtonTextFontSize" have moved too, but stay in both places.
    const OwnKeys legacy{Store(), SectionName(), {}};
    // These keys are addressed in the general section, so the keys of the same names in the
    // buttons' own section remain.
    for (const char* key : {UseJobButtonMenuPage.Key(), MoveToNextJobButton.Key(), JobButtonNames.Key(),
                            JobButtonPage.Key(), JobButtonIndex.Key()}) {
        legacy[key].Remove();
    }
    for (qint32 index = 0; index < JobButtonGroupName.Count; ++index) {
        legacy[GroupKey(index)].Remove();
    }
}

}  // namespace corvana
