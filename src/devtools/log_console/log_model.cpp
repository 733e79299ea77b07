/*
 * Collects log messages and derives the list that the console shows. Messages wait in a
 * mutex-guarded queue until ProcessPendingLogs moves them into a ring buffer, from which Rebuild
 * makes the filtered and collapsed copy. The lock covers the queue alone, so everything else
 * belongs to one thread. New data raises OnDataChanged, while a changed filter, search or collapse
 * setting rebuilds at once and raises OnFilterChanged.
 */
#include "devtools/log_console/log_model.h"

#include <algorithm>

namespace {

// Stable within a run, which is all that the collapse map needs.
uint32_t TextHash(std::string_view text) { return static_cast<uint32_t>(std::hash<std::string_view>()(text)); }

// Folds case byte by byte, through unsigned char because tolower is undefined for negative values.
// An empty part counts as not found, so PassesSearchFilter tests for an empty search first.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return !std::ranges::search(text, part, [](unsigned char a, unsigned char b) {
                return std::tolower(a) == std::tolower(b);
            }).empty();
}

// Its Id of 0 means "no entry", as real ids start at 1.
const LogModel::LogEntry EMPTY_ENTRY;

}  // namespace

// The hash and first line are made from the members, since the parameters have been moved from.
// Message and StackTrace must therefore stay declared before them.
LogModel::LogEntry::LogEntry(int32_t id, std::string message, std::string stackTrace, LogLevel type)
    : Id(id),
      Message(std::move(message)),
      StackTrace(std::move(stackTrace)),
      LogType(type),
      CollapseHash(ComputeCollapseHash(Message, StackTrace)),
      Count(1),
      FirstLine(ExtractFirstLine(Message)) {}

LogModel::LogEntry LogModel::LogEntry::WithIncrementedCount() const {
    LogEntry copy = *this;
    ++copy.Count;
    return copy;
}

int32_t LogModel::LogEntry::ComputeCollapseHash(std::string_view message, std::string_view stackTrace) {
    // Unsigned, so that it wraps as the 32-bit hash is meant to.
    uint32_t hash = 17;
    hash = hash * 31 + TextHash(message);
    // The order of the texts counts: text hashes of 1 and 2 give 16370, and swapped they give
    // 16400.
    hash = hash * 31 + TextHash(stackTrace);
    return static_cast<int32_t>(hash);
}

std::string LogModel::LogEntry::ExtractFirstLine(std::string_view message) {
    // Without a line break, find returns npos and the whole message is taken.
    return std::string(message.substr(0, message.find('\n')));
}

ELogFilter LogModel::FilterOf(LogLevel type) {
    switch (type) {
        case LogLevel::Error:
        case LogLevel::Exception: return ELogFilter::Error;
        case LogLevel::Warning: return ELogFilter::Warning;
        default: return ELogFilter::Verbose;
    }
}

void LogModel::EnqueueLog(std::string_view message, std::string_view stackTrace, LogLevel type) {
    const std::scoped_lock lock(_pendingMutex);
    // The texts are copied because the caller's views may not outlive the call.
    _pendingLogs.push_back({std::string(message), std::string(stackTrace), type});
}

int LogModel::ProcessPendingLogs() {
    std::deque<PendingLog> taken;
    {
        const std::scoped_lock lock(_pendingMutex);
        // Swapping keeps the lock short, so logging threads do not wait for the rebuild. A message
        // logged by a listener joins the new queue and waits for the next call.
        taken.swap(_pendingLogs);
    }
    for (PendingLog& log : taken) Add(std::move(log));
    if (!taken.empty()) _isDirty = true;
    if (std::exchange(_isDirty, false)) {
        Rebuild();
        OnDataChanged.Raise();
    }
    return static_cast<int>(taken.size());
}

void LogModel::Add(PendingLog log) {
    LogEntry entry(_nextEntryId++, std::move(log.Message), std::move(log.StackTrace), log.LogType);
    if (_bufferCount < MaxLogCount) {
        _circularBuffer[(_bufferStart + _bufferCount++) % MaxLogCount] = std::move(entry);
    } else {
        // When full, the oldest slot is overwritten and the start moves on. After the first wrap
        // the start is 1, and offset 1999 leads to slot 0, the newest.
        _circularBuffer[_bufferStart] = std::move(entry);
        _bufferStart = (_bufferStart + 1) % MaxLogCount;
    }
}

bool LogModel::PassesSearchFilter(const LogEntry& entry) const {
    return _searchText.empty() || ContainsIgnoringCase(entry.Message, _searchText) ||
           (!entry.StackTrace.empty() && ContainsIgnoringCase(entry.StackTrace, _searchText));
}

void LogModel::Rebuild() {
    _filteredEntries.clear();
    _collapseIndexByHash.clear();
    for (int offset = 0; offset < _bufferCount; ++offset) {
        const LogEntry& entry = _circularBuffer[GetBufferIndex(offset)];
        if (!PassesTypeFilter(entry.LogType) || !PassesSearchFilter(entry)) continue;
        if (_isCollapseEnabled) {
            // The index stored is the one the entry gets from push_back below. The messages A, B,
            // A give A with a count of 2, then B; the row keeps the first A's place and id.
            const auto [found, isNew] = _collapseIndexByHash.try_emplace(entry.CollapseHash, _filteredEntries.size());
            if (!isNew) {
                _filteredEntries[found->second] = _filteredEntries[found->second].WithIncrementedCount();
                continue;
            }
        }
        _filteredEntries.push_back(entry);
    }
}

void LogModel::SetFilterEnabled(ELogFilter filter, bool enabled) {
    bool& flag = _filters.at(static_cast<size_t>(filter));
    if (flag == enabled) return;
    flag = enabled;
    Rebuild();
    OnFilterChanged.Raise();
}

void LogModel::SetCollapseEnabled(bool enabled) {
    if (_isCollapseEnabled == enabled) return;
    _isCollapseEnabled = enabled;
    Rebuild();
    OnFilterChanged.Raise();
}

void LogModel::SetSearchText(std::string_view text) {
    if (text == _searchText) return;
    _searchText = text;
    Rebuild();
    OnFilterChanged.Raise();
}

void LogModel::ClearAll() {
    {
        const std::scoped_lock lock(_pendingMutex);
        // Otherwise the waiting messages would reappear at the next ProcessPendingLogs. Ids are
        // not restarted, so an old id cannot match a newer message.
        _pendingLogs.clear();
    }
    _bufferStart = _bufferCount = 0;
    _isDirty = false;
    std::ranges::fill(_circularBuffer, LogEntry{});
    _filteredEntries.clear();
    _collapseIndexByHash.clear();
    OnDataChanged.Raise();
}

const LogModel::LogEntry& LogModel::GetFilteredEntry(int index) const {
    // The reference points into the list and holds only until the next rebuild or clearing.
    return index >= 0 && index < GetFilteredCount() ? _filteredEntries[index] : EMPTY_ENTRY;
}

bool LogModel::TryGetEntryById(int32_t id, LogEntry& entry) const {
    const LogEntry& found = GetEntryById(id);
    // Written even on failure, when the caller's entry becomes the empty one.
    entry = found;
    return found.Id != 0;
}

// Searches the ring, not the filtered list, so a hidden message is still found. Its count is 1
// even where the list shows a collapsed row.
const LogModel::LogEntry& LogModel::GetEntryById(int32_t id) const {
    for (int offset = 0; offset < _bufferCount; ++offset)
        if (const LogEntry& entry = _circularBuffer[GetBufferIndex(offset)]; entry.Id == id) return entry;
    return EMPTY_ENTRY;
}

int LogModel::CountOf(ELogFilter filter) const {
    int count = 0;
    for (int offset = 0; offset < _bufferCount; ++offset)
        count += FilterOf(_circularBuffer[GetBufferIndex(offset)].LogType) == filter;
    return count;
}
