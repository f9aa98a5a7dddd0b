#include "settings/definitions/audit_reports_collection.h"

#include <algorithm>
#include <utility>

#include <QHash>
#include <QScopeGuard>

#include "foundation/attempt.h"
#include "foundation/settings_store.h"
#include "settings/model/one_write.h"

namespace corvana {
namespace {

constexpr char ClassName[] = "AuditReports_Collection";
constexpr NumberedListKind ListKind{
    .className = ClassName,
    .countKey = "ReportCount",
    .savingLine = "Saving Audit Report settings",
    .savingItemsLine = "Saving Audit Reports",
};

}  // namespace

AuditReports_Collection::AuditReports_Collection() : NumberedCollection(nullptr, ListKind) {}

void AuditReports_Collection::add(std::unique_ptr<AuditReport_Class> report) {
    InheritSettings(Required(report));
    report->SetIndex(Extent());
    if (Contains(report->Name())) throw Errors::DuplicateKey(ClassName);
    Add(std::move(report));
}

bool AuditReports_Collection::AddNew(qint32 index, qint32 copyFromIndex) {
    return Attempt(ClassName, "AddNew", [&] {
        if (index != -1 && index != Extent()) throw Errors::SubscriptOutOfRange(ClassName);
        if (copyFromIndex >= 0) return AddCopy(copyFromIndex);
        if (Contains({})) throw Errors::DuplicateKey(ClassName);
        return NumberedCollection::AddNew(index);
    });
}

bool AuditReports_Collection::AddCopy(qint32 sourceIndex) {
    AuditReport_Class& source = Required(item_index(sourceIndex));
    if (!source.EnsureLoaded()) return false;

    const qint32 index = Extent();
    RequireFree(index);
    auto takeBack = qScopeGuard([&] { Delete(index); });
    const bool added = AllOrNothing(*this, [&] {
        // The copy has its source's name at first, so it is listed only once it has its own.
        std::unique_ptr<NumberedSettings> copy = NewItem(index);
        if (!source.CopyTo(*copy)) return false;
        dynamic_cast<AuditReport_Class&>(*copy).Name.SetInMemory(UnusedNameAfter(source.Name.Held()));
        return Add(std::move(copy)).Save() && Save(false);
    });
    if (added) takeBack.dismiss();
    return added;
}

QString AuditReports_Collection::UnusedNameAfter(const QString& name) const {
    for (qint32 number = 2;; ++number) {
        QString candidate = QString("%1 (%2)").arg(name, QString::number(number));
        if (!Contains(candidate)) return candidate;
    }
}

void AuditReports_Collection::Remove(const QString& name, bool purge) {
    if (const AuditReport_Class* report = Item(name)) Remove(report->index(), purge);
}

void AuditReports_Collection::Remove(qint32 index, bool purge) {
    AuditReport_Class* report = item_index(index);
    if (!report) return;
    if (!purge) return Delete(index);

    const bool purged = AllOrNothing(*this, [&] {
        report->Delete();
        Delete(index);
        const bool saved = Save(false);  // which writes those that have moved
        WriteItemSections();
        return saved;
    });
    if (!purged) throw Errors::SectionWriteFailed();
}

void AuditReports_Collection::RemoveAll(bool purge) {
    if (!purge) return NumberedCollection::RemoveAll(false);

    InOneWrite(*this, [&] {
        NumberedCollection::RemoveAll(true);
        WriteItemSections();
        return true;
    });
}

bool AuditReports_Collection::Reorder(const QStringList& orderedNames) {
    QHash<qint32, qint32> newIndexes;
    QStringList keys;
    for (const QString& name : orderedNames) {
        const auto report = std::ranges::find_if(*this, [&](const AuditReport_Class& each) {
            return each.IsCalled(name) && !newIndexes.contains(each.index());
        });
        if (report == end()) return false;
        newIndexes.insert((*report).index(), static_cast<qint32>(keys.size()));
        keys << (*report).KeySuffix();
    }
    if (!NumberedCollection::Reorder(keys)) return false;

    // Those that failed to load cannot be named, and must not be lost for that: they follow the others.
    qint32 next = Count();
    for (const NumberedSettings* report : EveryItem()) {
        if (!newIndexes.contains(report->index())) newIndexes.insert(report->index(), next++);
    }
    Renumber([&](qint32 index) { return newIndexes.value(index); });
    return true;
}

AuditReport_Class* AuditReports_Collection::Item(const QString& name) const {
    for (AuditReport_Class& report : *this) {
        if (report.IsCalled(name)) return &report;
    }
    return nullptr;
}

AuditReport_Class* AuditReports_Collection::ItemIndex(qint32 position) const {
    return position >= 0 && position < Count() ? &At(position) : nullptr;
}

QStringList AuditReports_Collection::names() const {
    QStringList names;
    for (const AuditReport_Class& report : *this) {
        names << report.Name();
    }
    return names;
}

void AuditReports_Collection::WriteItemSections() {
    Store().INIFile().SaveSection(AuditReport_Class::KeysSection);
}

}  // namespace corvana
