#include "features/staff/cinematic/draw_direction_manager.h"

#include <utility>

#include "app/app.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/cinematic/draw_direction.h"
#include "features/staff/cinematic/draw_direction_object_controller.h"
#include "features/staff/cinematic/draw_objects.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/game_manager.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/screen/joystick.h"

namespace {

TransitionManager& Cover() { return *Singletons::transitionManager(); }

void PlayDrawTutorial(int step) {
    if (TutorialManager::IsPlayingType(ETutorialType::Draw)) TutorialManager::Play(ETutorialType::Draw, step);
}

}  // namespace

void DrawDirectionManager::Awake() {
    // Another full-screen content closes the cinematic; it comes back when that one closes.
    ContentsStack::Register(EContents::StaffDraw, this,
                            {.close =
                                 [this](EContents, Callback<> done) {
                                     Close();
                                     done();
                                     return true;
                                 },
                             .reopen =
                                 [](EContents, Callback<> done) {
                                     StaffManager::ShowDraw(EDrawPlaceType::Store, false);
                                     done();
                                     return true;
                                 }});
}

void DrawDirectionManager::Init(Callback<bool&> oneDrawReAction, Callback<bool&> multiDrawReAction) {
    if (_isInit || !direction) return;
    _isInit = true;
    direction->Init(std::move(oneDrawReAction), std::move(multiDrawReAction), {this, &DrawDirectionManager::Close});
}

void DrawDirectionManager::Show(std::vector<int> sortedNewDrawStaffIds, EDrawPlaceType placeType, bool isReDraw) {
    if (!direction) return DebugLogger::LogError("_direction is null");
    App::Coroutine(WaitShow(std::move(sortedNewDrawStaffIds), placeType, isReDraw));
}

void DrawDirectionManager::Close() {
    if (direction) App::Coroutine(WaitClose());
}

bool DrawDirectionManager::StandAside() {
    if (!_isDirecting || !direction) return false;
    const bool wasShown = _isSetUp;
    // Still darkening the screen to come, it has nothing up yet: it only comes no further.
    if (wasShown) {
        Restore();
    } else {
        _isDirecting = false;
    }
    _stoodAside = _shows;
    _isAtTheCard = false;
    Cover().ClearFade(CLEAR_TIME);
    return wasShown;
}

bool DrawDirectionManager::HoldsThePlayer() const { return _isDirecting && !PlayerAttention::IsSteeringThrough(); }

void DrawDirectionManager::Restore() {
    _isDirecting = _isSetUp = false;
    ShowTheWorld(true);
    ContentsStack::Pop(EContents::StaffDraw);
    direction->InActive();
}

void DrawDirectionManager::ShowTheWorld(bool shown) {
    ShowScene(shown);
    if (const Ref<Camera> eye = direction->objects->camObject->GetComponentInChildren<Camera>())
        eye->SetEnabled(!shown);
}

void DrawDirectionManager::ShowScene(bool shown) {
    if (const Ref<FollowCamera> follow = Singletons::followCamera(); follow && follow->camera)
        follow->camera->SetEnabled(shown);
    shown ? Game().ChangeMainLightToMain() : Game().ChangeMainLightToDrawAngle();
    // Under a show that came by itself the stick stays, for a drag or a key that steers through it until the player
    // has answered it.
    Hud().ActiveUICanvasGroup(shown, shown || !PlayerAttention::LetsKeysThroughToTheStick());
    // The guide's arrow at the screen's edge is on a canvas of its own, and would point out of the show.
    const Ref<Transform> arrows = Pools().FamilyOf(PoolFamily::GuideArrowUI).parent;
    if (const Ref<Canvas> canvas = arrows ? arrows->GetComponentInParent<Canvas>() : Ref<Canvas>())
        canvas->SetEnabled(shown);
}

Routine DrawDirectionManager::WaitShow(std::vector<int> sortedNewDrawStaffIds, EDrawPlaceType placeType,
                                       bool isReDraw) {
    const Owner life(this);
    // A show that comes while one runs takes its place in the set, as a re-draw does; pushing the set over itself
    // would close it and bring it back for ever.
    isReDraw = isReDraw || _isDirecting;
    _isDirecting = true;
    const int show = ++_shows;
    // Steered through as the screen darkened or while the cover was up, it has stood aside already and cleared the
    // cover, and the world comes back from under it as it went.
    const auto hasStoodAside = [this, show] { return _stoodAside == show; };
    if (!isReDraw) {
        Cover().FadeOut(FADE_TIME);
        co_await WaitForSeconds(FADE_TIME);
        if (!life || hasStoodAside()) co_return;
        PlayDrawTutorial(TUTORIAL_SHOW_STEP);
        ContentsStack::Push(EContents::StaffDraw);
    }
    ShowTheWorld(false);
    direction->Active();
    _placeType = placeType;
    _isSetUp = true;
    if (PlayerAttention::LetsKeysThroughToTheStick()) App::Coroutine(HideTheStickOnceItIsAnswered());
    if (!isReDraw) {
        co_await WaitForSeconds(FADE_IN_DELAY);
        if (!life || hasStoodAside()) co_return;
        Cover().FadeIn(FADE_TIME);
    }
    direction->Show(sortedNewDrawStaffIds, placeType);
    if (std::exchange(_isAtTheCard, false)) direction->OnSkipDirection();
}

// Under a show that came by itself the stick stays, for a walk through it, until the player has answered it with a
// tap; then the stick goes as under a show of his own.
Routine DrawDirectionManager::HideTheStickOnceItIsAnswered() {
    const Owner life(this);
    co_await WaitUntil([this] {
        const Ref<Joystick>& stick = Singletons::joystick();
        return !_isSetUp || (!PlayerAttention::LetsKeysThroughToTheStick() && !(stick && stick->IsHeld()));
    });
    if (life && _isSetUp) Hud().ActiveUICanvasGroup(false, true);
}

Routine DrawDirectionManager::WaitClose() {
    const Owner life(this);
    Cover().FadeOut(FADE_TIME);
    co_await WaitForSeconds(FADE_TIME);
    if (!life) co_return;
    Restore();
    co_await NextFrame();
    if (!life) co_return;
    PlayDrawTutorial(TUTORIAL_CLOSE_STEP);
    Cover().FadeIn(FADE_TIME);
    co_await WaitForSeconds(FADE_TIME);
}
