#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/date_time.h"

// One lock for each file in use, so that two threads never work on the same file at once.
class FileLocks {
public:
    static constexpr int LOCK_CLEANUP_INTERVAL_SECONDS = 300;
    static constexpr int LOCK_UNUSED_THRESHOLD_SECONDS = 600;

    // Runs the work under the lock of the key. Not re-entrant.
    template <class Work>
    auto Holding(const std::string& key, Work work) {
        const Rental rental = RentFileLock(key);
        const std::scoped_lock lock(rental->mutex);
        return work();
    }

    // Forgets every lock that is not rented.
    void Cleanup();

private:
    struct LockEntry {
        std::mutex mutex;
        int refCount = 0;
        DateTime lastUsedUtc;
    };
    struct ReturnFileLock {
        FileLocks* locks;
        void operator()(LockEntry* entry) const;
    };
    using Rental = std::unique_ptr<LockEntry, ReturnFileLock>;

    Rental RentFileLock(const std::string& key);
    void CleanupUnusedLocksLocked(DateTime now);

    // Guards the table and the entries' counters, and is never held while a file's lock is waited for.
    std::mutex _locksGate;
    std::map<std::string, LockEntry> _fileLocks;
    DateTime _lastCleanupTime = DateTime::UtcNow();
};
