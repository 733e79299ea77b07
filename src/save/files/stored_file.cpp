/*
 * Judges a file's main, temporary and backup copies by whether they decode and parse, returns the
 * best one and renames it into the main place. A save writes the temporary copy in full, turns the
 * main file into the backup and then the temporary copy into the main file. A stop between two of
 * these steps leaves a copy that the next load can pick up. A StoredFile holds nothing but paths,
 * so the disk alone tells how far the last save got.
 */
#include "save/files/stored_file.h"

#include "engine/core/format.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "framework/log/debug_logger.h"
#include "save/files/file_io_util.h"

namespace fs = std::filesystem;

namespace {

// LoadFileWithBackup compares with this to tell bytes that arrived but would not decode from a
// disk that refused to give them.
constexpr std::string_view DECODING_ERROR = "FormatException";

struct ReadFileResult {
    fs::path path;
    bool loaded = false;
    std::string data;
    std::string_view errorType;
    std::string error;

    bool IsValid(bool requireObject, JsonShape hasShape = nullptr) const {
        if (!loaded || !IsLikelyJson(data, requireObject)) return false;
        return hasShape == nullptr || hasShape(ParseJson(data).value_or(Json()));
    }
};

ReadFileResult TryReadFile(const fs::path& path, bool useEncodeData) {
    ReadFileResult result{path};
    try {
        if (const auto bytes = Files::Read(path)) {
            const std::string_view text = Encoding::WithoutByteOrderMark(*bytes);
            result.data = useEncodeData ? FileIOUtil::DecodeFromBase64(text) : std::string(text);
            // Set after decoding, so a text that fails to decode leaves this false, the data empty
            // and the error filled in.
            result.loaded = true;
        }
    } catch (const std::exception& error) {
        result.errorType = ErrorTypeName(error);
        result.error = error.what();
    }
    return result;
}

// The tests run from the coarsest fault to the finest. For a plain main file where an object is
// required, "[1]" gives "main=wrong-shape(bytes:3)", as it is JSON by the looser test, and "[1"
// gives "main=invalid-json(bytes:2, chars:2)".
std::string DescribeInvalidCandidate(std::string_view label, const ReadFileResult& copy) {
    std::error_code absent;
    if (!fs::exists(copy.path, absent)) return Format("{0}=missing", label);
    std::error_code unreadable;
    const uintmax_t bytes = fs::file_size(copy.path, unreadable);
    const std::string size = unreadable ? "unknown" : ToText(bytes);
    if (!copy.errorType.empty()) return Format("{0}=read/decode-failed({1}, bytes:{2})", label, copy.errorType, size);
    if (!copy.loaded) return Format("{0}=unavailable(bytes:{1})", label, size);
    if (copy.data.empty()) return Format("{0}=empty(bytes:{1})", label, size);
    if (IsLikelyJson(copy.data)) return Format("{0}=wrong-shape(bytes:{1})", label, size);
    return Format("{0}=invalid-json(bytes:{1}, chars:{2})", label, size, Encoding::ToUtf16(copy.data).size());
}

void LogReadError(const StoredFile::LoadRules& rules, std::string_view what, const ReadFileResult& copy) {
    if (copy.errorType.empty()) return;
    DebugLogger::LogError(Format("[FileIOUtil.{0}] {1} load failed. fileName: {2}, path: {3}, error: {4}",
                                 rules.operation, what, rules.fileName, copy.path, copy.error));
}

// A time that cannot be read counts as the earliest one, so a missing comparePath loses. A tie
// goes to `path`.
bool IsSameOrNewer(const fs::path& path, const fs::path& comparePath) {
    std::error_code ignored;
    return fs::last_write_time(path, ignored) >= fs::last_write_time(comparePath, ignored);
}

void MoveFileIfExists(const fs::path& source, const fs::path& destination) {
    if (Files::Exists(source) && !Files::Exists(destination)) fs::rename(source, destination);
}

}  // namespace

StoredFile::StoredFile(fs::path path)
    : _main(std::move(path)),
      _temp(Files::WithSuffix(_main, TEMP_FILE_EXTENSION)),
      _backup(Files::WithSuffix(_main, BACKUP_FILE_EXTENSION)),
      _corrupt(Files::WithSuffix(_main, CORRUPT_FILE_EXTENSION)) {}

bool StoredFile::FileOrSidecarExists() const {
    return Files::Exists(_main) || Files::Exists(_temp) || Files::Exists(_backup);
}

bool StoredFile::IsTornFirstSave() const {
    // A copy that the disk would not hand over may well be whole.
    return !Files::Exists(_main) && !Files::Exists(_backup) && TryReadFile(_temp, false).loaded && !HasWholeTemp();
}

// The caller's encoding is not known here, so JSON in either form, encoded or plain, makes the
// copy whole.
bool StoredFile::HasWholeTemp() const {
    return TryReadFile(_temp, true).IsValid(false) || TryReadFile(_temp, false).IsValid(false);
}

std::string StoredFile::LoadFileWithBackup(const LoadRules& rules, std::string& failureReason) const {
    // A repair that fails leaves the copies for the next load.
    std::error_code ignored;

    const ReadFileResult main = TryReadFile(_main, rules.useEncodeData);
    const bool isMainUsable = main.IsValid(rules.requireJsonObject, rules.hasShape) ||
                              (main.loaded && rules.allowEmptyData && main.data.empty());
    const ReadFileResult temp = TryReadFile(_temp, rules.useEncodeData);
    // A save that stopped before its renames leaves a temporary copy at least as new as the main
    // file, and that copy wins. With the main file from 10:00, a whole copy from 10:05 replaces
    // it, while one from 9:55 is a leftover and is removed below.
    if (temp.IsValid(rules.requireJsonObject, rules.hasShape) && (!isMainUsable || IsSameOrNewer(_temp, _main))) {
        fs::rename(_temp, _main, ignored);
        return temp.data;
    }
    if (isMainUsable) {
        fs::remove(_temp, ignored);
        return main.data;
    }
    const ReadFileResult backup = TryReadFile(_backup, rules.useEncodeData);
    if (backup.IsValid(rules.requireJsonObject, rules.hasShape)) {
        // An absent main file is not reported as damage, only one that is there or that failed to
        // read.
        if (Files::Exists(_main) || !main.errorType.empty()) {
            DebugLogger::LogError(Format("[FileIOUtil.{0}] File damaged, backup loaded. fileName: {1}, {2}",
                                         rules.operation, rules.fileName, DescribeInvalidCandidate("main", main)));
        }
        // A folder in the file's place would refuse the backup and every save after it.
        if (!Files::Exists(_main) && fs::exists(fs::symlink_status(_main, ignored))) Files::KeepAside(_main);
        fs::rename(_backup, _main, ignored);
        fs::remove(_temp, ignored);
        return backup.data;
    }
    if (IsTornFirstSave()) {
        fs::remove(_temp, ignored);
        // The same text that three absent copies would give below, so the caller sees a first save
        // that was cut short as no save at all.
        failureReason = NEVER_SAVED;
        return {};
    }

    LogReadError(rules, "File", main);
    LogReadError(rules, "Temp file", temp);
    LogReadError(rules, "Backup", backup);
    // Only bytes that were really read are worth keeping. An earlier corrupt copy stays as it is,
    // and the main file stays in place.
    if (main.loaded || main.errorType == DECODING_ERROR) {
        fs::copy_file(_main, _corrupt, fs::copy_options::skip_existing, ignored);
    }
    failureReason = Format("{0}, {1}, {2}", DescribeInvalidCandidate("main", main),
                           DescribeInvalidCandidate("tmp", temp), DescribeInvalidCandidate("bak", backup));
    return {};
}

std::string StoredFile::Bytes(std::string_view text) { return std::string(Encoding::BYTE_ORDER_MARK).append(text); }

void StoredFile::ReplaceFileWithBackup(std::string_view bytes) const {
    // After a save that failed at its last step, the temporary copy is the newest text and maybe the only one.
    if (!Files::Exists(_main) && HasWholeTemp()) fs::rename(_temp, _main);

    // Until this is done neither the main file nor the backup is touched, so a throw here leaves
    // both as they were.
    Files::WriteSynced(_temp, bytes);
    if (Files::Exists(_main)) fs::rename(_main, _backup);
    // Before this rename there is no main file, and a load at that point takes the temporary copy
    // without comparing times.
    fs::rename(_temp, _main);
}

// Does nothing once this file has a main copy. Otherwise each older copy moves only into a free
// place, so none here is overwritten.
void StoredFile::TakeOver(const StoredFile& older) const {
    if (Files::Exists(_main)) return;
    MoveFileIfExists(older._main, _main);
    MoveFileIfExists(older._temp, _temp);
    MoveFileIfExists(older._backup, _backup);
}

bool StoredFile::QuarantineAndRemove() const {
    const fs::path& source = Files::Exists(_main) ? _main : Files::Exists(_backup) ? _backup : _temp;
    // Moved, not copied: the damaged copy may be of any size.
    std::error_code failure;
    // With no copy at all the source is the absent temporary one, so the rename fails and the
    // answer is false. Unlike in a load, an earlier corrupt copy is replaced.
    fs::rename(source, _corrupt, failure);
    if (failure) return false;
    RemoveCopies();
    return true;
}

void StoredFile::Delete() const {
    RemoveCopies();
    fs::remove(_corrupt);
}

void StoredFile::RemoveCopies() const {
    for (const fs::path& copy : {_main, _temp, _backup}) fs::remove(copy);
}

// With "stageId" required, an object that holds "stageIe" in its place gives true. One that merely
// lacks "stageId", or has it beside an unknown key, gives false.
bool HasStrayKeyInPlaceOf(const Json& document, std::span<const std::string_view> required,
                          bool (*isKnown)(std::string_view key)) {
    if (!document.is_object()) return false;
    const bool lacksOne =
        std::ranges::any_of(required, [&](std::string_view key) { return document.find(key) == document.end(); });
    return lacksOne &&
           std::ranges::any_of(document.items(), [&](const auto& member) { return !isKnown(member.key()); });
}

// Bare values such as 12 are refused although they are valid JSON, and so is empty text. The first
// character is checked before the costlier parse.
bool IsLikelyJson(std::string_view data, bool requireObject) {
    data = Trimmed(data);
    return (data.starts_with('{') || (!requireObject && data.starts_with('['))) && IsValidJson(data);
}

std::string_view ErrorTypeName(const std::exception& error) {
    if (dynamic_cast<const FormatError*>(&error)) return DECODING_ERROR;
    return dynamic_cast<const fs::filesystem_error*>(&error) ? "IOException" : "Exception";
}
