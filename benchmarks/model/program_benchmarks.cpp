// The real program, from the start of its process until its windows are open and a plug-in is loaded.

#include <optional>

#include "harness/target.h"
#include "system/support/running_bench.h"

namespace corvana::bench {
namespace {

using test::RunningBench;
using test::Workstation;

constexpr char JobText[] = R"([Settings_Job #]
UseDuplex=True
Density=200
BarcodeStartsWith="INV"
ZTRName="Template 1"
UploadName="Upload 1"
DefOutputDirectory="/srv/documents/<<JOB>>"
UseOCREngine1=False
UseOP14=True
)";

constexpr char UploadText[] = R"([Upload_Upload #]
EDRMSTab="DocuShare30"
DSTxtInputFile="index.txt"
DSFieldName1="Supplier"
DSFieldName3="Total"
InputField1="Field 2"
InputField3="Field 4"
)";

constexpr char RouteText[] = R"([Routing_Route #]
RoutingRules="Orders;UNMATCHED"
UseBCRForRouting=True
[Routing_Route #_Orders]
IncludeKeyWords="order;purchase"
)";

constexpr char FieldText[] = R"(IndexName#="Field #"
IndexZoneLeft#=1#
IndexZoneTop#=2#
IndexZoneRight#=3#
IndexZoneBottom#=4#
IndexIsMandatory#=True
)";

/// Copies of a text, with the numbers from 0 in the place of "#".
QByteArray Numbered(const QByteArray& text, int count) {
    QByteArray copies;
    for (int number = 0; number < count; ++number) {
        copies += QByteArray(text).replace('#', QByteArray::number(number));
    }
    return copies;
}

/// In the older layouts: a tenth as many uploads and routes as jobs, and a twentieth as many templates of 100 fields.
/// The current items are among them.
QByteArray Version3Text(int jobs) {
    const int uploads = jobs / 10;
    const int routes = jobs / 10;
    const int templates = jobs / 20;
    const QByteArray lists = "[Settings]\nLastSettingName=Job 1\nSettingNames=" + Numbered("Job #;", jobs) +
                             "\n[Upload]\nLastUploadName=Upload 1\nUploadNames=" + Numbered("Upload #;", uploads) +
                             "\n[Routing]\nLastRoutingName=Route 1\nRoutingNames=" + Numbered("Route #;", routes) +
                             "\n[ZTR]\nLastZTRName=Template 1\nZTRNames=" + Numbered("Template #;", templates) + '\n';
    return lists + Numbered(JobText, jobs) + Numbered(UploadText, uploads) + Numbered(RouteText, routes) +
           Numbered("[ZTR_Template #]\n" + Numbered(FieldText, 100), templates);
}

double SecondsToStart(const Workstation& workstation) {
    std::optional<RunningBench> bench;
    const double seconds = Seconds([&] { bench.emplace(workstation).AwaitStart(); });
    Expect(bench->Errors().isEmpty() && bench->Exit());
    return seconds;
}

Measure Upgrading(int jobs) {
    return [jobs] {
        const Workstation workstation(Version3Text(jobs));
        const double seconds = SecondsToStart(workstation);
        const QByteArray upgraded = workstation.Settings();
        Expect(upgraded.count("\nOCR_Engine=3") == jobs && upgraded.count("_Zones]") == jobs / 20);
        return seconds;
    };
}

/// The first sample has the program upgrade the text; each starts it on a copy of the result.
Measure StartingAfterUpgradeOf(QByteArray (*text)()) {
    return [text, upgraded = QByteArray()]() mutable {
        if (upgraded.isEmpty()) {
            const Workstation first(text());
            SecondsToStart(first);
            upgraded = first.Settings();
        }
        return SecondsToStart(Workstation(upgraded));
    };
}

const Targets targets{
    {"upgrade 1,000 jobs and 250 other items, against a tenth", Upgrading(1000), Upgrading(100), AtMostTimes(12),
     Unit::Seconds, 5},
    {"start with those settings, against a minimal file", StartingAfterUpgradeOf([] { return Version3Text(1000); }),
     StartingAfterUpgradeOf([] { return QByteArray(); }), AtMostTimes(1.5), Unit::Seconds, 15},
};

}  // namespace
}  // namespace corvana::bench
