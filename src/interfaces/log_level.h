#pragma once

#include <QtGlobal>

/// The lower the level, the graver the line.
namespace Corvana_Interfaces::LogLevel {
inline constexpr qint32 Error = 1;
inline constexpr qint32 SevereWarning = 2;
inline constexpr qint32 Warning = 4;
inline constexpr qint32 Information = 8;
inline constexpr qint32 Detail = 16;
}  // namespace Corvana_Interfaces::LogLevel
