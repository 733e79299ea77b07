#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "framework/collections/ordered_map.h"

class StaffRoomInst;
class TextLabel;

// Each stage's staff room.
namespace StaffRoomManager {

void Init();
void StaffUpdate(bool isStageChange);
bool IsStageExistStaff(int stageId);
// By stage id and position: 1 for a member who is hired.
OrderedMap<int, std::vector<int>>& StaffUnlock();
OrderedMap<int, std::vector<int>>& StaffLevel();
void StageStaffUnlock(int stageId, int position, bool enable, bool newStaff);
void SaveData();
int GetTotalIncome(int stageId);
// Hired or not; null when the room has none.
std::shared_ptr<StaffRoomInst> GetManagerStaffInst(int stageId);
void SetLevelText(const StaffRoomInst& staff, const Ref<TextLabel>& label);

}  // namespace StaffRoomManager
