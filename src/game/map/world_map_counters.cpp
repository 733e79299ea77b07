/*
 * Keeps the top of the map's screen in step with the wallets and with the stage in focus. While
 * enabled it listens to the three currency events, each of which redraws its own count. Focus
 * picks the region's segment and the stage's money index, and that index decides which wallet the
 * money count reads.
 */
#include "game/map/world_map_counters.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/helper.h"
#include "game/map/bounce.h"
#include "game/map/world_map_manager.h"
#include "game/session/wallet_set.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/hud_motions.h"
#include "ui/hud/widgets/custome_currency_effector.h"

namespace {

void ShowCount(int count, const Ref<TextLabel>& label) {
    // The text is set first, because the font size is worked out from it.
    Helper::SetCountText(count, label);
    label->SetFontSize(static_cast<float>(HudCounters::ChangeSize(label->Text())));
}

}  // namespace

void WorldMapCounters::Awake() {
    for (const Ref<CustomeCurrencyEffector>& effector : {moneyEffector, jewelEffector, tokenEffector}) {
        // The handler copies the effector, since the loop's list is gone by the time a particle is
        // absorbed.
        effector->OnAbsorbParticle.Add(
            this, [effector] { Hud().Motions().OnAbsorbSpriteParticle(effector->AbsorbCenterPoint); });
    }
}

void WorldMapCounters::OnEnable() {
    Game().MoneyChange.Add(this, &WorldMapCounters::ItemCount);
    Game().JewelChange.Add(this, &WorldMapCounters::JewelCount);
    Game().TokenChange.Add(this, &WorldMapCounters::TokenCount);
    MoneyChange();
    // MoneyChange returns early when the wallet is already selected, so the count is refreshed
    // here in case it changed while the map was closed.
    ItemCount();
    JewelCount();
    TokenCount();
}

void WorldMapCounters::OnDisable() {
    // On shutdown the GameManager may go first, and its events with it.
    if (!Singletons::gameManager()) return;
    for (Event<>* change : {&Game().MoneyChange, &Game().JewelChange, &Game().TokenChange}) change->Remove(this);
}

void WorldMapCounters::Focus(int stageIndex) {
    _focusStageIndex = stageIndex;
    StageProgressBarChange(stageIndex);
    MoneyChange(stageIndex);
}

void WorldMapCounters::MoneyChange(int stageIndex) {
    const std::optional<int> moneyIndex = WorldMapManager::MoneyIndexOf(stageIndex);
    // A stage without a money index leaves the last wallet showing.
    if (!moneyIndex || moneyIndex == _selectedMoneyIndex) return;
    _selectedMoneyIndex = *moneyIndex;
    if (const SpritePtr sprite = Helper::GetSpriteFromMoneyType(EMoneyType::Basic, 0, *moneyIndex)) {
        moneyImage->SetSprite(sprite);
        Bounce(moneyImage->transform);
    }
    ItemCount();
}

void WorldMapCounters::StageProgressBarChange(int stageIndex) {
    // Indexes 3 to 5 use segment 1, 6 to 9 segment 2, and the others segment 0. A region without a
    // segment throws.
    const Ref<GameObject> segment = stageProgressBar.at(RegionOf(stageIndex));
    // Moving between stages of one region causes no bounce.
    if (segment->ActiveSelf()) return;
    for (const Ref<GameObject>& each : stageProgressBar) each->SetActive(each == segment);
    Bounce(segment->transform);
}

void WorldMapCounters::ShowClosedIcon(int stageId, bool shown) {
    if (stageId >= 0 && stageId < std::ssize(stageClosedIcons)) stageClosedIcons[stageId]->SetActive(shown);
}

void WorldMapCounters::ItemCount() { ShowCount(Game().Wallets().GetMoney(_selectedMoneyIndex), itemCountText); }

// The jewels stay in sight above any tokens.
void WorldMapCounters::JewelCount() {
    const WalletSet& wallets = Game().Wallets();
    ShowCount(wallets.Jewel(), jewelCountText);
    // With no jewels but some tokens the box is left alone, and TokenCount decides.
    if (wallets.Jewel() > 0 || wallets.Token() <= 0) jewelBox->SetActive(wallets.Jewel() > 0);
}

void WorldMapCounters::TokenCount() {
    const int tokens = Game().Wallets().Token();
    ShowCount(tokens, tokenCountText);
    // This must run before the token box is switched on, or its hidden state could not be seen.
    if (tokens > 0 && !tokenBox->ActiveSelf()) jewelBox->SetActive(true);
    tokenBox->SetActive(tokens > 0);
}
