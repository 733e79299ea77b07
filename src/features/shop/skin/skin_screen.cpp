/*
 * Holds what a skin screen needs beside its list: the purse display, the dancing model, the unlock
 * effect, rewarded ads and the way to the VIP plans. A derived screen calls FollowPurse once and
 * then ShowPurse and StartDance whenever it is shown. WatchAdFor raises a flag for the time of an
 * ad and reports the counted ad through a callback. The outfit chosen in the skin manager is put
 * on through PutOnSelected.
 */
#include "features/shop/skin/skin_screen.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/io/preferences.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "features/shop/skin/skin_purchase.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "framework/motion/anim_hash.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_sender.h"
#include "statics/shop/skin.h"
#include "statics/store/data_base.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/rewarded_ad.h"
#include "world/player/skins/skin_manager.h"

namespace {

constexpr std::array<AnimId, 3> KeyDance{"Dance_1", "Dance_2", "Dance_3"};

}  // namespace

void SkinScreen::FollowPurse() {
    GameManager& game = Game();
    for (Event<>* change : {&game.MoneyChange, &game.JewelChange, &game.TokenChange})
        change->Add(this, [this] {
            // A hidden screen skips the update, so the purse must be shown afresh when the screen
            // is enabled.
            if (IsActiveAndEnabled()) ShowPurse();
        });
}

void SkinScreen::ShowPurse() {
    WalletSet& wallets = Game().Wallets();
    imgMoney->SetSprite(Common::Helper::GetMoneySprite(EMoneyType::Basic, 0, false, Game().CurMoneyIndex()));
    Common::Helper::SetCountText(wallets.GetMoney(Game().CurMoneyIndex()), txtMoney);
    Common::Helper::SetCountText(wallets.Jewel(), txtJewel);
    Common::Helper::SetCountText(wallets.Token(), txtToken);
    // The token's whole box, icon included, is hidden while the player has none.
    txtToken->transform->Parent()->gameObject->SetActive(wallets.Token() > 0);
}

void SkinScreen::SendFirstEnter(std::string_view preference, std::string_view category) const {
    if (Preferences::HasKey(preference)) return;
    // Written before the event is sent, so that later entries on this device stop at the check
    // above.
    Preferences::SetInt(preference, 1);
    AnalyticsSender::DesignEvent().SendEvent(
        {std::string(category), "enter", "first", Format("stage_{0}", Game().StageId())});
}

void SkinScreen::SendDesign(std::string_view subCategory, int skinId) {
    AnalyticsSender::DesignEvent().SendEvent({"skin", std::string(subCategory), Format("item_{0}", skinId)});
}

void SkinScreen::StartDance() {
    // Stopping by name first keeps a single loop; two would keep cutting into each other's dances.
    StopRoutine("DanceLoop");
    StartRoutine("DanceLoop", DanceLoop());
}

Routine SkinScreen::DanceLoop() {
    while (true) {
        // Picks one of the three dances, index 0 to 2, and the same one may come twice in a row.
        aniModel->Play(KeyDance.at(Random::Range(0, static_cast<int>(KeyDance.size()))));
        co_await WaitForSeconds(DANCE_SECONDS);
    }
}

void SkinScreen::StopUnlockParticles() { ptcUnlock->Stop(); }

void SkinScreen::PlayChangeCloth() {
    // Either clip is as likely as the other. The dance loop keeps running, so its next pick takes
    // over from this clip.
    aniModel->Play(Random::Range(0, 2) == 0 ? AnimHash::ChangeCloth_CafeOpen : AnimHash::NoneChangeCloth_CafeOpen);
}

void SkinScreen::PlayUnlockParticles() {
    ptcUnlock->Stop();
    // Stop lets particles already in the air live on, so they are cleared for the burst to start
    // afresh when outfits are unlocked in quick succession.
    ptcUnlock->Clear();
    ptcUnlock->Play();
}

// Returns whether the ad was started; false also when another is running. The callback runs only
// for an earned reward and gets the result of CountAd, which the skin room takes as whether the
// outfit is now unlocked.
bool SkinScreen::WatchAdFor(const Statics::Skin& skin, Callback<bool> counted) {
    if (RewardedAd::IsRunning()) return false;
    _blockRv = true;
    const int skinId = skin.id;
    // The flag takes the result of Watch, so an ad that could not start does not leave the screen
    // blocked.
    _blockRv = RewardedAd::Watch(RewardedPlacement::skin_free,
                                 {this,
                                  [this, skinId, counted] {
                                      // The screen takes presses again before it shows what the ad has earned.
                                      _blockRv = false;
                                      SendDesign("buy_rv", skinId);
                                      // The row is looked up again by id once the ad has been
                                      // watched, so the callback holds no reference to the
                                      // caller's row.
                                      const Statics::Skin* row = Statics::DataBase::Get<Statics::Skin>(skinId);
                                      if (row) counted(SkinPurchase::CountAd(*row));
                                  }},
                                 {.done = {this, [this](bool) { _blockRv = false; }}});
    return _blockRv;
}

// At the VIP plans, which the shop shows in one slot or the other.
void SkinScreen::OpenShop() {
    StoreView& store = Hud().Store();
    store.IAPStoreOpen(true);
    // The request may leave the store closed, and then there is nothing to scroll.
    if (!store.IsOpen()) return;
    for (const Ref<GameObject>& plans : {store.subscriptionSlot1, store.subscriptionSlot2})
        if (plans->ActiveSelf()) store.scroll->Reveal(*plans->transform.As<RectTransform>());
}

void SkinScreen::PutOnSelected(int equippedSkinId) const {
    SendDesign("select", equippedSkinId);
    // Puts on the index recorded in the skin manager; the id passed in serves only the event.
    Skins().ChangeSkin(Skins().selectedSkinIndex);
}
