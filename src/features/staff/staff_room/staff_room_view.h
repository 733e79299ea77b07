#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"
#include "framework/collections/ordered_map.h"

class Animator;
class Button;
class Canvas;
class ParticleSystem;
class ScrollRect;
class StaffRoomForm;
class StaffRoomInst;
class StaffSkin;

// The staff room screen of a main stage: its room, where the hired staff sit and dance, over the list of cards on
// which they are hired and levelled, the manager at the top. It also sells the stage's manager pack.
class StaffRoomView : public Component {
public:
    Template cardTemplate;
    Ref<Transform> trStaffRoom;
    Ref<RectTransform> trBottom;
    Ref<ScrollRect> scrStaff;
    Ref<RectTransform> lytStaffContent;
    Ref<Button> btnClose;
    std::vector<Ref<Button>> btnInAppPopup;
    Ref<ParticleSystem> ptcInAppPopupButton;
    // The room's figures, one per position: what dresses it, the body that shows once the member is hired, and its
    // animator.
    std::vector<Ref<StaffSkin>> staffSkins;
    std::vector<Ref<GameObject>> staffBodies;
    std::vector<Ref<Animator>> aniStaffs;
    LINKS(cardTemplate, scrStaff, lytStaffContent, btnClose, btnInAppPopup)

    // Cards by position on the stage.
    OrderedMap<int, Ref<StaffRoomForm>> staffList;
    // The screen's busy states, during which its buttons do nothing.
    bool blockRV = false, unlockTransition = false, inAppPopupOpen = false;
    // A hire has drawn the camera during this opening.
    bool focusStaff = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void StaffListSet(bool first);
    int StaffPoolCount() const { return staffList.Count(); }
    void SetScrollPosition(int index);
    void SetScrollPositionForm(const StaffRoomInst& staff);
    void MoveScrollPositionForm(int index, float duration);
    void MoveScrollPositionForm(const StaffRoomInst& staff, float duration);
    // 1 is the top; a row is 0 for the manager and its position + 1 for the others.
    float GetScrollPos(int row) const;

    void StaffLevelUp(const StaffRoomInst& staff);
    void StaffUnlock(const StaffRoomInst& staff);
    void OpenInAppPurchasePopup();
    // The pack that serves the current stage: 0 to 2.
    static int InAppPopupIndex();

    Ref<StaffRoomForm> GetStaffRoomForm(int index) const;
    Ref<StaffRoomForm> GetLastStaffRoomForm() const;
    // On the first stage, the first card while its member is not hired.
    Ref<StaffRoomForm> FirstStaffForm() const { return _firstStaffForm; }
    // The card of the member whom the manager pack hires.
    Ref<StaffRoomForm> InAppStaffForm() const { return _inAppStaffForm; }

private:
    static constexpr float CARD_HEIGHT = 300, CARD_SPACING = 14, PADDING = 16;

    void OnButton(const Ref<Button>& button);
    void SetUpFigures();
    void SetPose(int slot) const;
    void ShowPackButton();
    bool HasPackToSell() const;
    Ref<StaffRoomForm> TakeCard();
    Routine PackRoutine();
    Routine DanceLoop();
    Routine Dance(Ref<Animator> animator);
    Routine NewStaffDance(Ref<Animator> animator);

    std::vector<Ref<StaffRoomForm>> _pool;
    Ref<StaffRoomForm> _firstStaffForm, _inAppStaffForm;
};
