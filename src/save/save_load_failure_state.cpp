/*
 * Decides whether this run may save and when a document that keeps failing is set aside. The block
 * is a flag of the current run, while the failure count and the recovery mark live in the
 * preferences and so outlast it. At launch the flag is reset first, then recovery is tried, and
 * the outcome is marked last.
 */
#include "save/save_load_failure_state.h"

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "framework/log/debug_logger.h"
#include "save/files/file_io_util.h"
#include "save/save_document.h"

namespace SaveLoadFailureState {
namespace {

// Failed loads blamed on the document since the last good one.
constexpr std::string_view LOAD_FAIL_COUNT_KEY = "SaveLoadFailCount";
// Set from when the document is set aside until the next good load.
constexpr std::string_view LOAD_RECOVERED_KEY = "SaveLoadRecovered";
constexpr int FAILURES_BEFORE_RECOVERY = 2;

struct State {
    bool isLoadFailed = false;
};

void ClearLoadFailureState() {
    // Spares a write of the preferences on every good launch that has nothing to clear.
    if (!Preferences::HasKey(LOAD_FAIL_COUNT_KEY) && !Preferences::HasKey(LOAD_RECOVERED_KEY)) return;
    Preferences::DeleteKey(LOAD_FAIL_COUNT_KEY);
    Preferences::DeleteKey(LOAD_RECOVERED_KEY);
    Preferences::Save();
}

}  // namespace

bool IsLoadFailed() { return PerRun<State>().isLoadFailed; }
void ResetLoadFailed() { PerRun<State>().isLoadFailed = false; }
void MarkLoadSucceeded() { ClearLoadFailureState(); }

void MarkLoadFailed(bool saveFileBlamed) {
    // Once a document has been set aside, a failure blocks saving whether or not a file exists,
    // and is no longer counted.
    if (!Preferences::GetBool(LOAD_RECOVERED_KEY)) {
        if (!FileIOUtil::FileExist(SaveDocument::FILE_NAME)) {
            ClearLoadFailureState();
            ResetLoadFailed();
            return;
        }
        if (saveFileBlamed) {
            // A negative stored count is taken as 0, and the saturating add keeps a huge one from
            // wrapping round below the threshold.
            const int failures = std::max(Preferences::GetInt(LOAD_FAIL_COUNT_KEY), 0);
            Preferences::SetInt(LOAD_FAIL_COUNT_KEY, SaturatingAdd(failures, 1));
            Preferences::Save();
        }
    }
    PerRun<State>().isLoadFailed = true;
}

bool TryRecoverFromPreviousLoadFailure() {
    // The recovery mark allows one setting aside until a good load clears it.
    if (Preferences::GetBool(LOAD_RECOVERED_KEY) ||
        Preferences::GetInt(LOAD_FAIL_COUNT_KEY) < FAILURES_BEFORE_RECOVERY ||
        !FileIOUtil::FileExist(SaveDocument::FILE_NAME)) {
        return true;
    }
    const bool isSetAside = FileIOUtil::QuarantineAndRemove(SaveDocument::FILE_NAME);
    // If setting aside fails, the mark stays unset and the count stays, so the next launch tries
    // again.
    if (isSetAside) {
        Preferences::SetBool(LOAD_RECOVERED_KEY, true);
        Preferences::Save();
    }
    DebugLogger::FirebaseCrashlyticsLogException(Format(
        "[SaveLoadFailureState] 지난 실행의 세이브 로드 실패로 복구 모드 진입. 세이브 격리 여부: {0}", isSetAside));
    return isSetAside;
}

}  // namespace SaveLoadFailureState
