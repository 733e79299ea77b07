#pragma once

#include <string>
#include <string_view>

// Small values that outlast a run, kept in "preferences.json" in the data folder. Changes are handed to the run's
// FileWriter at Save and when the app quits. A key that is missing or holds another type reads as the fallback; a bool
// is the int 1 or 0. Main thread only.
namespace Preferences {

// Names a key that every file that the app saves holds once it has been set. A file that lacks it, where its backup
// holds it, is damaged: it is set aside and the backup loaded. Takes effect when the file is read, on the first use.
void ExpectInEveryFile(std::string_view key);

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Hands the file over to be written when something has changed. A failure is logged, and the next call tries again.
void Save();

}  // namespace Preferences
