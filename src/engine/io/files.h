#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole files in and out. Failures throw std::filesystem::filesystem_error. Safe on any thread.
namespace Files {

// Where a file of this run's data folder lies.
std::filesystem::path DataPath(std::string_view name);

// Never throws: what cannot be looked at does not exist.
bool Exists(const std::filesystem::path& path);
// Far above any file that the game writes or ships, so that what is larger can only be damage.
inline constexpr uintmax_t MAX_READ_BYTES = 64u << 20;

// Nothing when there is no such file. Reads only regular files, and never blocks on a pipe or device that stands in
// the file's place: that, or a file above `limit` bytes, throws as a failure to read.
std::optional<std::string> Read(const std::filesystem::path& path, uintmax_t limit = MAX_READ_BYTES);
// Creates or truncates the file, and returns once the bytes are on the disk.
void WriteSynced(const std::filesystem::path& path, std::string_view bytes);
// Whenever the process or the machine stops, the file holds either all of its old bytes or all of the new.
void Replace(const std::filesystem::path& path, std::string_view bytes);
// Creates the file when there is none. Appends only to a regular file, and never blocks on what stands in its place.
void Append(const std::filesystem::path& path, std::string_view bytes);

// "a/b.txt" and ".bak" give "a/b.txt.bak".
std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix);
// Moves a damaged file to its name plus ".corrupt", out of the way of what replaces it. Never throws.
void KeepAside(const std::filesystem::path& path);

}  // namespace Files
