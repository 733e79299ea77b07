/*
 * Loads one notice file and returns its texts in the first language that has them all, the asked
 * one before English.
 */
#include "app/notices/notice_texts.h"

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "engine/scene/resources.h"

std::vector<std::string> NoticeTexts(std::string_view name, SystemLanguage language, size_t count) {
    const Json file = ParseJson(Resources::LoadText(Format("notices/{0}", name)).value_or("")).value_or(Json());
    for (const SystemLanguage candidate : {language, SystemLanguage::English}) {
        auto texts = JsonGet<std::vector<std::string>>(file, EnumName(candidate));
        // An incomplete translation is passed over whole, so languages never mix.
        if (texts.size() == count) return texts;
    }
    return {};
}
