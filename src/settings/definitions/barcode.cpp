#include "settings/definitions/barcode.h"

namespace corvana {

Barcode_Class::Barcode_Class() = default;
Barcode_Class::~Barcode_Class() = default;

const SettingsKind& Barcode_Class::Kind() const {
    static constexpr SettingsKind kind{
        .className = "Barcode_Class",
        .defaultsSection = "BCR PRINT DEFAULTS",
        .logNoun = "Barcode",
        .logsOutcome = false,
        .writesByForceSave = true,
    };
    return kind;
}

}  // namespace corvana
