#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files in the data folder, their names and texts by default as Base64 of UTF-16LE. A write replaces the file in
// one step. Failures are logged, never thrown. Safe on any thread, one writer to a file.
namespace FileSaveUtil {

inline constexpr bool DEFAULT_ENCODE_OPTION = true;

std::filesystem::path GetFullPath(std::string_view fileName, bool useEncodeFileName);
bool Exists(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
          bool useEncodeData = DEFAULT_ENCODE_OPTION);
bool SaveBytes(std::string_view fileName, std::string_view data, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
// Empty, or nothing, when the file is missing or cannot be read.
std::string Load(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                 bool useEncodeData = DEFAULT_ENCODE_OPTION);
std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
void Delete(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);

}  // namespace FileSaveUtil
