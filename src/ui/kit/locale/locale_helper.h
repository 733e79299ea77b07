#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/ref.h"

class TextLabel;

// Shows localised texts on labels and keeps them in the player's language. A label follows its latest key until
// something writes to it directly.
namespace LocaleHelper {

// Marks a placed text as not to be localised.
inline constexpr std::string_view NOP_KEY = "__NOP__";

void LocalizeList(const Ref<TextLabel>& label, std::string_view key, std::vector<std::string> arguments);

template <class... Arguments>
void Localize(const Ref<TextLabel>& label, std::string_view key, const Arguments&... arguments) {
    LocalizeList(label, key, {ToText(arguments)...});
}

void OnChangeLanguage();

}  // namespace LocaleHelper
