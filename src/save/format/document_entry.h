// A record as its entry in the save document: an object whose leaves are all strings, with an inner object for each
// value that is kept by zone.
#pragma once

#include <string>

#include "engine/io/json_fwd.h"

class InstanceSaveData;

namespace SaveFormat {

// Replaces `text` with the entry's JSON text, in its room, so that saving again and again costs few allocations.
void WriteEntry(const InstanceSaveData& record, float playTime, std::string& text);
Json WriteEntry(const InstanceSaveData& record, float playTime);
// A missing member reads as an empty text. Throws when the entry has the wrong shape.
void ReadEntry(const Json& entry, InstanceSaveData& record);
// Whether the entry is as the game saves it, as far as can be told before reading it: no key that the game never writes
// in place of one that it does.
bool IsSoundEntry(const Json& entry);

}  // namespace SaveFormat
