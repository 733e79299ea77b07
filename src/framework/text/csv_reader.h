#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reads comma-separated text whose first line names the columns. Quotes protect commas, and stay in the value.
namespace CSVReader {

using Value = std::variant<int, float, std::string>;
using Record = std::map<std::string, Value>;

// Lines whose first value is empty are skipped.
std::vector<Record> ReadText(std::string_view text);
// The same for a text resource; throws when there is none at the path.
std::vector<Record> Read(std::string_view path);

}  // namespace CSVReader
