// The format from before the save document, which kept each field of a record under a preference key of its own.
#pragma once

class InstanceSaveData;

namespace SaveFormat {

// The fields from before there were zones, and the connect time. These count beside the document too.
void ReadStageWideKeys(InstanceSaveData& record);
// The whole record, which should be fresh: a number or text without a key keeps its value.
void PreferencesLoad(InstanceSaveData& record);
// Also removes the stage's event money and event upgrade levels.
void PreferencesDelete(int stageId);

}  // namespace SaveFormat
