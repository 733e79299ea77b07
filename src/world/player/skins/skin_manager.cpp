/*
 * Keeps the worn outfit, the owned ones and their bonus totals in step with preferences and the
 * save. Init loads and sorts the outfit rows first, because the lookups by position depend on
 * them, then puts an outfit on and sums the bonuses. Changes of the worn outfit go through
 * ChangeSkin, which stores the index, tells the stats and the player, and raises the event last.
 * Unlock and Lock edit the saved list of ids and then have the totals summed again.
 */
#include "world/player/skins/skin_manager.h"

#include "engine/io/preferences.h"
#include "features/shop/skin/skin_purchase.h"
#include "features/shop/skin/skin_stats.h"
#include "framework/gameplay/text_helper.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage_manager.h"
#include "save/save_keeper.h"
#include "statics/shop/skin.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/player/player.h"

namespace {

constexpr std::string_view WORN_KEY = "PlayerSkinIndex", STAGE_CHECK_CLOTH = "Stage_Check_Cloth";
constexpr int BASIC_OUTFIT_ID = 1;

}  // namespace

void SkinManager::Init() {
    Singletons::skinManager() = this;
    RewardPopupManager::Init();
    skinDatas = Statics::Skin::Data();
    // RowAt treats a position as an outfit's index, which is its id - 1, so the rows must be in id
    // order.
    std::ranges::sort(skinDatas, {}, &Statics::Skin::id);
    Preferences::SetInt(STAGE_CHECK_CLOTH, 0);
    if (Preferences::HasKey(WORN_KEY)) {
        ChangeSkin(Preferences::GetInt(WORN_KEY));
    } else {
        // A stage's uniform is put on when its cafe opens.
        const int stageIndex = Game().GetStageIndex();
        // With stage 3 current and its progress still 0, the player starts in the uniform of stage
        // 2. Stage 0 has no earlier one and uses its own.
        const bool isUnopened = stageIndex > 0 && Game().CurInstanceData().stageProgress <= 0;
        ChangeSkinOnStageChange(isUnopened ? stageIndex - 1 : stageIndex, false);
    }
    AbilityCheck();
}

float SkinManager::ApplySkinStats(ESkinAbilityType abilityType) const { return skinStats->ApplyStat(abilityType); }

void SkinManager::AbilityCheck() {
    // Under any other switch value the totals stay as they are and no event is raised from here.
    if (Game().Switches().abSkinRoom != COLLECTION_BONUSES) return;
    // Starts from zero each time; otherwise every call would add the owned outfits' bonuses again.
    _unlockAbilities = {};
    for (const int id : Game().Saves().skinUnlockId) {
        // Saved ids count from 1 and rows from 0. An id without a row adds nothing.
        const Statics::Skin* skin = RowAt(id - 1);
        if (!skin) continue;
        for (const auto& [type, value] : skin->unlockAbilityData)
            if (IsDefined(type)) _unlockAbilities.at(ToInt(type)) += value;
    }
    // The staff's speed and the extra worker follow the totals as they follow the worn outfit.
    ChangeSkinEvent.Raise();
}

void SkinManager::ChangeSkin(int skinIndex, bool isPlayDoorOpenFx) {
    selectedSkinIndex = skinIndex;
    Preferences::SetInt(WORN_KEY, skinIndex);
    skinStats->ChangeSkin(skinIndex);
    // An index past the end of skinData is still stored and announced, but the player's model is
    // left as it was.
    if (Game().curPlayer && skinIndex < std::ssize(skinData)) CurPlayer().ChangeSkin(skinIndex, isPlayDoorOpenFx);
    ChangeSkinEvent.Raise();
}

void SkinManager::ChangeSkinOnStageChange(int stageIndex, bool isPlayDoorOpenFx) {
    // An outfit that is no stage uniform stays on, and then nothing is stored or raised.
    if (!IsCurrentEquipStageSkin()) return;
    const int uniform = ApplyIndex(stageIndex);
    // The chef who came out of the opening in another restaurant's clothes was not sure which one he was.
    if (isPlayDoorOpenFx && uniform != selectedSkinIndex)
        SimpleToastMessage::Show(Common::Helper::GetLanguageLocale("NEW_SKIN"));
    ChangeSkin(uniform, isPlayDoorOpenFx);
}

// The reward track's top lane also names a stage, but what it brings is the player's choice and stays on.
bool SkinManager::IsCurrentEquipStageSkin() const {
    const Statics::Skin* worn = RowAt(selectedSkinIndex);
    return worn && !worn->battle_path && worn->cost_stage != Statics::Skin::NO_STAGE &&
           worn->cost_stage < StageManager::EVENT_STAGE_START_ID;
}

int SkinManager::ApplyIndex(int stageIndex) const {
    const Statics::Skin* row = RowAt(stageIndex);
    // A stage without a row, or past the last stage, gives its own number back as the skin index.
    if (!row || stageIndex >= Game().stageManager->StageCount()) return stageIndex;
    if (row->cost_stage >= 0) return row->Index();
    // Not a prize of that stage, which has its cost_stage too.
    const auto* uniforms = Statics::Skin::ByStage().Find(stageIndex);
    return uniforms && !uniforms->empty() ? uniforms->front()->Index() : stageIndex;
}

void SkinManager::Unlock(int id, bool isNeedSave) {
    // An id is listed once: unlocking it again raises no alarm, yet still saves and sums the
    // bonuses below.
    if (!HasSkin(id)) {
        Game().Saves().skinUnlockId.push_back(id);
        if (id > BASIC_OUTFIT_ID) {
            isUnlockedForAlarm = true;
            UnlockSkinEvent.Raise();
        }
    }
    if (isNeedSave) {
        Game().Saves().skinRvCount.Remove(id);
        Game().Saves().SaveInstanceData();
    }
    AbilityCheck();
}

void SkinManager::Lock(int id, bool isChangeSkin) {
    std::erase(Game().Saves().skinUnlockId, id);
    // Taking away the worn outfit falls back to the basic one: id 5 is worn when the selected
    // index is 4. Without isChangeSkin it stays on though no longer owned.
    if (isChangeSkin && id == selectedSkinIndex + 1) ChangeSkin(BASIC_SKIN_ID);
    AbilityCheck();
}

bool SkinManager::HasSkin(int skinId) const { return std::ranges::count(Game().Saves().skinUnlockId, skinId) > 0; }

bool SkinManager::HasAnyPurchaseSkin() const {
    return std::ranges::any_of(
        skinDatas, [this](const Statics::Skin* skin) { return !HasSkin(skin->id) && SkinPurchase::CanAfford(*skin); });
}

std::string SkinManager::GetHasSkinList() const {
    std::string list;
    for (const Statics::Skin* skin : skinDatas) list += HasSkin(skin->id) ? "1;" : "0;";
    // Drops the last separator; the check matters because pop_back on an empty string is
    // undefined.
    if (!list.empty()) list.pop_back();
    return list;
}

const Statics::Skin* SkinManager::GetSkinData(int skinIndex) const { return skinStats->GetSkinData(skinIndex); }

const Statics::Skin* SkinManager::RowAt(int position) const {
    return position >= 0 && position < std::ssize(skinDatas) ? skinDatas[position] : nullptr;
}

SpritePtr SkinManager::Thumbnail(int skinIndex) const {
    return skinIndex >= 0 && skinIndex < std::ssize(spriteSkinThumbs) ? spriteSkinThumbs[skinIndex] : SpritePtr{};
}
