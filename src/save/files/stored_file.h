#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/json_fwd.h"

// Whether a document that parses has what its reader needs. A copy without it is damaged, as one that does not parse.
using JsonShape = bool (*)(const Json& document);

// A key that the game never writes, as one with a flipped bit, where a key that it always writes is missing. Newer
// versions may add keys and older ones lack some, but never both at once.
bool HasStrayKeyInPlaceOf(const Json& document, std::span<const std::string_view> required,
                          bool (*isKnown)(std::string_view key));

// The copies that one file of the store has on disk, and the steps between them. The caller holds the file's lock.
class StoredFile {
public:
    static constexpr std::string_view TEMP_FILE_EXTENSION = ".tmp";
    static constexpr std::string_view BACKUP_FILE_EXTENSION = ".bak";
    static constexpr std::string_view CORRUPT_FILE_EXTENSION = ".corrupt";
    static constexpr std::string_view NEVER_SAVED = "main=missing, tmp=missing, bak=missing";

    struct LoadRules {
        // For the log.
        std::string operation, fileName;
        bool useEncodeData = true;
        bool allowEmptyData = true;
        bool requireJsonObject = false;
        JsonShape hasShape = nullptr;
    };

    explicit StoredFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _main; }
    bool FileOrSidecarExists() const;
    // Nothing but an incomplete temporary copy: the very first save was cut short.
    bool IsTornFirstSave() const;

    std::string LoadFileWithBackup(const LoadRules& rules, std::string& failureReason) const;

    // What a copy of the text holds on the disk.
    static std::string Bytes(std::string_view text);

    // These throw when the disk refuses. `bytes` are as Bytes gives them.
    void ReplaceFileWithBackup(std::string_view bytes) const;
    void TakeOver(const StoredFile& older) const;
    bool QuarantineAndRemove() const;
    void Delete() const;

private:
    bool HasWholeTemp() const;
    void RemoveCopies() const;

    std::filesystem::path _main, _temp, _backup, _corrupt;
};

bool IsLikelyJson(std::string_view data, bool requireObject = false);
// The name that failure reasons give an error.
std::string_view ErrorTypeName(const std::exception& error);
