// Moves what remains to be paid between a stage's pads and its record.
#pragma once

class InstanceSaveData;
class StageObjectLists;

namespace StageCosts {

void Capture(const StageObjectLists& objects, InstanceSaveData& record);
// Writing a record may lower the first zone's costs to those of an older save; the pads then follow.
void AdoptFolded(const InstanceSaveData& record, const StageObjectLists& objects);

// A pad that is switched off, or has nothing saved, starts at its full price.
void RestoreZone(const InstanceSaveData& record, const StageObjectLists& objects, int zone);
void RestoreStageWide(const InstanceSaveData& record, const StageObjectLists& objects);

}  // namespace StageCosts
