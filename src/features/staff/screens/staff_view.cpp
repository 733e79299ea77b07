/*
 * Runs the staff screen: a grid of pooled cards, a room picture whose desks can be tapped, an
 * information panel, a desk choice and a price popup. Card events, buttons, swipes and desk taps
 * change selectedStageId, selectedStaffForm and selectedSlotIndex, which the rest reads.
 * Placements go through StaffManager first, and then the room, the totals and the grid are drawn
 * again from its data. When no desk is free, a routine waits until OnSelectSlot has put an open
 * desk into selectedSlotIndex. Desks count from zero here but from one in the price table and in
 * the collider names.
 */
#include "features/staff/screens/staff_view.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/io/preferences.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "features/boosts/offline_income.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/collection/staff_skin.h"
#include "features/staff/draw/draw_store_view.h"
#include "features/staff/screens/staff_form.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "framework/extensions/collection_extensions.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/popup_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "framework/motion/anim_hash.h"
#include "game/game_manager.h"
#include "game/map/world_map_manager.h"
#include "game/map/world_map_popups.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "save/instance_save_data.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "services/analytics/analytics_helper.h"
#include "statics/stage/stage_data.h"
#include "statics/storages/staff_skin_storage.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/locale/locale_helper.h"

namespace {

// WAVE_SECONDS times two things: a newcomer's wave in the room, and the switching on and off of
// the wave of the panel's figure.
constexpr float CROSS_FADE = 0.1f, WAVE_SECONDS = 2.25f, DANCE_EVERY = 12, DANCE_DELAY_MAX = 2;
constexpr float SHRINK_SECONDS = 0.1f, GROW_SECONDS = 0.05f, MARKER_SECONDS = 1.5f, EQUIP_DELAY = 0.2f;
constexpr float SWIPE_SHARE = 0.2f, SWIPE_STEP_SHARE = 0.02f, BOB_HEIGHT = 0.2f, BOB_SECONDS = 0.5f;
constexpr Vec3 PUNCH{0, 0.2f, 0};
constexpr Color GAIN{0, 1, 0, 1}, LOSS{1, 0, 0, 1};
// Shake has to stay first, because CoStaffDance rules out index 0 for some sitting figures.
constexpr std::array<AnimId, 3> StaffKeyDance = {AnimHash::Shake, AnimHash::Hi, AnimHash::Lookaround};
constexpr char SLOT_COLLIDER_PREFIX[] = "Staff-";

using enum ECurrencyType;

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Serves components. For a Ref<GameObject> the plain overload above wins, as C++ prefers a
// non-template on an equal match.
template <class T>
void Show(const Ref<T>& component, bool shown) {
    if (component) component->gameObject->SetActive(shown);
}

InventoryManager& Inventory() { return *StaffManager::Inventory(); }

// The table's keys start at one, so desk 0 reads row 1. The result is null where the table has no
// row, and OnSlotCost then opens the desk without payment.
const Statics::StaffSlotData::Price* PriceOf(int slotIndex) {
    return Statics::StaffSlotData::Data().Find(slotIndex + 1);
}

// Money prices are stored as multiples of the stage's unit: a price of 50 with unit 10 costs 500.
// A stage without data counts with unit 1.
int MoneyUnitOf(int stageId) {
    const Statics::StageData* data = Game().stageManager->GetStageData(stageId);
    return data ? data->money_unit : 1;
}

// The wallet that the screen's counter shows for the stage, which pays for its desks: the stage's own, else the
// highest. Whether the price is lit and whether the tap pays both read it, so that a lit price always buys.
int DeskWalletOf(int stageId) {
    WalletSet& wallets = Game().Wallets();
    return IsWithinRange(wallets.stageMoneyIndex, stageId) ? wallets.stageMoneyIndex[stageId] : wallets.MaxMoneyIndex();
}

// A staff's income is paid in the money of the stage where it works.
SpritePtr IncomeIconOf(int stageId) {
    return Resources::Load<Sprite>(Format("Icon/Profit_{0}", DeskWalletOf(stageId)));
}

std::vector<int>& UnlockedSlots(int stageId) { return Inventory().StaffSlotUnlockIndex[stageId]; }

// Returns a reference into the inventory, so that SlotRvJob counts a watched ad by raising it in
// place.
int& AdCountOf(int stageId, int slotIndex) { return Inventory().StaffSlotRvCount[stageId][slotIndex]; }

std::string DecimalText(float value) { return Format("{0:.##}", value); }

}  // namespace

// Creation, opening and layout.

void StaffView::Awake() {
    // Makes one hidden card for each staff in the data up front. StaffListSet deals them out and
    // adds more if the list should outgrow them.
    const int staffCount = Statics::StaffData::Data().Count();
    for (int i = 0; i < staffCount; ++i) {
        const Ref<StaffForm> card = Template(cardTemplate).Instantiate<StaffForm>(_lytStaffContent->transform);
        card->gameObject->SetActive(false);
        _pool.push_back(card);
    }
    // The events are shared and not owned by this screen, so an earlier subscription is taken off
    // first. Otherwise one tap could be handled twice.
    StaffForm::OnSelect().Remove(this);
    StaffForm::OnEquip().Remove(this);
    StaffForm::OnUnequip().Remove(this);
    StaffForm::OnInfo().Remove(this);
    StaffForm::OnSelect().Add(this, [this](Ref<StaffForm> card) { OnSelectStaff(card); });
    StaffForm::OnEquip().Add(this, [this](Ref<StaffForm> card) { OnEquipStaff(card); });
    StaffForm::OnUnequip().Add(this, [this](Ref<StaffForm> card) { OnUnequipStaff(card); });
    StaffForm::OnInfo().Add(this, [this](Ref<StaffForm> card) { OnInfoStaff(card); });
    for (const Ref<Button>& button : {_btnClose,
                                      _btnStageLeft,
                                      _btnStageRight,
                                      _btnDraw,
                                      _btnWorldmap,
                                      _btnAbilityDetail,
                                      _btnSort,
                                      _btnStageSort,
                                      _btnStaffEquipConfirm,
                                      _btnStaffInfoEquip,
                                      _btnStaffInfoUnequip,
                                      _btnStaffInfoUpgrade,
                                      _btnStaffInfoRight,
                                      _btnStaffInfoLeft,
                                      _btnStaffInfoClose,
                                      _btnStaffInfoBackgroundClose,
                                      _btnSlotPopupClose,
                                      _btnCost,
                                      _btnRv,
                                      _btnJewel})
        if (button) {
            // The buttons share one handler, which tells them apart by reference. A button that is
            // not linked was skipped above.
            button->onClick.Clear();
            button->onClick.Add(this, [this, button] { OnButton(button); });
        }
}

void StaffView::OnDestroy() {
    // The handlers hold this screen and the events live on without it, so they must be taken off
    // before it goes.
    StaffForm::OnSelect().Remove(this);
    StaffForm::OnEquip().Remove(this);
    StaffForm::OnUnequip().Remove(this);
    StaffForm::OnInfo().Remove(this);
}

void StaffView::OnEnable() {
    // -1 asks for a fresh choice of stage: the one selected on the world map, else the one being
    // played. The close button sets it, so a screen that was hidden in another way comes back to
    // its last stage.
    if (selectedStageId == -1) {
        const int mapStage = Singletons::worldMapManager() ? WorldMap().popups->SelectStageId() : -1;
        selectedStageId = mapStage != WorldMapPopups::NO_STAGE ? mapStage : Game().StageId();
    }
    StaffManager::LevelUpStaffList().clear();
    std::vector<int>& fresh = Inventory().NewStaffList();
    // The ids are copied twice because the card's mark and the panel's mark go out separately. The
    // copies must be made before fresh.clear(), since fresh refers to the inventory's own list.
    _newStaffList = fresh;
    _infoNewStaffList = fresh;
    for (const int id : fresh) Preferences::DeleteKey(Format("New_Staff_{0}", id));
    fresh.clear();
    // The outer red dot goes out when there is nothing left to point at: no staff to level up and
    // no dot on the draw button.
    if (Inventory().UpgradableStaffList().empty() && !(_objDrawButtonReddot && _objDrawButtonReddot->ActiveSelf()))
        Hud().Screens().ShowHrRoomRedDot(false);
    StaffManager::SlotUpdate(selectedStageId);
    // StageSet puts the desks into their final state without animation. SlotRefresh then finds
    // them right and has nothing to grow or shrink, so the room does not twitch at opening.
    StageSet();
    SlotCostRefresh();
    SlotRefresh();
    OnScreenUpdate();
    StaffListSet(true);
    Show(_scrStaff, true);
    Show(_staffEquip, false);
    Show(_staffInfo, false);
    // ChangeStageLeft, ChangeStageRight and OnSelectSlot hold back while this flag is set, so each
    // opening starts with it off.
    _equipWait = false;
    PoseSlots();
    Show(_objWorldmapButton, Singletons::worldMapManager() && WorldMap().worldMapButton->IsShown());
    // Stopping by name first keeps a single loop running however often the screen is opened.
    StopRoutine("CoDance");
    StartRoutine("CoDance", CoDance());
    StopRoutine("CoSelectedStaffDance");
    StartRoutine("CoSelectedStaffDance", CoSelectedStaffDance());
    SetMoneyCounter();
    for (const Ref<TextLabel>& marker :
         {_txtTotalSpeedIncrease, _txtTotalCapacityIncrease, _txtTotalIncomeIncrease, _txtTotalAbilityIncrease})
        Show(marker, false);
}

// Makes the same choice as DeskWalletOf. Change both together, or the counter would show one
// wallet while desks are paid from another.
void StaffView::SetMoneyCounter() {
    const std::vector<int>& indices = Game().Wallets().stageMoneyIndex;
    if (IsWithinRange(indices, selectedStageId))
        Hud().Counters().SetMoneyCount(indices[selectedStageId]);
    else
        Hud().Counters().SetMaxMoneyCount();
}

// The grid and the room take their sizes from the layout; only the swipe lengths follow the screen here.
void StaffView::OnScreenUpdate() {
    const Vec2 screen = Screen::Size();
    // The rate compares an upright screen with 16:9: 1080 by 2160 gives 2 / 1.78, about 1.125. A
    // wide screen leaves the earlier rate in place.
    if (screen.x < screen.y) _resolutionRate = screen.y / screen.x / (16.f / 9);
    // On a screen 1000 wide, a swipe must add up to 200 and a single frame's step counts from 20.
    _deltaDistance = screen.x * SWIPE_SHARE;
    _deltaCheckDistance = screen.x * SWIPE_STEP_SHARE;
    const Ref<RectTransform> parent = RectOf(*_lytStaffContent)->ParentRect();
    if (parent) {
        // Centres the columns by sharing the leftover width. With 1000 of room, 4 cells of 220 and
        // 3 gaps of 20, 60 remain and each side gets 30. If the columns are wider than the parent,
        // the padding stays at 0.
        const float padding = std::trunc((parent->LocalRect().width - _lytStaffContent->CellSize().x * columnCount -
                                          _lytStaffContent->Spacing() * (columnCount - 1)) /
                                         2);
        Insets insets = _lytStaffContent->Padding();
        insets.left = insets.right = std::max(padding, 0.f);
        _lytStaffContent->SetPadding(insets);
    }
}

// Sets the sitting parameters by desk: 1 as a rule, 2 for desks 2 and 6, which differ in
// SittingHi. The manager's desk is written last, so that its 0 wins over the others.
void StaffView::PoseSlots() {
    for (int k = 0; k < SLOT_COUNT; ++k) {
        const Ref<Animator>& animator = slots[k].animator;
        if (!animator) continue;
        animator->SetFloat(AnimHash::Sit, 1);
        if (k == 2) animator->SetFloat(AnimHash::Sit, 2), animator->SetFloat(AnimHash::SittingHi, 1);
        if (k == 6) animator->SetFloat(AnimHash::Sit, 2), animator->SetFloat(AnimHash::SittingHi, 0);
        if (k == StaffManager::staffManagerSlotIndex) animator->SetFloat(AnimHash::Sit, 0);
    }
}

// The list.

void StaffView::StaffListSet(bool first, bool keepPlaces) {
    // The selection is remembered by staff id and must be read before the loop below empties the
    // cards. Cards are dealt anew here, so afterwards the same card may show another staff.
    const int previous = selectedStaffForm && selectedStaffForm->Data() ? selectedStaffForm->Data()->ID() : -1;
    for (const Ref<StaffForm>& card : _cards) {
        card->SetInfo(nullptr, nullptr);
        card->gameObject->SetActive(false);
    }
    _cards.clear();
    // Cleared now and found again below. If the selected staff is no longer in the list, nobody is
    // selected.
    selectedStaffForm = {};
    const int count = Statics::StaffData::Data().Count();
    StaffManager::SortStaff();
    std::vector<std::shared_ptr<StaffInst>> order;
    // The manager may give no staff for an index, and such a gap is left out of the grid.
    for (int i = 0; i < count; ++i)
        if (std::shared_ptr<StaffInst> staff = StaffManager::GetSortStaffInst(i)) order.push_back(std::move(staff));
    if (keepPlaces) {
        // Where each stood before; one that was not shown yet comes after them, in the sorted order.
        std::vector<std::pair<std::ptrdiff_t, int>> places;
        for (int i = 0; i < std::ssize(order); ++i)
            places.emplace_back(std::ranges::find(_shownOrder, order[i]->ID()) - _shownOrder.begin(), i);
        // Sorts by old place, then by sorted position. With 7, 3, 9 shown before and 3, 7, 12 in
        // sorted order, the places are 1, 0 and 3, so the grid gets 7, 3, 12. Several newcomers
        // share the end place and keep their sorted order among themselves.
        std::ranges::sort(places);
        std::vector<std::shared_ptr<StaffInst>> kept;
        for (const auto& [place, sorted] : places) kept.push_back(order[sorted]);
        order = std::move(kept);
    }
    // Remembers the order really shown, which can differ from the manager's sorting. The next
    // keepPlaces call and SetScrollPositionForm both read it.
    _shownOrder.clear();
    for (int i = 0; i < std::ssize(order); ++i) {
        const std::shared_ptr<StaffInst>& staff = order[i];
        _shownOrder.push_back(staff->ID());
        if (i >= std::ssize(_pool)) {
            const Ref<StaffForm> grown = Template(cardTemplate).Instantiate<StaffForm>(_lytStaffContent->transform);
            _pool.push_back(grown);
        }
        const Ref<StaffForm> card = _pool[i];
        const StaffSkinPtr skin = Game().staffSkinStorage->GetStaffSkinData(staff->ID());
        card->SetInfo(staff, skin ? skin->thumbnail : nullptr);
        // Must follow SetInfo, which drew the markers with the placed flag that the card had from
        // its former staff. This call sets the flag and corrects them.
        card->SetEquip(staff->IsEquipped());
        // Position 0 of the sorted list is the grid's bottom end, where the list is not opened.
        card->transform->SetAsFirstSibling();
        card->gameObject->SetActive(true);
        _cards.push_back(card);
        // Brings back the reference, so that the panel's buttons still know their staff. The
        // select frame stays off, as SetInfo switched it off.
        if (staff->ID() == previous) selectedStaffForm = card;
    }
    // 1 is the top end of the scroll area. Without first, the list stays where the player had
    // scrolled it.
    if (first) _scrStaff->SetVerticalNormalizedPosition(1);
}

Ref<StaffForm> StaffView::GetStaffForm(int index) const {
    return IsWithinRange(_cards, index) ? _cards[index] : nullptr;
}

// Looks the card up by staff id. Use it after any StaffListSet instead of a card kept from before,
// which may have been dealt to someone else.
Ref<StaffForm> StaffView::CardOf(int staffId) const {
    for (const Ref<StaffForm>& card : _cards)
        if (card->Data() && card->Data()->ID() == staffId) return card;
    return {};
}

// Turns a list position into a scroll value from 0 at the bottom to 1 at the top. High positions
// lie at the top because StaffListSet puts each further card in front. The last four positions,
// and lists of fewer than five, go straight to the top.
float StaffView::GetScrollPos(int index) const {
    const int count = staffPoolCount();
    if (index >= count || count < 5 || index >= count - 4) return 1;
    // Rows are rounded up. With 20 staff in 4 columns there are 5 rows, and position 9 lies in row
    // 2, giving 2 / 4 = 0.5. With up to four columns, the check for five staff above ensures two
    // rows, so the divisor is not zero.
    const int rows = (count + columnCount - 1) / columnCount;
    return std::clamp(static_cast<float>(index / columnCount) / static_cast<float>(rows - 1), 0.f, 1.f);
}

void StaffView::SetScrollPosition(int index) { _scrStaff->SetVerticalNormalizedPosition(GetScrollPos(index)); }

void StaffView::SetScrollPositionForm(const StaffInst& staff) {
    // The shown order comes first because keepPlaces can hold a staff away from its sorted
    // position. The manager's index serves for one that is not shown.
    const auto shown = std::ranges::find(_shownOrder, staff.ID());
    const int index = shown != _shownOrder.end() ? static_cast<int>(shown - _shownOrder.begin())
                                                 : StaffManager::GetIndexSortStaffInst(staff);
    if (index >= 0) SetScrollPosition(index);
}

void StaffView::StaffSortChange() {
    StaffManager::SortTypeChange();
    // Called without keepPlaces, which would hold the old order and hide the effect of the new
    // sorting.
    StaffListSet(false);
}

void StaffView::StaffStageSortChange() {
    StaffManager::StageSortTypeChange();
    StaffListSet(false);
}

void StaffView::AbilityDetailOnOff() { Show(_objAbilityDetail, !_objAbilityDetail->ActiveSelf()); }

void StaffView::LateUpdate() {
    // FitRoom comes first, because PlaceTags projects through the camera whose size and picture
    // FitRoom may just have changed.
    FitRoom();
    PlaceTags();
    const float speed = std::abs(_scrStaff->velocity.y);
    // Ends the slow tail of a fling once the finger is off the list, so that the grid does not
    // creep on.
    if (speed > 0 && speed < RollingMin && !_scrStaff->IsDragging()) _scrStaff->StopMovement();
}

// The room.

void StaffView::DressSlots() {
    const OrderedMap<int, int>& placed = StaffManager::GetEquipStaffs(selectedStageId);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        const Slot& slot = slots[k];
        if (!slot.staffSkin) continue;
        const int* id = placed.Find(k);
        if (id && slot.figure) slot.figure->Change(*id);
        slot.staffSkin->gameObject->SetActive(id != nullptr);
        // ShrinkAway leaves a figure at scale 0, so one shown again without GrowIn would stay
        // invisible.
        if (id) slot.staffSkin->SetLocalScale(Vec::ONE);
    }
}

void StaffView::FitRoom() {
    if (!_imgStaffRoom || !_staffCamera || !_trStaffRoom || !_staffCamera->targetTexture) return;
    // The camera's view grows with the room's scale on screen, so the same part of the room stays
    // in the picture: a half height of 5 at scale 2 becomes 10.
    _staffCamera->orthographicSize = roomViewHalfHeight * _trStaffRoom->LossyScale().y;
    const Rect& area = _imgStaffRoom->GetRect()->LocalRect();
    if (area.width <= 0 || area.height <= 0) return;
    const int height = _staffCamera->targetTexture->Height();
    // The height is kept and the width follows the shape of the picture's area: 512 high for an
    // area of 300 by 200 gives 768. At least 1 is used, as a texture needs some width.
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * area.width / area.height)));
    // This runs each frame from LateUpdate, so a new texture is made only when the width has
    // changed.
    if (width == _staffCamera->targetTexture->Width()) return;
    _staffCamera->targetTexture = RenderTexture::Create(width, height);
    // Camera and picture must be given the same new texture, or the picture would go on showing
    // the old one.
    _imgStaffRoom->texture = _staffCamera->targetTexture;
}

// The price tags stand over their desks in the room's picture.
void StaffView::PlaceTags() {
    if (!_imgStaffRoom || !_staffCamera) return;
    const Rect& area = _imgStaffRoom->GetRect()->LocalRect();
    for (const Slot& slot : slots) {
        if (!slot.emptySlotLock || !slot.staffSkin) continue;
        // Viewport positions run from 0 to 1, while the tag is placed from the middle of the area.
        // A desk at x 0.75 in an area 400 wide puts its tag 100 to the right of the middle.
        const Vec3 viewport = _staffCamera->WorldToViewportPoint(slot.staffSkin->Position() + Vec3(0, 0.3f, 0));
        RectOf(*slot.emptySlotLock->transform)
            ->SetAnchoredPosition({(viewport.x - 0.5f) * area.width, (viewport.y - 0.5f) * area.height});
    }
}

// Shows the selected stage at once, without tweens, as needed when the screen opens. StageChangeCo
// is the animated counterpart for changes while it is open.
void StaffView::StageSet() {
    PlaceTags();
    // The arrows need a second place to go, so they show once stage index 1 is open.
    const bool more = Common::Helper::IsStageOpend(1);
    Show(_btnStageLeft, more);
    Show(_btnStageRight, more);
    if (_imgStageLogo) _imgStageLogo->SetSprite(StaffStageLogo(selectedStageId));
    // The decorations repeat over the stages: with 3 of them, stage 4 shows number 1.
    if (!_objHrRoomDeco.empty())
        for (int i = 0; i < std::ssize(_objHrRoomDeco); ++i)
            Show(_objHrRoomDeco[i], i == selectedStageId % std::ssize(_objHrRoomDeco));
    DressSlots();
    const std::vector<int>* unlocked = Inventory().StaffSlotUnlockIndex.Find(selectedStageId);
    const OrderedMap<int, int>& placed = StaffManager::GetEquipStaffs(selectedStageId);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        // A stage that has no entry yet has a null list here, and its desks count as locked.
        const bool open = unlocked && Contains(*unlocked, k);
        Show(slots[k].emptySlot, !open);
        Show(slots[k].emptySlotLock, !open);
        // A cover or marker that was shrunk away is at scale 0, so the scale is restored along
        // with the visibility.
        if (slots[k].emptySlot) slots[k].emptySlot->transform->SetLocalScale(Vec::ONE);
        Show(slots[k].emptySlotUnLock, open && !placed.ContainsKey(k));
        if (slots[k].emptySlotUnLock) slots[k].emptySlotUnLock->transform->SetLocalScale(Vec::ONE);
    }
    TotalAbilitySet(true);
    _txtStaffCount->SetText(Format("{0}/8", StaffManager::GetEquipStaffCount(selectedStageId)));
}

void StaffView::ChangeStageRight() {
    // The waiting placement reads selectedStageId again after the desk is chosen, so a change of
    // stage now would put the staff into the wrong room.
    if (_equipWait) return;
    const int count = Game().stageManager->StageCount();
    // Wraps to stage 0 from the last stage and also when the next one is not open yet. With just
    // stage 0 open, the result equals the present stage and nothing happens.
    const int next =
        selectedStageId < count - 1 && Common::Helper::IsStageOpend(selectedStageId + 1) ? selectedStageId + 1 : 0;
    if (next != selectedStageId) AfterStageSwitch(next);
}

void StaffView::ChangeStageLeft() {
    if (_equipWait) return;
    int next = selectedStageId - 1;
    if (selectedStageId < 1) {
        // From stage 0 the way left leads to the highest open stage. The search runs down from the
        // end, and finding 0 or nothing means that there is nowhere to go.
        next = -1;
        for (int stage = Game().stageManager->StageCount() - 1; stage >= 0 && next < 0; --stage)
            if (Common::Helper::IsStageOpend(stage)) next = stage;
        if (next <= 0) return;
    }
    if (next != selectedStageId) AfterStageSwitch(next);
}

void StaffView::AfterStageSwitch(int stageId) {
    // Must come first, since everything called below reads the new stage from it.
    selectedStageId = stageId;
    SetMoneyCounter();
    StaffManager::SlotUpdate(stageId);
    StageChange(true);
    // Passing true takes the new stage's totals as the starting values. Otherwise the difference
    // between two stages would appear as a gain or loss.
    TotalAbilitySet(true);
    StaffListSet(false);
}

void StaffView::GrowIn(const Ref<Transform>& target) {
    // The target may still be shrinking, and that tween would switch it off at its end. Killing it
    // first lets the growth win.
    Tweens::Kill(target);
    target->gameObject->SetActive(true);
    target->SetLocalScale({1, 0, 1});
    Tweens::Scale(target, Tweens::Y, 1, GROW_SECONDS).Linear().OnComplete(this, [target] {
        if (target) Tweens::PunchScale(target, PUNCH, GROW_SECONDS, 3, 1);
    });
}

// The target stays active until the shrinking is over. Callers that want to know whether it is
// really there must therefore ask IsTweening as well as ActiveSelf.
void StaffView::ShrinkAway(const Ref<Transform>& target) {
    Tweens::Kill(target);
    Tweens::Scale(target, 0, SHRINK_SECONDS).Linear().OnComplete(this, [target] {
        if (target) target->gameObject->SetActive(false);
    });
}

// While the draw store or a draw's show covers the screen it is closed, and its opening sets the room anew.
void StaffView::StageChange(bool allChange) {
    // A hidden screen skips the animation, because OnEnable sets the room from the stored
    // placements anyway.
    if (gameObject->ActiveInHierarchy()) StartRoutine(StageChangeCo(allChange));
}

// With allChange the whole room is exchanged for another stage. Without it the stage stays the
// same, and just the desks whose state differs from the stored placements shrink or grow.
Routine StaffView::StageChangeCo(bool allChange) {
    if (allChange) {
        for (const Slot& slot : slots)
            if (slot.staffSkin && slot.staffSkin->gameObject->ActiveSelf()) ShrinkAway(slot.staffSkin);
        // Waits slightly longer than the shrinking, 0.15 against 0.1 seconds. The figures are then
        // switched off, which the loop below takes as the sign to grow them in.
        co_await WaitForSeconds(SHRINK_SECONDS + 0.05f);
        if (!_objHrRoomDeco.empty())
            for (int i = 0; i < std::ssize(_objHrRoomDeco); ++i)
                Show(_objHrRoomDeco[i], i == selectedStageId % std::ssize(_objHrRoomDeco));
    }
    if (_imgStageLogo) _imgStageLogo->SetSprite(StaffStageLogo(selectedStageId));
    // Read after the pause, so that the room shows the stage selected by then.
    const OrderedMap<int, int>& placed = StaffManager::GetEquipStaffs(selectedStageId);
    const std::vector<int>& unlocked = UnlockedSlots(selectedStageId);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        const Slot& slot = slots[k];
        if (!slot.staffSkin) continue;
        // A marker in the middle of a tween counts as shown here, so that one still growing is
        // taken away too when its desk is filled.
        const bool markerShown = slot.emptySlotUnLock && (slot.emptySlotUnLock->ActiveSelf() ||
                                                          Tweens::IsTweening(slot.emptySlotUnLock->transform));
        if (const int* id = placed.Find(k)) {
            if (slot.figure) slot.figure->Change(*id);
            if (markerShown) ShrinkAway(slot.emptySlotUnLock->transform);
            // A figure that already stands there just changes its looks. The growth and the
            // particles are for a desk that was empty.
            if (!slot.staffSkin->gameObject->ActiveSelf()) {
                GrowIn(slot.staffSkin);
                Helper::ParticlePlay(ParticleType::SmileEffect, slot.staffSkin->Position() + Vec3(0, 2, 0),
                                     slot.staffSkin);
            }
            PoseSlots();
            if (slot.animator) StartRoutine(CoNewStaffDance(slot.animator));
            continue;
        }
        if (!allChange && slot.staffSkin->gameObject->ActiveSelf()) ShrinkAway(slot.staffSkin);
        // A marker in the middle of a tween counts as hidden here, so that one still shrinking is
        // grown back when its desk has become free.
        const bool markerHidden = !slot.emptySlotUnLock || !slot.emptySlotUnLock->ActiveSelf() ||
                                  Tweens::IsTweening(slot.emptySlotUnLock->transform);
        if (!_equipWait && markerHidden && slot.emptySlotUnLock && Contains(unlocked, k))
            GrowIn(slot.emptySlotUnLock->transform);
    }
    SlotCostRefresh();
    SlotRefresh();
    _txtStaffCount->SetText(Format("{0}/8", StaffManager::GetEquipStaffCount(selectedStageId)));
}

Routine StaffView::CoDance() {
    while (true) {
        // Each figure gets its own routine with a random delay of up to 2 seconds, so that they do
        // not move in step. The next round starts after 12 seconds.
        for (const Slot& slot : slots)
            if (slot.animator) StartRoutine(CoStaffDance(slot.animator));
        co_await WaitForSeconds(DANCE_EVERY);
    }
}

Routine StaffView::CoStaffDance(Ref<Animator> animator) {
    co_await WaitForSeconds(Random::Range(0.f, DANCE_DELAY_MAX));
    // Checked after the delay, during which the figure may have been hidden or begun to wave. A
    // wave is not interrupted by a dance.
    if (!animator || !animator->gameObject->ActiveInHierarchy() || animator->GetBool(AnimHash::Waving)) co_return;
    int pick = Random::Range(0, static_cast<int>(StaffKeyDance.size()));
    // With Sit at 2, index 0, the Shake, is not allowed: the pick is drawn again, one frame apart,
    // until it is 1 or 2.
    while (animator->GetFloat(AnimHash::Sit) == 2 && pick == 0) {
        co_await NextFrame();
        if (!animator) co_return;
        pick = Random::Range(0, static_cast<int>(StaffKeyDance.size()));
    }
    animator->CrossFade(StaffKeyDance[pick], CROSS_FADE);
}

Routine StaffView::CoNewStaffDance(Ref<Animator> animator) {
    if (!animator) co_return;
    // The flag keeps CoStaffDance away from this figure while it waves. It is dropped after 2.25
    // seconds, and an ordinary dance follows if the screen is still open.
    animator->SetBool(AnimHash::Waving, true);
    animator->CrossFade(AnimHash::Waving, CROSS_FADE);
    co_await WaitForSeconds(WAVE_SECONDS);
    if (!animator) co_return;
    animator->SetBool(AnimHash::Waving, false);
    if (gameObject->ActiveInHierarchy()) StartRoutine(CoStaffDance(animator));
}

Routine StaffView::CoSelectedStaffDance() {
    while (true) {
        // Toggles the wave of the panel's figure: 2.25 seconds waving, then 2.25 seconds at rest.
        // The loop goes on while there is no figure, so one that appears later joins in.
        co_await WaitForSeconds(WAVE_SECONDS);
        if (!_aniSelectedStaff) continue;
        const bool waving = !_aniSelectedStaff->GetBool(AnimHash::Waving);
        _aniSelectedStaff->SetBool(AnimHash::Waving, waving);
        if (waving) _aniSelectedStaff->CrossFade(AnimHash::Waving, CROSS_FADE);
    }
}

// The totals.

void StaffView::TotalAbilitySet(bool first) {
    // Speed is shown at ten times its stored value: 0.35 reads as 3.5. StaffInfoRefresh uses the
    // same factor, so change both together.
    const float speed = StaffManager::GetTotalSpeed(selectedStageId) * 10;
    const int capacity = StaffManager::GetTotalCapacity(selectedStageId);
    const int income = StaffManager::GetTotalIncome(selectedStageId) * OfflineIncome::OFFLINE_REWARD_MAX_UNIT;
    if (speed > 0)
        LocaleHelper::Localize(_txtTotalSpeed, "STAFF_SPEED_INFO", DecimalText(speed));
    else
        LocaleHelper::Localize(_txtTotalSpeed, "STAFF_SPEED_INFO", 0);
    LocaleHelper::Localize(_txtTotalCapacity, "STAFF_CAPACITY_INFO", std::max(capacity, 0));
    LocaleHelper::Localize(_txtTotalIncome, "STAFF_INCOME_INFO", std::max(income, 0));
    if (_imgTotalIncome) _imgTotalIncome->SetSprite(IncomeIconOf(selectedStageId));
    // The sum is taken from the displayed values: speed 3.5, capacity 12 and income 40 give 55.5.
    const float total = speed + static_cast<float>(capacity + income);
    const std::string totalText = total > 0 ? DecimalText(total) : "0";
    // The label itself serves as the memory of the last total, so it must be read before the next
    // line overwrites it.
    const std::optional<int> shown = ParseInt(_txtTotalAbility->Text());
    _txtTotalAbility->SetText(totalText);
    // The first call for a stage records where the totals stand. There is nothing to compare with
    // yet, so no markers appear.
    if (first) {
        _prevTotalSpeed = speed;
        _prevTotalCapacity = capacity;
        _prevTotalIncome = income;
        return;
    }
    ShowMarker(_txtTotalSpeedIncrease, speed - _prevTotalSpeed, true);
    ShowMarker(_txtTotalCapacityIncrease, static_cast<float>(capacity - _prevTotalCapacity), false);
    ShowMarker(_txtTotalIncomeIncrease, static_cast<float>(income - _prevTotalIncome), false);
    _prevTotalSpeed = speed;
    _prevTotalCapacity = capacity;
    _prevTotalIncome = income;
    // A total with a fraction cannot be read back, and then no marker is shown for it.
    if (shown) ShowMarker(_txtTotalAbilityIncrease, total - static_cast<float>(*shown), true);
}

// Shows a change for a short time: 3 reads +3 in GAIN, -2 reads -2 in LOSS, and 0 hides the
// marker. Whole numbers count as a gain from 1 on, decimals from anything above 0.
void StaffView::ShowMarker(const Ref<TextLabel>& marker, float value, bool isDecimal) {
    if (!marker) return;
    // Drops the hiding still planned for an earlier change, which would otherwise cut the new
    // marker short.
    Tweens::Kill(marker);
    const bool gain = isDecimal ? value > 0 : value >= 1;
    if (!gain && value >= 0) return Show(marker, false);
    const std::string number = isDecimal ? DecimalText(value) : std::to_string(static_cast<int>(value));
    marker->SetText(gain ? "+" + number : number);
    marker->color = gain ? GAIN : LOSS;
    Show(marker, true);
    Tweens::After(marker, MARKER_SECONDS, [marker] {
        if (!marker) return;
        marker->SetText("");
        marker->gameObject->SetActive(false);
    });
}

// Buttons and touches.

void StaffView::OnButton(const Ref<Button>& button) {
    // While an ad for a desk is running the buttons do nothing. OnSlotRv clears the flag when the
    // ad is done or did not start.
    if (block_rv) return;
    if (button == _btnClose) {
        // Closing goes one layer at a time: the desk choice, the information panel, the price
        // popup, and only then the screen itself.
        if (_staffEquip->ActiveSelf()) return CancelSlotChoice();
        if (_staffInfo->ActiveSelf()) return StaffInfoUIClose();
        if (_slotPopup->ActiveSelf()) return SlotPopupClose();
        // Makes the next opening pick its stage afresh.
        selectedStageId = -1;
        return Hud().Screens().StaffUICloseNoTransition();
    }
    if (button == _btnStageLeft) return ChangeStageLeft();
    if (button == _btnStageRight) return ChangeStageRight();
    if (button == _btnDraw) {
        // The choice has dimmed the room and hidden several buttons, so it is undone before
        // another screen takes over.
        if (_staffEquip->ActiveSelf()) CancelSlotChoice();
        return DrawStore::DrawStoreOpen();
    }
    if (button == _btnWorldmap) {
        if (_staffEquip->ActiveSelf()) CancelSlotChoice();
        WorldMap().WorldMapOpen(true);
        return;
    }
    if (button == _btnAbilityDetail) return AbilityDetailOnOff();
    if (button == _btnSort) return StaffSortChange();
    if (button == _btnStageSort) return StaffStageSortChange();
    // Despite its name the button ends the choice without placing anybody. Placing comes from a
    // tap on a desk.
    if (button == _btnStaffEquipConfirm) return CancelSlotChoice();
    if (button == _btnStaffInfoEquip) return OnEquipStaff(selectedStaffForm);
    if (button == _btnStaffInfoUnequip) return OnUnequipStaff(selectedStaffForm);
    if (button == _btnStaffInfoUpgrade) return StaffLevelUp(selectedStaffForm);
    if (button == _btnStaffInfoRight) return StaffInfoRight();
    if (button == _btnStaffInfoLeft) return StaffInfoLeft();
    if (button == _btnStaffInfoClose || button == _btnStaffInfoBackgroundClose) return StaffInfoUIClose();
    if (button == _btnSlotPopupClose) return SlotPopupClose();
    if (button == _btnCost) return OnSlotCost();
    if (button == _btnRv) return OnSlotRv();
    if (button == _btnJewel) return OnSlotJewel();
}

void StaffView::CancelSlotChoice() {
    // Closing the panel ends the waiting routine, and this call then clears the marks, the dimming
    // and the waves that it had set up.
    StaffEquipUIClose();
    StaffEquipWait(false, nullptr);
}

void StaffView::Update() {
    HandleSwipes();
    HandleSlotTaps();
    // Cleared after both handlers, so that StaffInfoUIClose, reached through a desk tap in this
    // frame, can still see that the finger was dragging.
    if (!_isSwipe) _deltaMousePositionX = 0;
}

// Gathers the sideways way of one finger from press to release and judges it after the release.
// Over the information panel a swipe turns to the neighbouring staff, elsewhere to the
// neighbouring stage.
void StaffView::HandleSwipes() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed() && Input::TouchCount() <= 1) {
        _mousePosition = pointer;
        _deltaMousePositionX = 0;
        _isSwipe = true;
    } else if (Input::PointerHeld() && _isSwipe) {
        // A second finger drops the gesture, which can start again only with a new press.
        if (Input::TouchCount() > 1) {
            _deltaMousePositionX = 0;
            _isSwipe = false;
        } else {
            // A step counts if it is more sideways than upright and long enough. On a screen 1000
            // wide, steps of 80, 90 and 15 add up to 170, short of the 200 needed.
            const Vec2 delta = pointer - _mousePosition;
            if (delta.x * delta.x > delta.y * delta.y && std::abs(delta.x) >= _deltaCheckDistance)
                _deltaMousePositionX += delta.x;
        }
        _mousePosition = pointer;
    }
    if (Input::PointerReleased()) _isSwipe = false;
    if (_isSwipe) return;
    const bool left = _deltaMousePositionX <= -_deltaDistance, right = _deltaMousePositionX >= _deltaDistance;
    if (!left && !right) return;
    // Used up before acting, so that one swipe turns one page.
    _deltaMousePositionX = 0;
    if (_staffInfo->ActiveSelf()) return left ? StaffInfoRight() : StaffInfoLeft();
    // The popup, the store and the desk choice belong to the present stage, so a swipe must not
    // change it beneath them.
    if (_slotPopup->ActiveSelf() || DrawStore::IsDrawStoreOpen() || _staffEquip->ActiveSelf()) return;
    left ? ChangeStageRight() : ChangeStageLeft();
}

// The ray goes from the room's camera through the point of its picture under the pointer.
std::optional<int> StaffView::SlotUnderPointer() const {
    if (!_imgStaffRoom || !_staffCamera) return std::nullopt;
    const Ref<RectTransform> rect = _imgStaffRoom->GetRect();
    const std::optional<Vec2> local = rect->ScreenToLocal(Input::PointerPosition());
    if (!local || !rect->LocalRect().Contains(*local)) return std::nullopt;
    const Rect& area = rect->LocalRect();
    // Turns the touched point into a share of the picture and then into camera pixels. In an area
    // from (-200, -150) sized 400 by 300, the point (0, 0) gives (0.5, 0.5), the middle of the
    // camera's picture.
    const Vec2 viewport = (*local - Vec2(area.x, area.y)) / Vec2(area.width, area.height);
    const std::optional<RaycastHit> hit =
        Physics::Raycast(_staffCamera->ScreenPointToRay(viewport * _staffCamera->PixelSize()));
    if (!hit) return std::nullopt;
    const std::string& name = hit->collider->gameObject->Name();
    if (!name.starts_with(SLOT_COLLIDER_PREFIX)) return std::nullopt;
    // The number in the name starts at one: Staff-3 gives 3. The array's size includes the closing
    // zero character, hence the 1 taken off.
    return ParseInt(std::string_view(name).substr(std::size(SLOT_COLLIDER_PREFIX) - 1));
}

void StaffView::HandleSlotTaps() {
    if (_slotPopup->ActiveSelf() || DrawStore::IsDrawStoreOpen()) return;
    // The room's picture is itself a graphic that catches touches; only what lies over it counts as the interface.
    const bool isOverRoom = EventSystem::TopHit(Input::PointerPosition()).graphic == Ref<Graphic>(_imgStaffRoom);
    if (Input::PointerPressed() && Input::TouchCount() <= 1 &&
        (isOverRoom || !Common::Helper::IsPointerOverUIObject())) {
        if (const std::optional<int> slot = SlotUnderPointer()) {
            // Pressing a desk already puts the panels away. Whether the desk is chosen is settled
            // at the release.
            Show(_staffInfo, false);
            Show(_slotPopup, false);
            _clickedSlot = slot;
        }
    }
    if (!Input::PointerReleased() || !_clickedSlot) return;
    // The pressed desk is emptied before it is used, so a release is answered once. Press and
    // release must fall on the same desk, and then Staff-3 becomes index 2.
    const int pressed = *std::exchange(_clickedSlot, std::nullopt);
    if (SlotUnderPointer() == pressed) OnSelectSlot(pressed - 1);
}

void StaffView::OnSelectSlot(int slotIndex) {
    // During a desk choice, a desk already picked stays picked through the short pause before the
    // placing, and further taps are ignored.
    if (_equipWait && selectedSlotIndex >= 0) return;
    // A second tap on the same desk lets it go and closes the information panel.
    selectedSlotIndex = selectedSlotIndex == slotIndex ? -1 : slotIndex;
    if (selectedSlotIndex == -1) return StaffInfoUIClose();
    if (const int* id = StaffManager::GetEquipStaffs(selectedStageId).Find(slotIndex)) {
        if (selectedStaffForm) selectedStaffForm->SetSelect(false);
        selectedStaffForm = CardOf(*id);
        // During a desk choice, tapping a taken desk clears it first. selectedSlotIndex keeps the
        // desk, so the waiting routine goes on to seat the newcomer there.
        if (_staffEquip->ActiveSelf()) return OnUnequipSlot(selectedStaffForm);
        return StaffInfoUIOpen(selectedStaffForm);
    }
    // A locked desk offers its price. An open empty one needs nothing more here: if a placement is
    // waiting, it picks the index up by itself.
    if (!Contains(UnlockedSlots(selectedStageId), slotIndex)) SlotPopupOpen();
}

// Selection, placement and the information panel.

void StaffView::OnSelectStaff(const Ref<StaffForm>& card) {
    if (!card) return;
    if (selectedStaffForm) selectedStaffForm->SetSelect(false);
    // Passing the card that is already selected lets it go. OnEquipStaff and StaffInfoUIClose use
    // this on purpose to clear the selection.
    if (selectedStaffForm == card) {
        selectedStaffForm = {};
        return;
    }
    selectedStaffForm = card;
    // A staff that is not owned opens its information at once, without select frame or scrolling.
    if (!card->Data()->IsUnlock()) return StaffInfoUIOpen(card);
    card->SetSelect(true);
    SetScrollPositionForm(*card->Data());
    // Counted from zero in the tutorial's STEPS, 6 is PointAtInfo.
    if (TutorialManager::IsPlayingType(ETutorialType::Draw)) TutorialManager::Play(ETutorialType::Draw, 6);
}

// The panel's buttons act on the selected card, so its information button chooses the card too: otherwise levelling
// up or placing from a panel opened this way would act on nobody.
void StaffView::OnInfoStaff(Ref<StaffForm> card) {
    if (!card) return;
    if (selectedStaffForm != card) {
        if (selectedStaffForm) selectedStaffForm->SetSelect(false);
        selectedStaffForm = card;
        if (card->Data() && card->Data()->IsUnlock()) card->SetSelect(true);
    }
    StaffInfoUIOpen(card);
}

// Call this after StaffManager holds the new placement, as the steps read it from there. Cards are
// dealt again inside, so card references held by the caller may show another staff afterwards.
void StaffView::AfterPlacement() {
    StageChange(false);
    TotalAbilitySet(false);
    // Keeping the places stops the card that was just used from jumping to another spot under the
    // player's finger.
    StaffListSet(false, true);
    if (Singletons::worldMapManager()) WorldMap().StageStaffInit(selectedStageId);
}

void StaffView::Place(int slotIndex, const Ref<StaffForm>& card) {
    StaffManager::Equip(slotIndex, selectedStageId, card->Data()->ID());
    card->SetEquip(card->Data()->IsEquipped());
    AfterPlacement();
}

// The card is taken by value because the panel's button passes selectedStaffForm itself, which the
// deselection below empties. A reference would be empty from then on.
void StaffView::OnEquipStaff(Ref<StaffForm> card) {
    if (!card || !card->Data()) return;
    if (selectedStaffForm) OnSelectStaff(selectedStaffForm);
    // Held apart from the card, since AfterPlacement may deal that card to another staff before
    // the panel is refreshed.
    const std::shared_ptr<StaffInst> staff = card->Data();
    // For a staff already at a desk the same call works as the opposite and removes it.
    if (staff->IsEquipped()) {
        StaffManager::Unequip(staff->EquipSlotIndex(), staff->EquipStageId());
        card->SetEquip(false);
        AfterPlacement();
    } else if (const int slot = StaffManager::FindEnalbeSlotIndex(selectedStageId); slot >= 0) {
        Place(slot, card);
    } else {
        // No desk is free, so the player has to choose one. An earlier wait is ended first, so
        // that two staff never wait for the same tap.
        StopRoutine("EquipStaffWait");
        StartRoutine("EquipStaffWait", EquipStaffWaitCo(staff));
    }
    // An open information panel offers the other of placing and removing next.
    if (_staffInfo->ActiveSelf()) StaffInfoRefresh(*staff, false);
    // 8 is the tutorial's Done, the last of its STEPS.
    if (TutorialManager::IsPlayingType(ETutorialType::Draw)) TutorialManager::Play(ETutorialType::Draw, 8);
}

void StaffView::OnUnequipStaff(Ref<StaffForm> card) {
    if (!card || !card->Data() || !card->Data()->IsEquipped()) return;
    const StaffInst& staff = *card->Data();
    // The wave flag is cleared before Unequip, while the staff still names its desk.
    if (IsWithinRange(slots, staff.EquipSlotIndex()) && slots[staff.EquipSlotIndex()].animator)
        slots[staff.EquipSlotIndex()].animator->SetBool(AnimHash::Waving, false);
    StaffManager::Unequip(staff.EquipSlotIndex(), staff.EquipStageId());
    card->SetEquip(false);
    AfterPlacement();
    if (_staffInfo->ActiveSelf()) StaffInfoRefresh(staff, false);
}

// Clears a desk during a desk choice. The totals are left alone, so the markers after the placing
// show the net change: 5 income leaving and 8 arriving reads +3.
void StaffView::OnUnequipSlot(Ref<StaffForm> card) {
    if (!card || !card->Data() || !card->Data()->IsEquipped()) return;
    StaffManager::Unequip(card->Data()->EquipSlotIndex(), card->Data()->EquipStageId());
    card->SetEquip(false);
    StageChange(false);
    StaffListSet(false, true);
    if (Singletons::worldMapManager()) WorldMap().StageStaffInit(selectedStageId);
}

Routine StaffView::EquipStaffWaitCo(std::shared_ptr<StaffInst> staff) {
    // Without an entry for the stage there is no open desk to wait for, and the wait could not
    // end.
    if (!staff || !Inventory().StaffSlotUnlockIndex.ContainsKey(selectedStageId)) {
        _equipWait = false;
        StaffEquipUIClose();
        co_return;
    }
    _equipWait = true;
    StaffEquipUIOpen(CardOf(staff->ID()));
    StaffEquipWait(true, staff.get());
    // Forgets an earlier desk tap, which would otherwise end the wait at once.
    selectedSlotIndex = -1;
    // A tap on a locked desk does not end the wait but opens its price popup. Buying the desk
    // resets the index to -1, so the player taps it once more to seat the staff.
    co_await WaitUntil(
        [this] { return selectedSlotIndex >= 0 && Contains(UnlockedSlots(selectedStageId), selectedSlotIndex); });
    StaffEquipWait(false, nullptr);
    co_await WaitForSeconds(EQUIP_DELAY);
    StaffManager::Equip(selectedSlotIndex, selectedStageId, staff->ID());
    // The card is looked up again because OnUnequipSlot may have dealt the cards anew during the
    // wait.
    if (const Ref<StaffForm> card = CardOf(staff->ID())) card->SetEquip(true);
    AfterPlacement();
    selectedSlotIndex = -1;
    _equipWait = false;
    // Has to stay last: it stops the routine of this name, which is the one running here.
    StaffEquipUIClose();
}

// Ends the wait and brings the list back. Marks and dimming in the room are not touched, so a
// cancelled choice also needs StaffEquipWait(false, nullptr).
void StaffView::StaffEquipUIClose() {
    StopRoutine("EquipStaffWait");
    _equipWait = false;
    Show(_scrStaff, true);
    Show(_staffEquip, false);
}

void StaffView::StaffEquipUIOpen(Ref<StaffForm> card) {
    if (!card || !card->Data()) return;
    Show(_scrStaff, false);
    Show(_staffInfo, false);
    _imgStaffEquipThumb->SetSprite(card->GetThumbnail());
    _imgStaffEquipGradeBackground->SetSprite(card->GetGradeBackgroundSprite());
    _imgStaffEquipGrade->SetSprite(card->GetGradeSprite());
    _imgStaffEquipGrade->gameObject->SetActive(static_cast<bool>(card->GetGradeSprite()));
    _txtStaffEquipName->SetText(card->Data()->Name());
    _txtStaffEquipLevel->SetText(StaffLevelText(*card->Data()));
    Show(_staffEquip, true);
}

// While a slot is chosen, the staff of the room wave under a bobbing mark that says whether the newcomer is better.
void StaffView::StaffEquipWait(bool wait, const StaffInst* staff) {
    const OrderedMap<int, int>& placed = StaffManager::GetEquipStaffs(selectedStageId);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        Slot& slot = slots[k];
        // With wait off the id is null for each desk, so the same loop that sets the marks also
        // clears them.
        const int* id = wait ? placed.Find(k) : nullptr;
        if (slot.animator) {
            slot.animator->SetBool(AnimHash::Waving, id != nullptr);
            if (id) slot.animator->CrossFade(AnimHash::Waving, CROSS_FADE);
        }
        if (slot.selectSlotMark) {
            const Ref<Transform> bob = slot.selectSlotMark->transform->ChildCount() > 0
                                           ? slot.selectSlotMark->transform->GetChild(0)
                                           : Ref<Transform>();
            if (bob) {
                // The bobbing runs without end and stops anywhere, so the mark is put back to its
                // start before it may bob again.
                Tweens::Kill(bob);
                bob->SetLocalPosition(Vec3(0));
                if (id) Tweens::LocalMove(bob, Tweens::Y, BOB_HEIGHT, BOB_SECONDS).Yoyo();
            }
            Show(slot.selectSlotMark, id != nullptr);
        }
        const std::shared_ptr<StaffInst> occupant = id ? StaffManager::GetEquipStaff(k, selectedStageId) : nullptr;
        // Compares the one seated with the newcomer: 40 against 55 shows the up arrow, 55 against
        // 40 the down arrow, and equal totals show neither.
        Show(slot.slotAbilityUp, occupant && staff && occupant->TotalAbility() < staff->TotalAbility());
        Show(slot.slotAbilityDown, occupant && staff && occupant->TotalAbility() > staff->TotalAbility());
    }
    Show(_objStaffSelectDim, wait);
    Show(_objStage, !wait);
    Show(_objWorldmapButton, !wait && Singletons::worldMapManager() && WorldMap().worldMapButton->IsShown());
    Show(_objStoreButton, !wait);
    Hud().Counters().ActiveCurrencyAtStaffEquipWait(wait);
}

void StaffView::StaffInfoUIOpen(Ref<StaffForm> card) {
    if (!card || !card->Data()) return;
    const StaffInst& staff = *card->Data();
    _txtStaffInfoName->SetText(staff.Name());
    _imgStaffInfoThumb->SetSprite(card->GetThumbnail());
    _imgStaffInfoGradeBackground->SetSprite(card->GetGradeBackgroundSprite());
    _imgStaffInfoGrade->SetSprite(card->GetGradeSprite());
    _imgStaffInfoGrade->gameObject->SetActive(static_cast<bool>(card->GetGradeSprite()));
    // The colour tables start at zero and the grades used here at one, so grade 1 reads entry 0.
    // Values outside 1 to 4 take the nearest entry.
    const int grade = std::clamp(ToInt(staff.Grade()) - 1, 0, 3);
    if (_imgStaffInfoPageTitle)
        _imgStaffInfoPageTitle->color = Helper::HexColor(StaffManager::PAGE_COLOR_HEX_CODE[grade]);
    _txtStaffInfoPageTitleGrade->color = Helper::HexColor(StaffManager::PAGE_GRADE_COLOR_HEX_CODE[grade]);
    LocaleHelper::Localize(_txtStaffInfoPageTitleGrade, Format("GRADE_{0}", staff.Grade()));
    Show(_objManagerTitle, staff.IsEquipped() && staff.EquipSlotIndex() == StaffManager::staffManagerSlotIndex);
    StaffInfoRefresh(staff, false);
    if (_selectedStaffSkin) _selectedStaffSkin->Change(staff.ID());
    Show(_staffInfo, true);
    if (staff.IsEquipped() && IsWithinRange(slots, staff.EquipSlotIndex()))
        if (const Ref<Animator>& animator = slots[staff.EquipSlotIndex()].animator) {
            // A placed staff waves in the room while its panel is open. StaffInfoUIClose puts the
            // wave out again.
            animator->SetBool(AnimHash::Waving, true);
            animator->CrossFade(AnimHash::Waving, CROSS_FADE);
        }
    // Asked before the id is erased on the way, so the notice shows the first time the panel opens
    // for this staff and not again.
    const bool isNew = Contains(_infoNewStaffList, staff.ID());
    Show(_objStaffInfoNewStaffNotice, isNew);
    std::erase(_infoNewStaffList, staff.ID());
    Show(_objStaffInfoTwinkle, staff.Grade() >= EStaffGradeType::Epic);
    Show(_objStaffInfoConfetti, staff.Grade() == EStaffGradeType::Legend);
    // 7 is PointAtPlace, which makes sense only for a staff that can be seated.
    if (staff.IsUnlock() && TutorialManager::IsPlayingType(ETutorialType::Draw))
        TutorialManager::Play(ETutorialType::Draw, 7);
}

void StaffView::StaffInfoRefresh(const StaffInst& staff, bool levelUp) {
    _txtStaffInfoLevel->SetText(StaffLevelText(staff));
    LocaleHelper::Localize(_txtStaffInfoSpeed, "STAFF_SPEED_INFO", DecimalText(staff.Speed() * 10));
    LocaleHelper::Localize(_txtStaffInfoCapacity, "STAFF_CAPACITY_INFO", staff.Capacity());
    LocaleHelper::Localize(_txtStaffInfoIncome, "STAFF_INCOME_INFO",
                           OfflineIncome::OFFLINE_REWARD_MAX_UNIT * staff.Income());
    if (_imgStaffInfoIncome)
        _imgStaffInfoIncome->SetSprite(
            IncomeIconOf(staff.EquipStageId() >= 0 ? staff.EquipStageId() : selectedStageId));
    // Exp runs on over the levels, while the bar shows the present one. With Exp 130, a previous
    // need of 100 and a next one of 150, it reads 30 / 50.
    const int band = staff.Exp() - staff.PrevNeedExp();
    const bool atTop = staff.NeedExp() < 0;
    // At the top NeedExp is negative and gives no length, so the bar takes its own value as its
    // range and stands full.
    const int length = atTop ? std::max(staff.Exp(), 1) : staff.NeedExp() - staff.PrevNeedExp();
    // A range of at least 1 keeps the slider from having equal ends.
    _sliderStaffInfoExp->SetRange(0, static_cast<float>(std::max(length, 1)));
    _sliderStaffInfoExp->SetValue(static_cast<float>(atTop ? length : band));
    if (atTop) {
        LocaleHelper::Localize(_txtStaffInfoExp, "STAFF_EXP_MAX", band);
    } else {
        _txtStaffInfoExp->SetText(Format("{0} / {1}", band, length));
    }
    const bool full = atTop || band >= length;
    // The flag serves as an index: entry 0 while filling, entry 1 when full.
    if (_imgStaffInfoExpFill) _imgStaffInfoExpFill->color = Helper::HexColor(StaffManager::EXP_COLOR_HEX_CODE[full]);
    if (_imgUpgradeArrow) {
        const Ref<RectTransform> arrow = _imgUpgradeArrow->GetRect();
        Tweens::Kill(arrow);
        arrow->SetLocalScale(Vec::ONE);
        Show(_imgUpgradeArrow, full && !atTop);
    }
    if (_imgStaffInfoStageLogo) {
        _imgStaffInfoStageLogo->gameObject->SetActive(staff.EquipStageId() >= 0);
        if (staff.EquipStageId() >= 0) _imgStaffInfoStageLogo->SetSprite(StaffStageLogo(staff.EquipStageId()));
    }
    const bool owned = staff.IsUnlock(), ready = owned && staff.CanLevelUp();
    // For an owned staff one of placing and removing is offered, and for one not owned the
    // disabled button stands in their place.
    Show(_btnStaffInfoEquip, owned && !staff.IsEquipped());
    Show(_btnStaffInfoUnequip, owned && staff.IsEquipped());
    Show(_btnStaffInfoEquipDisable, !owned);
    Show(_btnStaffInfoUpgrade, ready);
    Show(_btnStaffInfoUpgradeDisable, !ready);
    if (levelUp && _objStaffInfoTwinkle)
        Helper::ParticlePlay(ParticleType::StaffUpgradeEffect, _staffInfo->transform->Position(),
                             _staffInfo->transform);
}

void StaffView::StaffInfoUIClose() {
    // A finger that is swiping over the panel may also end on a close button, and that must not
    // close it.
    if (_deltaMousePositionX != 0) return;
    selectedSlotIndex = -1;
    if (selectedStaffForm && selectedStaffForm->Data()) {
        const StaffInst& staff = *selectedStaffForm->Data();
        if (staff.IsEquipped() && IsWithinRange(slots, staff.EquipSlotIndex()) &&
            slots[staff.EquipSlotIndex()].animator)
            slots[staff.EquipSlotIndex()].animator->SetBool(AnimHash::Waving, false);
        std::erase(_infoNewStaffList, staff.ID());
        // Passing the selected card deselects it and empties selectedStaffForm. It comes last in
        // the block because staff is read through that reference.
        OnSelectStaff(selectedStaffForm);
    }
    Show(_objStaffInfoNewStaffNotice, false);
    Show(_staffInfo, false);
}

void StaffView::StaffInfoRight() {
    if (!selectedStaffForm || _cards.empty()) return;
    const auto at = std::ranges::find(_cards, selectedStaffForm);
    // Position 0 is at the grid's bottom end, so going right means one position down. With A, B,
    // C, the way leads from B to A and from A round to C.
    const Ref<StaffForm> next = at == _cards.end() || at == _cards.begin() ? _cards.back() : *std::prev(at);
    if (next == selectedStaffForm) return;
    OnSelectStaff(next);
    StaffInfoUIOpen(next);
}

void StaffView::StaffInfoLeft() {
    if (!selectedStaffForm || _cards.empty()) return;
    const auto at = std::ranges::find(_cards, selectedStaffForm);
    // The mirror of StaffInfoRight: from B to C, and from C round to A.
    const Ref<StaffForm> next = at == _cards.end() || std::next(at) == _cards.end() ? _cards.front() : *std::next(at);
    if (next == selectedStaffForm) return;
    OnSelectStaff(next);
    StaffInfoUIOpen(next);
}

void StaffView::StaffLevelUp(Ref<StaffForm> card) {
    if (!card || !card->Data() || !card->Data()->CanLevelUp()) return;
    const std::shared_ptr<StaffInst> staff = card->Data();
    StaffManager::StaffLevelUp(*staff);
    StaffInfoRefresh(*staff, true);
    StaffListSet(false, true);
    TotalAbilitySet(false);
    // The burst must come after StaffListSet, and on the card that now shows this staff, since the
    // one passed in may have been dealt to another.
    if (const Ref<StaffForm> shown = CardOf(staff->ID())) shown->LevelUp();
    AnalyticsHelper::StaffUpgrade(staff->ID(), staff->Grade(), staff->Level(), EUpgradeCurrentType::None, 0);
}

// The slots' prices and unlocking.

void StaffView::SlotCostRefresh() {
    for (int k = 0; k < SLOT_COUNT; ++k) {
        // A desk without a price row or a label keeps what it showed before.
        const Statics::StaffSlotData::Price* price = PriceOf(k);
        const Slot& slot = slots[k];
        if (!price || !slot.txtEmptySlotLock) continue;
        switch (price->type) {
            case Money:
                slot.imgEmptySlotLock->SetSprite(Helper::GetMoneySprite(EMoneyType::Rect));
                // The amount shown must be worked out as in SlotPopupRefresh and OnSlotCost, or
                // the tag would differ from what is charged.
                slot.txtEmptySlotLock->SetText(std::to_string(price->value * MoneyUnitOf(selectedStageId)));
                break;
            case Jewel:
                slot.imgEmptySlotLock->SetSprite(Helper::GetSprite(SpriteId::JewelUI));
                slot.txtEmptySlotLock->SetText(std::to_string(price->value));
                break;
            case AD:
                slot.imgEmptySlotLock->SetSprite(Helper::GetSprite(SpriteId::Ad));
                // Counts up the ads seen, such as 1/3. The numbers are kept per stage and desk.
                slot.txtEmptySlotLock->SetText(Format("{0}/{1}", AdCountOf(selectedStageId, k), price->value));
                break;
            case StarLevel:
                slot.imgEmptySlotLock->SetSprite(Helper::GetSprite(SpriteId::Star));
                slot.txtEmptySlotLock->SetText(Format("Lv.{0}", price->value));
                break;
            default: break;
        }
    }
}

// Brings covers, tags and markers in line with the unlocked and placed desks, moving just what is
// out of line. It can therefore be called again at any time without restarting what already stands
// right.
void StaffView::SlotRefresh() {
    const std::vector<int>* unlocked = Inventory().StaffSlotUnlockIndex.Find(selectedStageId);
    const OrderedMap<int, int>& placed = StaffManager::GetEquipStaffs(selectedStageId);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        const Slot& slot = slots[k];
        const bool open = unlocked && Contains(*unlocked, k);
        Show(slot.emptySlotLock, !open);
        if (slot.emptySlot) {
            // A cover in a tween does not count as shown, so one that was shrinking is grown back
            // when the desk is locked in the stage now on screen.
            const bool shown = slot.emptySlot->ActiveSelf() && !Tweens::IsTweening(slot.emptySlot->transform);
            if (open && slot.emptySlot->ActiveSelf()) ShrinkAway(slot.emptySlot->transform);
            if (!open && !shown) GrowIn(slot.emptySlot->transform);
        }
        if (!slot.emptySlotUnLock) continue;
        const bool markerShown =
            slot.emptySlotUnLock->ActiveSelf() && !Tweens::IsTweening(slot.emptySlotUnLock->transform);
        if (open && !placed.ContainsKey(k) && !markerShown) GrowIn(slot.emptySlotUnLock->transform);
        if ((!open || placed.ContainsKey(k)) && slot.emptySlotUnLock->ActiveSelf())
            ShrinkAway(slot.emptySlotUnLock->transform);
    }
}

void StaffView::SlotPopupOpen() {
    if (selectedSlotIndex < 0) return;
    SlotPopupRefresh();
    Show(_slotPopup, true);
}

void StaffView::SlotPopupClose() {
    // Without this reset, OnSelectSlot would take the next tap on the same desk as letting it go,
    // and the popup would not open.
    selectedSlotIndex = -1;
    Show(_slotPopup, false);
}

void StaffView::SlotPopupRefresh() {
    const Statics::StaffSlotData::Price* price = selectedSlotIndex >= 0 ? PriceOf(selectedSlotIndex) : nullptr;
    if (!price) return;
    const ECurrencyType type = price->type;
    const int value = price->value;
    Show(_objStarLevel, type == StarLevel);
    Show(_objStarLock, type != StarLevel);
    // Money and jewel prices share one pay button. An ad price offers two ways instead, watching
    // or paying jewels, and a star level offers no button.
    Show(_btnCost, type == Money || type == Jewel);
    Show(_btnRv, type == AD && value > 0);
    Show(_btnJewel, type == AD && value > 0);
    Show(_objMoeny, type == Money);
    Show(_objJewel, type == Jewel);
    if (type == StarLevel) _txtStarLevel->SetText(Format("Lv.{0}", value));
    if (type == Jewel) {
        _imgCost->color = Color::WHITE;
        _txtCost->SetText(std::to_string(value));
    }
    if (type == Money) {
        const int cost = value * MoneyUnitOf(selectedStageId);
        // Reads the same wallet and the same cost as OnSlotCost, so the lit button and the payment
        // agree.
        const bool affordable = Game().Wallets().GetMoney(DeskWalletOf(selectedStageId)) >= cost;
        _imgCost->color = affordable ? Color::WHITE : Helper::HexColor(StaffManager::STAFF_NONE_COLOR_HEX_CODE);
        _txtCost->SetText(std::to_string(cost));
        _imgMoeny->SetSprite(Helper::GetMoneySprite(affordable ? EMoneyType::Rect : EMoneyType::RectDisable));
    }
    if (type == AD) {
        const int watched = AdCountOf(selectedStageId, selectedSlotIndex);
        _txtRv->SetText(Format("{0}/{1}", watched, value));
        // Jewels replace just the ads still to be watched: with 1 of 3 seen, the price is twice
        // AD_JEWEL_USE_VALUE.
        _txtJewel->SetText(std::to_string(WalletSet::AD_JEWEL_USE_VALUE * (value - watched)));
    }
}

// Opens the desk for good and redraws it. Payment is the caller's task and must be done before.
// The index is taken by value because callers pass selectedSlotIndex, which closing the popup
// resets.
void StaffView::UnlockSlot(int slotIndex) {
    StaffManager::SlotUnlock(slotIndex, selectedStageId);
    SlotPopupClose();
    SlotCostRefresh();
    SlotRefresh();
}

void StaffView::OnSlotCost() {
    if (block_rv || selectedSlotIndex < 0) return;
    // A desk that is already open must not be paid for a second time.
    if (Contains(UnlockedSlots(selectedStageId), selectedSlotIndex)) return;
    const Statics::StaffSlotData::Price* price = PriceOf(selectedSlotIndex);
    if (!price) return UnlockSlot(selectedSlotIndex);
    WalletSet& wallets = Game().Wallets();
    if (price->type == Money) {
        const int cost = price->value * MoneyUnitOf(selectedStageId);
        // If the money does not suffice nothing happens, whereas missing jewels lead to the jewel
        // offer below.
        if (wallets.UseMoney(DeskWalletOf(selectedStageId), cost)) UnlockSlot(selectedSlotIndex);
    } else if (price->type == Jewel) {
        if (!wallets.UseJewel(price->value)) return Hud().Offers().OpenJewelUICurrencyButton();
        UnlockSlot(selectedSlotIndex);
    }
}

void StaffView::OnSlotRv() {
    if (block_rv || selectedSlotIndex < 0) return;
    const Statics::StaffSlotData::Price* price = PriceOf(selectedSlotIndex);
    if (Contains(UnlockedSlots(selectedStageId), selectedSlotIndex) || !price || price->type != AD || price->value <= 0)
        return;
    if (RewardedAd::IsRunning()) return;
    // The desk is remembered separately, as selectedSlotIndex can be reset before the ad reports
    // back.
    selectedRVSlotIndex = selectedSlotIndex;
    // Set before the ad is asked for, because done may clear it. Setting it afterwards could lock
    // the screen's buttons if done had already run.
    block_rv = true;
    // A desk's ad only counts towards the desk: the offer that may follow a run's first ad does not come of it.
    const bool started =
        RewardedAd::Watch(RewardedPlacement::staff_unlock, {this, [this] { SlotRvJob(selectedRVSlotIndex); }},
                          {.done = {this, [this](bool) { block_rv = false; }}, .leadsToOffer = false});
    if (!started) block_rv = false;
}

void StaffView::SlotRvJob(int slotIndex) {
    const Statics::StaffSlotData::Price* price = slotIndex >= 0 ? PriceOf(slotIndex) : nullptr;
    if (!price || price->type != AD) return;
    int& watched = AdCountOf(selectedStageId, slotIndex);
    // With 3 ads needed, the first two raise the count to 1 and 2, and the third opens the desk
    // instead of being counted.
    if (watched + 1 < price->value) {
        ++watched;
        SlotCostRefresh();
        SlotPopupRefresh();
    } else {
        selectedSlotIndex = slotIndex;
        UnlockSlot(slotIndex);
    }
    Game().MoneyChange.Raise();
    // Saved after both branches, so that a half-paid desk keeps its ads as an opened one keeps its
    // unlocking.
    StaffManager::StaffSlotSave();
}

void StaffView::OnSlotJewel() {
    if (block_rv || selectedSlotIndex < 0) return;
    const Statics::StaffSlotData::Price* price = PriceOf(selectedSlotIndex);
    if (Contains(UnlockedSlots(selectedStageId), selectedSlotIndex) || !price || price->type != AD) return;
    // Ads already watched lower the price, which must match the one that SlotPopupRefresh writes
    // on the button.
    const int cost = WalletSet::AD_JEWEL_USE_VALUE * (price->value - AdCountOf(selectedStageId, selectedSlotIndex));
    if (Game().Wallets().UseJewel(cost))
        UnlockSlot(selectedSlotIndex);
    else
        Hud().Offers().OpenJewelUICurrencyButton();
}
