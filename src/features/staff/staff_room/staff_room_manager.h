#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "framework/collections/ordered_map.h"
#include "ui/hud/popup_kind.h"

class StaffRoomInst;
class StaffRoomView;
class TextLabel;

// Each main stage's staff room: who of its fixed staff is hired and at what level, kept in a file of its own, the
// hired staff's bodies on the stage, their income, and the red dot of the HUD's button. It is idle unless the game
// runs the staff room.
namespace StaffRoomManager {

inline constexpr char FILE_NAME[] = "StaffRoomManager";
inline constexpr char KEY_STAFF_UNLOCK[] = "KEY_STAFF_UNLOCK_";
inline constexpr char KEY_STAFF_LEVEL[] = "KEY_STAFF_LEVEL_";
// Tints the placeholder picture of an empty card.
inline constexpr char STAFF_NONE_COLOR_HEX_CODE[] = "#6E999C";

void Init();
// False when there is no readable file; nothing changes then.
bool LoadData();
void SaveData();

// By stage id and position: 1 for a member who is hired. A list may be shorter than the stage's staff.
OrderedMap<int, std::vector<int>>& StaffUnlock();
OrderedMap<int, std::vector<int>>& StaffLevel();
// The current stage's lists, made empty on first use.
std::vector<int>& CurStageStaffUnlock();
std::vector<int>& CurStageStaffLevel();
// The stages' totals as last worked out.
OrderedMap<int, int>& TotalIncome();
// Positions levelled up since the staff room screen last opened; their bodies show it when it closes.
std::vector<int>& LevelUpStaffList();

bool IsStageExistStaff(int stageId);
bool IsStageExistStaff();
int GetTotalIncome(int stageId);
int GetTotalIncome();
// Hired or not; null when the room has none.
std::shared_ptr<StaffRoomInst> GetManagerStaffInst(int stageId);
// Hired, on one stage or on the current one.
int GetStageStaffUnlockCount(int stageId);
int GetCurStageStaffUnlockCount();

// Null members are ignored. `newStaff` lets the first hire of each opening of the screen draw the camera to the body.
void StageStaffUnlock(const std::shared_ptr<StaffRoomInst>& staff, bool enable, bool newStaff);
void StageStaffUnlock(int stageId, int position, bool enable, bool newStaff);
// The member that a manager pack sells; false when the stage has none.
bool StageInAppStaffUnlock(const std::shared_ptr<StaffRoomInst>& staff, bool enable);
void StageInAppStaffUnlock(int stageId, bool enable);
// One level up; the caller has paid.
void StageStaffLevelUp(const std::shared_ptr<StaffRoomInst>& staff);
// Back to the first level and, but for the bought ones, not hired.
void ClearStaff();

// Puts the current stage's hired staff on the stage: at once with `init`, else with an entrance.
void StaffUpdate(bool init);
void RedDotCheck();

// The manager packs by number from 0: the stages whose bought staff each hires, from `first` up to, not including,
// `end`, and its popup.
struct PackStages {
    int first, end;
};
inline constexpr std::array<PackStages, 3> MANAGER_PACK_STAGES{{{0, 3}, {3, 6}, {6, 10}}};
inline constexpr std::array MANAGER_PACK_POPUPS{EPopupView::STAFF_PACK_1, EPopupView::STAFF_PACK_2,
                                                EPopupView::STAFF_PACK_3};

// The pack that hires the stage's bought manager; -1 for a stage that none serves.
int ManagerPackOfStage(int stageId);

// What a bought manager pack gives: the stages' bought staff, hired, with the hire played on the staff room's card
// when the screen is open.
void PurchaseManagerPack(int pack);
void PurchaseManagerPack1();
void PurchaseManagerPack2();
void PurchaseManagerPack3();

// "LV.{0}" in the colour of the level's band. `activate` shows the label's object too.
void SetLevelText(const StaffRoomInst& staff, const Ref<TextLabel>& label, bool activate = true);
void SetLevelText(int level, const Ref<TextLabel>& label, bool activate = true);

// The screen of the popup host; empty while it has none.
Ref<StaffRoomView> StaffRoom();

}  // namespace StaffRoomManager
