/*
 * Drives the skin room around one looked-at cell, held as an index into the cell list. A tap
 * reaches OnSelect through the cells' static event, which moves the preview and then sets the
 * buttons for that cell; each button handler reads the cell back through Previewed. Ways of
 * getting an outfit unlock it, wear it, refresh the cells and only then refresh the buttons,
 * because the buttons are chosen from the cell's lock state. Wearing only records the choice in
 * the skin manager, and Close hands it on for the player.
 */
#include "features/shop/skin/skin_room_view.h"

#include <algorithm>
#include <tuple>

#include "app/haptics/taptic.h"
#include "app/user/user.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/skin/model_turner.h"
#include "features/shop/skin/player_skin.h"
#include "features/shop/skin/skin_cells.h"
#include "features/shop/skin/skin_purchase.h"
#include "features/shop/skin/skin_room_form.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "game/stage/stage_manager.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_helper.h"
#include "statics/shop/skin.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/locale/locale_helper.h"
#include "world/player/skins/skin_manager.h"

namespace {

// Marks on the device that the room was entered once; with another key, the first entry would be
// reported again.
constexpr char FIRST_ENTER_KEY[] = "qc_sr_fe";
constexpr std::string_view NO_ABILITY = " - ";

// The total-ability popup's rows, filled in this order and each put first, so that they read in the reverse.
constexpr std::array TOTAL_ROWS{ESkinAbilityType::MachineSpeedUp, ESkinAbilityType::PackagePriceUp,
                                ESkinAbilityType::SinglePriceUp,  ESkinAbilityType::StaffCapUp,
                                ESkinAbilityType::StaffSpeedUp,   ESkinAbilityType::PlayerCapUp,
                                ESkinAbilityType::PlayerSpeedUp};

// Chooses between two schemes of bonuses: at COLLECTION_BONUSES the owned outfits add up, at other
// values the worn outfit's own bonuses are shown.
int Model() { return Game().Switches().abSkinRoom; }
bool IsTutorial() { return TutorialManager::IsEnableTutorial(ETutorialType::SkinRoom); }
int OwnedCount() { return static_cast<int>(Game().Saves().skinUnlockId.size()); }

}  // namespace

// The outfit rows are copied here once, and SortRows later reorders this copy, not the skin
// manager's list.
void SkinRoomView::Awake() {
    _skinDatas = Skins().skinDatas;
    FollowPurse();
    btnClose->onClick.Add(this, &SkinRoomView::Close);
    btnEquip->onClick.Add(this, &SkinRoomView::EquipSkin);
    btnFree->onClick.Add(this, &SkinRoomView::OnFree);
    btnShop->onClick.Add(this, &SkinRoomView::OnShop);
    btnRv->onClick.Add(this, &SkinRoomView::OnRv);
    btnAbility->onClick.Add(this, &SkinRoomView::AbilityPopupOpen);
    btnAbilityClose->onClick.Add(this, &SkinRoomView::AbilityPopupClose);
    // The event is static and shared by the cells, so removing first keeps this room to one
    // handler; a second one would run each selection twice.
    SkinRoomForm::OnSelect().Remove(this);
    SkinRoomForm::OnSelect().Add(this, &SkinRoomView::OnSelect);
    LocaleHelper::Localize(txtShop, "SKIN_TAKE_IT");
    OnEquip({});
}

void SkinRoomView::OnDestroy() {
    // The event outlives the room, so a handler left on it would be called for a destroyed view.
    SkinRoomForm::OnSelect().Remove(this);
    _pool.clear();
    _skinList.clear();
    _skinDatas.clear();
}

void SkinRoomView::OnEnable() {
    SendFirstEnter(FIRST_ENTER_KEY, "skinroom");
    trgRotate->ResetTurn();
    Layout();
    // The list is built before the tutorial is looked at, because SetList finds the tutorial's
    // cell and gives the indices that ScrollTo needs.
    SetList();
    StartDance();
    StopUnlockParticles();
    ShowPurse();
    objAbilityPopup->SetActive(false);
    if (IsTutorial()) {
        if (_tutorialSkinRoomForm) {
            ScrollTo(_tutorialSkinRoomForm->menuIndex);
            TutorialManager::Start(ETutorialType::SkinRoom);
        } else {
            if (_curSkin) ScrollTo(_curSkin->menuIndex);
            // No locked free outfit is left to point at, so the tutorial goes straight to its last
            // step, which finishes it.
            TutorialManager::Play(ETutorialType::SkinRoom, 2);
        }
    }
    objAbilityButton->SetActive(Model() == SkinManager::COLLECTION_BONUSES);
    Sounds().PlaySecondBGM(BGMId::SkinRoom);
}

// Its tutorial points at the room's own outfit and button: once the room has gone, as when the player walks off its
// mat, it is given up, and runs from its start when the room opens again. Left to come back by itself, it lifted the
// outfit's card out of the closed room over the world, and held the player there.
void SkinRoomView::OnDisable() {
    // Clearing the preview shrinks the looked-at cell and sets the index to -1, so an ad that ends
    // after the room has closed finds no previewed cell and shows nothing.
    OnPrivew({});
    Sounds().StopSecondBGM();
    if (TutorialManager::IsPlayingType(ETutorialType::SkinRoom))
        TutorialManager::Clear(ETutorialType::SkinRoom);
    else
        TutorialManager::LeaveLine(ETutorialType::SkinRoom);
}

// Without ads there is no banner to keep clear under the list.
void SkinRoomView::Layout() {
    const float bottom = User::NoAds() ? BOTTOM_HEIGHT_WITHOUT_BANNER : BOTTOM_HEIGHT;
    const Ref<RectTransform> list = scrSkin->transform.As<RectTransform>();
    list->SetOffsets({list->OffsetMin().x, bottom}, {list->OffsetMax().x, -TOP_HEIGHT});
}

// Sorts by a tuple of flags, read left to right, with each flag negated where its outfits should
// come first. VIP outfits lead, then those of the eating challenge, then battle path outfits whose
// stage lies below the last opened one. With opened at 5, a battle path outfit of stage 3 is
// raised to that group and one of stage 7 is not. Among the rest, event stages come before outfits
// without a stage (negative cost_stage), and those before ordinary stages. The id settles ties,
// since this sort does not keep equal rows in their earlier order.
void SkinRoomView::SortRows() {
    const int opened = Game().stageManager->OpendedLastStage();
    // Each key decides only where the two rows differ in it; false comes first.
    const auto key = [opened](const Statics::Skin* skin) {
        return std::tuple(!skin->vip, !skin->eating_challenge, !(skin->battle_path && skin->cost_stage < opened),
                          skin->cost_stage < StageManager::EVENT_STAGE_START_ID, skin->cost_stage >= 0,
                          !skin->battle_path, !skin->renovation, skin->id);
    };
    std::ranges::sort(_skinDatas, {}, key);
}

void SkinRoomView::SetList() {
    // The preview is an index, and after the sort the old one could name another cell.
    _curPreview = -1;
    SortRows();
    _curSkin = FillSkinCells(_pool, _skinList, _skinDatas, cellTemplate, lytSkinContent->transform);
    _tutorialSkinRoomForm = {};
    for (const Ref<SkinRoomForm>& cell : _skinList) {
        cell->SetPreview(false);
        // FREE_SKIN_ID is matched against the skin's index, not its id. Once the outfit is owned
        // no cell is kept, which is how OnEnable knows that there is nothing to point at.
        if (cell->Data()->Index() == FREE_SKIN_ID && cell->IsLock()) _tutorialSkinRoomForm = cell;
    }
    // With no worn outfit this passes an empty cell, which clears the note and hides the buttons.
    OnSelect(_curSkin);
    scrSkin->SetVerticalNormalizedPosition(1);
}

// Turns a cell's index into a scroll position that steps evenly from the second row, at 1, to the
// last, at 0. With 40 cells there are 10 lines: index 13 is in row 3, counted from 0, and gives 1
// - 2/8 = 0.75, while index 39 is in row 9 and gives 0. The first row, an index past the end and a
// list of two lines or fewer give 1, which also keeps the divisor above zero.
float SkinRoomView::ScrollPosition(int index) const {
    const int count = static_cast<int>(_skinList.size());
    const int lines = (count + columnCount - 1) / columnCount;
    if (index >= count || index < columnCount || lines <= 2) return 1;
    return std::clamp(1 - static_cast<float>(index / columnCount - 1) / static_cast<float>(lines - 2), 0.f, 1.f);
}

void SkinRoomView::ScrollTo(int index) { scrSkin->SetVerticalNormalizedPosition(ScrollPosition(index)); }

// Empty when nothing is looked at or the index no longer fits the list, so handlers must test the
// result before they use it.
Ref<SkinRoomForm> SkinRoomView::Previewed() const {
    return _curPreview >= 0 && _curPreview < std::ssize(_skinList) ? _skinList[_curPreview] : Ref<SkinRoomForm>{};
}

Ref<Transform> SkinRoomView::BtnFree() const { return btnFree->transform; }

void SkinRoomView::OnSelect(Ref<SkinRoomForm> cell) {
    SelectSkin(cell);
    // The step follows the selection, so SkinButtonInit has already shown the free button when the
    // tutorial lifts it.
    if (cell && cell == _tutorialSkinRoomForm && IsTutorial()) TutorialManager::Play(ETutorialType::SkinRoom, 1);
}

void SkinRoomView::SelectSkin(Ref<SkinRoomForm> cell) {
    OnPrivew(cell);
    SkinButtonInit(cell);
}

void SkinRoomView::OnPrivew(Ref<SkinRoomForm> cell) {
    // The earlier cell is reset before the new one is enlarged. When the same cell is tapped twice
    // it is shrunk and then grown again, and so ends up marked; the other order would leave it
    // small.
    if (const Ref<SkinRoomForm> previous = Previewed()) {
        previous->transform->SetLocalScale(ScaleFormMin);
        previous->SetPreview(false);
    }
    if (!cell) {
        _curPreview = -1;
        objNote->SetActive(false);
        ClearAbilityLines();
        return;
    }
    _curPreview = cell->menuIndex;
    cell->transform->SetLocalScale(ScaleFormMax);
    if (const Statics::Skin* skin = cell->Data()) {
        formModel->Change(skin->Index());
        LocaleHelper::Localize(txtSkinName, Format("SKIN_NAME_{0}", skin->id));
        objNote->SetActive(true);
        FillAbilityLines(skin);
    }
    cell->SetPreview(true);
}

void SkinRoomView::ClearAbilityLines() {
    for (size_t line = 0; line < objAbliltyLine.size(); ++line) {
        objAbliltyLine[line]->SetActive(false);
        txtAbliltyTitle.at(line)->SetText("");
        txtAblilty.at(line)->SetText("");
    }
}

// In the first model the outfit's own bonuses while worn; in the second what it adds to the collection.
void SkinRoomView::FillAbilityLines(const Statics::Skin* skin) {
    // Lines left from the outfit shown before would otherwise stay, as this one may fill fewer.
    ClearAbilityLines();
    const OrderedMap<ESkinAbilityType, float>* entries = nullptr;
    if (Model() == SkinManager::COLLECTION_BONUSES ? skin->HasUnlockAbility() : skin->HasAbility())
        entries = Model() == SkinManager::COLLECTION_BONUSES ? &skin->unlockAbilityData : &skin->abilityData;
    const auto sizeLine = [this](size_t line, float width) {
        txtAbliltyTitle.at(line)->transform.As<RectTransform>()->SetSize({width, abilityTitleSize.y});
        txtAblilty.at(line)->transform.As<RectTransform>()->SetSize({width, abilitySize.y});
    };
    // An outfit without bonuses still gets one line, at full width, with dashes for title and
    // value.
    if (!entries) {
        objAbliltyLine.at(0)->SetActive(true);
        txtAbliltyTitle.at(0)->SetText(NO_ABILITY);
        txtAblilty.at(0)->SetText(NO_ABILITY);
        sizeLine(0, abilityTitleSize.x);
        return;
    }
    // The entries share the width of one full line: two entries get 350 / 2 = 175 each. An entry
    // of type None counts in the division too.
    const float width = abilityTitleSize.x / static_cast<float>(entries->Count());
    size_t line = 0;
    for (const auto& [type, value] : *entries) {
        // Entries beyond the lines that the screen has are dropped.
        if (line >= objAbliltyLine.size()) break;
        if (type != ESkinAbilityType::None) {
            objAbliltyLine[line]->SetActive(true);
            LocaleHelper::Localize(txtAbliltyTitle.at(line), Format("SKIN_ABILITY_{0}", ToInt(type)));
            txtAblilty.at(line)->SetText(Common::Helper::GetOffsetSkinData(value, type));
            sizeLine(line, width);
        }
        // The line moves on for None as well, so the line at that place stays hidden and the next
        // entry keeps its own place.
        ++line;
    }
}

// Picks the buttons from the cell's state, so the cell must be up to date before the call. A worn
// outfit shows the selected mark, an owned one the equip button, a locked VIP one the way to the
// shop, and another locked one its prices. An empty cell, or one without an outfit, hides them.
void SkinRoomView::SkinButtonInit(Ref<SkinRoomForm> cell) {
    const Statics::Skin* skin = cell ? cell->Data() : nullptr;
    if (!skin) {
        for (const Ref<GameObject>& part :
             {objSelect, btnEquip->gameObject, btnShop->gameObject, btnFree->gameObject, objButtons, objCondition})
            part->SetActive(false);
        return;
    }
    const bool locked = cell->IsLock(), forSale = locked && !skin->vip;
    objSelect->SetActive(!locked && cell->IsEquipped());
    btnEquip->gameObject->SetActive(!locked && !cell->IsEquipped());
    btnShop->gameObject->SetActive(locked && skin->vip);
    const bool cost = forSale && skin->cost_type != 0, rv = forSale && skin->cost_rv > 0;
    // Jewels are offered as a substitute for ads, so only with an ad price, and not where the
    // price is in jewels already. A locked outfit priced in money with cost_rv 3 shows the cost,
    // ad and jewel buttons; priced in jewels it shows only the first two.
    const bool jewel = forSale && skin->cost_rv >= 1 && skin->CostType() != ECurrencyType::Jewel;
    btnCost->gameObject->SetActive(cost);
    btnRv->gameObject->SetActive(rv);
    btnJewel->gameObject->SetActive(jewel);
    const bool isFree = skin->Index() == FREE_SKIN_ID;
    btnFree->gameObject->SetActive(isFree && locked);
    // The free outfit may have prices of its own, but the group stays hidden for it, so that only
    // the free button is offered.
    objButtons->SetActive(!isFree && (cost || rv || jewel));

    // An owned outfit keeps its condition to itself: under it the line would read as a task still to do.
    SkinPurchase::ShowCondition(txtCondition, *skin);
    objCondition->SetActive(locked &&
                            (skin->battle_path || skin->eating_challenge || skin->renovation || skin->cost_stage >= 0));
    // Prices and the ad text belong to buttons that an owned outfit does not show.
    if (!locked) return;
    btnCost->SetMoneyIndex(skin->money_index);
    btnCost->Set(skin->CostType(), skin->cost_value, {this, [this] { OnCost(); }});
    btnJewel->Set(ECurrencyType::Jewel, SkinPurchase::JewelPrice(*skin), {this, [this] { OnJewel(); }});
    txtRv->SetText(SkinPurchase::AdText(*skin));
}

void SkinRoomView::UpdateAll() {
    for (const Ref<SkinRoomForm>& cell : _skinList) cell->UpdateInfo();
    // Once the free outfit is owned its cell stops being the tutorial's, so a later tap on it
    // plays no step.
    if (_tutorialSkinRoomForm && !_tutorialSkinRoomForm->IsLock()) _tutorialSkinRoomForm = {};
}

void SkinRoomView::EquipSkin() {
    const Ref<SkinRoomForm> cell = Previewed();
    if (!IsBlocked() && cell && !cell->IsLock()) OnEquip(cell);
}

// Moves the worn mark from one cell to the other and records the outfit's index. An empty cell
// takes the mark off, scrolls to the top and leaves the recorded index alone. While the screen is
// blocked nothing changes.
void SkinRoomView::OnEquip(Ref<SkinRoomForm> cell) {
    if (IsBlocked()) return;
    if (_curSkin) _curSkin->SetEquip(false);
    _curSkin = cell;
    if (!cell) {
        scrSkin->SetVerticalNormalizedPosition(1);
        return;
    }
    // This only notes the choice; PutOnSelected passes it to ChangeSkin when the room closes.
    Skins().selectedSkinIndex = cell->Data()->Index();
    cell->SetEquip(true);
    PlayChangeCloth();
    btnEquip->gameObject->SetActive(false);
    objSelect->SetActive(true);
    ScrollTo(cell->menuIndex);
}

void SkinRoomView::OnCost() {
    const Ref<SkinRoomForm> cell = Previewed();
    if (IsBlocked() || !cell || cell->Data()->cost_type == 0) return;
    const ECurrencyType currency = cell->Data()->CostType();
    if (!SkinPurchase::IsBuyable(currency)) return;
    const int id = cell->Data()->id;
    SendDesign(SkinPurchase::BuySubCategory(currency), id);
    AnalyticsHelper::Transaction(Format("skinroom_{0}", id),
                                 ECurrencyItemType(SkinPurchase::TransactionCurrency(currency)), 0, 0, 0,
                                 cell->Data()->cost_value);
    Unlocked(cell, currency);
}

void SkinRoomView::OnJewel() {
    const Ref<SkinRoomForm> cell = Previewed();
    if (IsBlocked() || !cell || cell->Data()->cost_type == 0) return;
    SendDesign("buy_jewel", cell->Data()->id);
    Unlocked(cell, ECurrencyType::Jewel);
}

// Takes the outfit without any price. A cost_type of 0 stops it here, as in OnCost, so the free
// outfit's row needs another value.
void SkinRoomView::OnFree() {
    // The last tutorial step puts the lifted button back in its place before SkinButtonInit turns
    // it off below.
    if (IsTutorial()) TutorialManager::Play(ETutorialType::SkinRoom, 2);
    const Ref<SkinRoomForm> cell = Previewed();
    if (IsBlocked() || !cell || cell->Data()->cost_type == 0) return;
    Skins().Unlock(cell->Data()->id, true);
    OnEquip(cell);
    UpdateAll();
    SkinButtonInit(cell);
    SkinUnlock(cell->Data()->id);
}

// The order matters: the outfit is unlocked first, so that the count sent to analytics includes
// it. UpdateAll then refreshes the cells, and SkinButtonInit reads the new lock state from the
// cell.
void SkinRoomView::Unlocked(const Ref<SkinRoomForm>& cell, ECurrencyType paidWith) {
    const int id = cell->Data()->id;
    Skins().Unlock(id, true);
    AnalyticsHelper::ShopSkin(id, paidWith, OwnedCount());
    OnEquip(cell);
    UpdateAll();
    SkinButtonInit(cell);
    SkinUnlock(id);
}

void SkinRoomView::SkinUnlock(int id) {
    PlayUnlockParticles();
    Taptic::Light();
    RewardPopupManager::SkinUnlockOpen(id, true);
}

void SkinRoomView::OnRv() {
    const Ref<SkinRoomForm> cell = Previewed();
    if (IsBlocked() || !cell || cell->Data()->cost_rv <= 0) return;
    // The player may look at another outfit by the time the ad ends, so the watched cell is kept
    // apart from the preview.
    _tempForm = cell;
    WatchAdFor(*cell->Data(), {this, [this](bool unlocked) {
                                   const Ref<SkinRoomForm> watched = _tempForm;
                                   // An empty preview means that the room was closed in the
                                   // meantime, so nothing is shown in it.
                                   if (!watched || !Previewed()) return;
                                   if (unlocked) {
                                       OnEquip(watched);
                                       SkinUnlock(watched->Data()->id);
                                       AnalyticsHelper::ShopSkin(watched->Data()->id, ECurrencyType::AD, OwnedCount());
                                   }
                                   // An ad that does not yet unlock the outfit still changes its
                                   // count, so the cell and buttons are refreshed either way. The
                                   // buttons follow the outfit looked at now, which need not be
                                   // the watched one.
                                   watched->UpdateInfo();
                                   SkinButtonInit(Previewed());
                                   Game().MoneyChange.Raise();
                               }});
}

void SkinRoomView::OnShop() {
    if (!IsBlocked()) OpenShop();
}

void SkinRoomView::Close() {
    if (IsBlocked()) return;
    // The id, 0 when nothing is worn, is only reported; what is put on comes from the index that
    // OnEquip recorded.
    PutOnSelected(_curSkin && _curSkin->Data() ? _curSkin->Data()->id : 0);
    Hud().Screens().SkinShopCloseNoTransition();
}

void SkinRoomView::AbilityPopupOpen() {
    // A press during the opening or closing tween is ignored, so the two tweens never run against
    // each other.
    if (_abilityPopupMoving || objAbilityPopup->ActiveSelf()) return;
    FillAbilityPopup();
    objAbilityPopup->SetActive(true);
    _abilityPopupMoving = true;
    Tweens::Scale(trAbilityPopup, 1, POPUP_SECONDS).From(0).OnComplete(this, [this] { _abilityPopupMoving = false; });
}

void SkinRoomView::AbilityPopupClose() {
    if (_abilityPopupMoving || !objAbilityPopup->ActiveSelf()) return;
    _abilityPopupMoving = true;
    // The popup is switched off only when the tween ends, or its shrinking would not be seen.
    Tweens::Scale(trAbilityPopup, 0, POPUP_SECONDS).OnComplete(this, [this] {
        objAbilityPopup->SetActive(false);
        _abilityPopupMoving = false;
    });
}

void SkinRoomView::FillAbilityPopup() {
    LocaleHelper::Localize(txtAbilityPopupTitle, "SKIN_ABILITY");
    // Slots are kept between openings, and hiding them first keeps one that is not needed this
    // time from showing an old row.
    for (const Ref<TotalAbilitySlot>& slot : _slotPool) slot->gameObject->SetActive(false);
    if (const Ref<LayoutGroup> grid = rtAbilityPopupContent->GetComponent<LayoutGroup>())
        grid->SetSpacing(POPUP_SPACING);
    std::vector<ESkinAbilityType> rows;
    // This row appears only when its total is above zero, while the others are listed even at
    // zero. Being filled first, it ends up at the bottom.
    if (Skins().UnlockAbility(ESkinAbilityType::StaffMore) > 0) rows.push_back(ESkinAbilityType::StaffMore);
    rows.insert(rows.end(), TOTAL_ROWS.begin(), TOTAL_ROWS.end());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i == _slotPool.size())
            _slotPool.push_back(abilitySlotTemplate.Instantiate<TotalAbilitySlot>(rtAbilityPopupContent));
        // The reference is taken after the pool has grown, because push_back may move the elements
        // and leave an earlier reference dangling.
        const Ref<TotalAbilitySlot>& slot = _slotPool[i];
        const ESkinAbilityType type = rows[i];
        slot->gameObject->SetActive(true);
        slot->transform->SetAsFirstSibling();
        if (const SpritePtr icon = SkinRoomForm::AbilityIcon(type, assetUnlockSkinAbilityIcon))
            slot->imgAblityIcon->SetSprite(icon);
        LocaleHelper::Localize(slot->txtAbilityName, Format("SKIN_ABILITY_{0}", ToInt(type)));
        slot->txtAbilityText->SetText(Common::Helper::GetOffsetSkinData(Skins().UnlockAbility(type), type));
    }
}
