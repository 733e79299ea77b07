#include "save/files/backup_restore_detector.h"

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "save/files/file_io_util.h"

namespace fs = std::filesystem;
using enum EBackupRestoreState;

namespace {

constexpr char STATE_FILE_NAME[] = "backup_state.txt";
constexpr char MARKER_FILE_NAME[] = "install_marker.txt";
constexpr char PROBE_SAVE_FILE_NAME[] = "StageMoneySave";
constexpr uint64_t FNV_OFFSET_BASIS = 14695981039346656037u;
constexpr uint64_t FNV_PRIME = 1099511628211u;

struct Detection {
    EBackupRestoreState state = Unknown;
};

struct SavedState {
    std::string fingerprint;
    bool everRestored = false;

    bool operator==(const SavedState&) const = default;
};

fs::path StatePath() { return Files::DataPath(STATE_FILE_NAME); }
fs::path FallbackMarkerPath() { return Files::DataPath(MARKER_FILE_NAME); }

fs::path MarkerPath() {
    const fs::path& noBackupDir = Platform::Current().device->Facts().noBackupFolder;
    return noBackupDir.empty() ? FallbackMarkerPath() : noBackupDir / MARKER_FILE_NAME;
}

bool MarkerExists() { return Files::Exists(MarkerPath()) || Files::Exists(FallbackMarkerPath()); }

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : !text.empty());
    return Trimmed(line);
}

// Nothing when the file is there but cannot be read.
std::optional<SavedState> ReadState() {
    try {
        const std::string content = Files::Read(StatePath()).value_or("");
        std::string_view rest = Encoding::WithoutByteOrderMark(content);
        return SavedState{std::string(TakeLine(rest)), TakeLine(rest) == "1"};
    } catch (const fs::filesystem_error&) {
        return std::nullopt;
    }
}

EBackupRestoreState Decide(const std::string& fingerprint, const SavedState& saved) {
    if (saved.fingerprint.empty()) return MarkerExists() || FileIOUtil::FileExist(PROBE_SAVE_FILE_NAME) ? Legacy : New;
    if (MarkerExists()) return saved.everRestored ? RestoredBefore : Normal;
    return saved.fingerprint == fingerprint ? RestoredSameDevice : RestoredOtherDevice;
}

// The marker goes first: a state file without one would read as a restore.
void Persist(const SavedState& current, const SavedState& saved) {
    try {
        Files::Replace(MarkerPath(), current.fingerprint);
        if (current != saved) Files::Replace(StatePath(), current.fingerprint + (current.everRestored ? "\n1" : "\n0"));
    } catch (const fs::filesystem_error&) {
        // This launch's verdict stands, and the next one tries again.
    }
}

}  // namespace

void BackupRestoreDetector::Detect() {
    EBackupRestoreState& state = PerRun<Detection>().state;
    if (state != Unknown) return;
    const std::string fingerprint = GetDeviceFingerprint();
    const std::optional<SavedState> saved = ReadState();
    state = Decide(fingerprint, saved.value_or(SavedState{}));
    const bool restoredNow = state == RestoredSameDevice || state == RestoredOtherDevice;
    if (saved) Persist({fingerprint, saved->everRestored || restoredNow}, *saved);
}

EBackupRestoreState BackupRestoreDetector::State() { return PerRun<Detection>().state; }

std::string BackupRestoreDetector::GetDeviceFingerprint() {
    const std::string& id = Platform::Current().device->Facts().uniqueId;
    if (id.empty() || id == "n/a") return "unsupported";
    uint64_t hash = FNV_OFFSET_BASIS;
    for (const char16_t unit : Encoding::ToUtf16(id)) hash = (hash ^ unit) * FNV_PRIME;
    return ToText(hash, "x16");
}
