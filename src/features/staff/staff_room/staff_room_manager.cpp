/*
 * Keeps who is hired and at what level in two places that have to stay in step: the StaffRoomInst
 * records, which the cards and incomes read, and the lists per stage, which are what gets saved.
 * Init ties the red dot to the wallet and loads the file into both; hires and level-ups write both
 * and save at once. StaffUpdate starts a coroutine that waits for the stage, copies the lists onto
 * the records again and brings the hired staff into view. A bought manager pack is a coroutine
 * too, hiring the in-app member of each stage it covers.
 */
#include "features/staff/staff_room/staff_room_manager.h"
#include "world/upgrades/expand_condition_manager.h"

#include "app/app.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/io/json.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "features/staff/staff.h"
#include "features/staff/staff_room/staff_pack_popup_view.h"
#include "features/staff/staff_room/staff_room_form.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_view.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/gameplay/text_helper.h"
#include "game/flow/feature_buttons.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_manager.h"
#include "save/files/file_io_util.h"
#include "statics/staff/staff_room_tables.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/popup_view.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"

using Statics::StaffRoomData;
using Statics::StaffRoomUpgradeData;

namespace {

using Ints = std::vector<int>;
using StaffPtr = std::shared_ptr<StaffRoomInst>;

// The lists are indexed by StaffRoomInst::Index() within a stage. In staffUnlock a 1 means hired;
// a staffLevel entry below the member's first level is raised to it by SetLevel, so the zeros that
// PadTo adds do no harm. levelUpStaffList holds the positions that PlaceStaff gives an upgrade
// effect and then empties.
struct StaffRooms {
    OrderedMap<int, Ints> staffUnlock, staffLevel;
    OrderedMap<int, int> totalIncome;
    Ints levelUpStaffList;
    Ref<StaffRoomView> staffRoom;
};

StaffRooms& Rooms() { return PerRun<StaffRooms>(); }

// A level's label, and where its colour band begins to shine.
constexpr int MAX_SHOWN_LEVEL = 30, GRADIENT_BAND = 9, KEEP_COLOR_BAND = 11;
// One colour for each band below GRADIENT_BAND. SetLevelText indexes by band, so the length of
// this table and that number have to change together.
constexpr const char* LEVEL_COLORS[] = {"#5A5A5A", "#AF9530", "#15B720", "#20C5BA", "#406EED",
                                        "#A848D9", "#ED31D3", "#FF8629", "#EA4A4A"};
constexpr const char *GRADIENT_TOP = "#FF7003", *GRADIENT_BOTTOM = "#FFBB02";

// The camera's visit to a new hire.
constexpr float FOCUS_GO_TIME = 0.3f, FOCUS_STAY_TIME = 1.2f, FOCUS_BACK_TIME = 0.3f;
// A new hire's entrance.
constexpr float ENTRANCE_SCALE_TIME = 0.25f, WAVING_TIME = 2.25f, BALLOON_TIME = 2, CROSS_FADE_TIME = 0.1f;
constexpr float BUILD_EFFECT_HEIGHT = 1, UPGRADE_EFFECT_HEIGHT = 0.5f;
constexpr float PACK_TOUCH_DELAY = 0.5f;

bool IsStaffRoom() { return Game().Switches().abStaffRoom == RemoteSwitches::STAFF_ROOM; }

// Makes the list long enough to hold `position`.
void PadTo(Ints& list, int count) {
    // Grows with zeros and does not shorten, so existing entries stay; index + 1 is the count that
    // makes an index usable.
    if (std::ssize(list) < count) list.resize(count, 0);
}

std::string Joined(const Ints& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) text += ';';
        text += std::to_string(list[i]);
    }
    return text;
}

// Reads "1;0;0" into the stage's list; a part that is not a whole number reads as 0.
Ints& ReadList(OrderedMap<int, Ints>& lists, int stageId, std::string_view text) {
    // Appends to whatever the stage already has, which is why LoadData clears the maps first. A
    // text without a separator gives one entry.
    Ints& list = lists[stageId];
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        list.push_back(ParseInt(text.substr(start, end - start)).value_or(0));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return list;
}

// The stage id after the key's prefix.
std::optional<int> StageOfKey(std::string_view key, std::string_view prefix) {
    // The prefix may stand anywhere in the key: what is left on both sides is joined and must read
    // as a whole number, so the prefix followed by 12 gives stage 12.
    const size_t at = key.find(prefix);
    if (at == std::string_view::npos) return std::nullopt;
    std::string rest(key.substr(0, at));
    rest += key.substr(at + prefix.size());
    return ParseInt(rest);
}

void ApplyLevel(StaffRoomInst& staff, int level) {
    if (level >= 0) staff.SetLevel(level);
}

Ref<Staff> BodyAt(const Ref<Stage>& stage, int position) {
    if (!stage || position < 0 || position >= std::ssize(stage->staffs)) return {};
    return stage->staffs[position];
}

void PlayUpgradeEffect(const Ref<Staff>& body) {
    const Ref<Transform> effect = Pools().PopFromPool(ParticleType::UpgradeEffect,
                                                      body->transform->Position() + Vec3(0, UPGRADE_EFFECT_HEIGHT, 0));
    if (!effect) return;
    effect->SetParent(body->transform);
    effect->SetLocalScale(Vec3(1));
}

Routine Entrance(Ref<Staff> body, bool isLevelUp) {
    if (Game().curPlayer) body->transform->LookAt(Game().curPlayer->transform->Position());
    Tweens::Scale(body->transform, 1, ENTRANCE_SCALE_TIME).From(0).Eased(Ease::OutBack);
    Pools().PopFromPool(ParticleType::BuildEffect, body->transform->Position() + Vec3(0, BUILD_EFFECT_HEIGHT, 0));
    co_await WaitForSeconds(ENTRANCE_SCALE_TIME);
    // The body may have been destroyed during a wait, so it is tested again after each one.
    if (!body) co_return;
    if (body->helloBalloon) body->helloBalloon->SetActive(true);
    if (isLevelUp) PlayUpgradeEffect(body);
    if (const Ref<Animator> animator = body->thisAnimator) {
        animator->SetBool("Waving", true);
        animator->CrossFade("Waving", CROSS_FADE_TIME);
        co_await WaitForSeconds(WAVING_TIME);
        if (!body) co_return;
        animator->SetBool("Waving", false);
        if (body->helloBalloon) body->helloBalloon->SetActive(false);
    }
    // From here the agent runs. With an animator that is after 0.25 + 2.25 = 2.5 s; without one it
    // is after 0.25 s, and the balloon then stays for 2 s more.
    body->thisAgent->SetEnabled(true);
    body->SetWaitSpawn(false);
    if (!body->thisAnimator && body->helloBalloon) {
        co_await WaitForSeconds(BALLOON_TIME);
        if (body && body->helloBalloon) body->helloBalloon->SetActive(false);
    }
}

Routine PlaceStaff(bool init) {
    co_await WaitWhile([] { return !Game().curStage || Game().curStage->staffs.empty(); });
    // An early end here leaves levelUpStaffList as it is for a later call.
    if (!Game().Buttons().CheckHrRoomButtonTime()) co_return;
    const Ref<Stage> stage = Game().curStage;
    const int stageId = Game().StageId();
    Ints& levelUps = StaffRoomManager::LevelUpStaffList();
    // Looked up after the wait: LoadData clears both maps, so pointers taken earlier could dangle
    // by now.
    const Ints* unlocks = StaffRoomManager::StaffUnlock().Find(stageId);
    const Ints* levels = StaffRoomManager::StaffLevel().Find(stageId);
    const int count = std::ssize(stage->staffs);
    for (int i = 0; i < count; ++i) {
        const Ref<Staff> body = stage->staffs[i];
        if (!body) continue;
        body->ChangeStageStaff(stageId, i);
        const StaffPtr staff = StaffRoomData::GetStageStaff(stageId, i);
        if (!staff) continue;
        // The lists win over the records; a position past the end of a list leaves its record
        // unchanged.
        if (unlocks && i < std::ssize(*unlocks)) staff->SetUnlock((*unlocks)[i] == 1);
        if (!staff->IsUnlock()) continue;
        if (levels && i < std::ssize(*levels)) ApplyLevel(*staff, (*levels)[i]);
        const bool isLevelUp = std::ranges::find(levelUps, i) != levelUps.end();
        // A hired body that is still hidden is brought in; one already in view gets the upgrade
        // effect at most.
        if (!body->gameObject->ActiveSelf()) {
            // The body waits with its agent off while it grows and waves; Entrance, or the init
            // branch below, turns both back.
            body->SetWaitSpawn(true);
            body->thisAgent->SetEnabled(false);
            body->gameObject->SetActive(true);
            Tweens::Kill(body->transform);
            if (init) {
                body->transform->SetLocalScale(Vec3(1));
                body->thisAgent->SetEnabled(true);
                body->SetWaitSpawn(false);
            } else {
                App::Coroutine(Entrance(body, isLevelUp));
            }
        } else if (!init && isLevelUp) {
            PlayUpgradeEffect(body);
        }
    }
    // Emptied after the whole pass, so a mark plays its effect once. On init the marks are dropped
    // without an effect.
    levelUps.clear();
    ExpandConditionManager::RecheckStage();
}

Routine ManagerPack(int min, int max, EPopupView popup) {
    PopupView& popups = Hud().Popups();
    const float canvasScale = popups.rtCanvas->LocalScale().x;
    const Ref<GameObject> pack = popups.ObjectOf(popup);
    const Ref<StaffPackPopupView> view = pack ? pack->GetComponent<StaffPackPopupView>() : Ref<StaffPackPopupView>();
    // Bought from the shop, the popup is not there to show it.
    if (const Ref<Transform> mark = view && pack->ActiveInHierarchy() ? view->PurchasedMark() : Ref<Transform>()) {
        if (const Ref<Transform> touch = Pools().PopFromPool(ParticleType::Touch, mark->Position())) {
            touch->SetParent(mark);
            touch->SetLocalScale(Vec3(canvasScale));
        }
        co_await WaitForSeconds(PACK_TOUCH_DELAY);
    }
    popups.Close(popup);
    const Ref<StaffRoomView> room = StaffRoomManager::StaffRoom();
    // The card is used while the staff room is open, since its show would play out of sight
    // otherwise.
    const Ref<StaffRoomForm> card =
        room && room->gameObject->ActiveSelf() ? room->InAppStaffForm() : Ref<StaffRoomForm>();
    const int current = Game().StageId();
    // Runs from min up to, not including, max: 3 and 6 hire in stages 3, 4 and 5. The current
    // stage goes through the card, if there is one, and gets the full show; the others are
    // recorded and saved without it.
    for (int stage = min; stage < max; ++stage) {
        if (card && stage == current)
            card->StaffUnlockReward(ECurrencyType::InApp, 1);
        else
            StaffRoomManager::StageInAppStaffUnlock(stage, true);
    }
}

}  // namespace

OrderedMap<int, Ints>& StaffRoomManager::StaffUnlock() { return Rooms().staffUnlock; }
OrderedMap<int, Ints>& StaffRoomManager::StaffLevel() { return Rooms().staffLevel; }
OrderedMap<int, int>& StaffRoomManager::TotalIncome() { return Rooms().totalIncome; }
Ints& StaffRoomManager::LevelUpStaffList() { return Rooms().levelUpStaffList; }
Ints& StaffRoomManager::CurStageStaffUnlock() { return StaffUnlock()[Game().StageId()]; }
Ints& StaffRoomManager::CurStageStaffLevel() { return StaffLevel()[Game().StageId()]; }

Ref<StaffRoomView> StaffRoomManager::StaffRoom() {
    Ref<StaffRoomView>& room = Rooms().staffRoom;
    if (!room) room = Hud().Popups().ViewOf<StaffRoomView>(EPopupView::STAFF_ROOM);
    return room;
}

void StaffRoomManager::Init() {
    // With the switch off nothing is loaded and the red dot follows no wallet change.
    if (!IsStaffRoom()) return;
    GameManager& game = Game();
    const Owner owner = game.gameObject;
    game.MoneyChange.Add(owner, RedDotCheck);
    game.JewelChange.Add(owner, RedDotCheck);
    game.TokenChange.Add(owner, RedDotCheck);
    Rooms().staffRoom = {};
    StaffRoom();
    // LoadData writes into this table's records, so with an empty table the hires and levels would
    // reach the lists alone.
    if (StaffRoomData::Insts().Count() == 0)
        DebugLogger::LogError(
            "[StaffRoomManager - Init] StaffRoomData 스태틱 시트가 비어있습니다. (statics 로드 실패)");
    LoadData();
}

bool StaffRoomManager::LoadData() {
    std::string failure;
    const std::optional<Json> document = ParseJson(FileIOUtil::Load(FILE_NAME, true, true, false, true, failure));
    // A file that gives no JSON object returns before the maps are cleared, so the state in memory
    // stays.
    if (!document || !document->is_object()) return false;
    StaffUnlock().Clear();
    StaffLevel().Clear();
    for (const auto& [key, value] : document->items()) {
        const std::string text = JsonAs<std::string>(value).value_or("");
        if (key.find(KEY_STAFF_UNLOCK) != std::string::npos) {
            const std::optional<int> stageId = StageOfKey(key, KEY_STAFF_UNLOCK);
            if (!stageId) continue;
            const Ints& list = ReadList(StaffUnlock(), *stageId, text);
            // Entries without a record stay in the list and SaveData writes them back, so a table
            // with fewer staff does not lose them.
            for (int p = 0; p < std::ssize(list); ++p)
                if (const StaffPtr staff = StaffRoomData::GetStageStaff(*stageId, p)) staff->SetUnlock(list[p] == 1);
        } else if (key.find(KEY_STAFF_LEVEL) != std::string::npos) {
            const std::optional<int> stageId = StageOfKey(key, KEY_STAFF_LEVEL);
            if (!stageId) continue;
            const Ints& list = ReadList(StaffLevel(), *stageId, text);
            for (int p = 0; p < std::ssize(list); ++p)
                if (const StaffPtr staff = StaffRoomData::GetStageStaff(*stageId, p)) ApplyLevel(*staff, list[p]);
        }
    }
    return true;
}

void StaffRoomManager::SaveData() {
    Json document = Json::object();
    const int stageCount = Game().stageManager->StageCount();
    const auto write = [&](OrderedMap<int, Ints>& lists, std::string_view prefix) {
        // Indexing creates an empty list for a stage that has none, so each stage gets its key.
        // Padding then turns a list of just 1 into "1;0;0" for a stage with three staff.
        for (int stageId = 0; stageId < stageCount; ++stageId) lists[stageId];
        for (auto& [stageId, list] : lists) {
            PadTo(list, StaffRoomData::GetStageStaffCount(stageId));
            document[std::string(prefix) + std::to_string(stageId)] = Joined(list);
        }
    };
    write(StaffUnlock(), KEY_STAFF_UNLOCK);
    write(StaffLevel(), KEY_STAFF_LEVEL);
    FileIOUtil::Save(FILE_NAME, JsonText(document), true, true, false);
}

bool StaffRoomManager::IsStageExistStaff(int stageId) {
    return std::ranges::find(StaffUnlock()[stageId], 1) != StaffUnlock()[stageId].end();
}
bool StaffRoomManager::IsStageExistStaff() { return IsStageExistStaff(Game().StageId()); }

int StaffRoomManager::GetTotalIncome(int stageId) {
    // Recounted from zero at each call; the map keeps the last sum, which TotalIncome() hands out
    // without counting again.
    int& total = TotalIncome()[stageId];
    total = 0;
    for (int p = 0; p < StaffRoomData::GetStageStaffCount(stageId); ++p)
        if (const StaffPtr staff = StaffRoomData::GetStageStaff(stageId, p); staff && staff->IsUnlock())
            total = SaturatingAdd(total, StaffRoomUpgradeData::GetLevelIncomeData(*staff));
    return total;
}
int StaffRoomManager::GetTotalIncome() { return GetTotalIncome(Game().StageId()); }

std::shared_ptr<StaffRoomInst> StaffRoomManager::GetManagerStaffInst(int stageId) {
    return StaffRoomData::GetLastStageStaff(stageId);
}

int StaffRoomManager::GetStageStaffUnlockCount(int stageId) {
    const Ints* unlocks = StaffUnlock().Find(stageId);
    return unlocks ? static_cast<int>(std::ranges::count(*unlocks, 1)) : 0;
}

int StaffRoomManager::GetCurStageStaffUnlockCount() { return GetStageStaffUnlockCount(Game().StageId()); }

void StaffRoomManager::StageStaffUnlock(const StaffPtr& staff, bool enable, bool newStaff) {
    if (!staff) return;
    // Record and list change together: SaveData writes the lists, and PlaceStaff copies them back
    // over the records, so a change to the record alone would be undone.
    staff->SetUnlock(enable);
    Ints& list = StaffUnlock()[staff->Stage()];
    PadTo(list, staff->Index() + 1);
    list[staff->Index()] = enable ? 1 : 0;
    const Ref<StaffRoomView> room = StaffRoom();
    // The camera visits a new hire of the current stage. While focusStaff is set, a further hire
    // does not pull it away.
    if (newStaff && room && !room->focusStaff && staff->Stage() == Game().StageId()) {
        if (const Ref<Staff> body = BodyAt(Game().curStage, staff->Index())) {
            room->focusStaff = true;
            Singletons::followCamera()->FocusFirst(
                body->transform, {.goTime = FOCUS_GO_TIME, .focusTime = FOCUS_STAY_TIME, .backTime = FOCUS_BACK_TIME});
        }
    }
    SaveData();
}

void StaffRoomManager::StageStaffUnlock(int stageId, int position, bool enable, bool newStaff) {
    StageStaffUnlock(StaffRoomData::GetStageStaff(stageId, position), enable, newStaff);
}

bool StaffRoomManager::StageInAppStaffUnlock(const StaffPtr& staff, bool enable) {
    // Refuses a member with another kind of price, so this path cannot hire someone who costs
    // money or jewels.
    if (!staff || staff->UnlockCostType() != ECurrencyType::InApp) return false;
    StageStaffUnlock(staff, enable, false);
    return true;
}

void StaffRoomManager::StageInAppStaffUnlock(int stageId, bool enable) {
    StageInAppStaffUnlock(StaffRoomData::GetStageInAppStaff(stageId), enable);
}

void StaffRoomManager::StageStaffLevelUp(const StaffPtr& staff) {
    if (!staff) return;
    // Does nothing at the maximum; the list then takes the unchanged level.
    staff->LevelUp(1);
    Ints& list = StaffLevel()[staff->Stage()];
    PadTo(list, staff->Index() + 1);
    list[staff->Index()] = staff->Level();
    SaveData();
}

void StaffRoomManager::ClearStaff() {
    Ints& unlocks = CurStageStaffUnlock();
    Ints& levels = CurStageStaffLevel();
    for (int i = 0; i < std::ssize(unlocks); ++i) {
        const StaffPtr staff = StaffRoomData::GetStageStaff(Game().StageId(), i);
        if (!staff) continue;
        // SetLevel ignores negative numbers, so a negative first level is lifted to 0 here;
        // otherwise the old level would remain.
        staff->SetLevel(std::clamp(staff->FirstLevel(), 0, staff->MaxLevel()));
        if (i < std::ssize(levels)) levels[i] = 0;
        // In-app members lose their levels but stay hired, in the record and in the list.
        if (staff->UnlockCostType() == ECurrencyType::InApp) continue;
        staff->SetUnlock(false);
        unlocks[i] = 0;
    }
    // Comes after the lists are reset, because PlaceStaff copies them onto the records.
    StaffUpdate(true);
    SaveData();
}

void StaffRoomManager::StaffUpdate(bool init) { App::Coroutine(PlaceStaff(init)); }

void StaffRoomManager::RedDotCheck() {
    GameManager& game = Game();
    WalletSet& wallets = game.Wallets();
    const int stageId = game.StageId();
    const Ints& unlocks = CurStageStaffUnlock();
    bool shown = false;
    for (int p = 0; p < StaffRoomData::GetStageStaffCount(stageId); ++p) {
        // The first member not yet hired decides alone, as the one next in line; the break at the
        // end of the loop body stops there. A position past the end of the list counts as not
        // hired.
        if (p < std::ssize(unlocks) && unlocks[p] != 0) continue;
        const StaffPtr staff = StaffRoomData::GetStageStaff(stageId, p);
        const int cost = staff ? staff->UnlockCostValue() : 0;
        switch (staff ? staff->UnlockCostType() : ECurrencyType::Unknown) {
            case ECurrencyType::Jewel: shown = wallets.Jewel() >= cost; break;
            case ECurrencyType::Token: shown = wallets.Token() >= cost; break;
            case ECurrencyType::Money: {
                const Statics::StageData* data = game.CurStageData();
                shown = wallets.SpendableMoney() >= SaturatingMultiply(cost, data ? data->money_unit : 1);
                break;
            }
            // Ads, in-app purchases and a missing record show no dot.
            default: break;
        }
        break;
    }
    Hud().Screens().ShowHrRoomRedDot(shown);
}

int StaffRoomManager::ManagerPackOfStage(int stageId) {
    // A range includes its first stage but not its end, so a stage equal to the end is outside
    // that pack. The result is -1 when no pack covers the stage.
    const auto serves = [stageId](PackStages stages) { return stages.first <= stageId && stageId < stages.end; };
    const auto pack = std::ranges::find_if(MANAGER_PACK_STAGES, serves);
    return pack == MANAGER_PACK_STAGES.end() ? -1 : static_cast<int>(pack - MANAGER_PACK_STAGES.begin());
}

void StaffRoomManager::PurchaseManagerPack(int pack) {
    // The same index is used for the stages and the popups, so both tables have to keep the packs
    // in one order.
    const PackStages stages = MANAGER_PACK_STAGES.at(pack);
    App::Coroutine(ManagerPack(stages.first, stages.end, MANAGER_PACK_POPUPS.at(pack)));
}

void StaffRoomManager::PurchaseManagerPack1() { PurchaseManagerPack(0); }
void StaffRoomManager::PurchaseManagerPack2() { PurchaseManagerPack(1); }
void StaffRoomManager::PurchaseManagerPack3() { PurchaseManagerPack(2); }

void StaffRoomManager::SetLevelText(const StaffRoomInst& staff, const Ref<TextLabel>& label, bool activate) {
    SetLevelText(staff.Level(), label, activate);
}

void StaffRoomManager::SetLevelText(int level, const Ref<TextLabel>& label, bool activate) {
    if (!label) return;
    // Levels count from 0 and are shown from 1: level 29 reads LV.30, and from 30 on the label
    // reads LV.MAX.
    label->SetText(level < MAX_SHOWN_LEVEL ? Format("LV.{0}", level + 1) : std::string("LV.MAX"));
    // Three levels share a band, except that the first takes four, 0 to 3. Level 4 gives 6 / 3 - 1
    // = 1, level 27 gives 8, the last colour of the table, and level 28 gives 9, where the shine
    // starts.
    const int band = std::max(0, (level + 2) / 3 - 1);
    // From level 34 on the band is 11 or more, and the label keeps the colour and outline it had.
    if (band < GRADIENT_BAND) {
        label->color = Common::Helper::HexColor(LEVEL_COLORS[band]);
        // A pooled card or the map's label may have shone for a higher level before.
        label->OverrideOutline(std::nullopt);
    } else if (band < KEEP_COLOR_BAND) {
        // The top levels shine: orange over gold.
        label->color = Common::Helper::HexColor(GRADIENT_TOP);
        label->OverrideOutline(
            TextOutline{Common::Helper::HexColor(GRADIENT_BOTTOM), TextLabel::DEFAULT_OUTLINE_WIDTH});
    }
    // False leaves the label's visibility as it is and does not hide it.
    if (activate) label->gameObject->SetActive(true);
}
