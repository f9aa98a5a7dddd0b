#pragma once

#include <functional>

#include <QHash>
#include <QString>

namespace corvana {
class ZTR_OMRGroup_Class;
}

namespace corvana::ZTR_Code {

/// Works out what the tokens of mark groups stand for, where the members of a group may name groups in their turn.
///
/// Each is worked out once for the outermost token. If that leads back to a group on the way, there is no answer:
/// the outermost group is then taken with every group token of its members left empty.
class GroupValues {
public:
    QString Joined(const ZTR_OMRGroup_Class& group, bool hitsOnly);

private:
    QString Evaluate(const ZTR_OMRGroup_Class& group, bool hitsOnly);

    QList<const ZTR_OMRGroup_Class*> open_;
    QHash<std::pair<const ZTR_OMRGroup_Class*, bool>, QString> known_;
    bool circular_ = false;
};

/// What tokens stand for beyond the settings.
struct TokenSources {
    QString PreviousProfiledRecordID;
    QString PromptedIndexFilename;
    /// Gives a field's value by its index. Without it, values come from the fields of the current template.
    std::function<QString(qint32 index)> FieldValueProvider;
    GroupValues Groups;
};

}  // namespace corvana::ZTR_Code
