/*
 * Plays the game from a test as a person would: it starts a runtime on a clock moved by hand,
 * feeds finger and key events to InputFeed, and plays frames so that the game sees them. Time
 * passes in Step, which moves the clock by one frame and runs the hooks around it, and in jumps
 * that stand for time away. Waits count frames and not the wall's time, and end in an exception
 * that names the caller's line. Targets given by path are looked up anew at each use. A run must
 * have begun before frames are played.
 */
#include "support/game_driver.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "app/loading/loader.h"
#include "engine/core/time.h"
#include "engine/io/json.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/back_key.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/text_label.h"
#include "features/progression/tutorial_manager.h"
#include "game/session/wallet_set.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/tutorial_view.h"
#include "ui/hud/ui_manager.h"
#include "world/player/screen/joystick.h"

namespace {

constexpr int GAME_SCENE = 2;
constexpr float TAP_PATIENCE_SECONDS = 2;
constexpr float FAINTEST_VISIBLE_ALPHA = 0.05f;

// Matches from the right and allows gaps: "Shop/Buy" fits a node Buy with a Shop anywhere above
// it, not only as its parent.
bool HasPath(const Transform& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps round to 0 and the whole path is taken as the name.
    if (node.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    for (Ref<Transform> above = node.Parent(); above; above = above->Parent())
        if (HasPath(*above, path.substr(0, slash))) return true;
    return false;
}

Vec2 ScreenPointOf(Vec3 position) {
    Ref<Camera> top;
    // Of the enabled cameras that draw to the screen, the one with the greatest depth counts, and
    // the first found among equals.
    for (const Ref<Camera>& camera : FindObjectsOfType<Camera>())
        if (camera->IsEnabled() && !camera->targetTexture && (!top || camera->depth > top->depth)) top = camera;
    return Vec2(top->WorldToScreenPoint(position));
}

Vec2 ScreenPointOf(const GameObject& object) {
    const Ref<RectTransform> rect = RectOf(object);
    return rect ? rect->ScreenCenter() : ScreenPointOf(object.transform->Position());
}

// Empty when a tap would reach the object.
// A screen that has only just come by itself lets a touch there through to the stick, and a person taps it only once
// he has seen it.
bool IsLetThroughToTheStick(Vec2 point) {
    const Ref<Joystick>& stick = Singletons::joystick();
    return stick && stick->TakesThrough(point);
}

// Gives the first obstacle that it finds. The check for null has to come first, as the later ones
// read the object.
std::string WhyUnreachable(const Ref<GameObject>& object) {
    if (!object || !object->ActiveInHierarchy()) return "it is not shown";
    const Vec2 point = ScreenPointOf(*object);
    if (!Rect::FromMinMax(Vec2(0), Screen::Size()).Contains(point)) return "it is off the screen";
    if (IsLetThroughToTheStick(point)) return "the screen over it has only just come";

    const Ref<GameObject> hit = EventSystem::TopHit(point).gameObject;
    if (!hit) return "nothing there takes touches";
    const Ref<PressHandler> control = object->GetComponentInParent<PressHandler>();
    if (const Ref<Selectable> selectable = object->GetComponentInParent<Selectable>();
        selectable && selectable->IsSettling())
        return "it has only just shown";
    // The topmost hit may be a neighbour under the same press handler, as a button's label when
    // its icon is the target, and the press still reaches that control. Without the test for null,
    // two objects that both lack a handler would pass as one control.
    const bool isPartOfControl = control && control == hit->GetComponentInParent<PressHandler>();
    return hit->transform->IsChildOf(*object->transform) || isPartOfControl ? "" : "it is covered by " + hit->Path();
}

void ScrollTo(const Ref<GameObject>& object) {
    const Ref<RectTransform> rect = RectOf(object);
    if (!rect || !object->ActiveInHierarchy()) return;
    // Areas may be nested, so each one above the object is scrolled, but only if the object lies
    // in its content and not beside it.
    for (const Ref<ScrollRect>& area : object->GetComponentsInParent<ScrollRect>())
        if (area->IsEnabled() && rect->IsChildOf(*area->content)) area->Reveal(*rect);
}

std::vector<Ref<TextLabel>> VisibleLabels() {
    std::vector<Ref<TextLabel>> labels = FindObjectsOfType<TextLabel>();
    std::erase_if(labels, [](const Ref<TextLabel>& label) {
        const Ref<Canvas> canvas = label->GetRect()->EnclosingCanvas();
        return !label->IsEnabled() || !canvas || !canvas->IsShown() || label->EffectiveAlpha() < FAINTEST_VISIBLE_ALPHA;
    });
    return labels;
}

}  // namespace

void GameDriver::Launch(const Preparation& prepare) {
    BeginLaunch(prepare);
    // The scene's number alone is not enough, since the loader may still be there once the scene
    // is active.
    RunUntil([] { return Scenes::ActiveIndex() == GAME_SCENE && !FindObjectOfType<Loader>(); });
}

void GameDriver::BeginLaunch(const Preparation& prepare) { Begin(prepare, true); }

void GameDriver::LaunchWithoutScene() { Begin({}, false); }

void GameDriver::Quit() {
    if (_runtime) _runtime->Quit();
    Kill();
}

// Ends the run without calling its Quit, as when a program is killed.
void GameDriver::Kill() { _runtime.reset(); }

void GameDriver::Relaunch(double secondsAway) {
    Quit();
    // The clock outlives the runtime, so the next run begins with the time away already past.
    _clock->Advance(secondsAway);
    Launch();
}

void GameDriver::PlayShippedStaff() {
    // Set before the call below, which reads it to decide whether to fill in the driver's variant.
    _shippedStaff = true;
    SetRemoteConfig("{}");
}

// Values that the JSON leaves out keep the driver's choice of staff variant.
void GameDriver::SetRemoteConfig(std::string_view json) {
    std::optional<Json> values = ParseJson(json);
    if (values && values->is_object() && !values->contains(STAFF_VARIANT_KEY) && !_shippedStaff)
        (*values)[STAFF_VARIANT_KEY] = ParseJson(OFFICE_HIRES)->at(STAFF_VARIANT_KEY);
    desktop.remoteConfigFile = _settingsFolder.Path() / "remote.json";
    // Text that does not parse is written as it stands, so a test can give the game a broken file.
    std::ofstream(desktop.remoteConfigFile) << (values ? JsonText(*values) : std::string(json));
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        PlayFrame();
        SitThroughAdBreak();
    }
}

void GameDriver::PlayFrame() {
    if (beforeFrame) beforeFrame();
    // The clock moves between the hook and the step, so beforeFrame still sees the time of the
    // last frame.
    _clock->Advance(frameSeconds);
    _runtime.value().Step();
    if (afterFrame) afterFrame();
}

void GameDriver::RunFor(float seconds) { Step(RoundToInt(seconds / frameSeconds)); }

float GameDriver::RunUntil(const Condition& done, float limitSeconds, Where where) {
    const double start = _clock->SteadySeconds();
    if (!Eventually(done, limitSeconds)) Fail(fmt::format("this did not come true in {} s", limitSeconds), where);
    return static_cast<float>(_clock->SteadySeconds() - start);
}

bool GameDriver::Eventually(const Condition& done, float limitSeconds) {
    // The condition is tested before the first frame and again after the last. A limit of 0.1 s
    // with frames of 0.05 s gives three tests around two frames, and a condition that holds
    // already costs no frame.
    for (int frames = CeilToInt(limitSeconds / frameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void GameDriver::LoseFocus() {
    InputFeed::CancelAll();
    _runtime.value().SetFocus(false);
}

void GameDriver::RegainFocus() {
    _runtime.value().SetFocus(true);
    Step();
}

void GameDriver::StayAway(double seconds) {
    LoseFocus();
    // No frame is played during the jump, so the game meets the whole absence at once in the frame
    // after it regains focus.
    _clock->Advance(seconds);
    RegainFocus();
}

void GameDriver::Tap(const Target& target, Where where) {
    // Each try looks the target up and scrolls again, so an object that appears or moves during
    // the wait is still found.
    const auto reachable = [&] {
        ScrollTo(Resolve(target));
        return CanTap(target);
    };
    if (!Eventually(reachable, TAP_PATIENCE_SECONDS)) {
        const std::string name = target.object ? target.object->Path() : target.path;
        Fail(fmt::format("cannot tap {}: {}", name, WhyUnreachable(Resolve(target))), where);
    }
    const Ref<GameObject> object = Resolve(target);
    FingerDown(ScreenPointOf(*object));
    // It may still be sliding into place.
    if (object) _finger = ScreenPointOf(*object);
    FingerUp();
}

bool GameDriver::CanTap(const Target& target) { return WhyUnreachable(Resolve(target)).empty(); }

void GameDriver::TapAt(Vec2 point) {
    FingerDown(point);
    FingerUp();
}

void GameDriver::TapWorld(Vec3 position) { TapAt(ScreenPointOf(position)); }

void GameDriver::Drag(Vec2 from, Vec2 to, float seconds) {
    FingerDown(from);
    // At least one frame, so that even a drag of zero seconds arrives. With four frames the finger
    // moves to 1/4, 2/4, 3/4 and the whole of the way.
    const int frames = std::max(1, RoundToInt(seconds / frameSeconds));
    for (int frame = 1; frame <= frames; ++frame) FingerMove(Lerp(from, to, static_cast<float>(frame) / frames));
    FingerUp();
}

void GameDriver::FingerDown(Vec2 point) {
    // _finger follows later moves, while _landed keeps the place of the press for StickPush to
    // measure from.
    InputFeed::FingerDown(Input::MOUSE_FINGER, _finger = _landed = point);
    Step();
}

void GameDriver::FingerMove(Vec2 point) {
    InputFeed::FingerMove(Input::MOUSE_FINGER, _finger = point);
    Step();
}

void GameDriver::FingerUp() {
    InputFeed::FingerUp(Input::MOUSE_FINGER, _finger);
    Step();
}

Vec2 GameDriver::StickPush(Vec2 local) const {
    const RectTransform& base = *Stick().background;
    // Subtracting the screen place of the base's origin leaves only the offset. If the base is
    // drawn at twice its size, a push of (50, 0) gives a point 100 pixels right of where the
    // finger landed.
    return _landed + base.LocalToScreen(local) - base.LocalToScreen(Vec2(0));
}

void GameDriver::TurnWheel(Vec2 point, float notches) {
    // Fed before the move, so that the notches and the new place reach the game in the one frame
    // that FingerMove plays.
    InputFeed::Wheel(notches);
    FingerMove(point);
}

// Held for one frame, with a second played after the release.
void GameDriver::PressKey(Key key) { HoldKey(key, frameSeconds); }

void GameDriver::PressBack(Where where) {
    RunUntil(BackKey::CanPress, TAP_PATIENCE_SECONDS, where);
    PressKey(Key::Escape);
}

void GameDriver::HoldKey(Key key, float seconds) {
    InputFeed::KeyDown(key);
    RunFor(seconds);
    InputFeed::KeyUp(key);
    Step();
}

void GameDriver::Type(std::string_view text) {
    InputFeed::Text(text);
    Step();
}

// Gives the first match, or null. Where names repeat, a longer path with more of the parents tells
// them apart.
Ref<GameObject> GameDriver::FindByPath(std::string_view path) {
    for (const Ref<Transform>& node : FindObjectsOfType<Transform>())
        if (HasPath(*node, path)) return node->gameObject;
    return {};
}

void GameDriver::TapTheTutorialHand(float settle) {
    RunUntil([this] { return TutorialTap().has_value() && !IsLetThroughToTheStick(*TutorialTap()); }, 10);
    // Worked out afresh, as the wait ended on a frame in which the hand had a place to tap.
    TapAt(*TutorialTap());
    RunFor(settle);
}

void GameDriver::TakeTheGuidesJewels() {
    const auto isUp = [] { return Hud().Popups().IsActiveType(EPopupView::JEWEL_GUIDE); };
    const auto waits = [] { return Hud().Popups().IsWaiting(EPopupView::JEWEL_GUIDE); };
    // The guide comes by itself: never before a new stage's first sale, when they are taken after a later step, and
    // otherwise once the player stands still, after the play still owed since the last screen that came so. Others, as
    // a level's, whose reward is held back too until its screen shows, may come first, and are left to `whenCovered` as
    // on a walk; each owes the guide a new spacing.
    const auto patience = [] {
        return PlayerAttention::PlayBeforeTheNextByItself() + PlayerAttention::PLAY_BETWEEN_SCREENS +
               PlayerAttention::STANDING_STILL_SECONDS + 5;
    };
    // The patience runs from the last frame with a screen up. If that was at 100 s and 40 s are
    // allowed, the wait fails after 140 s.
    double quietSince = Time::Now(), allowed = patience();
    RunUntil(
        [&] {
            // Also ends when the guide no longer waits, or when the time still owed is infinite
            // and waiting could not bring it.
            if (isUp() || !waits() || !std::isfinite(allowed)) return true;
            if (PlayerAttention::IsScreenUp()) {
                quietSince = Time::Now();
                allowed = patience();
                if (whenCovered) whenCovered();
            }
            if (Time::Now() - quietSince > allowed) Fail("the guide's jewels did not come", Where::current());
            return false;
        },
        static_cast<float>(4 * PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF));
    // The wait may have ended without the guide, and then there is nothing to collect.
    if (isUp()) Tap("Collect");
}

std::optional<Vec2> GameDriver::TutorialTap() {
    const Ref<GameObject> hand = TutorialManager::IsPlaying() ? FindByPath("TutorialHand") : nullptr;
    if (!hand) return {};
    const Ref<RectTransform> rect = RectOf(hand);
    // A person taps just under the fingertip, which the picture draws left of its middle at its top: as a share of the
    // picture from its lower left. Turned or mirrored, the hand takes it along.
    constexpr Vec2 TIP{0.41f, 0.875f};
    const Rect& area = rect->LocalRect();
    // For a picture 100 by 200 with its lower left at (-50, -100), the tip is at (-50 + 41, -100 +
    // 175) = (-9, 75), which is then taken to the screen.
    const Vec2 tip = rect->LocalToScreen(area.Min() + TIP * area.Size());
    // Where the tip falls on the dim, the hand itself is what the tutorial lets through. A control lifted above the dim
    // hangs from the overlay as the dim does, and takes the tap.
    const Ref<GameObject> hit = EventSystem::TopHit(tip).gameObject;
    const Ref<TutorialView> view =
        hit && hit->transform->Parent() ? hit->transform->Parent()->GetComponent<TutorialView>() : nullptr;
    const bool isDim = view && view->backgroundRect && hit == view->backgroundRect->gameObject;
    return isDim ? rect->ScreenCenter() : tip;
}

bool GameDriver::Shows(std::string_view text) {
    return std::ranges::any_of(VisibleLabels(),
                               [&](const auto& label) { return label->Text().find(text) != text.npos; });
}

std::vector<std::string> GameDriver::TextFaults() {
    std::vector<std::string> faults;
    for (const Ref<TextLabel>& label : VisibleLabels()) {
        if (label->Text().empty()) continue;
        // Each label gives one line at most: one that overflows is not also reported for its
        // glyphs.
        const char* fault = label->Overflows() ? "overflows" : label->LacksGlyphs() ? "lacks a glyph" : nullptr;
        if (fault) faults.push_back(fmt::format("{} {}: \"{}\"", label->gameObject->Path(), fault, label->Text()));
    }
    return faults;
}

void GameDriver::Screenshot(const std::filesystem::path& file) {
    if (!Screen::Capture().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

void GameDriver::Fail(const std::string& what, Where where) {
    throw std::runtime_error(fmt::format("{}:{}: {}", where.file_name(), where.line(), what));
}

Ref<GameObject> GameDriver::Resolve(const Target& target) {
    // A path wins over an object given with it, and the result is null while nothing has that
    // path.
    return target.path.empty() ? target.object : FindByPath(target.path);
}

void GameDriver::Begin(const Preparation& prepare, bool openFirstScene) {
    Kill();
    _runtime.emplace(
        RuntimeOptions{.dataFolder = DataFolder(), .clock = _clock, .seed = seed, .logOutput = log.Sink()});
    // The screen's size and the test's preparation need the new runtime, and come before
    // LaunchGame so that they are in place when the first scene opens.
    Screen::SetSystemSize(screenSize.x, screenSize.y);
    if (prepare) prepare();
    LaunchGame(*_runtime, {.desktop = desktop, .openFirstScene = openFirstScene, .developer = developer});
}
