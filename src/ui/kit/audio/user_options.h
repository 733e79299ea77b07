// The player's on/off settings, kept in the preferences.
#pragma once

#include <string_view>

namespace UserOptions {

inline constexpr std::string_view KEY_SOUND = "uo_sd";
inline constexpr std::string_view KEY_HAPTIC = "uo_ht";
inline constexpr std::string_view KEY_WEBINDEXING = "uo_wi";

bool EnableSound();
// Also stops or resumes the music.
void SetEnableSound(bool enable);
bool EnableHaptic();
void SetEnableHaptic(bool enable);
bool EnableWebIndexing();
void SetEnableWebIndexing(bool enable);

}  // namespace UserOptions
