// The way to the second restaurant: the map's button, then the restaurant on the opened map.
#include <algorithm>

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/text_label.h"
#include "features/progression/tutorial_manager.h"
#include "features/progression/tutorials/world_map_tutorial.h"
#include "game/map/world_map_entry.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_stage.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/widgets/focus_overlay.h"

namespace {

class WorldMapTutorial : public Play {
protected:
    // Taps where the hand points, as a person would.
};

TEST_F(WorldMapTutorial, TheHandLeadsFromTheMapButtonToTheNextRestaurant) {
    game.Launch(saves::AllBuilt().WithTutorial(ETutorialType::WorldMap));
    TutorialManager::SetCompleteTutorial(ETutorialType::BattlePath, true);
    // As the star level that opens the second restaurant does when it is reached.
    Game().RestartRoutine("PlayWorldMapTutorial", Game().MapEntry().PlayWorldMapTutorial());
    game.RunUntil([] { return TutorialManager::IsPlayingType(ETutorialType::WorldMap); }, 30);
    EXPECT_TRUE(game.FindByPath("WorldMapButton/TutorialHand"));
    game.Step(2);
    EXPECT_TRUE(game.Shows("Open the map!"));

    game.TapTheTutorialHand(0.2f);
    game.RunUntil([] { return WorldMap().IsShown(); }, 5);
    const Ref<WorldMapTutorialView> view = game.Find<WorldMapTutorialView>();
    game.RunUntil([&] { return view->focus->image->IsEnabled(); }, 10);
    game.RunUntil([&] { return view->caption->gameObject->ActiveInHierarchy(); }, 5);
    game.Step(2);
    {
        // The caption's card, beside its text, is drawn over the dim and keeps its own light colour.
        const Rect card = view->caption->LocalRect();
        const Vec2 margin = view->caption->LocalToScreen({card.Min().x + 12, card.Center().y});
        const Color32 pixel = Screen::Capture().At(static_cast<int>(margin.x), static_cast<int>(margin.y));
        EXPECT_GT(std::min({pixel.r, pixel.g, pixel.b}), 180) << "the caption lies under the dim";
        EXPECT_TRUE(game.Shows(view->captionText->Text()));
    }

    {
        // The hand points at the restaurant without covering its name plate.
        const Ref<RectTransform> hand = RectOf(game.FindByPath("TutorialHand"));
        const Rect area = Rect::FromMinMax(hand->LocalToScreen(hand->LocalRect().Min()),
                                           hand->LocalToScreen(hand->LocalRect().Max()));
        const Ref<Transform> plate = WorldMap().StageAt(WorldMapTutorialView::TargetStageId())->stageTitle->transform;
        for (const float x : {-1.5f, 0.f, 1.5f}) {
            const Vec3 point = WorldMap().worldMap3DCam->WorldToScreenPoint(plate->TransformPoint({x, 0, 0}));
            EXPECT_FALSE(area.Contains(Vec2(point))) << "the hand covers the name plate at " << x;
        }
    }

    game.TapTheTutorialHand(0.2f);
    game.RunUntil([] { return WorldMap().IsPopupOpen(); }, 5);
    EXPECT_TRUE(TutorialManager::IsCompleteTutorial(ETutorialType::WorldMap));
    EXPECT_FALSE(view->focus->image->IsEnabled());

    game.Relaunch();
    game.RunFor(3);
    EXPECT_FALSE(TutorialManager::IsPlaying()) << "it shows once";
}

}  // namespace
