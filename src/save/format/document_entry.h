// A record as its entry in the save document: an object whose leaves are all strings, with an inner object for each
// value that is kept by zone.
#pragma once

#include "engine/io/json_fwd.h"

class InstanceSaveData;

namespace SaveFormat {

Json WriteEntry(const InstanceSaveData& record, float playTime);
// A missing member reads as an empty text. Throws when the entry has the wrong shape.
void ReadEntry(const Json& entry, InstanceSaveData& record);

}  // namespace SaveFormat
