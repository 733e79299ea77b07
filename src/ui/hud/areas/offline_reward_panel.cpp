#include "ui/hud/areas/offline_reward_panel.h"

#include "engine/ui/image.h"
#include "features/boosts/boost_state.h"
#include "features/boosts/offline_income.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "ui/hud/areas/hud_motions.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/player.h"

namespace {

constexpr int FLYING_NOTES = 10;

}  // namespace

OfflineRewardPanel& UIManager::OfflineReward() { return Area<OfflineRewardPanel>(); }

void OfflineRewardPanel::OfflineRewardUIOpen(int reward) {
    Common::Helper::SetCountText(int64_t{reward} * Game().Boosts().offlineRewardDouble, offlineRewardText);
    offlineRewardImage->SetSprite(Common::Helper::GetMoneySprite(EMoneyType::Offline));
    Hud().offlineRewardUI->SetActive(true);
    Hud().Motions().WaitOpenCloseButton(offlineRewardGetButton);
    // Nobody asked for it: it comes as the game opens or the player comes back to it, while he may already be walking
    // on. A key or a drag through it walks him, and takes the money as "Get" does, shown flying in; it took the first
    // walk after a relaunch, and its "Get" had not shown yet. It is the turn of what comes by itself after a launch.
    PlayerAttention::OpensByItself("the money earned while away");
    StopRoutine("WalkedThrough");
    StartRoutine("WalkedThrough", PlayerAttention::AnswerAWalkThrough(
                                      [] { return Hud().offlineRewardUI->ActiveSelf(); }, [this] { Claim(1); }));
}

void OfflineRewardPanel::GetOfflineRewardAD() {
    RewardedAd::Watch(RewardedPlacement::offline_reward, {this, &OfflineRewardPanel::GetOfflineRewardADReward});
}

void OfflineRewardPanel::GetStageOfflineRewardAD(int stageId) {
    RewardedAd::Watch(RewardedPlacement::offline_reward,
                      {this, [stageId] { Game().Offline().GetStageOfflineRewardDouble(stageId); }});
}

void OfflineRewardPanel::Claim(int rate) {
    Game().Offline().GetCurStageOfflineReward(rate);
    Hud().offlineRewardUI->SetActive(false);

    const auto& effector = Game().IsEventStage() ? Hud().eventMoneyEffector : Hud().moneyEffector;
    Common::Helper::CurrencyEffectorSetSpreadPoint_WorldToScreen(effector, Game().curPlayer->transform->Position());
    Common::Helper::CurrencyEffectorPlay(effector, {.count = FLYING_NOTES});
    Sounds().PlayFXOneShot(SoundId::GetMoney);
}
