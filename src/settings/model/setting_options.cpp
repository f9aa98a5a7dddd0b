#include "settings/model/setting_options.h"

namespace corvana {

Codec<QString> LineBreaksAs(const char* token) {
    return {
        .encode = [token](QString text) { return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', token); },
        .decode = [token](QString text) { return text.replace(token, "\r\n"); },
    };
}

std::function<QString()> InSection(const char* name) {
    return [name] { return QString(name); };
}

}  // namespace corvana
