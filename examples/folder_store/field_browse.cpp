/*
 * Answers a title lookup from the store. Browse takes the mode from EntryMode and the documents
 * from the shared session, then fills two lists that run in parallel. Documents come newest first,
 * so a limit keeps the latest titles.
 */
#include "field_browse.h"

namespace folder_store {
namespace {

constexpr char PickMode[] = "Pick from a list";
constexpr char TypeMode[] = "Type the start";

}  // namespace

PluginPropertyList FieldBrowser::Properties() {
    return {
        {.Name = "Mode",
         .DisplayName = "Mode",
         .Type = PropertyType::List,
         .Default = PickMode,
         .ListValues = {PickMode, TypeMode},
         .Description = "How a title is looked up"},
        {.Name = "Limit",
         .DisplayName = "Most Results",
         .Type = PropertyType::Integer,
         .Default = "20",
         .Description = "The newest come first; 0 lists all"},
    };
}

qint32 FieldBrowser::EntryMode(PluginPropertyList& properties) {
    return ValueOf(properties, "Mode") == TypeMode ? TypedEntry : 0;
}

qint32 FieldBrowser::Browse(PluginPropertyList& properties, QStringList& visibleValues, QStringList& hiddenValues) {
    // Has to come before the lists are cleared, because the typed text arrives as the first
    // visible value.
    const QString start = EntryMode(properties) == TypedEntry ? visibleValues.value(0) : QString();
    const qsizetype limit = ValueOf(properties, "Limit").toLongLong();
    const QList<Document> documents = session_.OpenStore().Documents();

    visibleValues.clear();
    hiddenValues.clear();
    for (const Document& document : documents) {
        const QString title = document.FieldValue(TitleField);
        if (!title.startsWith(start, Qt::CaseInsensitive)) continue;
        visibleValues.append(title);
        hiddenValues.append(document.reference);
        // Compared after an append, so the size is at least 1 here: a limit of 20 stops after the
        // 20th title, while 0, also the result for text that is not a number, never matches.
        if (visibleValues.size() == limit) break;
    }
    session_.log->LogPluginMessage("Titles found: " + QString::number(visibleValues.size()), LogLevel::Information);
    return 0;
}

}  // namespace folder_store
