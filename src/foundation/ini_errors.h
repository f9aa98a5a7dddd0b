#pragma once

#include "platform/error.h"

/// What the INI cache throws when it cannot write. FastINI_Class::LastFailure() has the file and the reason.
namespace corvana::Errors {

inline Error KeyWriteFailed() {
    return {ObjectErrorBase + 101, "Corvana.FastINI_Class", "Failed to save setting to file"};
}

inline Error SectionDeleteFailed() {
    return {ObjectErrorBase + 102, "Corvana.FastINI_Class.DeleteSection", "Failed to delete section from file"};
}

inline Error SectionWriteFailed() {
    return {ObjectErrorBase + 105, "Corvana.FastINI_Class", "Failed to save setting section to file"};
}

}  // namespace corvana::Errors
