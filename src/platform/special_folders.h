#pragma once

#include <QString>

namespace corvana {

enum class SpecialFolder { CommonApplicationData, UserApplicationData, UserDocuments, CommonProgramFiles };

/// Where the folder is, whether or not it exists yet. The common data folder belongs to the user who runs the
/// program, so that writing to it takes no special rights.
QString SpecialFolderPath(SpecialFolder folder);

}  // namespace corvana
