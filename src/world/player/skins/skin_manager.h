#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"
#include "statics/vocabulary/ability_type.h"
#include "world/player/skins/skin_data.h"

class SkinStats;
namespace Statics {
struct Skin;
}

// Which outfit the player wears and owns, and the bonuses that come of it. An outfit's index is its id - 1.
class SkinManager : public MonoSingleton<SkinManager> {
public:
    static constexpr int BASIC_SKIN_ID = 0;
    // The value of the skin switch under which all owned outfits count, in place of the worn one.
    static constexpr int COLLECTION_BONUSES = 2;

    std::vector<SkinData> skinData;
    // By stage index.
    std::vector<WorkerSkinData> workerSkinData, eventWorkerSkinData;
    // By skin index.
    std::vector<SpritePtr> spriteSkinThumbs;
    Ref<SkinStats> skinStats;
    LINKS(skinData, workerSkinData, eventWorkerSkinData, skinStats)

    // In id order.
    std::vector<const Statics::Skin*> skinDatas;
    int selectedSkinIndex = BASIC_SKIN_ID;
    // An outfit was won, and the shop has not been looked at since.
    bool isUnlockedForAlarm = false;
    // The second is raised when the worn outfit changes, and when the owned outfits' bonuses do.
    Event<> UnlockSkinEvent, ChangeSkinEvent;

    void Awake() override { Singletons::skinManager() = this; }
    void Init();

    // The worn outfit's bonus, and the total of the owned ones. One of the two is always 0.
    float ApplySkinStats(ESkinAbilityType abilityType) const;
    float UnlockAbility(ESkinAbilityType abilityType) const { return _unlockAbilities.at(ToInt(abilityType)); }
    float Bonus(ESkinAbilityType abilityType) const { return ApplySkinStats(abilityType) + UnlockAbility(abilityType); }
    void AbilityCheck();

    void ChangeSkin(int skinIndex, bool isPlayDoorOpenFx = false);
    // Puts on that stage's uniform, unless a bought outfit is worn.
    void ChangeSkinOnStageChange(int stageIndex, bool isPlayDoorOpenFx);
    bool IsCurrentEquipStageSkin() const;
    // The skin index of a stage's uniform.
    int ApplyIndex(int stageIndex) const;

    void Unlock(int id, bool isNeedSave);
    void Lock(int id, bool isChangeSkin);
    bool HasSkin(int skinId) const;
    // Whether the player can afford an outfit that is not owned.
    bool HasAnyPurchaseSkin() const;
    // "1;0;0": which outfits are owned.
    std::string GetHasSkinList() const;
    const Statics::Skin* GetSkinData(int skinIndex) const;
    // Null for an index without a picture.
    SpritePtr Thumbnail(int skinIndex) const;

private:
    const Statics::Skin* RowAt(int position) const;

    std::array<float, ToInt(ESkinAbilityType::MachineSpeedUp) + 1> _unlockAbilities{};
};

// Throws outside the game scene.
inline SkinManager& Skins() { return *Singletons::skinManager(); }
