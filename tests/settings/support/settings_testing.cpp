/*
 * Writes the given text to disk with CRLF line ends and turns them back to LF on reading, so that
 * tests can compare plain text.
 */
#include "settings/support/settings_testing.h"

namespace corvana::test {

SettingsFile::SettingsFile(const QByteArray& text) {
    if (!text.isEmpty()) WriteBytes(Path(), QByteArray(text).replace("\n", "\r\n"));
}

std::shared_ptr<SettingsStore_Class> SettingsFile::Open() const {
    auto store = std::make_shared<SettingsStore_Class>();
    store->SetFileName(Path());
    return store;
}

QByteArray SettingsFile::Text() const {
    return ReadBytes(Path()).replace("\r\n", "\n");
}

QStringList SettingsFile::Lines(const QString& section) const {
    // The entries of a section come as one string, separated by null characters.
    return Open()->INIFile().GetSection(section).split(QChar::Null, Qt::SkipEmptyParts);
}

}  // namespace corvana::test
