#pragma once

#include <string>
#include <vector>

#include "platform/system_language.h"

// The texts of assets/notices/NAME.json, which come in more languages than the game does and need no table loaded.
// A language that the file lacks gets the English ones. Empty unless there are `count` of them.
std::vector<std::string> NoticeTexts(std::string_view name, SystemLanguage language, size_t count);
