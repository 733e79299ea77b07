#include "engine/io/file_writer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

FileWriter& FileWriter::Current() { return PerRun<FileWriter>(); }

FileWriter::FileWriter() : _thread(&FileWriter::WriteInTurn, this) {}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _handed.notify_one();
    _thread.join();
}

void FileWriter::Hand(std::string file, Write write) {
    {
        const std::lock_guard lock(_mutex);
        const auto waiting = std::ranges::find(_pending, file, &Pending::file);
        if (waiting != _pending.end()) {
            waiting->write = std::move(write);
            return;
        }
        _pending.push_back({std::move(file), std::move(write)});
    }
    _handed.notify_one();
}

void FileWriter::Finish() {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _pending.empty() && !_writing; });
}

void FileWriter::WriteInTurn() {
    std::unique_lock lock(_mutex);
    while (true) {
        _handed.wait(lock, [this] { return !_pending.empty() || _closing; });
        if (_pending.empty()) return;
        Pending next = std::move(_pending.front());
        _pending.pop_front();
        _writing = true;
        lock.unlock();
        Guarded("Cannot write " + next.file, next.write);
        next = {};
        lock.lock();
        _writing = false;
        if (_pending.empty()) _finished.notify_all();
    }
}
