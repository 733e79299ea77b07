#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/assets.h"
#include "engine/scene/transform.h"

class Animator;
class Button;
class Camera;
class GridLayout;
class Image;
class RawImage;
class ScrollRect;
class Slider;
class StaffForm;
class StaffInst;
class StaffSkin;
class TextLabel;

// The staff screen: for one main stage at a time, its room of eight slots with the staff placed there, the stage's
// totals, and below them a card for every staff, owned or not. From here the player switches stage, places and
// removes staff, opens a staff's information and levels it up, unlocks slots, and opens the draw store.
class StaffView : public Component {
public:
    static constexpr int SLOT_COUNT = 8;
    static constexpr int columnCount = 4;
    static constexpr float RollingMin = 200;

    // One slot of the room.
    struct Slot {
        Ref<Transform> staffSkin;
        Ref<Animator> animator;
        Ref<StaffSkin> figure;
        Ref<GameObject> emptySlot, emptySlotLock, emptySlotUnLock, selectSlotMark, slotAbilityUp, slotAbilityDown;
        Ref<Image> imgEmptySlotLock;
        Ref<TextLabel> txtEmptySlotLock;
        // A tap on it chooses the slot.
        Ref<Button> button;
    };

    // The list.
    Ref<ScrollRect> _scrStaff;
    Ref<GridLayout> _lytStaffContent;
    Ref<RectTransform> _trBottom;
    // The header.
    Ref<GameObject> _objStage;
    Ref<Button> _btnStageLeft, _btnStageRight;
    Ref<Image> _imgStageLogo;
    Ref<TextLabel> _txtStageName, _txtStaffCount;
    Ref<TextLabel> _txtTotalSpeed, _txtTotalCapacity, _txtTotalIncome, _txtTotalAbility;
    Ref<TextLabel> _txtTotalSpeedIncrease, _txtTotalCapacityIncrease, _txtTotalIncomeIncrease, _txtTotalAbilityIncrease;
    // The rise of money beside the income, in the money of the stage whose staff it adds up.
    Ref<Image> _imgTotalIncome;
    Ref<Button> _btnAbilityDetail;
    Ref<GameObject> _objAbilityDetail;
    // The buttons.
    Ref<Button> _btnClose, _btnDraw, _btnWorldmap, _btnSort, _btnStageSort;
    Ref<GameObject> _objStoreButton, _objDrawButtonReddot, _objWorldmapButton;
    // The room.
    Ref<Transform> _trStaffRoom;
    std::vector<Ref<GameObject>> _objHrRoomDeco;
    std::array<Slot, SLOT_COUNT> slots;
    Ref<Camera> _staffCamera;
    Ref<RawImage> _imgStaffRoom;
    // How much of the room the picture shows above and below its middle, in the room's own units.
    float roomViewHalfHeight = 4;
    Ref<GameObject> _objStaffSelectDim;

    // The information panel.
    Ref<GameObject> _staffInfo, _objStaffInfoNewStaffNotice, _objManagerTitle, _objStaffInfoTwinkle,
        _objStaffInfoConfetti;
    Ref<Button> _btnStaffInfoClose, _btnStaffInfoBackgroundClose, _btnStaffInfoUpgrade, _btnStaffInfoUpgradeDisable,
        _btnStaffInfoEquip, _btnStaffInfoUnequip, _btnStaffInfoEquipDisable, _btnStaffInfoRight, _btnStaffInfoLeft;
    Ref<Image> _imgStaffInfoGrade, _imgStaffInfoGradeBackground, _imgStaffInfoThumb, _imgStaffInfoStageLogo,
        _imgStaffInfoPageTitle, _imgStaffInfoExpFill, _imgUpgradeArrow;
    Ref<TextLabel> _txtStaffInfoPageTitleGrade, _txtStaffInfoName, _txtStaffInfoLevel, _txtStaffInfoSpeed,
        _txtStaffInfoCapacity, _txtStaffInfoIncome, _txtStaffInfoExp;
    // In the money of the stage where the staff works, or else of the stage shown.
    Ref<Image> _imgStaffInfoIncome;
    Ref<Slider> _sliderStaffInfoExp;
    Ref<StaffSkin> _selectedStaffSkin;
    Ref<Animator> _aniSelectedStaff;
    // The equip panel, while a slot is chosen for a staff.
    Ref<GameObject> _staffEquip;
    Ref<Image> _imgStaffEquipThumb, _imgStaffEquipGrade, _imgStaffEquipGradeBackground;
    Ref<TextLabel> _txtStaffEquipName, _txtStaffEquipLevel;
    Ref<Button> _btnStaffEquipConfirm;
    // The slot popup.
    Ref<GameObject> _slotPopup, _objStarLevel, _objStarLock, _objMoeny, _objJewel;
    Ref<RectTransform> _trSlotPopupFrame;
    Ref<TextLabel> _txtStarLevel, _txtCost, _txtRv, _txtJewel;
    Ref<Button> _btnSlotPopupClose, _btnCost, _btnRv, _btnJewel;
    Ref<Image> _imgCost, _imgMoeny;

    LINKS(_scrStaff, _lytStaffContent, _btnClose, _btnDraw, _staffInfo, _staffEquip, _slotPopup, _staffCamera,
          _imgStaffRoom, cardTemplate)

    // The card that the grid is filled with.
    std::string cardTemplate;
    static constexpr float TAP_SLOP = 30;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    int SelectedStageId() const { return selectedStageId; }
    const Ref<GameObject>& ObjDrawButtonReddot() const { return _objDrawButtonReddot; }
    const Ref<GameObject>& ObjStoreButton() const { return _objStoreButton; }
    const Ref<Button>& BtnDraw() const { return _btnDraw; }
    const Ref<Button>& BtnStaffInfoEquip() const { return _btnStaffInfoEquip; }
    std::vector<int>& NewStaffList() { return _newStaffList; }
    std::vector<int>& InfoNewStaffList() { return _infoNewStaffList; }
    int staffPoolCount() const { return static_cast<int>(_cards.size()); }
    Ref<StaffForm> GetStaffForm(int index) const;
    void SetScrollPositionForm(const StaffInst& staff);
    void SetScrollPosition(int index);
    float GetScrollPos(int index) const;
    void StaffSortChange();
    void StaffStageSortChange();
    void AbilityDetailOnOff();

    // The card events. They take the card by value: deselecting clears the member that a caller may have passed.
    void OnSelectStaff(const Ref<StaffForm>& card);
    void OnEquipStaff(Ref<StaffForm> card);
    void OnUnequipStaff(Ref<StaffForm> card);
    void OnInfoStaff(Ref<StaffForm> card);
    void OnSelectSlot(int slotIndex);

    void ChangeStageRight();
    void ChangeStageLeft();

    void StaffInfoUIOpen(Ref<StaffForm> card);
    void StaffInfoUIClose();
    void StaffInfoRefresh(const StaffInst& staff, bool levelUp);
    void StaffInfoRight();
    void StaffInfoLeft();
    void StaffLevelUp(Ref<StaffForm> card);
    void StaffEquipUIOpen(Ref<StaffForm> card);
    void StaffEquipUIClose();

    void SlotCostRefresh();
    void SlotRefresh();
    void SlotPopupOpen();
    void SlotPopupRefresh();
    void SlotPopupClose();
    void OnSlotCost();
    void OnSlotRv();
    void OnSlotJewel();
    void SlotRvJob(int slotIndex);

private:
    void OnButton(const Ref<Button>& button);
    void OnScreenUpdate();
    void StageSet();
    void PlaceTags();
    // The room hangs under the screen, whose scale follows the screen's shape: its camera keeps showing as much of
    // the room, and its picture takes the shape of the place that it fills, so that it is neither cut nor stretched.
    void FitRoom();
    // Sorts the cards afresh, or, with `keepPlaces`, leaves each staff's card where it stood: placing, removing or
    // levelling a staff up changes where the sort puts it, and the button under the finger would then be another's.
    void StaffListSet(bool first, bool keepPlaces = false);
    void TotalAbilitySet(bool first);
    void StageChange(bool allChange);
    void AfterStageSwitch(int stageId);
    void SetMoneyCounter();
    void OnUnequipSlot(Ref<StaffForm> card);
    void CancelSlotChoice();
    void StaffEquipWait(bool wait, const StaffInst* staff);
    void Place(int slotIndex, const Ref<StaffForm>& card);
    void AfterPlacement();
    void UnlockSlot(int slotIndex);
    void HandleSwipes();
    void HandleSlotTaps();
    std::optional<int> SlotUnderPointer() const;
    void PoseSlots();
    void DressSlots();
    void GrowIn(const Ref<Transform>& target);
    void ShrinkAway(const Ref<Transform>& target);
    Ref<StaffForm> CardOf(int staffId) const;
    Routine StageChangeCo(bool allChange);
    Routine CoDance();
    Routine CoStaffDance(Ref<Animator> animator);
    Routine CoNewStaffDance(Ref<Animator> animator);
    Routine CoSelectedStaffDance();
    Routine EquipStaffWaitCo(std::shared_ptr<StaffInst> staff);
    void ShowMarker(const Ref<TextLabel>& marker, float value, bool isDecimal);

    std::vector<Ref<StaffForm>> _cards, _pool;
    // The staff ids in the order that their cards show.
    std::vector<int> _shownOrder;
    Ref<StaffForm> selectedStaffForm;
    std::vector<int> _newStaffList, _infoNewStaffList;
    int selectedStageId = -1, selectedSlotIndex = -1, selectedRVSlotIndex = -1;
    bool block_rv = false, _equipWait = false, _isSwipe = false;
    std::optional<int> _clickedSlot;
    Vec2 _mousePosition{0};
    float _deltaMousePositionX = 0, _deltaDistance = 144, _deltaCheckDistance = 14.4f, _resolutionRate = 1;
    float _prevTotalSpeed = 0;
    int _prevTotalCapacity = 0, _prevTotalIncome = 0;
};
