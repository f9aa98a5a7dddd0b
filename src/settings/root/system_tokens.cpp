#include "foundation/common_functions.h"
#include "foundation/crypt_code.h"
#include "foundation/date_text.h"
#include "platform/file_system.h"
#include "settings/jobs/job_settings.h"
#include "settings/root/corvana_settings.h"
#include "settings/root/tokens.h"
#include "settings/routing/route.h"
#include "settings/user/user_settings.h"

namespace corvana {
namespace {

using namespace Qt::StringLiterals;

/// Values that hold later tokens multiply a text at every step, and each job's folders are expanded as it loads.
constexpr qsizetype LongestReplacement = 32'767;

}  // namespace

QString ZTR_Code::ExpandSystemTokens(const CorvanaSettings_Class& settings, const QString& text,
                                     const QDateTime& processedTime, const QString& importFileName, qint32 pageCount,
                                     const QString& md5Path, qint32 pageNumber, const QString& importPath,
                                     JobSettings_Class*& job, const Route_Class* route) {
    if (!job) job = settings.CurrentJob();
    const UserSettings_Class& user = settings.UserSettings();

    // The order matters: a value may hold a token that is replaced further down.
    QString result = text;
    const auto replace = [&](QLatin1StringView token, const auto& value) {
        const qsizetype count = result.count(token, Qt::CaseInsensitive);
        if (count == 0) return;
        const QString replacement = value();
        if (count * replacement.size() > LongestReplacement) throw Errors::OutOfMemory("ZTR_Code.ExpandSystemTokens");
        result.replace(token, replacement, Qt::CaseInsensitive);
    };
    const auto jobName = [&] { return Required(job).Name(); };
    const auto computerName = [&] { return settings.ComputerName(); };
    const auto baseName = [&] { return Required(job).ImageBaseFilename(); };
    const auto baseNumber = [&] { return QString::number(Required(job).ImageBaseNumber()); };

    replace("<<S2>>"_L1, [&] { return settings.Username(); });
    replace("<<S3>>"_L1, [&] { return DateText::Format(processedTime, "yyyyMMdd"); });
    replace("<<S4>>"_L1, [&] { return DateText::Format(processedTime, "hhmmss"); });
    result = Common_Functions::ReplaceUserSpecifiedDate(processedTime, result, "<<S3(", ")>>");
    result = Common_Functions::ReplaceUserSpecifiedDate(processedTime, result, "<<S4(", ")>>");

    replace("<<JOB>>"_L1, jobName);
    if (route) replace("<<ROUTE>>"_L1, [&] { return route->Name(); });
    replace("<<PC>>"_L1, computerName);
    if (pageCount >= 0) replace("<<S5>>"_L1, [&] { return QString::number(pageCount); });
    if (!importFileName.isEmpty()) {
        replace("<<S6>>"_L1, [&] { return importFileName; });
        replace("<<S6(-ext)>>"_L1, [&] { return FileSystem::GetBaseName(importFileName); });
    }
    if (!importPath.isEmpty()) replace("<<S7>>"_L1, [&] { return importPath; });

    replace("<<S8>>"_L1, computerName);
    replace("<<S9>>"_L1, jobName);
    replace("<<S10>>"_L1, user.BatchPrefix);
    replace("<<S11>>"_L1, user.IncrementingBatchSuffix);
    replace("<<S12>>"_L1, [&] { return user.BatchPrefix() + user.IncrementingBatchSuffix(); });
    replace("<<S13>>"_L1, [&] { return Required(job).BatchHeaderLastBatchDocID(); });
    replace("<<S14>>"_L1, user.IncrementingDocumentIdentifier);
    replace("<<S15>>"_L1, [&] { return settings.Tokens.PreviousProfiledRecordID; });
    replace("<<S16>>"_L1, [&] { return settings.UserEmail(); });
    replace("<<S17>>"_L1, [&] { return settings.Tokens.PromptedIndexFilename; });
    replace("<<S18>>"_L1, baseName);
    replace("<<S19>>"_L1, baseNumber);
    replace("<<S20>>"_L1, [&] { return baseName() + baseNumber(); });

    if (!md5Path.isEmpty()) result = Crypt_Code::ReplaceWithFileMD5(result, md5Path, "<<MD5>>");
    if (pageNumber >= 0) {
        replace("<<PAGENBR>>"_L1, [&] { return QString::number(pageNumber); });
        result = Common_Functions::ReplaceUserSpecifiedLong(pageNumber, result, "<<PAGENBR,", ">>");
    }
    return result;
}

}  // namespace corvana
