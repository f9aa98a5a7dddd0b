#pragma once

// The contents of ordinary files. Every failure is an Error whose description names the file and the reason.

#include <functional>

#include <QByteArrayView>
#include <QString>

#include "platform/code_page.h"

namespace corvana::FileSystem {

inline constexpr QStringView LineEnd = u"\r\n";

QString ReadTextFile(const QString& path);
/// A file that is there, read-only or not, is replaced whole or not at all. A text that Windows-1252 cannot hold is
/// refused in that code page, and nothing is written.
void WriteTextFile(const QString& path, const QString& text, CodePage codePage = CodePage::Utf8);
/// Creates a missing file. An existing one keeps its code page for as long as that can hold the text.
void AppendToTextFile(const QString& path, const QString& text);
/// Fails when anything of that name exists.
void CreateEmptyFile(const QString& path);

/// Replaces the target as WriteTextFile does.
void CopyFileTo(const QString& source, const QString& target);
void ReadInChunks(const QString& path, qsizetype chunkSize, const std::function<void(QByteArrayView)>& take);

}  // namespace corvana::FileSystem
