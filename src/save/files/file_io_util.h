#pragma once

#include <future>
#include <string>
#include <string_view>

#include "save/files/stored_file.h"

// The crash-safe store for JSON texts in the data folder. A save writes a temporary copy, turns the live file into the
// backup and then the copy into the live file; a load takes the best of the three and repairs the others. Failures are
// logged, never thrown. Call it from the main thread. Saves are written by the run's FileWriter, so a frame never waits
// for the disk; every other operation first waits for the saves handed over before it.
namespace FileIOUtil {

inline constexpr bool DEFAULT_ENCODE_OPTION = true;

// Hands the text over to be encoded and written. A newer save of the file replaces one that has not begun.
void Save(std::string_view fileName, std::string data, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
          bool useEncodeData = DEFAULT_ENCODE_OPTION, bool requireJsonObject = false);

// The empty text on any failure. `failureReason` then says what was wrong with each copy, and is empty otherwise.
std::string Load(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                 bool useEncodeData = DEFAULT_ENCODE_OPTION);
std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData, bool allowEmptyData,
                 std::string& failureReason);
std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData, bool allowEmptyData,
                 bool requireJsonObject, std::string& failureReason);
// An encoded JSON object that must have the given shape; a copy that lacks it is passed over for the next.
std::string Load(std::string_view fileName, JsonShape hasShape, std::string& failureReason);

// The same on a thread of their own. Dropping the future waits for the work.
[[nodiscard]] std::future<void> SaveAsync(std::string_view fileName, std::string data,
                                          bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                                          bool useEncodeData = DEFAULT_ENCODE_OPTION, bool requireJsonObject = false);
[[nodiscard]] std::future<std::string> LoadAsync(std::string_view fileName,
                                                 bool useEncodeFileName = DEFAULT_ENCODE_OPTION,
                                                 bool useEncodeData = DEFAULT_ENCODE_OPTION);

// Whether the file has ever been saved. A first save that was cut short does not count.
bool FileExist(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
void DeleteFile(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
// Keeps the best copy as the corrupt copy and removes the others.
bool QuarantineAndRemove(std::string_view fileName, bool useEncodeFileName = DEFAULT_ENCODE_OPTION);
// Forgets the locks of the files that are not in use.
void Cleanup();

// UTF-16LE as URL-safe Base64 without padding, and as the standard Base64 that older versions wrote.
std::string EncodeToBase64(std::string_view text);
std::string EncodeLegacyBase64(std::string_view text);
// Reads either; throws FormatError.
std::string DecodeFromBase64(std::string_view text);

}  // namespace FileIOUtil
