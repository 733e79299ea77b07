/*
 * Keeps the stages' records as JSON text in an ordered map and moves that map to and from one
 * file. A load checks the whole text before it replaces the map, and a store joins the kept texts
 * without parsing them again. Entries are parsed one at a time, when asked for.
 */
#include "save/save_document.h"

#include <algorithm>

#include "engine/io/json.h"
#include "framework/log/debug_logger.h"
#include "save/files/file_io_util.h"
#include "save/format/document_entry.h"

namespace {

// The quotes belong to the key, since names are kept as JSON text: stage 3 is found under "3" with
// its quotes, just as a load stores it.
std::string MemberName(int stageId) { return '"' + std::to_string(stageId) + '"'; }

// Every entry is a stage's record.
bool HasStageRecords(const Json& document) {
    return std::ranges::all_of(document.items(), [](const auto& member) {
        return member.value().is_object() && SaveFormat::IsSoundEntry(member.value());
    });
}

}  // namespace

bool SaveDocument::StageDataLoad(std::string& failureReason) {
    failureReason.clear();
    const bool existed = FileIOUtil::FileExist(FILE_NAME);
    std::string reason;
    const std::string text = FileIOUtil::Load(FILE_NAME, HasStageRecords, reason);
    // Empty text means failure only if the file was there beforehand. A missing file counts as
    // loaded, so a new player can save.
    if (text.empty()) {
        if (existed) failureReason = reason.empty() ? "로드 결과가 비어 있습니다." : reason;
        _isLoaded |= !existed;
        return !existed;
    }

    const std::optional<Json> document = ParseJson(text);
    if (!document || !document->is_object()) {
        DebugLogger::LogError("[GameManager.StageDataLoad] JSON parse 실패 또는 object 아님, 기존 StageData 유지.");
        failureReason = document ? "JSON root type 불일치" : "JSON parse 실패";
        return false;
    }
    // Cleared only once the new text has parsed as an object.
    _entries.Clear();
    for (const auto& [name, entry] : document->items()) _entries[JsonText(name)] = JsonText(entry);
    _isLoaded = true;
    return true;
}

bool SaveDocument::EnsureLoaded() {
    std::string failureReason;
    return _isLoaded || _entries.Count() > 0 || StageDataLoad(failureReason);
}

void SaveDocument::Store() const {
    // Two for the braces, then two per entry for its colon and comma.
    size_t size = 2;
    for (const auto& [name, entry] : _entries) size += name.size() + entry.size() + 2;
    std::string text;
    text.reserve(size);
    text += '{';
    for (const auto& [name, entry] : _entries) {
        // A length of 1 is just the opening brace, so the first entry gets no comma.
        if (text.size() > 1) text += ',';
        text.append(name).append(":").append(entry);
    }
    FileIOUtil::Save(FILE_NAME, std::move(text += '}'), true, true, true);
}

std::optional<Json> SaveDocument::Entry(int stageId) const {
    const std::string* text = _entries.Find(MemberName(stageId));
    return text ? ParseJson(*text) : std::nullopt;
}

void SaveDocument::SetEntry(int stageId, const Json& entry) { EntryText(stageId) = JsonText(entry); }

std::string& SaveDocument::EntryText(int stageId) { return _entries[MemberName(stageId)]; }

bool SaveDocument::Remove(int stageId) { return _entries.Remove(MemberName(stageId)); }
