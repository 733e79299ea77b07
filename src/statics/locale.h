#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "platform/system_language.h"
#include "statics/store/data.h"

namespace Statics {

// One text that the player reads, in every language. The rows come from assets/locale.
struct Locale : Data {
    std::string en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru;
    COLUMNS(en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru);

    // With its line breaks restored. The key stands in for a language that has no column.
    std::string TextIn(SystemLanguage language) const;
};

namespace ExtensionMethod {

// The key's text in the current language. A key without a row is logged and shown as it is.
std::string Locale(std::string_view key);

template <class... Parameters>
std::string Locale(std::string_view key, const Parameters&... parameters) {
    return Format(Locale(key), parameters...);
}

}  // namespace ExtensionMethod
}  // namespace Statics
