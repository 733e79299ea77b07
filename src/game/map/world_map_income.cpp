/*
 * Shows and claims the income stored for the other stages. WorldMapRewardInit writes the balloons
 * and the HUD total from OfflineIncome. OfflineRewardRefresh starts a RunGauge routine for each
 * other stage, which waits until the stage earns and has room, then hands over to FillGauge. When
 * a ring completes, OfflineRewardGauge refreshes the stored income and begins the next fill, or
 * goes back to RunGauge if the store is full. The amounts live in OfflineIncome, not here.
 */
#include "game/map/world_map_income.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/boosts/offline_income.h"
#include "framework/gameplay/helper.h"
#include "game/map/bounce.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_counters.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_stage.h"
#include "ui/hud/world/object_gauge.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/integer_text.h"

namespace {

constexpr float UNIT = OfflineIncome::OFFLINE_REWARD_UNIT;
constexpr float POLL_SECONDS = 1;
constexpr float BALLOON_SCALE = 1.1f, SWOLLEN_BALLOON_SCALE = 1.25f;
constexpr int FLYING_NOTES = 10;
constexpr Vec2 NOTE_SIZE{75, 64};

bool IsFull(int stageId) { return Game().Offline().Stored(stageId) >= Game().Offline().GetMaxReward(stageId); }

SpritePtr MoneySpriteOf(int stageId, EMoneyType type) {
    const std::optional<int> moneyIndex = WorldMapManager::MoneyIndexOf(stageId);
    return moneyIndex ? Helper::GetSpriteFromMoneyType(type, 0, *moneyIndex) : nullptr;
}

}  // namespace

void WorldMapIncome::OnDisable() {
    // The manager may already be gone when the scene is torn down.
    if (!Singletons::worldMapManager()) return;
    for (const Ref<WorldMapStage>& stage : WorldMap().worldMapStages)
        if (stage) stage->worldMap3DStageRewardGauge->TroubleGaugeOff();
}

// The current stage counts as opened but adds no amount. With stage 0 current and 100 and 250
// waiting in stages 1 and 2 after the multiplier, three stages are opened, the sum is 350 and the
// largest is 250, from stage 2.
void WorldMapIncome::WorldMapRewardInit() {
    const OfflineIncome& offline = Game().Offline();
    int opened = 0, sum = 0, largest = 0, richestStage = 0;
    for (const auto& [stageId, stored] : offline.StageOfflineReward()) {
        if (!Helper::IsStageOpend(stageId)) continue;
        ++opened;
        if (stageId == Game().StageId()) continue;

        const int amount = offline.WithMultiplier(stored);
        if (const Ref<WorldMapStage> stage = WorldMap().StageAt(stageId))
            Helper::SetCountText(amount, stage->worldMap3DStageRewardBalloonText);
        sum = SaturatingAdd(sum, amount);
        // On a tie the later stage wins.
        if (amount < largest) continue;
        largest = amount;
        richestStage = stageId;
    }

    // Amounts of different currencies cannot be added up.
    const bool isMixed = WorldMapManager::HasWalletPerStage();
    if (isMixed && largest > 0) {
        if (const SpritePtr sprite = MoneySpriteOf(richestStage, EMoneyType::Offline))
            worldMapButtonRewardBalloonIcon->SetSprite(sprite);
    }
    ShowTotal(isMixed ? largest : sum);
    if (opened > 0) TMP_IntegerText::SetText(WorldMap().counters->openStageCountText, opened);
}

void WorldMapIncome::ShowTotal(int total) {
    // A copy, since the label's text is replaced below. Comparing the texts makes the balloon
    // bounce only when the player sees a change, not at each refresh.
    const std::string before(worldMapButtonRewardBalloonText->Text());
    worldMapButtonRewardBalloon->SetActive(total > 0);
    Helper::SetCountText(total, worldMapButtonRewardBalloonText, total > 0 ? "+" : "");
    if (total > 0 && worldMapButtonRewardBalloonText->Text() != before)
        Bounce(worldMapButtonRewardBalloon->transform, BALLOON_SCALE, SWOLLEN_BALLOON_SCALE);
}

void WorldMapIncome::OfflineRewardRefresh() {
    for (const Ref<WorldMapStage>& stage : WorldMap().worldMapStages)
        if (stage->stageIndex != Game().StageId()) StartRoutine(RunGauge(stage));
}

Routine WorldMapIncome::RunGauge(Ref<WorldMapStage> stage) {
    const int stageId = stage->stageIndex;
    stage->worldMap3DStageRewardGauge->TroubleGaugeOff();
    while (!Game().Offline().IsEarning(stageId) || !stage->IsRevealed()) co_await WaitForSeconds(POLL_SECONDS);

    // A full store has no unit to fill, so the ring stays off until the stored amount falls below
    // the maximum.
    if (IsFull(stageId)) {
        while (IsFull(stageId)) co_await WaitForSeconds(POLL_SECONDS);
        // The time spent full earns nothing.
        Game().Offline().SetConnectTime(stageId, DateTime::Now());
    }
    FillGauge(stage);
}

// Each fill is timed from the connect time, so the ring cannot drift away from the income.
void WorldMapIncome::FillGauge(const Ref<WorldMapStage>& stage) {
    // The ring starts where the current unit stands. With a unit of 60 seconds and 15 passed, it
    // starts at 0.25 and runs for 45 seconds.
    const float passed = Game().Offline().SecondsIntoUnit(stage->stageIndex);
    stage->worldMap3DStageRewardGauge->GaugeChange(UNIT - passed, passed / UNIT, true, true, false,
                                                   {this, [this, stage] { OfflineRewardGauge(stage); }});
}

void WorldMapIncome::OfflineRewardGauge(const Ref<WorldMapStage>& stage) {
    stage->BounceIcon();
    // False ends the cycle: no further fill is started for this stage.
    if (!Game().Offline().StageOfflineRewardRefresh(stage->stageIndex)) return;
    if (IsFull(stage->stageIndex))
        StartRoutine(RunGauge(stage));
    else
        FillGauge(stage);
}

void WorldMapIncome::GetStagePopupOfflineReward(int stageId) {
    WorldMapManager& map = WorldMap();
    const Ref<WorldMapStage> stage = map.StageAt(stageId);
    // A tap during a zoom, or with less than 1 stored, claims nothing.
    if (!stage || map.worldMap3DControl->IsWorldMapZoom() || Game().Offline().Stored(stageId) < 1) return;
    Game().Offline().GetStageOfflineReward(stageId, 1);
    stage->BounceIcon();

    const Ref<WorldMapCounters> counters = map.counters;
    Helper::CurrencyEffectorSetSpreadPoint_WorldToScreen(
        counters->moneyEffector, stage->worldMap3DStageRewardGaugeIcon->transform->Position(), map.worldMap3DCam);
    // SelectWorldMapStage has already focused the counters on the popup's stage, so they are
    // switched here only without a popup.
    if (!map.IsPopupOpen()) counters->MoneyChange(stageId);
    Helper::CurrencyEffectorPlay(counters->moneyEffector,
                                 {.count = FLYING_NOTES,
                                  .sprite = MoneySpriteOf(stageId, EMoneyType::Basic),
                                  .size = NOTE_SIZE,
                                  .onFinish = {counters, [counters] { counters->MoneyChange(); }}});
    Sounds().PlayFXWithTaptic(SoundId::GetMoney);
}

void WorldMapOfflineReward::OnPointerClick(PointerEvent&) {
    // While a press on the building is pending, the tap claims nothing.
    if (!WorldMap().isStageClick) WorldMap().income->GetStagePopupOfflineReward(stageIndex);
}
