// Carries what older versions of the game stored into the present fields of a record.
#pragma once

class InstanceSaveData;

namespace SaveFormat {

// Progress was once a fraction of 1. Gives whether the stored value has to be rewritten.
bool ConvertProgressToPercent(float& progress);

// After a read: a facility's one type becomes its type at its grade, and the stage-wide fields join the first zone.
void UpgradeLoadedRecord(InstanceSaveData& record);

// Before a write: the stage-wide fields raise the first zone's entries again, but add none.
void FoldOlderFields(InstanceSaveData& record);

}  // namespace SaveFormat
