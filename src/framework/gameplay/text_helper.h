// The texts that the interface shows for counts, countdowns, ranks and abilities.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/ref.h"
#include "platform/system_language.h"
#include "statics/vocabulary/ability_type.h"

class TextLabel;

namespace Common::Helper {

inline constexpr float OFFSET_MULTIPLE_VALUE = 10;
inline constexpr float OFFSET_PERCENT_VALUE = 100;

// "999", "1.23K", "1.99M", "2.5B". Setting allocates nothing, and does nothing without a label.
void SetCountTextValue(float count, const Ref<TextLabel>& label, std::string_view prefix = {});
std::string GetCountTextValue(float count, std::string_view prefix = {});
void SetCountText(int64_t count, const Ref<TextLabel>& label, std::string_view prefix = {});
std::string GetCountText(float count, std::string_view prefix = {});

// All three show only the seconds under a minute. Otherwise: "0d 1h 5m".
std::string GetTimer(TimeSpan span);
// "1h 5m 3s": three units at most, from the first that is not zero.
std::string GetTimerShowDigit(TimeSpan span);
// "5m 3s", whatever the hours.
std::string GetTimerShowMinute(TimeSpan span);

// "1st", "12th", "23rd".
std::string GetNumberSuffix(int number);

// What an outfit's ability is multiplied by for display, and its text: "+1.5", "+20%".
float GetOffsetSkinData(ESkinAbilityType type);
std::string GetOffsetSkinData(float value, ESkinAbilityType type);

// The key's text in the given or the current language; the key itself when there is none.
std::string GetLanguageLocale(std::string_view key);
std::string GetLanguageLocale(std::string_view key, SystemLanguage language);

template <class... Arguments>
std::string GetLanguageLocale(std::string_view key, const Arguments&... arguments) {
    return Format(GetLanguageLocale(key), arguments...);
}

template <class... Arguments>
std::string GetLanguageLocale(std::string_view key, SystemLanguage language, const Arguments&... arguments) {
    return Format(GetLanguageLocale(key, language), arguments...);
}

// Opaque white for a code that cannot be read.
Color HexColor(std::string_view code);
Color HexColor(std::string_view code, float alpha);

// Whether the text has a character that the label's own font lacks, fallbacks aside.
bool TMPSquareExist(const Ref<TextLabel>& label);

}  // namespace Common::Helper
