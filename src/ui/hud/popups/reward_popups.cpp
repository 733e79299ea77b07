/*
 * Fills the reward and outfit screens and plays the flight of currencies when the reward screen
 * closes. Fill keeps the types and values, shows one slot for each known reward and fits the grid
 * to the number in use. GetRewardPopupClose reads the same lists to send icons from each slot to
 * its counter, then closes the popup through the host.
 */
#include "ui/hud/popups/reward_popups.h"

#include <cmath>
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "features/events/reward_helper.h"
#include "features/shop/skin/player_skin.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "ui/hud/popup_view.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/view_util.h"

namespace {

constexpr int MOST_FLYING_ICONS = 15;

// Money is shown by steps, not one icon for each unit: 999 gives 5, 1000 gives 10, and 5000 or
// more gives 15.
int FlyingNotes(int money) { return money < 1000 ? 5 : money < 5000 ? 10 : MOST_FLYING_ICONS; }

SpritePtr RewardIcon(ERewardType type, float value, bool isMaxMoney) {
    constexpr int LARGEST_PILE = 2;
    if (type == ERewardType::Jewel) return Common::Helper::GetJewelSprite(value);
    if (type == ERewardType::Token) return Common::Helper::GetTokenSprite(value);
    if (type != ERewardType::Money) return ViewUtil::LoadIcon(type);
    return isMaxMoney ? Common::Helper::GetMaxMoneySprite(EMoneyType::Stack, LARGEST_PILE)
                      : Common::Helper::GetMoneySprite(EMoneyType::Stack, LARGEST_PILE, true);
}

void FlyToCounter(ERewardType type, float value, const Ref<Transform>& from) {
    // Rounded up, so a fraction such as 0.4 still sends one token or jewel. Types other than the
    // three currencies send nothing.
    const int amount = Saturate<int>(std::ceil(value));
    const int icons = std::min(amount, MOST_FLYING_ICONS);
    if (type == ERewardType::Token)
        Common::Helper::CurrencyEffectorPlay(Hud().tokenEffector, {.count = icons, .spreadOrigin = from});
    if (type == ERewardType::Jewel)
        Common::Helper::CurrencyEffectorPlay(Hud().jewelEffector, {.count = icons, .spreadOrigin = from});
    if (type == ERewardType::Money)
        Common::Helper::CurrencyEffectorPlay(Hud().moneyEffector, {.count = FlyingNotes(amount), .spreadOrigin = from});
}

}  // namespace

void GetRewardPopup::Fill(std::vector<ERewardType> rewardType, std::vector<float> rewardValue, bool isMaxMoney) {
    _rewardType = std::move(rewardType);
    _rewardValue = std::move(rewardValue);
    // Cut to the shortest of the three: 4 types, 3 values and 5 icons leave 3 rewards. From here
    // on the length of _rewardType bounds every access to the values and slots.
    _rewardType.resize(std::min({_rewardType.size(), _rewardValue.size(), rewardIcons.size()}));

    int usedSlots = 0;
    for (size_t slot = 0; slot < rewardIcons.size(); ++slot) {
        // An Unknown type hides its slot and is left out of the count, so the grid is sized by
        // what is visible.
        const bool isUsed = slot < _rewardType.size() && _rewardType[slot] != ERewardType::Unknown;
        rewardIcons[slot]->transform->Parent()->gameObject->SetActive(isUsed);
        if (!isUsed) continue;
        rewardIcons[slot]->SetSprite(RewardIcon(_rewardType[slot], _rewardValue[slot], isMaxMoney));
        rewardDescs[slot]->SetText(RewardHelper::GetRewardDesc(_rewardType[slot], _rewardValue[slot]));
        ++usedSlots;
    }
    FitGrid(usedSlots);
}

void GetRewardPopup::FitGrid(int usedSlots) const {
    const auto fit = [this](float cell, float spacing) {
        gridLayout->SetCellSize(Vec2(cell));
        gridLayout->SetSpacing(spacing);
    };
    // Negative spacing makes the cells overlap: from one to the next it is 110 for five, 145 for
    // four and 190 for three. Any other count uses the full 256 without overlap.
    switch (usedSlots) {
        case 5: return fit(140, -30);
        case 4: return fit(175, -30);
        case 3: return fit(230, -40);
        default: return fit(256, 0);
    }
}

void GetRewardPopup::GetRewardPopupClose() {
    for (size_t slot = 0; slot < _rewardType.size(); ++slot)
        FlyToCounter(_rewardType[slot], _rewardValue[slot], rewardIcons[slot]->transform);
    // Emptying the types is enough to keep a second call from playing the flights again, since
    // their count bounds the loop.
    _rewardType.clear();
    Hud().Popups().Close(EPopupView::GET_REWARD);
}

void SkinUnlockPopup::Fill(int skinId) {
    // Ids start one higher than the model's index: outfit 3 is model 2, while its name key keeps
    // the 3.
    unlockModel->Change(skinId - 1);
    unlockModelAnimator->Play("Dance_3");
    LocaleHelper::Localize(skinUnlockName, Format("SKIN_NAME_{0}", skinId));
    unlockParticle->Restart();
}

void SkinUnlockPopup::SkinUnlockClose() { Hud().Popups().Close(EPopupView::SKIN_UNLOCK); }
