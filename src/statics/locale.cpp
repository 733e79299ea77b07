/*
 * Turns a text key into the player's language: the row is found by key, its column chosen by
 * language, and written line breaks made real.
 */
#include "statics/locale.h"

#include "app/app.h"
#include "statics/store/data_base.h"

namespace Statics {
namespace {

// A column left blank gives an empty text; only a language without a case gives the key.
const std::string& Cell(const Locale& row, SystemLanguage language) {
    switch (language) {
        using enum SystemLanguage;
        case Arabic: return row.ar;
        case English: return row.en;
        case French: return row.fr;
        case German: return row.de;
        case Indonesian: return row.id_;
        case Italian: return row.it;
        case Japanese: return row.ja;
        case Korean: return row.ko;
        case Portuguese: return row.po;
        case Russian: return row.ru;
        case Spanish: return row.es;
        case Thai: return row.th;
        case Turkish: return row.tu;
        case ChineseSimplified: return row.zh_simp;
        case ChineseTraditional: return row.zh_trad;
        default: return row.key;
    }
}

}  // namespace

std::string Locale::TextIn(SystemLanguage language) const {
    constexpr std::string_view WRITTEN_BREAK = "\\n";
    std::string text = Cell(*this, language);
    // The search goes on from the break just put in, which cannot match again. The four characters
    // a\nb become three.
    for (size_t at = 0; (at = text.find(WRITTEN_BREAK, at)) != std::string::npos;)
        text.replace(at, WRITTEN_BREAK.size(), "\n");
    return text;
}

std::string ExtensionMethod::Locale(std::string_view key) {
    if (key.empty()) return {};
    // The qualified name is needed, since Locale alone means this function here.
    if (const auto* row = DataBase::Get<Statics::Locale>(key)) return row->TextIn(App::Language());
    Log::Info(Format("<color=#FF0000>Not Found : {0}</color>", key));
    return std::string(key);
}

}  // namespace Statics
