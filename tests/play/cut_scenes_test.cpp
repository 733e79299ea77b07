// The special characters' scenes, each brought about on the first stage as play brings it, and seen to its end.
#include "engine/animation/timeline.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "game/stage/stage.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/following_balloons.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_character.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/player.h"
#include "world/upgrades/district_area.h"
#include "world/upgrades/district_controller.h"

namespace {

using enum DirectionCharacterType;

constexpr int PLENTY = 100'000;
// The flows that come before the car park's, whose last step puts the special district on sale.
constexpr int SPECIAL_DISTRICT_ON_SALE = 32;
// Near enough to talk to the player.
constexpr float TALKING_DISTANCE = 1.5f;

struct Scene {
    DirectionCharacterType type;
    // The balloon's title over the character, and the line beside the play button.
    const char* title;
    const char* request;
};

std::ostream& operator<<(std::ostream& out, const Scene& scene) { return out << EnumName(scene.type); }

DirectionManager& Director() { return *Singletons::directionManager(); }
DirectionBalloonView& Balloon() { return *Balloons().directionBalloonView; }
Ref<DistrictArea> SpecialDistrict() { return Game().curStage->districtController->specialDistrictAreas.at(0); }
Vec2 Flat(Vec3 point) { return {point.x, point.z}; }
bool IsCameraHome() { return !GameCamera().IsFocusing() && GameCamera().TargetTransform() == CurPlayer().transform; }

class CutScene : public Play, public testing::WithParamInterface<Scene> {
protected:
    // What the scene showed while it ran.
    struct Seen {
        bool bars = false, cameraAway = false;
        // By the walking character, from where it appeared.
        float walked = 0;
        std::optional<Vec3> appearedAt, lastPlace;
    };

    void BringAbout(DirectionCharacterType type) {
        if (type == EstateAgent) {
            game.Launch(saves::StepsDone(SPECIAL_DISTRICT_ON_SALE).WithoutGuide().WithMoney(PLENTY));
            ASSERT_EQ(SpecialDistrict()->State(), EDistrictAreaState::UnLock);
            game.StandOn(SpecialDistrict()->createCollider->gameObject);
            return;
        }
        game.frameSeconds = 1 / 30.f;
        game.Launch(saves::AllBuilt());
        // Nobody serves the line, so that a streamer is at its head.
        Game().curStage->maxCustomerCount = 0;
        game.RunFor(4);
        Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_DELIVERY_APPEAR_KEY, type != Delivery);
        Preferences::SetBool(PhoneOrderManager::PHONE_ORDER_STREAMER_APPEAR_KEY, type != Streamer);
        if (type == Streamer) {
            // The courier calls first, and has been introduced already.
            PhoneOrders().timer = 0;
            game.RunUntil([] { return PhoneOrders().IsExistPhoneOrderAllStage(); }, 120);
            PhoneOrders().timer = 1;
            game.RunUntil([] { return !PhoneOrders().IsExistPhoneOrderAllStage(); }, 5);
        }
        PhoneOrders().timer = 0;
    }

    void Watch() {
        game.afterFrame = [this] {
            seen.bars |= bool(game.FindByPath("DirectionView/Frame"));
            seen.cameraAway |= !IsCameraHome();
            const std::vector<Ref<DirectionCharacter>> walkers = game.FindAll<DirectionCharacter>();
            if (walkers.empty()) return;
            const Vec3 place = walkers.front()->transform->Position();
            if (!seen.appearedAt) seen.appearedAt = place;
            if (seen.lastPlace) seen.walked += Distance(place, *seen.lastPlace);
            seen.lastPlace = place;
        };
    }

    // The buttons on the HUD itself, not on a panel or popup over it, that are switched on.
    std::vector<Ref<Transform>> HudButtonsShown() {
        std::vector<Ref<Transform>> shown;
        const auto add = [&](const Ref<Transform>& button) {
            if (button->gameObject->ActiveInHierarchy() && button->IsChildOf(*Hud().uiCanvasTransform))
                shown.push_back(button);
        };
        for (const Ref<HudButton>& button : game.FindAll<HudButton>()) add(button->transform);
        for (const Ref<Button>& button : game.FindAll<Button>()) add(button->transform);
        return shown;
    }

    static float FromPlayer(const Ref<DirectionCharacter>& character) {
        return Distance(Flat(character->transform->Position()), Flat(CurPlayer().transform->Position()));
    }

    Seen seen;
};

TEST_P(CutScene, PlaysFromTheStageAndHandsControlBack) {
    const Scene& scene = GetParam();
    ASSERT_NO_FATAL_FAILURE(BringAbout(scene.type));
    Watch();
    // Two minutes of play after the courier's visit, which came by itself.
    game.RunUntil([] { return Director().IsDirecting(); }, 120 + PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF);

    game.RunUntil([&] { return game.CanTap("DirectionView/Answer"); }, 30);
    // A press is taken once the bars have grown.
    game.RunUntil([] { return !Director().director->IsPlaying(); }, 1);
    EXPECT_TRUE(Balloon().gameObject->ActiveSelf());
    EXPECT_EQ(Balloon().TMP_Type->Text(), scene.title);
    EXPECT_TRUE(game.Shows(scene.request));
    EXPECT_TRUE(seen.bars);
    EXPECT_FALSE(GameDriver::CanSteer()) << "the bars hold the joystick back";
    // They take every touch, so no button may show between them, the goal's and the columns' alike.
    ASSERT_FALSE(HudButtonsShown().empty());
    for (const Ref<Transform>& button : HudButtonsShown())
        EXPECT_LT(GroupState::At(*button).alpha, 0.01f) << button->Name() << " shows under the bars";
    const std::vector<Ref<DirectionCharacter>> walkers = game.FindAll<DirectionCharacter>();
    if (scene.type == EstateAgent) {
        ASSERT_EQ(walkers.size(), 1u);
        EXPECT_LT(Distance(Flat(*seen.appearedAt), Flat(Game().curStage->directionStartPosition)), 0.5f);
        EXPECT_LT(FromPlayer(walkers.front()), TALKING_DISTANCE);
        EXPECT_GT(seen.walked, Distance(*seen.appearedAt, *seen.lastPlace) * 0.9f);
        EXPECT_EQ(SpecialDistrict()->State(), EDistrictAreaState::UnLock) << "it opens when the scene ends";
    } else {
        EXPECT_TRUE(walkers.empty());
        EXPECT_TRUE(seen.cameraAway) << "the camera visits the caller first";
        EXPECT_FALSE(PhoneOrders().IsExistPhoneOrderAllStage()) << "the order waits for the answer";
    }

    game.Tap("DirectionView/Answer");
    EXPECT_FALSE(Balloon().gameObject->ActiveSelf());
    game.RunUntil([] { return !Director().IsDirecting(); }, 5);
    game.RunUntil(GameDriver::CanSteer, 5);
    if (scene.type == EstateAgent) {
        EXPECT_EQ(SpecialDistrict()->State(), EDistrictAreaState::Expand);
        // The player has the last word, and the agent leaves by the counter's exit.
        game.RunUntil([] { return Balloon().gameObject->ActiveSelf(); }, 2);
        EXPECT_EQ(Balloon().TMP_Type->Text(), "You");
        game.RunUntil([&] { return game.FindAll<DirectionCharacter>().empty(); }, 30);
        game.RunUntil([] { return !Balloon().gameObject->ActiveSelf(); }, 4);
    } else {
        game.RunUntil([] { return PhoneOrders().IsExistPhoneOrderAllStage(); }, 5);
        EXPECT_EQ(PhoneOrders().customer->IsTableCustomer(), scene.type == Streamer);
    }
    game.RunUntil(IsCameraHome, 5);
    game.afterFrame = {};
    for (const Ref<Transform>& button : HudButtonsShown())
        EXPECT_GT(GroupState::At(*button).alpha, 0.99f) << button->Name() << " is back";

    const Vec3 from = CurPlayer().transform->Position();
    game.WalkTo(from + Vec3(2, 0, 0));
    EXPECT_GT(Distance(CurPlayer().transform->Position(), from), 1);
}

INSTANTIATE_TEST_SUITE_P(EachCharacter, CutScene,
                         testing::Values(Scene{EstateAgent, "Estate agent", "The lot next door is free"},
                                         Scene{Delivery, "Courier", "I'll pay extra"},
                                         Scene{Streamer, "Streamer", "My viewers want a feast"}));

}  // namespace
