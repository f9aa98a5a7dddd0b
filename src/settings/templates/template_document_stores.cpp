#include "settings/templates/template_document_stores.h"

#include <functional>

#include "foundation/scrambler.h"
#include "foundation/text_ops.h"
#include "settings/templates/older_keys.h"

namespace corvana {
namespace {

/// The last text that is not blank under the older keys of one setting. Nothing if there are no such keys.
std::optional<QString> LastFieldText(const char* base, const OwnKeys& keys) {
    std::optional<QString> last;
    for (const QString& key : NumberedKeys(base, keys)) {
        const QString text = TextFamily::Read(keys[key]);
        last = TextOps::Trim(text).isEmpty() ? last.value_or("") : text;
    }
    return last;
}

}  // namespace

TemplateDocumentStores::TemplateDocumentStores() {
    ObjectiveVersion.SetInMemory(DefaultObjectiveVersion);
}

TextSetting::Options TemplateDocumentStores::OncePerField(const char* olderBase) {
    return {
        .overruledKeys = std::bind_front(NumberedKeys, olderBase),
        .takeOver = std::bind_front(LastFieldText, olderBase),
    };
}

EncryptedSetting::Options TemplateDocumentStores::SecretOncePerField(const char* olderBase) {
    // A password that does not unscramble has not been taken over, so it stays where it is.
    const auto takenKeys = [olderBase](const OwnKeys& keys) {
        const QString scrambled = LastFieldText(olderBase, keys).value_or("");
        return scrambled.isEmpty() || TryDecryptString(scrambled) ? NumberedKeys(olderBase, keys) : QStringList{};
    };
    const auto takeOver = [olderBase](const OwnKeys& keys) {
        const std::optional<QString> scrambled = LastFieldText(olderBase, keys);
        return scrambled && !scrambled->isEmpty() ? DecryptString(*scrambled) : scrambled;
    };
    return {.overruledKeys = takenKeys, .takeOver = takeOver};
}

TextSetting::Options TemplateDocumentStores::ObjectiveVersionOptions() {
    TextSetting::Options options = OncePerField("IndexObjectiveVersion");
    options.onSet = [](const QString& version) { return version.isEmpty() ? DefaultObjectiveVersion : version; };
    return options;
}

}  // namespace corvana
