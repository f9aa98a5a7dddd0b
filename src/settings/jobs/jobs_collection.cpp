/*
 * Gives the shared named-list code what it needs for jobs: the key that lists them, the lines to
 * log, and replacement and export in terms of jobs.
 */
#include "settings/jobs/jobs_collection.h"

#include <utility>

#include "settings/model/settings_context.h"

namespace corvana {

JobsSettings_Collection::JobsSettings_Collection()
    : NamedCollection({.namesSection = "Settings",
                       .namesKey = "SettingNames",
                       .loadingLine = "Loading Job Settings",
                       .savingLine = "Saving Job settings",
                       .savingItemsLine = "Saving Jobs"}) {}

// Asks the current context rather than a list object, hence static; the default job is dropped
// from a local list.
QStringList JobsSettings_Collection::RouteToNames() {
    QStringList names = SettingsContext::Current().JobNames();
    names.removeIf(IsDefaultItemName);
    return names;
}

// Throws if the job's own name already belongs to a different entry.
void JobsSettings_Collection::SetItem(const QString& name, std::unique_ptr<JobSettings_Class> job) {
    Replace(name, std::move(job));
}

bool JobsSettings_Collection::ExportItemsTo(const QString& filePath, const QStringList& itemNames, bool overwrite) {
    JobsSettings_Collection exported;
    return ExportItems(exported, filePath, itemNames, overwrite);
}

}  // namespace corvana
