#pragma once

#include <optional>

#include <QString>

// Keeps passwords in the settings file from being read at a glance. It has no key, so it is no encryption.
// A scrambled text is the sum of the UTF-8 bytes, "-" and two digits for each byte, all in hexadecimal.

namespace corvana {

/// Scrambles the text without the blanks at its ends. Equal texts give equal results; the empty text stays empty.
QString EncryptString(const QString& text);

/// The plain text, or the empty text for one that is not soundly scrambled. Bad digits are reported.
QString DecryptString(const QString& text);

/// The plain text, or nothing for one that is not soundly scrambled; the empty text is sound. Never reports.
std::optional<QString> TryDecryptString(const QString& text);

}  // namespace corvana
