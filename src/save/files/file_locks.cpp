/*
 * Hands out one mutex for each key and counts its users before they wait for it, so that cleaning
 * up drops an entry only when no thread holds or awaits it.
 */
#include "save/files/file_locks.h"

FileLocks::Rental FileLocks::RentFileLock(const std::string& key) {
    const DateTime now = DateTime::UtcNow();
    const std::scoped_lock gate(_locksGate);
    CleanupUnusedLocksLocked(now);
    // A map keeps its nodes in place, so the pointer handed out stays valid while other keys come
    // and go.
    LockEntry& entry = _fileLocks[key];
    ++entry.refCount;
    entry.lastUsedUtc = now;
    return Rental(&entry, {this});
}

void FileLocks::ReturnFileLock::operator()(LockEntry* entry) const {
    const std::scoped_lock gate(locks->_locksGate);
    --entry->refCount;
    entry->lastUsedUtc = DateTime::UtcNow();
}

void FileLocks::CleanupUnusedLocksLocked(DateTime now) {
    if ((now - _lastCleanupTime).TotalSeconds() < LOCK_CLEANUP_INTERVAL_SECONDS) return;
    _lastCleanupTime = now;
    const DateTime stale = now.AddSeconds(-LOCK_UNUSED_THRESHOLD_SECONDS);
    std::erase_if(_fileLocks,
                  [&](const auto& lock) { return lock.second.refCount == 0 && lock.second.lastUsedUtc < stale; });
}

void FileLocks::Cleanup() {
    const std::scoped_lock gate(_locksGate);
    std::erase_if(_fileLocks, [](const auto& lock) { return lock.second.refCount == 0; });
}
