#pragma once

#include <optional>
#include <string>

#include "engine/io/json_fwd.h"
#include "framework/collections/ordered_map.h"

// The one file that holds the records of all stages: a JSON object keyed by stage id. Each entry is kept as text, so a
// save encodes only the stage that has changed.
class SaveDocument {
public:
    static constexpr std::string_view FILE_NAME = "InstanceSaveData";

    // True also when there is no file yet. After a failure the entries are as they were.
    bool StageDataLoad(std::string& failureReason);
    // Loads the file unless that has been done, so that one stage's write never drops the others.
    bool EnsureLoaded();
    void Store() const;

    std::optional<Json> Entry(int stageId) const;
    // An entry keeps the place that it was first given.
    void SetEntry(int stageId, const Json& entry);
    // The same with the entry's JSON text, which `write(text)` puts into room kept from the earlier writes of entries.
    // A throw leaves the entry as it was.
    template <class Write>
    void WriteEntry(int stageId, Write&& write) {
        write(_spareText);
        std::swap(EntryText(stageId), _spareText);
    }
    bool Remove(int stageId);

private:
    std::string& EntryText(int stageId);

    // Both as JSON text.
    OrderedMap<std::string, std::string> _entries;
    std::string _spareText;
    bool _isLoaded = false;
};
