#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/log.h"

NAMED_ENUM(ELogFilter, Verbose, Warning, Error);

// The console's messages: the last 2000 that reached the log, with type filters, a search and the collapsing of
// repeats. Any thread may hand a message in; the main thread takes them once a frame.
class LogModel {
public:
    static constexpr int MaxLogCount = 2000;

    struct LogEntry {
        int32_t Id = 0;
        std::string Message, StackTrace;
        LogLevel LogType = LogLevel::Info;
        int32_t CollapseHash = 0;
        int32_t Count = 0;
        std::string FirstLine;

        LogEntry() = default;
        LogEntry(int32_t id, std::string message, std::string stackTrace, LogLevel type);
        LogEntry WithIncrementedCount() const;
        static int32_t ComputeCollapseHash(std::string_view message, std::string_view stackTrace);
        static std::string ExtractFirstLine(std::string_view message);
    };

    Event<> OnDataChanged, OnFilterChanged;

    bool IsCollapseEnabled() const { return _isCollapseEnabled; }
    const std::string& SearchText() const { return _searchText; }
    bool IsFilterEnabled(ELogFilter filter) const { return _filters.at(static_cast<size_t>(filter)); }

    void EnqueueLog(std::string_view message, std::string_view stackTrace, LogLevel type);
    // The number taken from the queue. One rebuild and one notice a frame, however many came.
    int ProcessPendingLogs();

    void SetFilterEnabled(ELogFilter filter, bool enabled);
    void SetCollapseEnabled(bool enabled);
    void SetSearchText(std::string_view text);
    void ClearAll();

    int GetFilteredCount() const { return static_cast<int>(_filteredEntries.size()); }
    // The empty entry outside the list.
    const LogEntry& GetFilteredEntry(int index) const;
    const std::vector<LogEntry>& FilteredEntries() const { return _filteredEntries; }
    bool TryGetEntryById(int32_t id, LogEntry& entry) const;
    const LogEntry& GetEntryById(int32_t id) const;
    // How many of the held messages fall in the group, whatever the filters.
    int CountOf(ELogFilter filter) const;

    bool PassesTypeFilter(LogLevel type) const { return IsFilterEnabled(FilterOf(type)); }
    bool PassesSearchFilter(const LogEntry& entry) const;
    int GetBufferIndex(int offset) const { return (offset + _bufferStart) % MaxLogCount; }
    static ELogFilter FilterOf(LogLevel type);

private:
    struct PendingLog {
        std::string Message, StackTrace;
        LogLevel LogType;
    };

    void Add(PendingLog log);
    void Rebuild();

    std::mutex _pendingMutex;
    std::deque<PendingLog> _pendingLogs;
    std::vector<LogEntry> _circularBuffer = std::vector<LogEntry>(MaxLogCount);
    int _bufferStart = 0, _bufferCount = 0;
    std::vector<LogEntry> _filteredEntries;
    std::unordered_map<int32_t, size_t> _collapseIndexByHash;
    int32_t _nextEntryId = 1;
    bool _isDirty = false, _isCollapseEnabled = false;
    std::array<bool, 3> _filters{true, true, true};
    std::string _searchText;
};
