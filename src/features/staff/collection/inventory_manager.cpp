/*
 * Keeps the staff collection in memory and on disk. The constructor fills the display list from
 * the static data, and OnLoad then lays the two saved documents over it and hands the saved
 * placements to StaffManager. Acquiring a copy or unlocking a slot changes the memory and rewrites
 * the matching file at once. The staff instances are shared with the static data, so the display
 * list, the owned list and the saved entries describe the same objects. The display order is not
 * kept up by itself: SortStaff has to run again after a change to one of its keys.
 */
#include "features/staff/collection/inventory_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "framework/extensions/collection_extensions.h"
#include "game/game_manager.h"
#include "game/stage/stage_manager.h"
#include "save/files/file_io_util.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/popup_view.h"

namespace {

// Both file names begin with this text, so changing it makes existing saves unreachable.
constexpr char CACHE_FILENAME[] = "qc_q_ic_qd_n";
// StaffSave writes these keys and StaffLoad reads them; renaming one silently drops that value
// from existing saves.
constexpr char STAFF_ID[] = "ID", STAFF_LEVEL[] = "Level", STAFF_EXP[] = "Exp", STAFF_UNLOCK[] = "Unlock",
               STAFF_EQUIPSTAGEID[] = "EquipStageId", STAFF_EQUIPSLOTINDEX[] = "EquipSlotIndex";
constexpr char SLOT_UNLOCK[] = "slotUnlock", SLOT_RV_COUNT[] = "slotRvCount";

std::string NewStaffKey(int id) { return Format("New_Staff_{0}", id); }

// Linear search before the append. For the owned list the comparison is between shared pointers,
// so it asks for the same object, not an equal one.
template <class List>
bool AddOnce(List& list, const typename List::value_type& value) {
    if (std::ranges::find(list, value) != list.end()) return false;
    list.push_back(value);
    return true;
}

// Texts are what the file holds; a member that is a number is read too.
std::optional<int> ReadInt(const Json& object, std::string_view key) {
    const Json& value = JsonMember(object, key);
    if (value.is_string()) return ParseInt(value.get<std::string>());
    return value.is_number_integer() ? std::optional(value.get<int>()) : std::nullopt;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

// The separator goes in front of a value once there is text before it: 0, 2 and 3 give "0;2;3",
// and no values give an empty text. This relies on write adding something for the first value.
template <class Values, class Write>
std::string Joined(const Values& values, Write write) {
    std::string text;
    for (const auto& value : values) {
        if (!text.empty()) text += ';';
        write(text, value);
    }
    return text;
}

std::optional<Json> LoadJson(const std::string& fileName, bool requireObject) {
    std::string failure;
    return ParseJson(FileIOUtil::Load(fileName, true, true, false, requireObject, failure));
}

// -1 when the staff screen is closed.
int ShownStageId() {
    // With the screen closed, -1 equals the stage of no placed staff, so the stage order then
    // treats all stages as other stages.
    const Ref<StaffView> view = Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF);
    return view && view->gameObject->ActiveInHierarchy() ? view->SelectedStageId() : -1;
}

// Which of the two comes first, by the chosen order's keys after ownership.
bool AbilityBefore(const StaffInst& a, const StaffInst& b, bool isDescending) {
    // Compared from left to right, so a later key counts only when the earlier ones are equal:
    // grade 1 at level 9 ranks below grade 2 at level 1. Descending puts the lower keys first,
    // which leaves the strongest at the back of the list.
    const auto keys = [](const StaffInst& s) {
        return std::tuple(ToInt(s.Grade()), s.Level(), s.TotalAbility(), s.Income(), s.Speed());
    };
    if (keys(a) != keys(b)) return isDescending ? keys(a) < keys(b) : keys(b) < keys(a);
    // The id settles full ties; the sort is not stable, so without it equal staff could change
    // places between two sorts.
    return isDescending ? a.ID() > b.ID() : a.ID() < b.ID();
}

struct StageOrder {
    int selectedStageId;
    bool isDescending;

    bool Reachable(const StaffInst& staff) const {
        // A staff with open stage id 2 needs OpendedLastStage() to be at least 3.
        return staff.OpenStageId() + 1 <= Game().stageManager->OpendedLastStage();
    }
    bool InManagerSlot(const StaffInst& staff) const {
        return staff.EquipSlotIndex() == StaffManager::staffManagerSlotIndex;
    }

    // Descending puts the placed staff, and those of other stages, first; ascending the reverse.
    bool operator()(const StaffInst& a, const StaffInst& b) const {
        const int stageA = a.EquipStageId(), stageB = b.EquipStageId();
        // With stage 2 selected and staff on stages 0, 2 and 3 plus one unplaced, descending gives
        // 0, 3, 2, unplaced, and ascending gives exactly the reverse. Two staff of the same stage
        // go on to the keys below.
        if (stageA != stageB) {
            const bool placedA = stageA >= 0, placedB = stageB >= 0;
            if (placedA != placedB) return isDescending ? placedA : !placedA;
            const bool hereA = stageA == selectedStageId, hereB = stageB == selectedStageId;
            if (hereA != hereB) return isDescending ? !hereA : hereA;
            return isDescending ? stageA < stageB : stageA > stageB;
        }
        // Matters only among staff not owned: descending puts those whose stage is still out of
        // reach first.
        if (!a.IsUnlock() && !b.IsUnlock() && Reachable(a) != Reachable(b))
            return isDescending ? !Reachable(a) : Reachable(a);
        // Reached only for staff with the same stage value, so it sets the manager slot's holder
        // apart within one stage; descending puts that holder last.
        if (InManagerSlot(a) != InManagerSlot(b)) return isDescending ? !InManagerSlot(a) : InManagerSlot(a);
        return AbilityBefore(a, b, isDescending);
    }
};

}  // namespace

// Needs the game's stage manager to exist already. Every staff is locked before the sort, because
// ownership is the first thing the order looks at.
InventoryManager::InventoryManager() {
    for (const auto& [id, staff] : Statics::StaffData::Insts()) {
        staff->Lock();
        _staffs.push_back(staff);
    }
    SortStaff();
    for (int stageId = 0; stageId < Game().stageManager->StageCount(); ++stageId) {
        // Indexing alone creates the entry, so later walks over the maps, such as the one in
        // StaffSlotSave, include stages that have nothing unlocked.
        StaffSlotUnlockIndex[stageId];
        StaffSlotRvCount[stageId];
    }
}

std::string InventoryManager::StaffFileName() { return Format("{0}_Staff", CACHE_FILENAME); }
std::string InventoryManager::SlotFileName() { return Format("{0}_StaffSlot", CACHE_FILENAME); }

// The order matters. EquipStaffLoad walks the owned list that StaffLoad builds and asks
// IsSlotUnlocked, which needs the slots from StaffSlotLoad; run earlier, it would find the slots
// closed, drop the placements and save that loss. Sorting comes last because ownership, level and
// placement are among its keys.
void InventoryManager::OnLoad() {
    StaffLoad();
    StaffSlotLoad();
    EquipStaffLoad();
    SortStaff();
}

void InventoryManager::ShowRedDot() const {
    if (!Hud().Popups().IsActiveType(EPopupView::STAFF)) Hud().Screens().ShowHrRoomRedDot(true);
}

void InventoryManager::UnlockStaff(StaffInst& staff) {
    // Both tests read the state from before this copy, so they must stay ahead of Unlock and
    // AddExp. With 5 copies needed, the second branch fires at 4, since 4 + 1 is 5; later copies
    // no longer match and do not show the red dot again.
    if (!staff.IsUnlock() && staff.Exp() == 0) {
        Preferences::SetBool(NewStaffKey(staff.ID()), true);
        AddOnce(_newStaffList, staff.ID());
        ShowRedDot();
    } else if (staff.Exp() + 1 == staff.NeedExp()) {
        AddOnce(_upgradableStaffList, staff.ID());
        ShowRedDot();
    }
    staff.Unlock();
    SortStaff();
    // The owned list holds shared pointers while the caller passes a reference, so the owning
    // pointer is fetched by id.
    if (const auto shared = Statics::StaffData::Insts().Find(staff.ID())) AddOnce(_unlockStaffs, *shared);
    staff.AddExp();
    // Saved after AddExp, so that the file includes the copy just gained.
    StaffSave();
}

// Looks the stage up without creating an entry; a stage that has none counts as having no open
// slot.
bool InventoryManager::IsSlotUnlocked(int stageId, int slotIndex) const {
    const std::vector<int>* slots = StaffSlotUnlockIndex.Find(stageId);
    return slots && Contains(*slots, slotIndex);
}

void InventoryManager::SortStaff() {
    // Staff not owned come before owned ones whichever way the list is sorted, because
    // isDescendingSort has no part in this test.
    const auto ownedLast = [](const StaffInst& a, const StaffInst& b) { return !a.IsUnlock() && b.IsUnlock(); };
    // The shown stage is read once, before sorting, so that all comparisons of one sort use the
    // same selection.
    const StageOrder byStage{ShownStageId(), isDescendingSort};
    std::ranges::sort(_staffs, [&](const std::shared_ptr<StaffInst>& a, const std::shared_ptr<StaffInst>& b) {
        if (a->IsUnlock() != b->IsUnlock()) return ownedLast(*a, *b);
        return isStageSort ? byStage(*a, *b) : AbilityBefore(*a, *b, isDescendingSort);
    });
}

void InventoryManager::SlotUnlock(int slotIndex, int stageId) {
    StaffSlotUnlockIndex[stageId].push_back(slotIndex);
    StaffSlotSave();
}

// Opens the slots that the stage's star level has earned. The stage gets its entry first, even
// when it has no save record or is an event stage and nothing more happens. SlotUnlock appends
// blindly, so the IsSlotUnlocked test is what prevents duplicates.
void InventoryManager::SlotUpdate(int stageId) {
    StaffSlotUnlockIndex[stageId];
    const InstanceSaveData* record = Game().Saves().GetInstanceData(stageId);
    if (!record || Game().stageManager->IsEventStage(stageId)) return;
    for (const auto& [rowId, price] : Statics::StaffSlotData::Data()) {
        // Rows count from 1 and slots from 0, so row 1 describes slot 0.
        const int slotIndex = rowId - 1;
        if (price.type == ECurrencyType::StarLevel && !IsSlotUnlocked(stageId, slotIndex) &&
            record->stageStarLevel + 1 >= price.value)
            SlotUnlock(slotIndex, stageId);
    }
}

// Writes every staff, owned or not, with numbers and the ownership flag as text, the form that
// StaffLoad reads back.
void InventoryManager::StaffSave() const {
    Json staffs = Json::array();
    for (const auto& [id, staff] : Statics::StaffData::Insts()) {
        Json entry = Json::object();
        entry[STAFF_ID] = std::to_string(staff->ID());
        entry[STAFF_LEVEL] = std::to_string(staff->Level());
        entry[STAFF_EXP] = std::to_string(staff->Exp());
        entry[STAFF_UNLOCK] = staff->IsUnlock() ? "True" : "False";
        entry[STAFF_EQUIPSTAGEID] = std::to_string(staff->EquipStageId());
        entry[STAFF_EQUIPSLOTINDEX] = std::to_string(staff->EquipSlotIndex());
        staffs.push_back(std::move(entry));
    }
    FileIOUtil::Save(StaffFileName(), JsonText(staffs), true, true, false);
}

// Stage 1 with open slots 0 and 2 becomes "slotUnlock_1": "0;2". Counts of 2 for slot 3 and 1 for
// slot 4 become "slotRvCount_1": "3_2;4_1". The key prefixes must keep the lengths that
// StaffSlotLoad cuts off.
void InventoryManager::StaffSlotSave() const {
    Json unlocks = Json::object(), rvCounts = Json::object();
    for (const auto& [stageId, slots] : StaffSlotUnlockIndex)
        unlocks[Format("slotUnlock_{0}", stageId)] =
            Joined(slots, [](std::string& text, int slot) { text += std::to_string(slot); });
    for (const auto& [stageId, counts] : StaffSlotRvCount)
        rvCounts[Format("slotRvCount_{0}", stageId)] = Joined(
            counts, [](std::string& text, const auto& entry) { text += Format("{0}_{1}", entry.first, entry.second); });
    Json document = Json::object();
    document[SLOT_UNLOCK] = std::move(unlocks);
    document[SLOT_RV_COUNT] = std::move(rvCounts);
    FileIOUtil::Save(SlotFileName(), JsonText(document), true, true, false);
}

void InventoryManager::StaffLoad() {
    const std::optional<Json> document = LoadJson(StaffFileName(), false);
    // Without a readable array the state from before the call stays as it is. The lists are
    // cleared only past this point, so a second load starts them afresh.
    if (!document || !document->is_array()) return;
    _unlockStaffs.clear();
    _newStaffList.clear();
    _upgradableStaffList.clear();
    for (const Json& element : *document) {
        const std::optional<int> id = ReadInt(element, STAFF_ID);
        const std::shared_ptr<StaffInst>* found = id ? Statics::StaffData::Insts().Find(*id) : nullptr;
        // Entries without a usable id, or with an id the static data does not have, are skipped.
        if (!found) continue;
        StaffInst& staff = **found;
        // Ownership may be the text StaffSave writes or a plain JSON true; anything else counts as
        // not owned.
        const Json& unlock = JsonMember(element, STAFF_UNLOCK);
        staff.Load(ReadInt(element, STAFF_LEVEL).value_or(0), ReadInt(element, STAFF_EXP).value_or(0),
                   unlock.is_string() ? ParseBool(unlock.get<std::string>()).value_or(false) : unlock == true,
                   ReadInt(element, STAFF_EQUIPSTAGEID).value_or(0),
                   ReadInt(element, STAFF_EQUIPSLOTINDEX).value_or(0));
        if (!staff.IsUnlock()) continue;
        AddOnce(_unlockStaffs, *found);
        // The mark for a new staff lives in the preferences, not in the staff file, and the key's
        // presence decides, not its value.
        if (Preferences::HasKey(NewStaffKey(staff.ID()))) {
            AddOnce(_newStaffList, staff.ID());
            ShowRedDot();
        }
        if (staff.CanLevelUp()) {
            AddOnce(_upgradableStaffList, staff.ID());
            ShowRedDot();
        }
    }
}

void InventoryManager::StaffSlotLoad() {
    const std::optional<Json> document = LoadJson(SlotFileName(), true);
    if (!document || !document->is_object()) return;
    // Only the prefix's length is cut off; its text is not compared. "slotUnlock_12" loses 11
    // characters and gives stage 12, and a key with nothing after the prefix gives no stage.
    const auto stageOf = [](const std::string& key, size_t prefix) {
        return key.size() > prefix ? ParseInt(std::string_view(key).substr(prefix)) : std::nullopt;
    };
    const auto text = [](const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); };
    if (const Json& unlocks = JsonMember(*document, SLOT_UNLOCK); unlocks.is_object())
        for (const auto& [key, value] : unlocks.items()) {
            const std::optional<int> stageId = stageOf(key, std::size("slotUnlock_") - 1);
            if (!stageId) continue;
            std::vector<int>& slots = StaffSlotUnlockIndex[*stageId];
            // The saved list replaces what the stage had, while stages the file does not mention
            // keep their entries.
            slots.clear();
            for (const std::string_view part : Split(text(value), ';'))
                if (const std::optional<int> slot = ParseInt(part)) slots.push_back(*slot);
        }
    if (const Json& counts = JsonMember(*document, SLOT_RV_COUNT); counts.is_object())
        for (const auto& [key, value] : counts.items()) {
            const std::optional<int> stageId = stageOf(key, std::size("slotRvCount_") - 1);
            if (!stageId) continue;
            OrderedMap<int, int>& slots = StaffSlotRvCount[*stageId];
            slots.Clear();
            for (const std::string_view part : Split(text(value), ';')) {
                const std::vector<std::string_view> pieces = Split(part, '_');
                if (pieces.size() < 2) continue;
                const std::optional<int> slot = ParseInt(pieces[0]), count = ParseInt(pieces[1]);
                if (slot && count) slots[*slot] = *count;
            }
        }
}

// A placement whose slot is no longer open is dropped, or the staff would show as placed and work nowhere.
void InventoryManager::EquipStaffLoad() {
    bool cleared = false;
    // Walks a copy, so the loop stays valid even if equipping changes the owned list.
    for (const std::shared_ptr<StaffInst>& staff : std::vector(_unlockStaffs)) {
        const int stageId = staff->EquipStageId(), slotIndex = staff->EquipSlotIndex();
        // A negative stage or slot means the staff is not placed.
        if (stageId < 0 || slotIndex < 0) continue;
        if (IsSlotUnlocked(stageId, slotIndex)) {
            StaffManager::Equip(slotIndex, stageId, staff->ID());
        } else {
            // Level and experience are passed back unchanged; only the placement is reset.
            staff->Load(staff->Level(), staff->Exp(), true, StaffInst::NOWHERE, StaffInst::NOWHERE);
            cleared = true;
        }
    }
    // One write after the loop covers all dropped placements, and none happens when every
    // placement held.
    if (cleared) StaffSave();
}

std::string InventoryManager::GetUnlockStaffForAnalytics() const {
    std::string text;
    // Each of these grades is listed, with 0 when nobody owned has it, and each pair ends in a
    // comma, the last one too.
    for (const EStaffGradeType grade :
         {EStaffGradeType::Normal, EStaffGradeType::Magic, EStaffGradeType::Epic, EStaffGradeType::Legend}) {
        const auto count =
            std::ranges::count_if(_unlockStaffs, [&](const auto& staff) { return staff->Grade() == grade; });
        text += Format("{0}:{1},", EnumName(grade), count);
    }
    return text;
}
