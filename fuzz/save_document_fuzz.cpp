// The save document as the store hands it over, and each stage's entry in it.
#include "engine/io/json.h"
#include "fuzz_target.h"
#include "save/files/file_io_util.h"
#include "save/format/document_entry.h"
#include "save/instance_save_data.h"
#include "save/save_document.h"

namespace {

// A record read from an entry settles, after one save, on an entry that reads and writes back unchanged. (The first
// save may differ: an empty list is written as an empty text, which reads as one neutral entry.)
Json Rewritten(const Json& entry) {
    InstanceSaveData record;
    SaveFormat::ReadEntry(entry, record);
    return SaveFormat::WriteEntry(record, 0);
}

void ReadAndRewrite(const Json& entry) {
    Json settled;
    try {
        settled = Rewritten(Rewritten(entry));
    } catch (const std::exception&) {
        return;
    }
    if (Rewritten(settled) != settled) Fuzz::Fault("a record changed on its way through a save");
}

void Document(std::string_view input) {
    const Fuzz::FreshRun run;
    FileIOUtil::Save(SaveDocument::FILE_NAME, std::string(input), true, true, true);
    SaveDocument document;
    std::string reason;
    if (!document.StageDataLoad(reason)) return;
    for (const int stageId : {0, 1, 2, 3, 1000}) {
        if (const std::optional<Json> entry = document.Entry(stageId)) ReadAndRewrite(*entry);
    }
    if (const std::optional<Json> parsed = ParseJson(input); parsed && parsed->is_object()) {
        for (const auto& [name, entry] : parsed->items()) ReadAndRewrite(entry);
    }
    document.Store();
    SaveDocument reloaded;
    if (!reloaded.StageDataLoad(reason)) Fuzz::Fault("a stored document could not be loaded: " + reason);
}

}  // namespace

FUZZ_TARGET("save_document", Document)
