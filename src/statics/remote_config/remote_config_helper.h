// Typed reads of the remote switches. A key's value is its row's, else what was fetched for a key without a row. Once
// start-up is over, a key keeps the value that was first read, until App reports a change.
// The shipped values and their meanings are in assets/tables/remote_config.py.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace RemoteConfigHelper {

// Each gives the default for a value that is empty or not of its kind; "3.5" and "1.0" are not integers.
std::string Get(std::string_view key, std::string_view defaultValue = {});
int GetToInt(std::string_view key, int defaultValue = 0);
int64_t GetToLong(std::string_view key, int64_t defaultValue = 0);
float GetToFloat(std::string_view key, float defaultValue = 0);
double GetToDouble(std::string_view key, double defaultValue = 0);

// These override what is read after start-up.
void Set(std::string_view key, std::string_view value);
void SetFromInt(std::string_view key, int value);
void SetFromFloat(std::string_view key, float value);
void SetFromDouble(std::string_view key, double value);

}  // namespace RemoteConfigHelper
