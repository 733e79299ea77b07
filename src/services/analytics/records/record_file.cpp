/*
 * Hands text from the calling thread to a writer thread through a single pending slot guarded by
 * _mutex. A text that still waits there is replaced by a newer one, and the slow write runs with
 * the mutex released, so a save waits only for a swap.
 */
#include "services/analytics/records/record_file.h"

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace {

constexpr std::chrono::seconds REST{1};

}  // namespace

// Starts the thread at once. That relies on _writer being the last member declared, so the mutex,
// flags and path it uses are built first.
RecordFile::RecordFile(std::string_view fileName, std::string what)
    : _path(Files::DataPath(fileName)), _what(std::move(what)), _writer(&RecordFile::WritePending, this) {}

RecordFile::~RecordFile() {
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_one();
    _writer.join();
}

Json RecordFile::Load() const {
    Json record = Json::object();
    Guarded("Failed to load " + _what, [&] {
        const std::optional<std::string> text = Files::Read(_path);
        if (!text) return;
        const std::optional<Json> parsed = ParseJson(*text);
        if (!parsed || !parsed->is_object()) throw std::runtime_error("the file is damaged");
        record = *parsed;
    });
    return record;
}

void RecordFile::Save(const Json& record) {
    std::string text = JsonText(record, INDENT);
    SaveText(text);
}

void RecordFile::SaveText(std::string& text) {
    const std::lock_guard lock(_mutex);
    std::swap(_pending, text);
    _isPending = true;
    _changed.notify_one();
}

void RecordFile::WritePending() {
    std::unique_lock lock(_mutex);
    bool failing = false;
    std::string text;
    while (true) {
        _changed.wait(lock, [this] { return _isPending || _closing; });
        if (!_isPending) return;
        std::swap(text, _pending);
        _isPending = false;
        lock.unlock();
        try {
            Files::Replace(_path, text);
            failing = false;
        } catch (const std::exception& error) {
            // A run of failures is logged once; a successful write arms the message again.
            if (!std::exchange(failing, true)) Log::Exception(error, "Failed to save " + _what);
        }
        lock.lock();
        // Wakes early only for closing, not for a new save, so saves within this second merge into
        // one write.
        _changed.wait_for(lock, REST, [this] { return _closing; });
    }
}
