// The balloons that hang over the world, however far their target lies from the middle of the screen.
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "support/play.h"
#include "support/saves.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/world/following_balloons.h"
#include "ui/hud/world/order_balloon_manager.h"
#include "ui/hud/world/under_the_top_bar.h"
#include "world/player/camera/follow_target.h"

namespace {

// Portrait at 9:16, 3:4 and 9:21.
constexpr glm::ivec2 SHAPES[] = {{720, 1280}, {960, 1280}, {720, 1680}};

// Where targets lie, from the bottom left of the screen: off every edge, in a corner, and just inside one.
constexpr Vec2 TARGETS[] = {{-3, 0.5f}, {0.5f, 2}, {1.6f, -0.8f}, {0.01f, 0.99f}, {0.98f, 0.5f}};

class WorldBalloons : public Play, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        game.screenSize = GetParam();
        game.Launch(saves::OpenForBusiness());
        game.RunUntil([] { return !Game().isLoading && !Singletons::transitionManager()->IsTransitioning(); });
        target = GameObject::Create("Target")->transform;
    }

    // The part of the screen, in pixels, that the balloon's pictures cover.
    static std::pair<Vec2, Vec2> Covered(const FollowingBalloon& balloon) {
        const Ref<Camera> camera = Camera::Main();
        Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
        for (const Ref<SpriteRenderer>& picture : balloon.GetComponentsInChildren<SpriteRenderer>()) {
            const Vec3 across =
                picture->transform->Right() * picture->size.x * picture->transform->LossyScale().x / 2.0f;
            const Vec3 up = picture->transform->Up() * picture->size.y * picture->transform->LossyScale().y / 2.0f;
            for (const Vec3& corner : {-across - up, -across + up, across - up, across + up}) {
                const Vec2 point = camera->WorldToScreenPoint(picture->transform->Position() + corner);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        return {low, high};
    }

    void PutTargetAt(Vec2 viewport) {
        target->SetPosition(Camera::Main()->ViewportToWorldPoint(Vec3(viewport, 30)));
        game.Step();
    }

    void ExpectWholeOnScreen(const FollowingBalloon& balloon) {
        const Vec2 screen = Screen::Size();
        for (const Vec2& viewport : TARGETS) {
            PutTargetAt(viewport);
            const auto [low, high] = Covered(balloon);
            EXPECT_TRUE(glm::all(glm::greaterThan(low, Vec2(0))) && glm::all(glm::lessThan(high, screen)))
                << balloon.gameObject->Name() << " over " << viewport.x << "," << viewport.y << " covers " << low.x
                << "," << low.y << " to " << high.x << "," << high.y;
        }
        // Where there is room, it hangs straight over its target.
        PutTargetAt({0.5f, 0.5f});
        EXPECT_LT(Distance(balloon.transform->Position(), target->Position() + balloon.followTarget->offsetPosition),
                  0.01f);
    }

    Ref<Transform> target;
};

TEST_P(WorldBalloons, StayWholeOnScreenWhereverTheirTargetIs) {
    Balloons().expandConditionBalloonView->Open(false, target, Game().StageId(), Zone::Zone_2);
    ExpectWholeOnScreen(*Balloons().expandConditionBalloonView);
    Balloons().expandConditionBalloonView->Close();

    Balloons().zoneUnlockBalloonView->Open(target, 3);
    ExpectWholeOnScreen(*Balloons().zoneUnlockBalloonView);
}

// A sign over a machine passes under the star bar and the counters as the camera moves on, and not a sliver of it shows
// beneath them.
TEST_P(WorldBalloons, SignsHideUnderTheTopBarOnly) {
    const auto signs = FindObjectsOfType<HiddenUnderTheTopBar>(true);
    const auto standing = std::ranges::find_if(signs, [](const Ref<HiddenUnderTheTopBar>& sign) {
        return sign->transform->Parent()->gameObject->ActiveInHierarchy();
    });
    ASSERT_NE(standing, signs.end());
    const Ref<HiddenUnderTheTopBar> sign = *standing;
    sign->gameObject->SetActive(true);
    const Ref<Transform> station = sign->transform->Parent();
    const auto moveTo = [&](Vec2 viewport) {
        const Vec3 place = Camera::Main()->ViewportToWorldPoint(Vec3(viewport, 30));
        station->SetPosition(station->Position() + place - sign->transform->Position());
        game.Step();
    };
    moveTo({0.5f, 0.97f});
    EXPECT_FALSE(sign->canvas->IsEnabled());
    moveTo({0.5f, 0.5f});
    EXPECT_TRUE(sign->canvas->IsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorldBalloons, testing::ValuesIn(SHAPES), [](const auto& info) {
    return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
});

}  // namespace
