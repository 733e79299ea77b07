/*
 * Brings the game to a known state for a test, then measures what stands on the screen or the
 * floor. The launches start the app through the fixture's driver, from a prepared save or none,
 * and most then play frames until the game has loaded or the camera has settled. The waits sample
 * the game between short runs and fail the test past a limit. The free functions work on the
 * running game, so they need a launch first.
 */
#include "support/play.h"

#include <limits>

#include "content/models/facilities/service.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/screens/draw_tutorial.h"
#include "game/game_manager.h"
#include "game/singletons.h"
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "platform/desktop/ads/ad_strip.h"
#include "services/ads/ads_helper.h"
#include "services/ads/dis_manager.h"
#include "support/bot/bot.h"
#include "support/saves.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/areas/store_view.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/room_beside_the_columns.h"
#include "world/player/player.h"
#include "world/stations/appearance_changer.h"
#include "world/stations/service/counter.h"

void Play::AwaitLoaded() {
    game.RunUntil([] { return !Game().isLoading && !Singletons::transitionManager()->IsTransitioning(); });
}

void Play::LaunchNewOn(int stageId) {
    // Stage 0 starts without a prepared save and keeps whichever staff variant is already set. For
    // the others the shipped staff is chosen ahead of Launch, as the choice counts from the next
    // launch.
    if (stageId == 0) return game.Launch();
    game.PlayShippedStaff();
    game.Launch(saves::StepsDone(0).OnStage(stageId));
    AwaitLoaded();
}

void Play::LaunchAllBuiltOn(int stageId) {
    game.Launch(saves::AllBuilt().OnStage(stageId).WithoutGuide());
    DISManager::Stop();
    AwaitCalm();
}

void LaterStagePlay::LaunchOpenForBusinessOn(int stage) {
    game.Launch(saves::OpenForBusiness().WithoutGuide().OnStage(stage));
    AwaitLoaded();
}

void LaterStagePlay::ShowTheFullColumnsAtRest() {
    ShowTheFullColumns();
    CloseWhatComesByItself();
    AwaitCalm();
}

void LaterStagePlay::ShowTheFullColumnsAtRestOn(int stage, glm::ivec2 shape) {
    // Set before the launch, as a running game keeps the size it started with.
    game.screenSize = shape;
    LaunchOpenForBusinessOn(stage);
    ShowTheFullColumnsAtRest();
}

void Play::CloseWhatComesByItself(TheLaunch launch) {
    if (launch == TheLaunch::RunOut) game.RunFor(static_cast<float>(PlayerAttention::PlayOwedAfterTheLaunch()));
    constexpr float STEP = 0.1f, LIMIT_SECONDS = 120;
    // A second longer than the pause between screens, so that a screen held back by that pause has
    // had its chance to come.
    const float enough = PlayerAttention::PLAY_BETWEEN_SCREENS + 1;
    float quiet = 0;
    for (float waited = 0; quiet < enough && waited < LIMIT_SECONDS; waited += STEP) {
        game.RunFor(STEP);
        if (TutorialManager::IsPlaying()) TutorialManager::Close(TutorialManager::GetPlayingType());
        // The close button may not be reachable yet, and Tap would throw; the next pass tries
        // again.
        if (StarLevelManager::IsOpenView() && game.CanTap("StarLevelUpView/Close")) game.Tap("StarLevelUpView/Close");
        if (Hud().Popups().IsActiveAnyone()) Hud().Popups().AllClose();
        // Judged after the closing: a screen still up, or a tutorial still waiting, starts the
        // count from zero, so only an unbroken quiet stretch ends the loop.
        quiet = PlayerAttention::IsScreenUp() || TutorialManager::WaitingCount() > 0 ? 0 : quiet + STEP;
    }
    // A failed ASSERT leaves this method only; a caller such as ShowTheFullColumnsAtRest goes on
    // to its next step.
    ASSERT_GE(quiet, enough) << "screens kept coming";
}

void Play::AwaitCalm() {
    constexpr float CALM_SECONDS = 2, STEP = 0.1f, LIMIT_SECONDS = 60;
    float calm = 0;
    for (float waited = 0; calm < CALM_SECONDS && waited < LIMIT_SECONDS; waited += STEP) {
        game.RunFor(STEP);
        // One busy sample discards the calm so far: trouble after 1.9 s means another full 2 s.
        calm = PlayerAttention::IsFree() ? calm + STEP : 0;
    }
    ASSERT_GE(calm, CALM_SECONDS) << "the camera never settled";
}

void Play::AwaitTheViewAtRest() {
    const RoomBesideTheColumns& framing = Hud().Area<RoomBesideTheColumns>();
    ASSERT_TRUE(game.Eventually([&] {
        // Exact equality, so the view must land on its goals, not just come near. The goals are
        // read afresh at each check, as they can move with the player.
        return framing.Shift() == framing.Goal() && framing.Widening() == framing.WideningGoal();
    })) << "the view never comes to rest";
}

void ShowTheEventsRowsAtTheirTallest() {
    Hud().Events().rouletteButton->Show(false);
    Hud().Events().rouletteX2->SetActive(true);
    Hud().Events().salesChallengeButton->Show(false);
    Hud().Events().ShowSalesChallengeRank(true);
}

// Has no driver and plays no frame itself; ShowTheFullColumnsAtRest lets the game run afterwards.
void ShowTheFullColumns() {
    ShowTheEventsRowsAtTheirTallest();
    Hud().Events().deliveryButton->Show(false);
    for (const Ref<HudButton>& button : Hud().Events().eventStageButtons) button->Show(false);
    Hud().RollingOffer().button->Show(false);
    Hud().Store().OpenStoreButtonUI(false);
    Hud().Offers().OpenOfferButton(EnumName(EProductName::AdsFreePack));
}

// Gives the upright box round the element, which is larger than a turned element itself: a square
// of 100 pixels turned by 45 degrees gives a box about 141 wide.
Rect OnScreen(const Ref<GameObject>& object) {
    const RectTransform& rect = *RectOf(*object);
    const Rect& area = rect.LocalRect();
    // All four corners, for an element that is turned or mirrored.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner :
         {area.Min(), area.Max(), Vec2(area.Min().x, area.Max().y), Vec2(area.Max().x, area.Min().y)}) {
        const Vec2 point = rect.LocalToScreen(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromMinMax(low, high);
}

std::vector<std::string> TextsUnderTheHand(const TutorialView& tutorial, const GameObject& root) {
    // From the fingertip down the finger and across the palm to the cuff, in the picture's units, 64 a side, from its
    // top left.
    constexpr std::array<Vec2, 8> DRAWN{
        {{26, 6}, {26, 15}, {26, 24}, {35, 35}, {45, 40}, {30, 45}, {38, 56}, {50, 50}}};
    const RectTransform& hand = *tutorial.handsRect;
    const Rect& area = hand.LocalRect();
    std::vector<Vec2> points;
    // The drawing counts down from the top and the rectangle up from the bottom, hence the 1 - y:
    // the fingertip (26, 6) lies at about 0.41 of the width and 0.91 of the height.
    for (const Vec2& drawn : DRAWN)
        points.push_back(hand.LocalToScreen(area.Min() + Vec2(drawn.x / 64, 1 - drawn.y / 64) * area.Size()));
    std::vector<std::string> covered;
    for (const Ref<TextLabel>& label : root.GetComponentsInChildren<TextLabel>()) {
        if (!label->gameObject->ActiveInHierarchy() || label->Text().empty()) continue;
        // The label's whole rectangle, so a hand over its blank margin counts as covering it.
        const Rect text = OnScreen(label->gameObject);
        if (std::ranges::any_of(points, [&](Vec2 point) { return text.Contains(point); }))
            covered.push_back(label->Text());
    }
    return covered;
}

void AwaitTheLeadAtTheStoresClose(GameDriver& game) {
    Bot bot(game);
    const Ref<Button> close = StoreView::BtnDrawStoreClose();
    game.RunUntil(
        [&] {
            // The condition plays the game itself, 0.3 s after each dismissal, before it looks
            // where the hand hangs.
            bot.Dismiss();
            game.RunFor(0.3f);
            const Ref<DrawTutorialView> lead = game.Find<DrawTutorialView>();
            return lead && lead->handsRect->Parent() == close->transform;
        },
        60);
}

float ShowTheBanner(GameDriver& game) {
    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    AdsHelper::Banner::Show();
    game.RunUntil([] { return static_cast<bool>(FindObjectOfType<AdStrip>()); }, 2);
    const Ref<AdStrip> banner = FindObjectOfType<AdStrip>();
    if (!banner) return 0;
    const RectTransform& frame = *banner->frame;
    // Local points count from the pivot, so this is the corner opposite the rectangle's minimum:
    // with pivot (0.5, 0) and size (320, 50) it is (160, 50).
    return frame.LocalToScreen((Vec2(1) - frame.Pivot()) * frame.Size()).y;
}

Rect TheBannerOnScreen() {
    const Ref<AdStrip> banner = FindObjectOfType<AdStrip>();
    if (!banner || !AdsHelper::Banner::IsVisibled() || !banner->frame->gameObject->ActiveInHierarchy()) return {};
    return OnScreen(banner->frame->gameObject);
}

// The result is an offset from the feet, not a place. With feet at (0, 0) and corners (1, 0) and
// (1, 5) in x and z, 3 m of path end at (1, 2), about 63 degrees off the first bend; the clamp
// makes that 45 and keeps the length of 2.24, giving about (1.58, 1.58).
Vec3 WalkOnTheFloor(Vec3 to) {
    constexpr float AHEAD = 3, BEND = 0.5f, MOST_DEGREES = 45;
    const Vec3 feet = WithY(CurPlayer().transform->Position(), 0);
    const std::vector<Vec3> corners = NavMesh::CalculatePath(CurPlayer().transform->Position(), to).corners;
    float left = AHEAD;
    Vec3 from = feet;
    for (const Vec3& corner : corners) {
        const Vec3 next = WithY(corner, 0);
        if (const float length = Distance(from, next); length < left) {
            left -= length;
            from = next;
            continue;
        }
        // `left` stays above zero, as only shorter lengths are taken from it, so the distance
        // divided by here is never zero.
        const Vec3 ahead = from + (next - from) * (left / Distance(from, next)) - feet;
        const auto bend =
            std::ranges::find_if(corners, [&](const Vec3& each) { return Distance(WithY(each, 0), feet) > BEND; });
        if (bend == corners.end()) return ahead;
        const Vec3 first = WithY(*bend, 0) - feet;
        // The remainder takes the short way round: from 170 to -170 degrees is a turn of 20, not
        // -340.
        const float turn = std::remainder(std::atan2(ahead.z, ahead.x) - std::atan2(first.z, first.x), 2 * PI);
        const float angle =
            std::atan2(first.z, first.x) + glm::clamp(turn, -MOST_DEGREES * DEG_TO_RAD, MOST_DEGREES * DEG_TO_RAD);
        return Vec3(std::cos(angle), 0, std::sin(angle)) * Length(ahead);
    }
    // Reached when the path is shorter than 3 m or has no corners.
    return WithY(to, 0) - feet;
}

bool WalkBends(Vec3 to) {
    // The cosine of about 8 degrees; a smaller turn counts as straight. Offsets under a millimetre
    // have no usable direction and count as no bend.
    constexpr float STRAIGHT = 0.99f;
    const Vec3 straight = WithY(to - CurPlayer().transform->Position(), 0), walk = WalkOnTheFloor(to);
    return SqrLength(straight) > 1e-6f && SqrLength(walk) > 1e-6f &&
           glm::dot(Normalized(straight), Normalized(walk)) < STRAIGHT;
}

std::vector<Rect> TillsOnScreen(const Camera& camera) {
    std::vector<Rect> boxes;
    for (const Ref<Counter>& counter : Game().Objects().zoneCounters[0]) {
        if (!counter || !counter->gameObject->ActiveInHierarchy()) continue;
        const Ref<Transform> look = counter->appearanceChanger->foodParents.at(0)->Parent();
        HudClearance::ScreenBox box;
        // Flat, so COUNTER_TILL is the middle of the till's base and the height is added to the
        // upper corner only.
        const Vec3 half = WithY(TILL_SIZE / 2.f, 0);
        box.AddCorners(camera, COUNTER_TILL - half, COUNTER_TILL + half + Vec3(0, TILL_SIZE.y, 0),
                       look->LocalToWorld());
        boxes.push_back(box.ToRect());
    }
    return boxes;
}
