#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "game/map/world_map_control.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_stage.h"
#include "support/bot/bot.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/transition_manager.h"

namespace {

constexpr float TRAVEL_SECONDS = 90, PAUSE_SECONDS = 0.5f;
constexpr const char* WAYS_IN[] = {"StagePopup/Enter", "StageOpenPopup/Open"};

bool AreDoorsShut() { return Game().isLoading || Singletons::transitionManager()->IsTransitioning(); }

// Taps the building, or drags it into view.
void PickOnMap(GameDriver& game, int stageId) {
    const Vec3 building = WorldMap().StageAt(stageId)->transform->Position() + Vec::UP;
    const Vec2 point(WorldMap().worldMap3DCam->WorldToScreenPoint(building)), middle = Screen::Size() / 2.f;
    const Vec2 reach = Screen::Size() / 4.f, offset = glm::clamp(point - middle, -reach, reach);
    if (offset == point - middle) {
        game.TapAt(point);
    } else {
        game.Drag(middle + offset, middle);
    }
}

}  // namespace

void Bot::TravelTo(int stageId) {
    for (float spent = 0; Game().StageId() != stageId || AreDoorsShut(); spent += PAUSE_SECONDS) {
        if (spent > TRAVEL_SECONDS) throw std::runtime_error("the bot cannot find the next stage " + Situation());
        _game.RunFor(PAUSE_SECONDS);
        if (AreDoorsShut() || Game().StageId() == stageId) continue;

        const auto wayIn = std::ranges::find_if(WAYS_IN, [this](const char* path) { return _game.CanTap(path); });
        if (!WorldMap().IsShown()) {
            const Ref<Button> mapButton = WorldMap().worldMapButton->button;
            _game.CanTap(mapButton) ? _game.Tap(mapButton) : Dismiss();
        } else if (wayIn != std::end(WAYS_IN)) {
            _game.Tap(*wayIn);
        } else if (!WorldMap().IsPopupOpen() && !WorldMap().worldMap3DControl->IsWorldMapZoom()) {
            PickOnMap(_game, stageId);
        }
    }
}
