/*
 * Picks sprites, materials, meshes and figure colours for money, items and rewards. Money takes
 * two steps: the index of the wallet to show is settled from the arguments and the current stage,
 * then index and kind are formatted into a name that is parsed to a sprite id. Sprite ids are
 * looked up in a storage loaded through Resources, while materials and meshes come from the game
 * manager.
 */
#include "framework/gameplay/sprite_helper.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "framework/gameplay/money_color.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "game/singletons.h"
#include "game/stage/stage_manager.h"
#include "statics/stage/stage_data.h"
#include "statics/storages/sprite_storage.h"

namespace Common::Helper {
namespace {

constexpr int NO_INDEX = -1;

// By EMoneyType; {0} is the money index and {1} the kind.
constexpr std::array<std::string_view, 11> MONEY_SPRITE_NAMES{"Money_{0}",
                                                              "StackMoney_{0}_{1}",
                                                              "GrowthOfferMoney_{0}",
                                                              "OfflineRewardMoneyStack_{0}",
                                                              "MoneyPocket_{0}_{1}",
                                                              "MoneyRectBlackOutline_{0}",
                                                              "MoneyRectDisable_{0}",
                                                              "MoneySkill_{0}",
                                                              "PhoneOrderRewardMoneyStack_{0}",
                                                              "OfflineMoneyInStore_{0}",
                                                              "MoneyRect_{0}"};

template <class Id>
SpritePtr FromStorage(Id id) {
    const auto storage = Resources::Load<SpriteStorage>(SpriteStorage::PATH);
    // Null when the storage cannot be loaded, so callers must cope with an empty sprite.
    return storage ? storage->Get(id) : nullptr;
}

std::optional<int> ListedMoneyIndex(int stageIndex) {
    const std::vector<int>& indices = Game().Wallets().stageMoneyIndex;
    // A stage outside the list yields nothing rather than an index, which lets callers chain their
    // own fallback.
    return stageIndex >= 0 && stageIndex < std::ssize(indices) ? std::optional(indices[stageIndex]) : std::nullopt;
}

// Settles which wallet's money to draw. A forced main money comes first and uses the given index
// only if the stage is not listed. Otherwise a given index wins, then the event stage's id, then
// the list, then the stage's data row.
int MoneyIndexToShow(bool forceMainMoney, int givenIndex) {
    GameManager& game = Game();
    if (forceMainMoney) {
        // During an event the previous main stage stands in for the current one.
        const int stageIndex = game.IsEventStage() ? game.stageManager->GetPrevMainStageIndex() : game.GetStageIndex();
        return ListedMoneyIndex(stageIndex).value_or(givenIndex);
    }
    if (givenIndex != NO_INDEX) return givenIndex;
    if (game.IsEventStage()) return game.stageManager->CurrentEventStageId();
    const Statics::StageData* row = game.CurStageData();
    // Ends as NO_INDEX when the stage is neither listed nor has a data row.
    return ListedMoneyIndex(game.GetStageIndex()).value_or(row ? row->money_index : NO_INDEX);
}

SpritePtr ByAmount(float amount, SpriteId single, SpriteId few, SpriteId many) {
    // An amount of 1 or less is single, 10 is still few and 11 is many.
    return GetSprite(amount <= 1 ? single : amount <= 10 ? few : many);
}

SpriteId IconOf(ItemType type) {
    using enum ItemType;
    switch (type) {
        case Package1: return SpriteId::ZerazoPackage;
        case Zerazo6:
        case Zerazo7:
        case Zerazo9: return SpriteId::Donut;
        case Zerazo8: return SpriteId::Donut8;
        case Zerazo10: return SpriteId::Donut10;
        case Coke1:
        case Coke4:
        case Coke5:
        case Coke6:
        case Coke7:
        case Coke8: return SpriteId::Coke;
        case Potato1:
        case Potato4:
        case Potato5:
        case Potato6:
        case Potato7:
        case Potato8: return SpriteId::Potato;
        // Listed explicitly, so these skip the lookup by name below.
        case Money:
        case EmptyCup:
        case Zerazo1:
        case Chicken:
        case TakeOutPackage:
        case Shake:
        case Jewel:
        case Total: return SpriteId::Zerazo;
        // The remaining types find their icon by name, so the SpriteId must be spelled like the
        // ItemType; without a match the Zerazo icon is used.
        default: return ParseEnum<SpriteId>(EnumName(type)).value_or(SpriteId::Zerazo);
    }
}

}  // namespace

SpritePtr GetMoneySprite(EMoneyType type, int kind, bool forceMainMoney, int moneyIndex) {
    if (!Singletons::gameManager()) return nullptr;
    return GetSpriteFromMoneyType(type, kind, MoneyIndexToShow(forceMainMoney, moneyIndex));
}

SpritePtr GetProfitSprite() {
    if (!Singletons::gameManager()) return nullptr;
    // Loaded by path, not from the storage: index 2 gives Icon/Profit_2.
    return Resources::Load<Sprite>(Format("Icon/Profit_{0}", MoneyIndexToShow(false, NO_INDEX)));
}

SpritePtr GetMaxMoneySprite(EMoneyType type, int kind) {
    return GetSpriteFromMoneyType(type, kind, GetMaxMoneyIndex());
}

int GetMaxMoneyIndex() {
    if (!Singletons::gameManager()) return 0;
    // Walks down from the last stage, so the highest one that is both listed and open decides.
    // With 3 stages it tries 2, 1, 0.
    for (int stage = Game().stageManager->StageCount() - 1; stage >= 0; --stage)
        if (const std::optional<int> index = ListedMoneyIndex(stage); index && IsStageOpend(stage)) return *index;
    return Game().Wallets().GetMainMoneyIndex();
}

SpritePtr GetSpriteFromMoneyType(EMoneyType type, int kind, int moneyIndex) {
    if (!IsDefined(type)) return nullptr;
    // `type` picks the pattern by position, so the names must keep the order of EMoneyType. Index
    // 2 and kind 3 turn the second pattern into StackMoney_2_3; patterns without {1} ignore the
    // kind. A name that MoneyId lacks gives null.
    const auto id = ParseEnum<MoneyId>(Format(MONEY_SPRITE_NAMES.at(ToInt(type)), moneyIndex, kind));
    return id ? FromStorage(*id) : nullptr;
}

Color GetMoneyFigureColor(Color firstWallet, int moneyIndex) {
    const int index = Singletons::gameManager() ? MoneyIndexToShow(false, moneyIndex) : moneyIndex;
    // Index 0 and an unresolved index keep the given colour.
    if (index <= 0) return firstWallet;
    const Color own = MoneyColor(index);
    // Matches the strongest channel of the wallet's colour to that of the given one: peaks of 0.5
    // given and 1 own make a factor of 0.5, which darkens without changing the hue.
    const float brightness = std::max({firstWallet.r, firstWallet.g, firstWallet.b}) / std::max({own.r, own.g, own.b});
    return {own.r * brightness, own.g * brightness, own.b * brightness, firstWallet.a};
}

// Open is stored as 1 under a key such as Stage_3; other values count as closed.
bool IsStageOpend(int stageId) { return Preferences::GetInt(Format("Stage_{0}", stageId)) == 1; }

SpritePtr GetJewelSprite(float amount) {
    return ByAmount(amount, SpriteId::RewardJewel0, SpriteId::RewardJewel1, SpriteId::RewardJewel2);
}

SpritePtr GetTokenSprite(float amount) {
    return ByAmount(amount, SpriteId::RewardToken0, SpriteId::RewardToken1, SpriteId::RewardToken2);
}

SpritePtr GetSprite(SpriteId id) { return FromStorage(id); }

SpritePtr GetOfferRewardSprite(OfferRewardId id) { return FromStorage(id); }

SpritePtr GetSprite(const SpriteStorage& storage, ItemType type) { return storage.Get(IconOf(type)); }

SpritePtr GetSprite(ItemType type) { return FromStorage(IconOf(type)); }

// The storage belongs to the game manager, hence null without one.
MaterialPtr GetMaterial(MaterialId id) { return Singletons::gameManager() ? Game().materialStorage->Get(id) : nullptr; }

MeshPtr GetMesh(MeshId id) { return Singletons::gameManager() ? Game().meshStorage->Get(id) : nullptr; }

}  // namespace Common::Helper
