/*
 * Moves the bot between stages and claims rewards by tapping through the map, event and reward
 * screens. Both travel loops work in small rounds: wait, see what can be tapped now, do one thing,
 * then look again, so they need no memory of how far they have come. They throw when the stage is
 * not reached in time. CollectRewards ends each screen it opens with LeaveScreens, which dismisses
 * whatever is up until the player can steer.
 */
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "features/progression/battle_path/battle_path_views.h"
#include "features/progression/quests/event_stage_quest_form_view.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_stage.h"
#include "game/stage/stage_manager.h"
#include "support/bot/bot.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/star_progress_ui.h"

namespace {

constexpr float TRAVEL_SECONDS = 90, PAUSE_SECONDS = 0.5f;
constexpr int LEAVING_TRIES = 6;
constexpr const char* WAYS_IN[] = {"StagePopup/Enter", "StageOpenPopup/Open"};
constexpr const char* ENTER_EVENT = "Enter/EnterButton";

// While this holds the travel loops only wait, even if the stage id already matches.
bool AreDoorsShut() { return Game().isLoading || Singletons::transitionManager()->IsTransitioning(); }

// Taps the building, or drags it into view.
void PickOnMap(GameDriver& game, int stageId) {
    const Vec3 building = WorldMap().StageAt(stageId)->transform->Position() + Vec::UP;
    const Vec2 point(WorldMap().worldMap3DCam->WorldToScreenPoint(building)), middle = Screen::Size() / 2.f;
    // The offset from the middle is limited to a quarter of the screen each way. On an 800 by 600
    // screen a building at (450, 300) is within reach and tapped. One at (900, 300) has its offset
    // of 500 cut to 200, so the map is dragged from (600, 300) to (400, 300) and the caller's next
    // round looks again.
    const Vec2 reach = Screen::Size() / 4.f, offset = glm::clamp(point - middle, -reach, reach);
    if (offset == point - middle) {
        game.TapAt(point);
    } else {
        game.Drag(middle + offset, middle);
    }
}

}  // namespace

void Bot::TravelTo(int stageId) {
    // Only the pauses are counted, 0.5 seconds a round, so the limit comes after about 180 rounds.
    for (float spent = 0; Game().StageId() != stageId || AreDoorsShut(); spent += PAUSE_SECONDS) {
        if (spent > TRAVEL_SECONDS) throw std::runtime_error("the bot cannot find the next stage " + Situation());
        _game.RunFor(PAUSE_SECONDS);
        // Asked again because the pause may have brought the arrival or the start of a transition;
        // continue then leaves the decision to the loop's own condition.
        if (AreDoorsShut() || Game().StageId() == stageId) continue;

        const auto wayIn = std::ranges::find_if(WAYS_IN, [this](const char* path) { return _game.CanTap(path); });
        // Without the map there is nothing to pick. If its button cannot be tapped, something is
        // taken to be in the way and dismissed.
        if (!WorldMap().IsShown()) {
            const Ref<Button> mapButton = WorldMap().worldMapButton->button;
            _game.CanTap(mapButton) ? _game.Tap(mapButton) : Dismiss();
        } else if (wayIn != std::end(WAYS_IN)) {
            _game.Tap(*wayIn);
        } else if (!WorldMap().IsPopupOpen() && !WorldMap().worldMap3DControl->IsWorldMapZoom()) {
            // Reached only with no popup open and no zoom under way, as either would make the
            // building's screen position a poor target.
            PickOnMap(_game, stageId);
        }
    }
}

void Bot::EnterEventStage(int stageId) {
    const Ref<HudButton> button = Hud().Events().eventStageButtons.at(Game().stageManager->GetStageIndex(stageId));
    for (float spent = 0; Game().StageId() != stageId || AreDoorsShut(); spent += PAUSE_SECONDS) {
        if (spent > TRAVEL_SECONDS) throw std::runtime_error("the bot cannot enter the event stage " + Situation());
        _game.RunFor(PAUSE_SECONDS);
        if (AreDoorsShut() || Game().StageId() == stageId) continue;
        // The enter button is tried before the one that opens its screen, so an open screen is
        // used rather than tapped for again.
        if (_game.CanTap(ENTER_EVENT)) {
            _game.Tap(ENTER_EVENT);
        } else if (_game.CanTap(button->button)) {
            _game.Tap(button->button);
        } else {
            Dismiss();
        }
    }
}

void Bot::CollectRewards() {
    if (!_game.CanSteer()) return;
    // The red dot is checked first, so the screen is not opened when nothing is marked as waiting.
    if (Hud().progressUI->GO_Reddot->ActiveSelf() && _game.CanTap(Hud().progressUI->BTN_BattlePath)) {
        _game.Tap(Hud().progressUI->BTN_BattlePath);
        _game.Step(3);
        for (const Ref<BattlePathButtonView>& reward : FindObjectsOfType<BattlePathButtonView>()) {
            if (reward->State() != EBattlePathGetState::canReceive) continue;
            _game.Tap(reward->IMG_Bg);
            ++_collected;
        }
        LeaveScreens();
    }
    // The rest concerns the event stage's quests, which are claimed the same way: open on a red
    // dot, tap what is complete, leave.
    if (!Game().IsEventStage()) return;
    const Ref<HudButton> button = Hud().Events().eventStageButtons.at(Game().GetStageIndex());
    if (!button->reddot->ActiveSelf() || !_game.CanTap(button->button)) return;
    _game.Tap(button->button);
    _game.RunFor(1);
    for (const Ref<EventStageQuestFormView>& row : FindObjectsOfType<EventStageQuestFormView>()) {
        if (row->GetQuestState() != EQuestState::Complete) continue;
        _game.Tap(row->_button);
        ++_collected;
    }
    LeaveScreens();
}

// Gives up after six tries, about 3 seconds of pauses, so callers cannot count on the player being
// able to steer afterwards.
void Bot::LeaveScreens() {
    for (int tries = 0; tries < LEAVING_TRIES && !_game.CanSteer(); ++tries) {
        Dismiss();
        _game.RunFor(PAUSE_SECONDS);
    }
}
