#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/collections/ordered_map.h"
#include "statics/vocabulary/staff_types.h"

class DrawManager;
class FormationManager;
class InventoryManager;
class OfficeManager;
class UpgradeManager;
class StaffInst;

NAMED_ENUM(EDrawPlaceType, Store, LevelUp, IAP);

// The face of the staff collection, in which staff are drawn, collected, placed in each stage's slots and levelled up.
// It runs only when the remote switch chooses the collection; otherwise it has no managers and every question gets a
// neutral answer.
namespace StaffManager {

// The manager's place on every stage.
inline constexpr int staffManagerSlotIndex = 3;
// By grade - 1: the information page's and the résumé card's title, and the grade title below it.
inline constexpr std::array<const char*, 4> PAGE_COLOR_HEX_CODE = {"#CEBA64", "#48D557", "#F273F2", "#FFB324"};
inline constexpr std::array<const char*, 4> PAGE_GRADE_COLOR_HEX_CODE = {"#AF9C4A", "#14A722", "#C646C7", "#D9830D"};
// The experience bar below the next threshold, and at it or at the top.
inline constexpr std::array<const char*, 2> EXP_COLOR_HEX_CODE = {"#4C98F8", "#61CC3C"};
// Tints the picture of an empty place.
inline constexpr char STAFF_NONE_COLOR_HEX_CODE[] = "#6E999C";

void Init();
void Load();
// Null outside the collection.
DrawManager* Draw();
InventoryManager* Inventory();
FormationManager* Formation();
OfficeManager* Office();
UpgradeManager* Upgrade();
// The sums of what the staff placed on each stage bring, by stage id.
OrderedMap<int, float>& TotalSpeed();
OrderedMap<int, int>& TotalCapacity();
OrderedMap<int, int>& TotalIncome();
// Staff levelled up since the staff screen opened; their bodies celebrate at the next refresh.
std::vector<int>& LevelUpStaffList();

// The draws.
bool IsDrawDirecting();
// A draw's show has the screen and the chef: it stands, and no walk steers through it.
bool DrawHoldsThePlayer();
// Whether a draw's cinematic asked for now would show at once.
bool MayShowDraw();
// Of the last draw that acquired anyone.
void ShowDraw(EDrawPlaceType placeType, bool isReDraw);
// Of those staff, ascending, as a level-up's draw gave them; nothing when there are none. At the card of whom it drew,
// as its skip leaves it, when asked.
void ShowDrawn(std::vector<int> sortedStaffIds, EDrawPlaceType placeType, bool atTheCard = false);
void CloseDraw();
// At once, for a player who steers through a show that came by itself as it came. Whether its set had stood before him,
// at its prompt to touch or at the card.
bool StandDrawAside();
// A free draw without its cinematic. Gives whom it drew, ascending: none where it came up empty.
std::vector<int> DrawNoPaidNoDirection(EDrawPackType packType);
void DrawJuniorPack(int count);
void DrawSeniorPack(int count);
bool CanFreeDraw();
int GetTotalDrawCount();
void Draw(EStaffGradeType grade);
// 3 or 5 staff of fixed grades; any other count does nothing.
void MultiDraw(int drawCount);

float GetTotalSpeed(int stageId);
int GetTotalCapacity(int stageId);
int GetTotalIncome(int stageId);
// Null while the stage's manager slot is empty.
std::shared_ptr<StaffInst> GetManagerStaffInst(int stageId);
// Whether the stage has had the draws of the star levels that it had already reached.
bool GetTakeLevelUpReward(int stageId);
void SetTakeLevelUpReward(int stageId);
// "Normal:2,Magic:0,Epic:1,Legend:0,"
std::string GetUnlockStaffForAnalytics();
int EquipStaffCount(int stageId);
bool GetIsExistUnlockStaff();

// Placing staff.
void Equip(int slotIndex, int stageId, int id);
void Unequip(int slotIndex, int stageId);
// Slot index to staff id; empty outside the collection.
const OrderedMap<int, int>& GetEquipStaffs(int stageId);
std::shared_ptr<StaffInst> GetEquipStaff(int slotIndex, int stageId);
// The manager slot when it is free, else the first free one; -1 when none is.
int FindEnalbeSlotIndex(int stageId);
int GetEquipStaffCount(int stageId);
void StaffStatRefresh();
// Brings the bodies of the current stage in line with the formation; `init` after a stage is built.
void StaffUpdate(bool init);
void SlotUnlock(int slotIndex, int stageId);
// Unlocks the slots of the star level that are due.
void SlotUpdate(int stageId);
void StaffSlotSave();
void StaffSave();

void SortStaff();
void SortTypeChange();
void StageSortTypeChange();
std::shared_ptr<StaffInst> GetSortStaffInst(int index);
int GetIndexSortStaffInst(const StaffInst& staff);

// One level up, for the copies that it has.
void StaffLevelUp(StaffInst& staff);

}  // namespace StaffManager
