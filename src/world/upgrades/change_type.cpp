/*
 * Offers another type for an upgraded facility through an arrow that can be tapped. Entering a
 * trigger starts a routine that waits until the player may be answered, then puts the trigger on a
 * list shared by the whole run and shows its arrow in place of the others. Leaving takes it off
 * the list and can hand the arrow to a trigger still on it. A tap selects the facility and sends
 * the camera there, and the popup opens from the camera's callback.
 */
#include "world/upgrades/change_type.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/screen_lists.h"
#include "world/player/camera/follow_camera.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/upgrades/upgrade_pad.h"

namespace {

constexpr float BOB_HEIGHT = 0.07f, BOB_SECONDS = 0.5f;

// The triggers that the player stands in, oldest first.
std::vector<Ref<ChangeType>>& Entered() {
    struct Triggers : std::vector<Ref<ChangeType>> {};
    std::vector<Ref<ChangeType>>& triggers = PerRun<Triggers>();
    // Empty references are dropped at every access, so callers can use the entries without
    // checking them.
    std::erase_if(triggers, [](const Ref<ChangeType>& trigger) { return !trigger; });
    return triggers;
}

// No pad at all counts as not busy, so a popup with nothing selected does not block the opening.
bool IsBusy(const Ref<UpgradePad>& pad) { return pad && (pad->isUpgrade || pad->enterPlayer); }

}  // namespace

void ChangeType::Awake() { changeTypeUI->changeType = this; }

bool ChangeType::CanChange() const {
    return area->Grade() >= 1 && area->CurType() < UpgradePad::FIRST_PREMIUM_TYPE && area->HasTypeChoice();
}

void ChangeType::ShowArrow(bool shown) { changeTypeUI->gameObject->SetActive(shown); }

// A chef who walks on while a visit comes back to him steps onto it meanwhile: it answers once the camera is back.
void ChangeType::OnTriggerEnter(Collider& other) {
    if (!Area::IsPlayer(other) || !Area::MayAnswer()) return;
    // A second entry replaces a wait still running, so the trigger cannot be listed twice by two
    // routines.
    StopRoutine("TriggerEnter");
    StartRoutine("TriggerEnter", TriggerEnter());
}

Routine ChangeType::TriggerEnter() {
    co_await NextFrame();
    co_await WaitUntil([] { return Area::CanReact(); });
    // Asked after the wait, since the facility's grade or type may have changed meanwhile.
    if (CanChange()) ChangeTypeEnter();
}

void ChangeType::ChangeTypeEnter() {
    for (const Ref<ChangeType>& trigger : Entered()) trigger->ShowArrow(false);
    Entered().push_back(this);
    ShowArrow(true);
}

void ChangeType::OnTriggerExit(Collider& other) {
    if (!Area::IsPlayer(other)) return;
    // Stopped first, or a wait still pending would list the trigger and show its arrow after the
    // chef has left.
    StopRoutine("TriggerEnter");
    if (std::erase(Entered(), Ref<ChangeType>(this)) > 0) Hud().upgradeObjectView->Deselect(area);
    // A hidden arrow has nothing to hand on: with A and then B entered, leaving A keeps B's arrow
    // as it is.
    if (!changeTypeUI->gameObject->ActiveSelf()) return;

    ShowArrow(false);
    for (const Ref<ChangeType>& trigger : Entered())
        if (trigger->CanChange()) return trigger->ShowArrow(true);
}

void ChangeType::OpenChangeTypePopup() {
    UpgradeObjectView& popup = *Hud().upgradeObjectView;
    // Asked before selecting, so that a tap cannot take the popup from a grade that waits for it.
    if (IsBusy(area) || IsBusy(popup.selectedUpgradeArea) || IsBusy(popup.selectedTableUpgradeArea)) return;
    popup.Select(area);

    const auto open = [this] {
        Hud().upgradeObjectView->OpenChangeType(area->Kind());
        // The trigger stays on the list while its arrow is hidden, so leaving still deselects the
        // facility.
        ShowArrow(false);
    };
    GameCamera().Focus(
        area->FacilityTransform(),
        {.towardTheCamera = area->previewLead, .nextDelay = popup.upgradeFocusTime, .goAction = {this, open}});
}

namespace {

// Kept apart from the other lists of boxes.
struct ArrowsOnScreen : ScreenList<Rect> {};

}  // namespace

void ChangeTypeUI::OnEnable() {
    PerRun<Roster<ChangeTypeUI>>().Join(*this, _slot);
    // Disabling stops the bob wherever it is, so each new one has to start from the rest position.
    arrowUI->SetLocalPosition({0, 0, 0});
    Tweens::LocalMove(arrowUI, Tweens::Y, BOB_HEIGHT, BOB_SECONDS).Linear().Yoyo();
}

void ChangeTypeUI::OnDisable() {
    PerRun<Roster<ChangeTypeUI>>().Leave(_slot);
    Tweens::Kill(arrowUI);
    // A press begun before the arrow was hidden must not be completed by a release after it shows
    // again.
    _isClicked = false;
}

void ChangeTypeUI::Update() {
    if (Input::PointerPressed()) {
        _isClicked = GameCamera().EnableFocus() && IsUnderPointer();
    } else if (Input::PointerReleased() && std::exchange(_isClicked, false) && IsUnderPointer()) {
        // Any release clears the press, wherever it falls, so a press that is dragged off cannot
        // count later.
        changeType->OpenChangeTypePopup();
    }
}

bool ChangeTypeUI::IsUnderPointer() const {
    const auto hit = Physics::Raycast(GameCamera().camera->ScreenPointToRay(Input::PointerPosition()));
    return hit && hit->collider->gameObject == gameObject;
}

Rect ChangeTypeUI::OnScreen(const Camera& camera) const {
    HudClearance::ScreenBox box;
    ForEachInChildren<Canvas>(*arrowUI->gameObject, false, [&](const Canvas& canvas) {
        for (const Vec3& corner : RectOf(canvas)->WorldCorners()) box.Add(camera.WorldToScreenPoint(corner));
    });
    return box.ToRect();
}

const std::vector<Rect>& ChangeTypeUI::AllOnScreen(const Camera& camera) {
    // They move only with the camera and as they bob, so once a frame does for all.
    return PerRun<ArrowsOnScreen>().Of(camera, 0, [&](std::vector<Rect>& boxes) {
        for (const auto& entry : PerRun<Roster<ChangeTypeUI>>().Entries())
            if (const Rect arrow = entry.member->OnScreen(camera); arrow.width > 0) boxes.push_back(arrow);
    });
}
