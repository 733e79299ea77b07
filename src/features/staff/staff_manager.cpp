/*
 * Keeps the collection's managers in one state for the run and passes calls on to them. Init makes
 * them only when the switch chooses drawn staff; until then the accessors give null and the
 * questions answer with false, zero, null, -1 or something empty. The totals by stage and the list
 * of levelled staff live here too, handed out by reference so that callers change the shared copy.
 * StaffLevelUp is where several managers and the screen are brought in line with each other.
 */
#include "features/staff/staff_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/io/preferences.h"
#include "features/staff/cinematic/draw_direction_manager.h"
#include "features/staff/collection/formation_manager.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/collection/office_manager.h"
#include "features/staff/collection/upgrade_manager.h"
#include "features/staff/draw/draw_manager.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_inst.h"
#include "framework/extensions/collection_extensions.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/popup_view.h"

namespace StaffManager {
namespace {

struct State {
    // In the order in which they are made; the draws need the inventory, the formation both.
    std::unique_ptr<InventoryManager> inventory;
    // Declared after the inventory it is built on, so it is destroyed before it.
    std::unique_ptr<DrawManager> draw;
    std::unique_ptr<OfficeManager> office;
    std::unique_ptr<FormationManager> formation;
    std::unique_ptr<UpgradeManager> upgrade;
    OrderedMap<int, float> totalSpeed;
    OrderedMap<int, int> totalCapacity, totalIncome;
    std::vector<int> levelUpStaffList;
};

State& Staffs() { return PerRun<State>(); }

// Stage 2 gives "StaffReward_2". The reading and the writing of the flag share this key, and
// another wording would lose the flags already stored.
std::string RewardKey(int stageId) { return Format("StaffReward_{0}", stageId); }

// Looks up without inserting, so asking about a stage with no total gives 0 and leaves the map as
// it was.
template <class Value>
Value Total(const OrderedMap<int, Value>& totals, int stageId) {
    const Value* total = totals.Find(stageId);
    return total ? *total : Value{};
}

// For calls that are expected only while the collection runs: a missing manager is logged as an
// error. The plain Draw() accessor gives null silently.
DrawManager* DrawOrLog() {
    DrawManager* draw = Staffs().draw.get();
    if (!draw) DebugLogger::LogError("draw is null");
    return draw;
}

const OrderedMap<int, int>& NoFormation() {
    // Static, because GetEquipStaffs returns a reference to it that must outlive the call.
    static const OrderedMap<int, int> none;
    return none;
}

}  // namespace

void Init() {
    if (Game().Switches().abStaffRoom != RemoteSwitches::DRAWN_STAFF) return;
    State& state = Staffs();
    state.inventory = std::make_unique<InventoryManager>();
    state.draw = std::make_unique<DrawManager>(*state.inventory);
    state.office = std::make_unique<OfficeManager>();
    state.formation = std::make_unique<FormationManager>();
    state.upgrade = std::make_unique<UpgradeManager>();
    // Last, because Load goes through the accessors and would pass over a manager that has not
    // been made yet.
    Load();
}

// The inventory loads before the draws, which work on it.
void Load() {
    if (InventoryManager* inventory = Inventory()) inventory->OnLoad();
    if (DrawManager* draw = Draw()) draw->OnLoad();
}

DrawManager* Draw() { return Staffs().draw.get(); }
InventoryManager* Inventory() { return Staffs().inventory.get(); }
FormationManager* Formation() { return Staffs().formation.get(); }
OfficeManager* Office() { return Staffs().office.get(); }
UpgradeManager* Upgrade() { return Staffs().upgrade.get(); }
// These three give the live maps, so a change through the reference is what GetTotalSpeed and its
// fellows read next.
OrderedMap<int, float>& TotalSpeed() { return Staffs().totalSpeed; }
OrderedMap<int, int>& TotalCapacity() { return Staffs().totalCapacity; }
OrderedMap<int, int>& TotalIncome() { return Staffs().totalIncome; }
std::vector<int>& LevelUpStaffList() { return Staffs().levelUpStaffList; }

bool IsDrawDirecting() {
    return Game().Switches().abStaffRoom == RemoteSwitches::DRAWN_STAFF && Draw() && Draw()->IsDrawDirecting();
}

// The first test is false without a manager, which is why the second may dereference it.
bool DrawHoldsThePlayer() { return IsDrawDirecting() && Draw()->HoldsThePlayer(); }

bool MayShowDraw() { return Draw() && DrawManager::IsScreenFree(); }

void ShowDraw(EDrawPlaceType placeType, bool isReDraw) {
    if (DrawManager* draw = Draw()) draw->ShowDirection(placeType, isReDraw);
}

void ShowDrawn(std::vector<int> sortedStaffIds, EDrawPlaceType placeType, bool atTheCard) {
    DrawManager* draw = Draw();
    if (!draw) return;
    // The request concerns the next opening, so it has to come before ShowDirection. Without an
    // instance of the direction the draw is still shown, just not at the card.
    if (const Ref<DrawDirectionManager> direction = atTheCard ? DrawDirectionManager::Instance() : nullptr)
        direction->OpenNextAtTheCard();
    draw->ShowDirection(std::move(sortedStaffIds), placeType, false);
}

void CloseDraw() {
    if (DrawManager* draw = Draw()) draw->CloseDirection();
}

bool StandDrawAside() {
    DrawManager* draw = Draw();
    return draw && draw->StandDirectionAside();
}

std::vector<int> DrawNoPaidNoDirection(EDrawPackType packType) {
    DrawManager* draw = Draw();
    return draw ? draw->DrawNoPaidNoDirection(packType) : std::vector<int>{};
}

void DrawJuniorPack(int count) {
    if (DrawManager* draw = DrawOrLog()) draw->DrawJuniorPack(count);
}

void DrawSeniorPack(int count) {
    if (DrawManager* draw = DrawOrLog()) draw->DrawSeniorPack(count);
}

// Outside the collection this answers false but also logs an error, so it is no quiet way to ask
// whether the collection runs.
bool CanFreeDraw() {
    DrawManager* draw = DrawOrLog();
    return draw && draw->CanFreeDraw();
}

int GetTotalDrawCount() {
    DrawManager* draw = DrawOrLog();
    return draw ? draw->GetTotalDrawCount() : 0;
}

// Makes a draw of the given grade, unlike the overload without arguments, which returns the
// manager.
void Draw(EStaffGradeType grade) {
    if (DrawManager* draw = DrawOrLog()) draw->Draw(grade);
}

void MultiDraw(int drawCount) {
    using enum EStaffGradeType;
    DrawManager* draw = DrawOrLog();
    if (!draw) return;
    if (drawCount == 3) draw->MultiDraw({Legend, Legend, Normal});
    if (drawCount == 5) draw->MultiDraw({Legend, Legend, Normal, Normal, Normal});
}

float GetTotalSpeed(int stageId) { return Total(Staffs().totalSpeed, stageId); }
int GetTotalCapacity(int stageId) { return Total(Staffs().totalCapacity, stageId); }
int GetTotalIncome(int stageId) { return Total(Staffs().totalIncome, stageId); }

std::shared_ptr<StaffInst> GetManagerStaffInst(int stageId) { return GetEquipStaff(staffManagerSlotIndex, stageId); }

bool GetTakeLevelUpReward(int stageId) { return Preferences::GetBool(RewardKey(stageId)); }
// The flag is only ever set here, never cleared.
void SetTakeLevelUpReward(int stageId) { Preferences::SetBool(RewardKey(stageId), true); }

std::string GetUnlockStaffForAnalytics() {
    const InventoryManager* inventory = Inventory();
    return inventory ? inventory->GetUnlockStaffForAnalytics() : std::string();
}

int EquipStaffCount(int stageId) { return Formation() ? Formation()->GetEquipStaffCount(stageId) : 0; }
bool GetIsExistUnlockStaff() { return Inventory() && Inventory()->IsExistUnlockStaff(); }

void Equip(int slotIndex, int stageId, int id) {
    if (FormationManager* formation = Formation()) formation->Place(slotIndex, stageId, id);
}

void Unequip(int slotIndex, int stageId) {
    if (FormationManager* formation = Formation()) formation->Remove(slotIndex, stageId);
}

const OrderedMap<int, int>& GetEquipStaffs(int stageId) {
    return Formation() ? Formation()->GetFormationStaffs(stageId) : NoFormation();
}

std::shared_ptr<StaffInst> GetEquipStaff(int slotIndex, int stageId) {
    return Formation() ? Formation()->GetFormationStaff(slotIndex, stageId) : nullptr;
}

// Outside the collection the answer is -1 as well, the same as when no slot is free.
int FindEnalbeSlotIndex(int stageId) { return Formation() ? Formation()->FindEnalbeSlotIndex(stageId) : -1; }
int GetEquipStaffCount(int stageId) { return EquipStaffCount(stageId); }

void StaffStatRefresh() {
    if (FormationManager* formation = Formation()) formation->StaffStatRefresh();
}

void StaffUpdate(bool init) {
    if (FormationManager* formation = Formation()) formation->StaffUpdate(init);
}

void SlotUnlock(int slotIndex, int stageId) {
    if (InventoryManager* inventory = Inventory()) inventory->SlotUnlock(slotIndex, stageId);
}

void SlotUpdate(int stageId) {
    if (InventoryManager* inventory = Inventory()) inventory->SlotUpdate(stageId);
}

void StaffSlotSave() {
    if (const InventoryManager* inventory = Inventory()) inventory->StaffSlotSave();
}

// StaffInst calls this after a change of level or place. Without an inventory nothing is written.
void StaffSave() {
    if (const InventoryManager* inventory = Inventory()) inventory->StaffSave();
}

void SortStaff() {
    if (InventoryManager* inventory = Inventory()) inventory->SortStaff();
}

// Flipping the flag alone would leave the list in its old order, so it is sorted at once. Indexes
// taken from the list before may then point to other staff.
void SortTypeChange() {
    if (InventoryManager* inventory = Inventory()) {
        inventory->isDescendingSort = !inventory->isDescendingSort;
        inventory->SortStaff();
    }
}

// Independent of the descending flag, which keeps its value.
void StageSortTypeChange() {
    if (InventoryManager* inventory = Inventory()) {
        inventory->isStageSort = !inventory->isStageSort;
        inventory->SortStaff();
    }
}

std::shared_ptr<StaffInst> GetSortStaffInst(int index) {
    const InventoryManager* inventory = Inventory();
    // The signed size keeps a negative index from being compared as a huge unsigned one.
    if (!inventory || index < 0 || index >= std::ssize(inventory->Staffs())) return nullptr;
    return inventory->Staffs()[index];
}

// Compares addresses, not ids. This works because there is one shared instance for each row and
// StaffInst cannot be copied.
int GetIndexSortStaffInst(const StaffInst& staff) {
    const InventoryManager* inventory = Inventory();
    if (!inventory) return -1;
    const auto& staffs = inventory->Staffs();
    const auto found = std::ranges::find_if(staffs, [&](const auto& each) { return each.get() == &staff; });
    return found == staffs.end() ? -1 : static_cast<int>(found - staffs.begin());
}

// The order matters: the level rises first, so that the formation's update reads the new one.
void StaffLevelUp(StaffInst& staff) {
    if (!staff.CanLevelUp()) return;
    if (const UpgradeManager* upgrade = Staffs().upgrade.get()) upgrade->UpgradeStaff(staff);
    if (FormationManager* formation = Formation()) formation->StaffLevelUpUpdate();
    // An id is listed once, however many levels the member gains.
    if (!Contains(LevelUpStaffList(), staff.ID())) LevelUpStaffList().push_back(staff.ID());
    // Enough copies for another level keep the member upgradable. With thresholds of 3, 6 and 10
    // and 7 copies, the step to level 1 returns here, as 7 reaches 6; the step to level 2 goes on,
    // as 7 is short of 10.
    if (staff.CanLevelUp()) return;
    std::vector<int>& upgradable = Inventory()->UpgradableStaffList();
    const bool removed = std::erase(upgradable, staff.ID()) > 0;
    const Ref<StaffView> screen = Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF);
    const bool drawDot = screen && screen->ObjDrawButtonReddot() && screen->ObjDrawButtonReddot()->ActiveSelf();
    // The room's dot stands for upgrades and draws alike. It goes out only when this call took the
    // last upgradable member off the list and the draw button shows no dot of its own; with no
    // staff screen, the button counts as showing none.
    if (removed && upgradable.empty() && !drawDot) Hud().Screens().ShowHrRoomRedDot(false);
}

}  // namespace StaffManager
