/*
 * Runs the three sheets that can follow a tap on a building: one for an opened stage, one for a
 * stage that is ready to open and one that offers entry for an ad. `_selectStageId` ties the
 * methods together: StagePopupOpen sets it, the sheets and buttons read it, and Dismiss clears it.
 * The ad callbacks carry their own stage id, as they can outlast a sheet. Entering another stage
 * goes through SwitchTo, and each new income step through SetBoughtSteps, which saves it and
 * refreshes the sheet.
 */
#include "game/map/world_map_popups.h"

#include "app/user/user.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/boosts/offline_income.h"
#include "features/progression/star_level_helper.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/gameplay/helper.h"
#include "game/map/stage_manager_card.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_counters.h"
#include "game/map/world_map_income.h"
#include "game/map/world_map_manager.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_switcher.h"
#include "save/save_keeper.h"
#include "statics/locale.h"
#include "statics/stage/stage_data.h"
#include "statics/storages/staff_skin_storage.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/locale/string_manager.h"

namespace {

// How far a sheet stands above the screen's bottom: on its own, and more to clear the banner.
constexpr float SHEET_MARGIN = 20, BANNER_CLEARANCE = 140;
// By money index.

std::string NameKey(int stageId) { return StringManager::ChangeKey(Format("Cafe_Name{0}", stageId)); }

// Stage 3 looks for Stage3Logo_256; a name that is not in the enum gives no sprite.
SpritePtr GetStageLogo256Sprite(int stageId) {
    const std::optional<SpriteId> id = ParseEnum<SpriteId>(Format("Stage{0}Logo_256", stageId));
    return id ? Hud().GetSprite(*id) : nullptr;
}

}  // namespace

bool WorldMapPopups::IsAnyShown() const {
    return stagePopup.root->ActiveSelf() || stageOpenPopup.root->ActiveSelf() || stageOpenADPopup.root->ActiveSelf();
}

// Null when no stage is selected, so a refresh that comes after Dismiss does nothing.
InstanceSaveData* WorldMapPopups::SelectedRecord() const {
    return _selectStageId == NO_STAGE ? nullptr : Game().Saves().GetInstanceData(_selectStageId);
}

void WorldMapPopups::StagePopupOpen(int stageId) {
    _selectStageId = stageId;
    Game().Offline().StageOfflineRewardInit();
    WorldMap().income->WorldMapRewardInit();
    WorldMap().worldMapCloseButton->SetActive(false);

    if (stageId == 0 || Helper::IsStageOpend(stageId)) {
        Show(stagePopup);
        StagePopupIncomInit();
        StagePopupOfflinePlusInit();
        return;
    }
    Preferences::SetInt(InstanceSaveData::StageKey(stageId, ""), 0);
    // The previous stage's flag tells whether this opening has been earned. Stage 0 has already
    // returned above, so the lowest index read is 0, for stage 1.
    if (Game().Saves().instanceData.at(stageId - 1).isRewardNewStage)
        Show(stageOpenPopup);
    else
        OfferForAd();
}

void WorldMapPopups::Show(const Sheet& sheet) {
    sheet.root->SetActive(true);
    // The sheet stands at 20 without ads and at 160 when the banner needs its room.
    sheet.window->SetAnchoredPosition({0, SHEET_MARGIN + (User::NoAds() ? 0 : BANNER_CLEARANCE)});
    sheet.logoImage->SetSprite(GetStageLogo256Sprite(_selectStageId));
    LocaleHelper::Localize(sheet.nameText, NameKey(_selectStageId));
}

void WorldMapPopups::OfferForAd() {
    Show(stageOpenADPopup);
    const int previous = _selectStageId - 1;
    LocaleHelper::Localize(stageOpenADPopupNewStageInfoText, "NEW_STAGE", Helper::GetLanguageLocale(NameKey(previous)),
                           StarLevelHelper::GetNewStageLevel(previous));
    enterADButton->SetActive(!User::NoAds());
    enterNoAdsButton->SetActive(User::NoAds());
}

void WorldMapPopups::StagePopupIncomInit() {
    if (!SelectedRecord()) return;
    const OfflineIncome& offline = Game().Offline();
    Helper::SetCountText(offline.WithMultiplier(offline.GetOfflineRewardPlus(_selectStageId)),
                         stagePopupRewardSpeedText);
    Helper::SetCountText(offline.WithMultiplier(offline.GetMaxReward(_selectStageId)), stagePopupRewardMaxText);
    for (const Ref<Image>& icon : moneyIcons) icon->SetSprite(WorldMap().counters->moneyImage->GetSprite());

    // The manager's card and the buttons for buying income steps exclude each other; this switch
    // shows one and hides the other.
    const bool hasStaff = Game().Switches().abStaffRoom != RemoteSwitches::HIRED_WORKERS;
    stageStaffGradeBackground->gameObject->SetActive(hasStaff);
    stagePopupOfflinePlusButtons->SetActive(!hasStaff);
    if (hasStaff) ShowManager(StageManagerCard::Of(_selectStageId));
}

void WorldMapPopups::ShowManager(const StageManagerCard& manager) {
    const StaffSkinStorage& skins = *Game().staffSkinStorage;
    const StaffSkinPtr nobody = skins.GetStaffSkinData(StaffSkinId::Unknown);
    stageStaffThumbnail->SetSprite(manager.thumbnail || !nobody ? manager.thumbnail : nobody->thumbnail);
    stageStaffThumbnail->color =
        manager.thumbnail ? Color{1, 1, 1, 1} : Helper::HexColor(StaffManager::STAFF_NONE_COLOR_HEX_CODE);
    stageStaffThumbnailDimed->SetActive(manager.ofRoom && !manager.isHired);

    stageStaffGradeBackground->SetSprite(skins.GetStaffGradeBackgroundSprite(manager.grade));
    stageStaffGrade->SetSprite(skins.GetStaffGradeSprite(manager.grade));
    stageStaffGrade->gameObject->SetActive(stageStaffGrade->GetSprite() != nullptr);

    stageStaffLevelObject->SetActive(manager.isHired);
    // Level counts from zero: with a MaxLevel of 10, level 0 reads Lv.1, level 9 reads Lv.10 and
    // level 10 reads Max. A hired manager without `drawn` must come with `ofRoom`, which is
    // dereferenced below.
    if (const auto& staff = manager.drawn)
        stageStaffLevelText->SetText(staff->Level() < staff->MaxLevel() ? Format("Lv.{0}", staff->Level() + 1)
                                                                        : Statics::ExtensionMethod::Locale("Max"));
    else if (manager.isHired)
        StaffRoomManager::SetLevelText(*manager.ofRoom, stageStaffLevelText);
}

void WorldMapPopups::StagePopupOfflinePlusInit() {
    const InstanceSaveData* record = SelectedRecord();
    if (!record) return;
    const Statics::StageData& row = *Game().stageManager->GetStageData(_selectStageId);
    const int bought = record->offlineRewardPlusADCount;
    stagePopupOfflinePlusButton->SetMoneyIndex(row.money_index);
    // The price grows by one step for each purchase: a start of 100, a step of 50 and 2 bought
    // make 200. Saturating arithmetic keeps a high count from overflowing the price.
    stagePopupOfflinePlusButton->SetCurrencyNeedValue(
        ECurrencyType::Money,
        SaturatingAdd(row.offline_reward_price_start, SaturatingMultiply(row.offline_reward_price_step, bought)));

    // The last step of each round is offered for an ad or jewels instead of money. With a round of
    // 5, that is at 4, 9 and 14 bought.
    const bool isAdStep = bought % OFFLINE_UPGRADE_AD_BUTTON_INDEX == OFFLINE_UPGRADE_AD_BUTTON_INDEX - 1;
    stagePopupOfflinePlusButton->gameObject->SetActive(!isAdStep);
    stagePopupOfflinePlusADButton->SetActive(isAdStep);
    stagePopupOfflinePlusJewelButton->SetActive(isAdStep);
}

void WorldMapPopups::StageOfflinePlus() {
    if (const InstanceSaveData* record = SelectedRecord())
        SetBoughtSteps(_selectStageId, record->offlineRewardPlusADCount + 1);
}

void WorldMapPopups::StageOfflinePlusAD() {
    const InstanceSaveData* record = SelectedRecord();
    if (!record) return;
    // Stage and count are fixed before the ad starts, so the reward reaches the stage it was
    // offered for even if the selection changes, and a repeated callback would not add a second
    // step.
    const auto grant = [this, stageId = _selectStageId, count = record->offlineRewardPlusADCount + 1] {
        SetBoughtSteps(stageId, count);
    };
    RewardedAd::Watch(RewardedPlacement::offline_plus, {this, grant});
}

void WorldMapPopups::SetBoughtSteps(int stageId, int count) {
    // The count is kept in the loaded record, in a preference key and, where there is one, in the
    // stage's entry; all of them must agree.
    InstanceSaveData& record = Game().Saves().instanceData.at(stageId);
    record.offlineRewardPlusADCount = count;
    Preferences::SetInt(InstanceSaveData::StageKey(stageId, "_offlineRewardPlusADCount"), count);
    // A stage's entry outranks the key, and only the current stage's is written by the usual saves.
    if (Game().Saves().stageData.Entry(stageId)) record.WriteToStageData(false);
    Sounds().PlayFXWithTaptic(SoundId::Upgrade);
    // These two refresh the selected stage, which need not be `stageId`, and do nothing if none is
    // selected.
    StagePopupIncomInit();
    StagePopupOfflinePlusInit();
    Game().Offline().StageOfflineRewardRefresh(stageId);
    Game().Offline().LastConnectTimeSetting(stageId);
}

void WorldMapPopups::StagePopupEnter() {
    if (_selectStageId != Game().StageId()) return SwitchTo(_selectStageId);
    Dismiss();
    WorldMap().ReturnToStage();
}

void WorldMapPopups::StagePopupEnterAD() {
    RewardedAd::Watch(RewardedPlacement::next_level,
                      {this, [this, stageId = _selectStageId] { StageEnterADReward(stageId); }});
}

void WorldMapPopups::StageEnterADReward(int stageId) {
    WorldMap().StageOpen(stageId);
    SwitchTo(stageId);
}

void WorldMapPopups::SwitchTo(int stageId) {
    Sounds().StopSecondBGM();
    // If the switch is declined, the player stays on the map, so its music returns and the sheet
    // closes with the camera zooming out.
    if (Game().Switcher().StageChange(stageId)) return Dismiss();
    Sounds().PlaySecondBGM(BGMId::WorldMap);
    StagePopupClose();
}

// Only hides the sheets and clears the selection. StagePopupClose also gives back the close
// button, zooms out and ends the pending press, for a player who stays on the map.
void WorldMapPopups::Dismiss() {
    for (const Sheet* sheet : {&stagePopup, &stageOpenPopup, &stageOpenADPopup}) sheet->root->SetActive(false);
    _selectStageId = NO_STAGE;
}

void WorldMapPopups::StagePopupClose() {
    Dismiss();
    WorldMapManager& map = WorldMap();
    map.worldMapCloseButton->SetActive(true);
    map.worldMap3DControl->WorldMapZoomOut(WorldMapControl::MOVE_SECONDS);
    map.isStageClick = false;
}

void WorldMapPopups::OpenManagerPackPopup() { StartRoutine(OfferManagerPack()); }

Routine WorldMapPopups::OfferManagerPack() {
    const auto manager = StageManagerCard::Of(_selectStageId).ofRoom;
    if (!manager || manager->IsUnlock() || manager->UnlockCostType() != ECurrencyType::InApp) co_return;
    // The pack that sells this stage's manager, whichever wallet the stage keeps.
    const int pack = StaffRoomManager::ManagerPackOfStage(_selectStageId);
    if (pack < 0) co_return;
    Hud().Popups().Open(StaffRoomManager::MANAGER_PACK_POPUPS.at(pack), 0, true);
    // Watches every pack popup, not just the one opened, so moving from one pack to another keeps
    // the wait going.
    co_await WaitWhile([] {
        return std::ranges::any_of(StaffRoomManager::MANAGER_PACK_POPUPS,
                                   [](EPopupView kind) { return Hud().Popups().IsActiveType(kind); });
    });
    // The manager may have been hired meanwhile, so the card is read again.
    StagePopupIncomInit();
}
