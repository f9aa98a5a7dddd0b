#pragma once

#include "settings/jobs/job_barcodes.h"
#include "settings/jobs/job_capture.h"
#include "settings/jobs/job_commit.h"
#include "settings/jobs/job_document_stores.h"
#include "settings/jobs/job_documents.h"
#include "settings/jobs/job_image_enhancement.h"
#include "settings/jobs/job_output.h"
#include "settings/jobs/job_processing.h"
#include "settings/jobs/job_scanner.h"
#include "settings/jobs/job_separator_colours.h"
#include "settings/jobs/job_servers.h"
#include "settings/jobs/job_stamp_and_ocr.h"
#include "settings/jobs/job_trim.h"
#include "settings/model/named_settings.h"
#include "settings/model/plugin_values.h"

namespace corvana {

/// One scan job: the section [Settings_<name>] over [JOB DEFAULTS].
///
/// A member that fails does not stop the others. A save or a copy then gives false; a load still gives true, so that
/// one bad value does not end start-up.
///
/// The topics follow the order of the keys in the file, which is why a few members stand apart from their kin.
class JobSettings_Class final : public NamedSettings,
                                public JobScanner,
                                public JobBarcodes,
                                public JobImageEnhancement,
                                public JobDocuments,
                                public JobCapture,
                                public JobStampAndOCR,
                                public JobServers,
                                public JobDocumentStores,
                                public JobOutput,
                                public JobTRIM,
                                public JobProcessing,
                                public JobCommit,
                                public PluginValues,
                                public JobSeparatorColours {
public:
    JobSettings_Class();
    ~JobSettings_Class() override;

    /// The default folders with their tokens expanded at the last load, save or copy; after a copy, for its source.
    QString CurrentInputDirectory;
    QString CurrentOutputDirectory;
    qint32 CurrentFixedPageCount = 0;

    /// Whether the type of the output files calls for recognised text.
    bool CreateText() const;

    const SettingsKind& Kind() const override;
    QString SectionName() const override;

private:
    void SetCurrentFolders(JobSettings_Class& source);

    // Last, because the tokens in a folder stand for other members.
    CopyStep currentFolders_{
        this, [this](SettingsObject& source) { SetCurrentFolders(dynamic_cast<JobSettings_Class&>(source)); }};
};

}  // namespace corvana
