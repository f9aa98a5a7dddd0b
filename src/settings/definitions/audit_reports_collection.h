#pragma once

#include "settings/definitions/audit_report.h"
#include "settings/model/numbered_collection.h"

namespace corvana {

/// The audit report definitions of one settings file: stored by number, and found by name in any letter case.
///
/// The indexes stay in step with the order, and a change of name moves nothing. No operation gives two definitions one
/// name, but a file may: all of them are then held, and the name finds the first.
class AuditReports_Collection final : public NumberedCollection<AuditReport_Class> {
public:
    AuditReports_Collection();

    /// Appends the definition, which takes the next index. A name that is held already is an error.
    void add(std::unique_ptr<AuditReport_Class> report);
    /// Both append the definition; they replace nothing.
    void SetItem(const QString& /*name*/, std::unique_ptr<AuditReport_Class> report) { add(std::move(report)); }
    void SetItemIndex(qint32 /*position*/, std::unique_ptr<AuditReport_Class> report) { add(std::move(report)); }
    /// `index` is -1 or the next one. A new definition has no name, and must get one before the next is added;
    /// a copy of "Daily" is called "Daily (2)".
    bool AddNew(qint32 index, qint32 copyFromIndex = -1) override;

    /// The later definitions move down. With `purge` the file follows at once.
    void Remove(const QString& name, bool purge);
    void Remove(qint32 index, bool purge) override;
    void RemoveAll(bool purge) override;
    /// Keeps just the named definitions and numbers them in that order. An unknown name, one that is given more often
    /// than it is held, or none, changes nothing.
    bool Reorder(const QStringList& orderedNames);

    /// Both give null when there is none.
    AuditReport_Class* Item(const QString& name) const;
    AuditReport_Class* ItemIndex(qint32 position) const;
    bool Contains(const QString& name) const { return Item(name) != nullptr; }
    QStringList names() const;

    QString SectionName() const override { return "Reports"; }

private:
    void WriteItemSections() override;

    bool AddCopy(qint32 sourceIndex);
    QString UnusedNameAfter(const QString& name) const;
};

}  // namespace corvana
