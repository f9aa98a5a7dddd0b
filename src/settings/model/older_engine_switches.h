#pragma once

#include "settings/model/setting_options.h"

/// Older files choose the OCR engine of a job or a route by one switch for each engine, in place of a code.
namespace corvana::OlderEngineSwitches {

/// The keys, in the order in which they are asked.
QStringList Keys();
/// Whether the section is of the older kind. Every such section has the first switch, on or off.
bool AreIn(const OwnKeys& keys);
/// The code of the first switch that is on; 0 if none is.
qint32 Engine(const OwnKeys& keys);

}  // namespace corvana::OlderEngineSwitches
