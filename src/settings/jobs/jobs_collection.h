#pragma once

#include "settings/jobs/job_settings.h"
#include "settings/model/named_collection.h"

namespace corvana {

/// The scan jobs of one settings file, listed in [Settings] "SettingNames".
class JobsSettings_Collection final : public NamedCollection<JobSettings_Class> {
public:
    JobsSettings_Collection();

    QStringList jobnames() const { return names(); }
    /// The user's jobs but the default one, whichever list is asked.
    static QStringList RouteToNames();

    /// Takes the place of the job that is listed under `name`, if there is one.
    void SetItem(const QString& name, std::unique_ptr<JobSettings_Class> job) override;

    /// The file keeps its other sections, but afterwards lists these jobs alone.
    bool ExportItemsTo(const QString& filePath, const QStringList& itemNames, bool overwrite);

    NameEvent& JobTransfering = transfering_;
    NameEvent& JobCopying = copying_;
    NameEvent& JobLoading = loading_;
    NameEvent& JobTransfered = transfered_;
    NameEvent& JobCopied = copied_;

    void RaiseJobTransfering(QString& name) { Raise(transfering_, name); }
    void RaiseJobTransfered(QString& name) { Raise(transfered_, name); }
};

}  // namespace corvana
