/*
 * Fills and runs the staff room screen: it matches the room's figures to the saved hires, builds
 * the cards from a pool, and plays hires, level-ups and idle dances. Opening rebuilds everything
 * for the current stage, and the card list has to be built before the pack button and the
 * tutorial, which both read cards picked out during that build. A hire or a level-up then touches
 * only the figure and cards concerned. Buttons, pack popup and scrolling share the busy flags, so
 * that a press during a transition does nothing.
 */
#include "features/staff/staff_room/staff_room_view.h"

#include "app/user/user.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/collection/staff_skin.h"
#include "features/staff/staff_room/staff_room_form.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/gameplay/object_pool_manager.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "statics/staff/staff_room_tables.h"
#include "statics/storages/staff_skin_storage.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"

using Statics::StaffRoomData;

namespace {

constexpr AnimId SIT = "Sit", SITTING_HI = "SittingHi", WAVING = "Waving";
constexpr std::array<AnimId, 3> STAFF_KEY_DANCE{"Shake", "Hi", "Lookaround"};
// A dance starts up to 2 seconds into a round of 12, so the figures move out of step with one
// another.
constexpr float CROSS_FADE_TIME = 0.1f, WAVING_TIME = 2.25f, DANCE_DELAY = 2, DANCE_LOOP_TIME = 12;
// The pack popups, in the order of their buttons.
constexpr float PACK_TOP_TOLERANCE = 0.06f, PACK_GLIDE_TIME = 0.2f, PACK_GLIDE_WAIT = 0.3f;
constexpr float REFERENCE_WIDTH = 720;

}  // namespace

void StaffRoomView::Awake() {
    for (const Ref<Button>& button : btnInAppPopup) button->onClick.Add(this, [this, button] { OnButton(button); });
    btnClose->onClick.Add(this, [this] { OnButton(btnClose); });
}

void StaffRoomView::OnDestroy() {
    _pool.clear();
    staffList.Clear();
}

// Closing is held back as well as the pack popup: while a hire plays, a pack popup is open or the
// tutorial runs, no press gets through.
void StaffRoomView::OnButton(const Ref<Button>& button) {
    if (blockRV || unlockTransition || inAppPopupOpen || TutorialManager::IsPlayingType(ETutorialType::StaffRoom))
        return;
    if (button == btnClose)
        Hud().Screens().StaffUICloseNoTransition();
    else
        OpenInAppPurchasePopup();
}

void StaffRoomView::OnEnable() {
    focusStaff = false;
    // In portrait the room shrinks as the screen gets wider in pixels: at 1080 across, the scale
    // is 720 / 1080, about 0.67. In landscape the scale stays as it was.
    if (trStaffRoom && Screen::Width() < Screen::Height())
        trStaffRoom->SetLocalScale(REFERENCE_WIDTH / static_cast<float>(Screen::Width()));
    scrStaff->vertical = true;
    StaffRoomManager::LevelUpStaffList().clear();
    SetUpFigures();
    // Comes before ShowPackButton and the tutorial, since it sets the pack member's card and the
    // first member's card that they ask for.
    StaffListSet(true);
    if (ptcInAppPopupButton) ptcInAppPopupButton->gameObject->SetActive(false);
    ShowPackButton();
    for (int slot = 0; slot < std::ssize(aniStaffs); ++slot) SetPose(slot);
    // Stopped first, so that opening the screen again never leaves two loops running.
    StopRoutine("Dance");
    StartRoutine("Dance", DanceLoop());
    const int moneyIndex = Game().CurMoneyIndex();
    if (moneyIndex >= 0)
        Hud().Counters().SetMoneyCount(moneyIndex);
    else
        Hud().Counters().SetMaxMoneyCount();
    if (TutorialManager::IsEnableTutorial(ETutorialType::StaffRoom)) TutorialManager::Play(ETutorialType::StaffRoom, 1);
}

void StaffRoomView::SetUpFigures() {
    // A reference to the manager's own list, so the zeros appended below stay in it as "not
    // hired".
    std::vector<int>& unlocks = StaffRoomManager::CurStageStaffUnlock();
    for (int i = 0; i < std::ssize(staffBodies); ++i) {
        const Ref<GameObject>& body = staffBodies[i];
        if (!body) continue;
        // Dressed even while not hired, so that a hire during this opening sits down in its own clothes.
        const auto staff = StaffRoomData::GetStageStaff(Game().StageId(), i);
        if (staff && i < std::ssize(staffSkins) && staffSkins[i]) staffSkins[i]->ChangeStageSkin(*staff);
        if (i >= std::ssize(unlocks)) {
            unlocks.push_back(0);
            body->SetActive(false);
            continue;
        }
        body->SetActive(unlocks[i] == 1);
        // StaffUnlock flattens a body before its tween raises it; full size is restored here
        // whatever state that tween left.
        if (unlocks[i] == 1) body->transform->SetLocalScale(1);
    }
}

// Positions 2 and 6 take the SIT value 2, which Dance later checks to rule out one of its moves.
// The callers keep `slot` within aniStaffs, as `at` throws beyond it.
void StaffRoomView::SetPose(int slot) const {
    const Ref<Animator>& animator = aniStaffs.at(slot);
    if (!animator) return;
    animator->SetFloat(SIT, 1);
    if (slot == 2 || slot == 6) {
        animator->SetFloat(SIT, 2);
        animator->SetFloat(SITTING_HI, slot == 2 ? 1 : 0);
    }
}

// A card counts as free while its object is inactive. The caller has to activate the one it gets
// before asking again, or the same card is handed out twice.
Ref<StaffRoomForm> StaffRoomView::TakeCard() {
    for (const Ref<StaffRoomForm>& card : _pool)
        if (!card->gameObject->ActiveSelf()) return card;
    const Ref<StaffRoomForm> card = cardTemplate.Instantiate<StaffRoomForm>(lytStaffContent);
    _pool.push_back(card);
    return card;
}

// With `first` the list also scrolls to the member most worth attention; without it the scroll
// position is left alone. All cards are switched off at the start, which returns them to TakeCard.
void StaffRoomView::StaffListSet(bool first) {
    for (const Ref<StaffRoomForm>& card : _pool) {
        card->SetInfo(nullptr, nullptr);
        card->gameObject->SetActive(false);
    }
    staffList.Clear();
    _firstStaffForm = {};
    _inAppStaffForm = {};
    const int stageId = Game().StageId();
    // Five members, for example, give a content height of 300 * 6 + 14 * 5 + 2 * 16 = 1902.
    const int n = StaffRoomData::GetStageStaffCount(stageId);
    if (n == 0) {
        lytStaffContent->SetSizeDelta({lytStaffContent->SizeDelta().x, 0});
        scrStaff->SetVerticalNormalizedPosition(1);
        return;
    }
    // One spare row, so that the last card can scroll clear of the bottom bar.
    lytStaffContent->SetSizeDelta(
        {lytStaffContent->SizeDelta().x, CARD_HEIGHT * (n + 1) + CARD_SPACING * n + 2 * PADDING});

    std::shared_ptr<StaffRoomInst> focus;
    for (int a = 0; a < n; ++a) {
        const std::shared_ptr<StaffRoomInst> staff = StaffRoomData::GetStageStaff(stageId, a);
        const Ref<StaffRoomForm> card = TakeCard();
        staffList[staff->Index()] = card;
        const StaffSkinPtr skin = Game().staffSkinStorage->GetStageStaffSkinData(stageId, a);
        card->SetInfo(staff, skin ? skin->thumbnail : nullptr);
        // Pooled cards keep their old place among the siblings, so each is moved to the end in
        // turn, and the manager, last by position, then to the front.
        card->transform->SetAsLastSibling();
        card->gameObject->SetActive(true);
        const bool isManager = a == n - 1;
        if (isManager) card->transform->SetAsFirstSibling();
        card->objManagerMark->SetActive(isManager);
        // The arrow leads to the next ordinary member, so the last of them and the manager have
        // none: with five members, positions 0 to 2 show it.
        card->objNextArrow->SetActive(a != n - 2 && !isManager);
        if (stageId == 0 && a == 0 && !staff->IsUnlock()) _firstStaffForm = card;
        if (staff->UnlockCostType() == ECurrencyType::InApp) _inAppStaffForm = card;
        const bool canGrow = !staff->IsUnlock() || staff->Level() < staff->MaxLevel();
        // The first member who can be hired or levelled wins, unless the manager is hired and can
        // still grow. The manager comes last in the loop and so replaces an earlier choice.
        if ((!focus && canGrow) || (isManager && staff->IsUnlock() && canGrow)) focus = staff;
    }
    if (!first) return;
    scrStaff->SetVerticalNormalizedPosition(1);
    // Raised by hand, so that listeners hear of the top position even if the line above changed
    // nothing.
    scrStaff->onValueChanged.Raise({0, 1});
    if (focus) SetScrollPosition(focus->Index());
}

// Rows 0 and 1 both give the top. With six cards, row 2 gives 1 - 1/4 = 0.75 and row 5 gives 0.
// Fewer than three cards return early, which also keeps the divisor above zero.
float StaffRoomView::GetScrollPos(int row) const {
    const int cards = StaffPoolCount();
    if (row < 1 || row >= cards || cards < 3) return 1;
    return std::clamp(1 - static_cast<float>(row - 1) / static_cast<float>(cards - 2), 0.f, 1.f);
}

namespace {

// The manager stands at the top; the others follow in order.
int RowOf(int index) {
    // With six members, index 5 is row 0, index 0 is row 1 and index 4 is row 5.
    const int count = StaffRoomData::GetStageStaffCount(Game().StageId());
    return index == count - 1 ? 0 : index + 1;
}

}  // namespace

void StaffRoomView::SetScrollPosition(int index) {
    if (index >= 0) scrStaff->SetVerticalNormalizedPosition(GetScrollPos(RowOf(index)));
}

void StaffRoomView::SetScrollPositionForm(const StaffRoomInst& staff) { SetScrollPosition(staff.Index()); }

void StaffRoomView::MoveScrollPositionForm(int index, float duration) {
    if (index < 0) return;
    const float from = scrStaff->NormalizedPosition().y, to = GetScrollPos(RowOf(index));
    Tweens::Value<float>(this, from, to, duration,
                         [this](float position) { scrStaff->SetVerticalNormalizedPosition(position); });
}

void StaffRoomView::MoveScrollPositionForm(const StaffRoomInst& staff, float duration) {
    MoveScrollPositionForm(staff.Index(), duration);
}

void StaffRoomView::StaffLevelUp(const StaffRoomInst& staff) {
    std::vector<int>& levelUps = StaffRoomManager::LevelUpStaffList();
    // Several levels for one member leave a single entry.
    if (std::ranges::find(levelUps, staff.Index()) == levelUps.end()) levelUps.push_back(staff.Index());
    if (staff.Index() < std::ssize(staffBodies) && staffBodies[staff.Index()])
        Pools().PopFromPool(ParticleType::StaffUpgradeEffect, staffBodies[staff.Index()]->transform->Position());
}

void StaffRoomView::StaffUnlock(const StaffRoomInst& staff) {
    const int slot = staff.Index();
    const int n = StaffRoomData::GetStageStaffCount(Game().StageId());
    // The next card is refreshed only along the ordinary members: with six, a hire at 0 to 3
    // updates the card after it, while 4 is followed by the manager.
    if (slot < n - 2)
        if (const Ref<StaffRoomForm> next = GetStaffRoomForm(slot + 1)) next->UpdateInfo();
    if (slot < std::ssize(staffBodies) && staffBodies[slot]) {
        const Ref<Transform> body = staffBodies[slot]->transform;
        staffBodies[slot]->SetActive(true);
        // Starts with no height, so the body springs up from the floor.
        body->SetLocalScale(Vec3(1, 0, 1));
        Tweens::Sequence(this)
            .Then(Tweens::Scale(body, Tweens::Y, 1, 0.05f).Linear())
            .Then(Tweens::PunchScale(body, Vec3(0, 0.2f, 0), 0.05f, 3, 1).Linear());
        if (slot < std::ssize(aniStaffs) && aniStaffs[slot]) {
            SetPose(slot);
            StartRoutine(NewStaffDance(aniStaffs[slot]));
        }
    }
    const Ref<Button>& pack = btnInAppPopup.at(InAppPopupIndex());
    // The hire may have been the pack's own member, after which there is nothing left to sell.
    if (pack->gameObject->ActiveSelf() && !HasPackToSell()) pack->gameObject->SetActive(false);
}

bool StaffRoomView::HasPackToSell() const { return _inAppStaffForm && !_inAppStaffForm->Data->IsUnlock(); }

void StaffRoomView::ShowPackButton() {
    for (const Ref<Button>& button : btnInAppPopup) button->gameObject->SetActive(false);
    if (HasPackToSell()) btnInAppPopup.at(InAppPopupIndex())->gameObject->SetActive(true);
}

// Chosen by money index, not by stage id. The result picks both the button and the entry in
// MANAGER_PACK_POPUPS, so money index 7 gives 2 and opens STAFF_PACK_3; a negative index falls to
// 0.
int StaffRoomView::InAppPopupIndex() {
    switch (Game().CurMoneyIndex()) {
        case 1:
        case 5:
        case 6: return 1;
        case 2:
        case 7:
        case 8:
        case 9: return 2;
        default: return 0;
    }
}

// Checks inAppPopupOpen itself because it can be called without going through OnButton. If the
// member is already hired, the leftover button is hidden instead.
void StaffRoomView::OpenInAppPurchasePopup() {
    if (RewardedAd::IsRunning() || inAppPopupOpen) return;
    if (HasPackToSell())
        StartRoutine(PackRoutine());
    else
        btnInAppPopup.at(InAppPopupIndex())->gameObject->SetActive(false);
}

// Needs a pack card, which the caller has checked. Scrolling stays locked and the buttons stay
// dead until no pack popup is active.
Routine StaffRoomView::PackRoutine() {
    scrStaff->vertical = false;
    inAppPopupOpen = true;
    // At 0.9 the list is 0.1 from the top and glides to the pack's card; at 0.95 it stays put. The
    // wait outlasts the glide, so the popup opens over a list at rest.
    if (std::abs(scrStaff->NormalizedPosition().y - 1) > PACK_TOP_TOLERANCE) {
        MoveScrollPositionForm(*_inAppStaffForm->Data, PACK_GLIDE_TIME);
        co_await WaitForSeconds(PACK_GLIDE_WAIT);
    }
    PopupView& popups = Hud().Popups();
    popups.Open(StaffRoomManager::MANAGER_PACK_POPUPS.at(InAppPopupIndex()), 0, true);
    // Lets the opening frame pass before the check below, which would release the screen at once
    // if it found no pack popup active.
    co_await WaitForEndOfFrame();
    co_await WaitWhile([&popups] {
        return std::ranges::any_of(StaffRoomManager::MANAGER_PACK_POPUPS,
                                   [&](EPopupView pack) { return popups.IsActiveType(pack); });
    });
    inAppPopupOpen = false;
    scrStaff->vertical = true;
}

Ref<StaffRoomForm> StaffRoomView::GetStaffRoomForm(int index) const {
    const Ref<StaffRoomForm>* card = staffList.Find(index);
    return card ? *card : Ref<StaffRoomForm>();
}

// The highest position is the manager's, whose card stands at the top of the screen. An empty list
// asks for -1 and gets an empty reference.
Ref<StaffRoomForm> StaffRoomView::GetLastStaffRoomForm() const { return GetStaffRoomForm(StaffPoolCount() - 1); }

Routine StaffRoomView::DanceLoop() {
    while (gameObject->ActiveInHierarchy()) {
        for (const Ref<Animator>& animator : aniStaffs)
            if (animator) StartRoutine(Dance(animator));
        co_await WaitForSeconds(DANCE_LOOP_TIME);
    }
}

Routine StaffRoomView::Dance(Ref<Animator> animator) {
    co_await WaitForSeconds(Random::Range(0.f, DANCE_DELAY));
    // Checked after the delay, since the figure may have gone meanwhile. Members not hired have
    // inactive bodies, and a newly hired one is left to finish waving.
    if (!animator || !animator->gameObject->ActiveInHierarchy() || animator->GetBool(WAVING)) co_return;
    AnimId pick = STAFF_KEY_DANCE.at(Random::Range(0, 3));
    // A seated figure cannot shake.
    while (animator->GetFloat(SIT) == 2 && pick == STAFF_KEY_DANCE[0]) {
        co_await WaitForEndOfFrame();
        if (!animator) co_return;
        pick = STAFF_KEY_DANCE.at(Random::Range(0, 3));
    }
    animator->CrossFade(pick, CROSS_FADE_TIME);
}

Routine StaffRoomView::NewStaffDance(Ref<Animator> animator) {
    animator->SetBool(WAVING, true);
    animator->CrossFade(WAVING, CROSS_FADE_TIME);
    co_await WaitForSeconds(WAVING_TIME);
    if (!animator) co_return;
    // Cleared before Dance, which gives up while the flag is set.
    animator->SetBool(WAVING, false);
    co_await Dance(animator);
}
