/*
 * Writes files on a thread of its own and keeps the files of a group together even if the run is
 * cut short. Submit queues steps and merges those that share a file; WriteInTurn takes them one by
 * one and Make carries them out. A group of several files goes into a journal first, then to its
 * places, and then the journal is removed; a journal that is still there at the next start is
 * applied before any new write. The mutex guards the queue and the flags _writing and _closing,
 * but not the gathering of an open group.
 */
#include "engine/io/file_writer.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/io/files.h"

namespace fs = std::filesystem;

namespace {

// The journal: a header, then for each file a line of its name's and its bytes' sizes, the name and the bytes, each
// followed by a line break, and last a line with the checksum of all that comes before it.
constexpr std::string_view JOURNAL_HEADER = "patchora saves journal 1\n", JOURNAL_END = "end ";

struct JournalEntry {
    std::string name, bytes;
};

// The cast makes the sum the same whether char is signed or not. Overflow wraps, as unsigned
// arithmetic defines it.
uint64_t Checksum(std::string_view text) {
    uint64_t hash = 14695981039346656037u;
    for (const char letter : text) hash = (hash ^ static_cast<uint8_t>(letter)) * 1099511628211u;
    return hash;
}

std::string Hex(uint64_t value) {
    // Sixteen digits hold any 64-bit value. Leading zeros are left out, and DecodeJournal compares
    // this very text.
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value, 16).ptr;
    return {digits, end};
}

// The sizes come first so that names and bytes may hold anything, line breaks included. A file
// "a.txt" holding "hi" becomes "5 2", "a.txt" and "hi" on a line each.
std::string EncodeJournal(const std::vector<JournalEntry>& entries) {
    std::string text(JOURNAL_HEADER);
    for (const auto& [name, bytes] : entries) {
        text.append(std::to_string(name.size())).append(" ").append(std::to_string(bytes.size())).append("\n");
        text.append(name).append("\n").append(bytes).append("\n");
    }
    const std::string sum = Hex(Checksum(text));
    return text.append(JOURNAL_END).append(sum).append("\n");
}

// Reads a number that ends at `end`, and moves past it.
std::optional<size_t> Number(std::string_view text, size_t& at, char end) {
    size_t value = 0;
    const auto [next, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // A number that runs up to the end of the text is refused, since its last digits may be
    // lacking. On failure `at` stays where it was.
    if (error != std::errc() || next == text.data() + text.size() || *next != end) return std::nullopt;
    at = next - text.data() + 1;
    return value;
}

// ApplyJournal joins the name to the journal's folder, so a name must not lead out of it. The
// length 3 is given because the set of characters contains a zero.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

// Nothing unless the journal is whole.
std::optional<std::vector<JournalEntry>> DecodeJournal(std::string_view text) {
    if (!text.starts_with(JOURNAL_HEADER)) return std::nullopt;
    std::vector<JournalEntry> entries;
    size_t at = JOURNAL_HEADER.size();
    // An entry starts with a digit, so it is never taken for the end line. Text that stops early
    // fails in Number instead.
    while (!text.substr(at).starts_with(JOURNAL_END)) {
        const auto nameSize = Number(text, at, ' ');
        const auto size = nameSize ? Number(text, at, '\n') : std::nullopt;
        // Each subtraction is covered by the check before it, so even huge sizes cannot wrap
        // around as their sum could. The 2 stands for the line breaks after the name and after the
        // bytes.
        if (!size || *nameSize > text.size() - at || *size > text.size() - at - *nameSize ||
            text.size() - at - *nameSize - *size < 2 || text[at + *nameSize] != '\n' ||
            text[at + *nameSize + 1 + *size] != '\n')
            return std::nullopt;
        JournalEntry entry{std::string(text.substr(at, *nameSize)),
                           std::string(text.substr(at + *nameSize + 1, *size))};
        if (!IsPlainName(entry.name)) return std::nullopt;
        entries.push_back(std::move(entry));
        at += *nameSize + *size + 2;
    }
    const std::string_view sum = text.substr(at + JOURNAL_END.size());
    // The sum covers the header and all entries. The last line break must be there too, so a
    // journal short of a single byte is refused.
    if (sum != Hex(Checksum(text.substr(0, at))) + "\n") return std::nullopt;
    return entries;
}

}  // namespace

// Files are compared by path and writes by name; a file and a write never match each other.
bool FileWriter::Step::Shares(const Step& other) const {
    const auto hasFile = [&](const FileWrite& file) {
        return std::ranges::find(files, file.path, &FileWrite::path) != files.end();
    };
    const auto hasWrite = [&](const Named& write) {
        return std::ranges::find(writes, write.name, &Named::name) != writes.end();
    };
    return std::ranges::any_of(other.files, hasFile) || std::ranges::any_of(other.writes, hasWrite);
}

// The newer content wins but takes the older one's position, so each file is written once, with
// its latest content.
void FileWriter::Step::Absorb(Step&& newer) {
    for (FileWrite& file : newer.files) {
        const auto older = std::ranges::find(files, file.path, &FileWrite::path);
        if (older == files.end())
            files.push_back(std::move(file));
        else
            *older = std::move(file);
    }
    for (Named& write : newer.writes) {
        const auto older = std::ranges::find(writes, write.name, &Named::name);
        if (older == writes.end())
            writes.push_back(std::move(write));
        else
            older->write = std::move(write.write);
    }
    // A single write that joins a group becomes part of it, and from then on lands or waits with
    // it.
    isGroup |= newer.isGroup;
}

std::string FileWriter::Step::Names() const {
    std::string names;
    for (const FileWrite& file : files) names.append(names.empty() ? "" : ", ").append(file.path.filename().string());
    for (const Named& write : writes) names.append(names.empty() ? "" : ", ").append(write.name);
    return names;
}

FileWriter::Group::Group(FileWriter& writer) : _writer(writer) { ++_writer._groupsOpen; }

FileWriter::Group::~Group() {
    // Groups may nest, and only the end of the outermost submits. The count is 0 by then, so
    // Submit queues the step and does not gather it again.
    if (--_writer._groupsOpen > 0) return;
    Step gathered = std::exchange(_writer._gathered, {});
    gathered.isGroup = true;
    if (!gathered.files.empty() || !gathered.writes.empty()) _writer.Submit(std::move(gathered));
}

FileWriter& FileWriter::Current() { return PerRun<FileWriter>(); }

FileWriter::FileWriter() : FileWriter(Files::DataPath(JOURNAL_NAME)) {}

FileWriter::FileWriter(fs::path journal) : _journal(std::move(journal)) {
    try {
        // Must come before the thread starts: the journal holds older contents, which would
        // otherwise overwrite new ones.
        ApplyJournal();
    } catch (const std::exception& error) {
        // Makes the thread try the journal again before each step until it succeeds.
        _journalLeft = true;
        Log::Error("Cannot apply the journal of the saves that the last run left unfinished: " +
                   std::string(error.what()));
    }
    _thread = std::thread(&FileWriter::WriteInTurn, this);
}

FileWriter::~FileWriter() {
    {
        const std::lock_guard lock(_mutex);
        // The thread still works through all waiting steps before it ends, so the join can take as
        // long as they do.
        _closing = true;
    }
    _handed.notify_one();
    _thread.join();
}

void FileWriter::Hand(std::string file, Write write) {
    Step step;
    step.writes.push_back({std::move(file), std::move(write)});
    Submit(std::move(step));
}

void FileWriter::Hand(FileWrite write) {
    Step step;
    step.files.push_back(std::move(write));
    Submit(std::move(step));
}

void FileWriter::Submit(Step step) {
    // Inside a group nothing reaches the thread until the group closes.
    if (_groupsOpen > 0) return _gathered.Absorb(std::move(step));
    {
        const std::lock_guard lock(_mutex);
        // The first that it shares a file with takes it in, with every later one that shares one, so that no group
        // is ever split.
        const auto first = std::ranges::find_if(_pending, [&](const Step& waiting) { return waiting.Shares(step); });
        // No two waiting steps ever share a file. With {a}, {b} and {c} waiting, a step {a, b}
        // leaves {a, b} and {c}.
        if (first == _pending.end()) {
            _pending.push_back(std::move(step));
        } else {
            for (auto later = std::next(first); later != _pending.end();) {
                if (later->Shares(step) || later->Shares(*first)) {
                    first->Absorb(std::move(*later));
                    later = _pending.erase(later);
                } else {
                    ++later;
                }
            }
            // The new step goes in last, so that its contents win over all that waited.
            first->Absorb(std::move(step));
        }
    }
    _handed.notify_one();
}

// Returns once nothing waits or is being written, which does not mean that all of it landed:
// failures are logged, and a failed group may remain in _unwritten. What an open group has
// gathered is not waited for.
void FileWriter::Finish() {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _pending.empty() && !_writing; });
}

void FileWriter::WriteInTurn() {
    std::unique_lock lock(_mutex);
    while (true) {
        _handed.wait(lock, [this] { return !_pending.empty() || _closing; });
        // An empty queue here means that the writer is closing.
        if (_pending.empty()) return;
        Step next = std::move(_pending.front());
        _pending.pop_front();
        // A group that failed is tried again only when a later step shares a file with it. The
        // newer contents go into the older group, so that it still lands as a whole.
        if (_unwritten && _unwritten->Shares(next)) {
            Step older = *std::exchange(_unwritten, std::nullopt);
            older.Absorb(std::move(next));
            next = std::move(older);
        }
        // Set before the lock is released; otherwise Finish could see an empty queue while the
        // step taken from it is still unwritten.
        _writing = true;
        lock.unlock();
        Make(next);
        lock.lock();
        // Make empties every step that is done or given up, so files left here mean a group that
        // did not land.
        if (next.isGroup && !next.files.empty()) {
            if (_unwritten)
                _unwritten->Absorb(std::move(next));
            else
                _unwritten = std::move(next);
        }
        next = {};
        _writing = false;
        if (_pending.empty()) _finished.notify_all();
    }
}

// Empties the step once it has been made; a group that did not land is left as it was.
void FileWriter::Make(Step& step) {
    try {
        // A journal left behind goes first. Applied after this step, it would put its older
        // contents over the new ones.
        if (_journalLeft) ApplyJournal();
        _journalLeft = false;
    } catch (const std::exception& error) {
        Log::Error("Cannot write " + step.Names() + ": " + error.what());
        if (!step.isGroup) step = {};
        return;
    }
    const auto place = [](const FileWrite& file, const std::string& bytes) {
        bool placed = false;
        Guarded("Cannot write " + file.path.filename().string(), [&] { placed = file.place(bytes); });
        return placed;
    };
    bool landed = true;
    // A single file needs no journal, even when it comes from a group.
    if (step.isGroup && step.files.size() > 1) {
        landed = MakeGroup(step);
    } else {
        for (const FileWrite& file : step.files) {
            std::string bytes;
            // The `&=` does not stop at a failure, so the remaining files are still written.
            landed &= Guarded("Cannot write " + file.path.filename().string(), [&] { bytes = file.bytes(); }) &&
                      place(file, bytes);
        }
    }
    // The step keeps its contents, and WriteInTurn stores it for another try.
    if (!landed && step.isGroup) return;
    // The writes run only after all files have landed. A failed step that is no group is dropped
    // together with its writes.
    if (landed)
        for (const Named& write : step.writes) Guarded("Cannot write " + write.name, write.write);
    step = {};
}

bool FileWriter::MakeGroup(Step& step) {
    std::vector<JournalEntry> entries;
    try {
        for (const FileWrite& file : step.files) {
            // The journal records bare names, which ApplyJournal looks for in its own folder, so a
            // file elsewhere could not be completed from it.
            if (file.path.parent_path() != _journal.parent_path())
                throw std::invalid_argument("it does not lie beside the journal");
            entries.push_back({file.path.filename().string(), file.bytes()});
        }
        // All contents have been produced by now, so a failure up to this point leaves the old
        // files untouched. Once the journal stands, the group can be completed from it.
        Files::Replace(_journal, EncodeJournal(entries));
    } catch (const std::exception& error) {
        Log::Error("Cannot write " + step.Names() + ": " + error.what());
        return false;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        bool placed = false;
        Guarded("Cannot write " + entries[i].name, [&] { placed = step.files[i].place(entries[i].bytes); });
        // The journal puts them in place before anything else is written.
        if (!placed) return !(_journalLeft = true);
    }
    std::error_code failure;
    fs::remove(_journal, failure);
    // The files are in place, so the group counts as landed. The journal still has to go before
    // the next step, or a later start would bring these contents back over newer ones.
    if (failure) {
        Log::Error("Cannot remove the journal of " + step.Names() + ": " + failure.message());
        _journalLeft = true;
    }
    return true;
}

void FileWriter::ApplyJournal() {
    std::optional<std::string> text;
    try {
        text = Files::Read(_journal);
    } catch (const fs::filesystem_error& error) {
        // A pipe, a folder or a file past the read limit in its place is nothing that the writer made, and would hold
        // up every write of the run.
        if (error.code() != std::errc::invalid_argument && error.code() != std::errc::file_too_large) throw;
        Log::Error("What stands in the place of the journal of the saves is none, and was set aside: " +
                   std::string(error.what()));
        Files::KeepAside(_journal);
        std::error_code ignored;
        fs::remove(_journal, ignored);
        return;
    }
    if (!text) return;
    const auto entries = DecodeJournal(*text);
    if (entries) {
        // Doing this twice gives the same files, so a run that is cut short halfway can start over
        // from the journal, which is removed only after the last file.
        for (const auto& [name, bytes] : *entries) Files::Replace(_journal.parent_path() / name, bytes);
        Log::Info("The saves that were cut short have been completed from their journal.");
    } else {
        Log::Info("A journal of saves that was cut short before it was whole has been ignored.");
    }
    std::error_code failure;
    fs::remove(_journal, failure);
    // One that is not whole is never applied, and the next group's replaces it.
    if (failure && entries) throw fs::filesystem_error("Cannot remove the journal", _journal, failure);
}
