/*
 * Saves, loads and deletes whole files by name, with optional Base64 for the name and the text.
 * Apart from Exists, the file operations run inside Attempt, which turns an empty name or an
 * exception into a log entry and a false result. A file is found and read correctly only with the
 * same two options it was saved with.
 */
#include "app/user/file_save_util.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "framework/text/string_extensions.h"

using Util::StringExtensions::DecodeFromBase64;
using Util::StringExtensions::EncodeToBase64;

namespace {

bool HasName(std::string_view operation, std::string_view fileName) {
    if (fileName.empty()) Log::Error(Format("[Varnholt.Core.FileSaveUtil.{0}] 파일명이 비어있습니다.", operation));
    return !fileName.empty();
}

// True means that the work ended without an exception, not that a file was found.
bool Attempt(std::string_view operation, std::string_view fileName, const std::function<void()>& work) {
    try {
        if (!HasName(operation, fileName)) return false;
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("[FileSaveUtil - {0}] fileName: {1}\nerror: {2}", operation, fileName, error.what()));
        return false;
    }
}

}  // namespace

namespace FileSaveUtil {

std::filesystem::path GetFullPath(std::string_view fileName, bool useEncodeFileName) {
    // Appended, not joined: an encoded name can begin with a slash.
    return Files::DataPath("") += useEncodeFileName ? EncodeToBase64(fileName) : std::string(fileName);
}

bool Exists(std::string_view fileName, bool useEncodeFileName) {
    return HasName("Exists", fileName) && Files::Exists(GetFullPath(fileName, useEncodeFileName));
}

bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData) {
    // Only a warning: the empty text is still written and replaces what the file held.
    if (data.empty()) Log::Warning("[Varnholt.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
    return SaveBytes(fileName, useEncodeData ? EncodeToBase64(data) : std::string(data), useEncodeFileName);
}

bool SaveBytes(std::string_view fileName, std::string_view data, bool useEncodeFileName) {
    return Attempt("Save", fileName, [&] { Files::Replace(GetFullPath(fileName, useEncodeFileName), data); });
}

std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData) {
    std::string text;
    Attempt("Load", fileName, [&] {
        // A missing file reads as empty text here, so callers who must tell the two apart need
        // LoadBytes or Exists.
        const std::string bytes = Files::Read(GetFullPath(fileName, useEncodeFileName)).value_or("");
        // The mark has to go before decoding, since it is not part of the Base64 text.
        const std::string_view stored = Encoding::WithoutByteOrderMark(bytes);
        text = useEncodeData ? DecodeFromBase64(stored) : std::string(stored);
    });
    return text;
}

std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName) {
    std::optional<std::string> bytes;
    // The bytes come back as stored, with no mark removed and nothing decoded.
    Attempt("Load", fileName, [&] { bytes = Files::Read(GetFullPath(fileName, useEncodeFileName)); });
    return bytes;
}

void Delete(std::string_view fileName, bool useEncodeFileName) {
    // Removing a file that doesn't exist is no error, so nothing is logged for it.
    Attempt("Delete", fileName, [&] { std::filesystem::remove(GetFullPath(fileName, useEncodeFileName)); });
}

}  // namespace FileSaveUtil
