/*
 * Runs a row of outfit cells under a dancing figure, with two separate notions of current. The
 * cell in the middle is the preview: each scroll event goes through OnScroll to OnPrivew, which
 * dresses the figure and fills the note. The chosen cell is _curSkin, which OnEquip sets together
 * with the skin manager's selected index. Taps and purchases arrive as SkinForm events, and a
 * purchase ends in OnEquip too. SetList rebuilds the row on each OnEnable, and Close hands the
 * choice on to be worn.
 */
#include "features/shop/skin/skin_view.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/user/user.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "features/shop/skin/model_turner.h"
#include "features/shop/skin/player_skin.h"
#include "features/shop/skin/skin_cells.h"
#include "features/shop/skin/skin_form.h"
#include "features/shop/skin/skin_purchase.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/stage/stage_manager.h"
#include "services/analytics/analytics_helper.h"
#include "statics/shop/skin.h"
#include "ui/hud/areas/feature_screens.h"
#include "ui/kit/locale/locale_helper.h"
#include "world/player/skins/skin_manager.h"

namespace {

constexpr char FIRST_ENTER_KEY[] = "qc_sk_fe";

}  // namespace

void SkinView::Awake() {
    // A copy of the list, so SortRows can reorder it without touching the skin manager's own.
    _skinDatas = Skins().skinDatas;
    FollowPurse();
    scrSkin->onValueChanged.Add(this, [this](Vec2) { OnScroll(); });
    btnClose->onClick.Add(this, &SkinView::Close);
    const std::pair<Event<Ref<SkinForm>>& (*)(), void (SkinView::*)(Ref<SkinForm>)> events[] = {
        {&SkinForm::OnSelect, &SkinView::OnSelect},
        {&SkinForm::OnShop, &SkinView::OnShop},
        {&SkinForm::OnCost, &SkinView::OnCost},
        {&SkinForm::OnRv, &SkinView::OnRv},
        {&SkinForm::OnJewel, &SkinView::OnJewel}};
    // Removing first leaves one handler for each event, even if this view was already registered.
    // An event added to this table also has to be removed in OnDestroy.
    for (const auto& [event, handler] : events) {
        event().Remove(this);
        event().Add(this, handler);
    }
    OnEquip({});
}

// The SkinForm events are reached through static functions and don't belong to this view, so its
// handlers have to be taken off here.
void SkinView::OnDestroy() {
    for (auto* event : {&SkinForm::OnSelect, &SkinForm::OnShop, &SkinForm::OnCost, &SkinForm::OnRv, &SkinForm::OnJewel})
        event().Remove(this);
    _pool.clear();
    _skinList.clear();
    _skinDatas.clear();
}

void SkinView::OnEnable() {
    SendFirstEnter(FIRST_ENTER_KEY, "skin");
    StopRoutine("Rolling");
    trgRotate->ResetTurn();
    Layout();
    SetList();
    StartDance();
    StopUnlockParticles();
    ShowPurse();
}

// The stage, which turns the figure, stands in the room that the row leaves above it, and shrinks to fit it.
void SkinView::Layout() {
    const Ref<RectTransform> list = scrSkin->transform.As<RectTransform>();
    // The row is moved and keeps its height. With offsets of 100 and 500 the height is 400, so a
    // player without ads gets a row from 40 to 440, and the room above starts at 440. Running this
    // again gives the same result.
    const float bottom = User::NoAds() ? LIST_BOTTOM_WITHOUT_BANNER : LIST_BOTTOM;
    const float rowHeight = list->OffsetMax().y - list->OffsetMin().y;
    list->SetOffsets({list->OffsetMin().x, bottom}, {list->OffsetMax().x, bottom + rowHeight});
    const Ref<RectTransform> stage = trgRotate->transform.As<RectTransform>(), above = stage->ParentRect();
    above->SetOffsets({above->OffsetMin().x, bottom + rowHeight}, above->OffsetMax());
    // Read after the room has its new offsets. A stage 800 high in a room of 600 gets the scale
    // 0.75; a larger room leaves it at 1.
    stage->SetLocalScale(std::min(1.f, above->Size().y / stage->Size().y));
}

void SkinView::SortRows() {
    // Each key decides only where the two rows differ in it; false comes first.
    const auto key = [](const Statics::Skin* skin) {
        // So VIP outfits lead, and among the rest an unowned one with id 9 stands before an owned
        // one with id 2. Special sources follow, then event stages, then a negative cost_stage
        // before the main stages. The id settles what is left, which matters because the sort
        // isn't stable.
        return std::tuple(!skin->vip, SkinPurchase::IsOwned(*skin), !skin->eating_challenge, !skin->battle_path,
                          !skin->renovation, skin->cost_stage < StageManager::EVENT_STAGE_START_ID,
                          skin->cost_stage >= 0, skin->id);
    };
    std::ranges::sort(_skinDatas, {}, key);
}

void SkinView::SetList() {
    // Forgets the old preview, so that OnScroll below shows the middle cell even if its index is
    // the same as before.
    _curPreview = -1;
    SortRows();
    _curSkin = FillSkinCells(_pool, _skinList, _skinDatas, cellTemplate, lytSkinContent->transform);
    // The first and the last cell can stand in the middle.
    if (!_skinList.empty()) {
        const float cell = _skinList.front()->transform.As<RectTransform>()->Size().x;
        // Takes the first cell's width for the whole row. A viewport of 1001 and a cell of 300
        // leave 350.5 on each side, cut to 350; a viewport narrower than a cell gets 0.
        const float side = std::trunc((scrSkin->viewport->Size().x - cell) / 2);
        Insets padding = lytSkinContent->Padding();
        padding.left = padding.right = std::max(side, 0.f);
        lytSkinContent->SetPadding(padding);
    }
    OnSelect(_curSkin);
    // The row opens at its first cell, whatever place OnSelect has just scrolled to. The chosen
    // outfit stays chosen.
    scrSkin->SetHorizontalNormalizedPosition(0);
    OnScroll();
}

int SkinView::ScrollIndex(float position) const {
    const int count = static_cast<int>(_skinList.size());
    if (count < 2) return 0;
    // Rounds to the nearest cell in whole numbers. With five cells, 0.3 gives 2.4, cut to 2, and
    // (2 + 1) / 2 is cell 1; 0.4 gives 3.2, cut to 3, and so cell 2. A position past the end can
    // give an index past the last cell, which OnScroll clamps.
    return (static_cast<int>(position * static_cast<float>(2 * count - 2)) + 1) / 2;
}

float SkinView::ScrollPosition(int index) const {
    const int count = static_cast<int>(_skinList.size());
    // The start stands in for an index outside the row, and a single cell never reaches the
    // division by count - 1. With five cells, index 3 gives 0.75.
    if (index <= 0 || index >= count || count <= 1) return 0;
    return std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.f, 1.f);
}

void SkinView::ScrollTo(int index) {
    // A snap still under way would overwrite the new position on its next frame.
    StopRoutine("Rolling");
    scrSkin->StopMovement();
    scrSkin->SetHorizontalNormalizedPosition(ScrollPosition(index));
}

void SkinView::OnScroll() {
    // With no cells the clamp's upper bound would be -1, below its lower one, which std::clamp
    // doesn't allow.
    if (_skinList.empty()) return;
    const int index =
        std::clamp(ScrollIndex(scrSkin->HorizontalNormalizedPosition()), 0, static_cast<int>(_skinList.size()) - 1);
    // Scroll events come far more often than the middle cell changes, and OnPrivew swaps the
    // figure's outfit.
    if (index != _curPreview) OnPrivew(_skinList[index]);
}

void SkinView::LateUpdate() {
    const float speed = scrSkin->velocity.x;
    // The snap takes over from a slowing fling: a speed of 150 in either direction starts it, 250
    // is left to run, and a row at rest or under a finger is left alone.
    if (speed == 0 || std::abs(speed) >= RollingMin || scrSkin->IsDragging()) return;
    scrSkin->StopMovement();
    StopRoutine("Rolling");
    StartRoutine("Rolling", Rolling());
}

Routine SkinView::Rolling() {
    // Both ends are fixed at the start. With five cells, a row at 0.3 eases to cell 1 at 0.25.
    const float from = scrSkin->HorizontalNormalizedPosition();
    const float to = ScrollPosition(ScrollIndex(from));
    constexpr Easing EASE{Ease::InOutQuad};
    for (float elapsed = 0; elapsed < SecRolling; elapsed += Time::Delta()) {
        // A new drag ends the snap where it is, so the row doesn't pull against the finger.
        if (scrSkin->IsDragging()) co_return;
        scrSkin->SetHorizontalNormalizedPosition(from + (to - from) * EASE(elapsed / SecRolling));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the full time, so the exact place is set here.
    scrSkin->SetHorizontalNormalizedPosition(to);
}

void SkinView::OnSelect(Ref<SkinForm> cell) {
    // A locked cell is only brought to the middle, where scrolling previews it; the selected index
    // stays. Null goes to OnEquip, which clears the choice.
    if (!cell || !cell->IsLock())
        OnEquip(cell);
    else
        ScrollTo(cell->menuIndex);
}

void SkinView::OnEquip(Ref<SkinForm> cell) {
    if (IsBlocked()) return;
    // The old cell loses its mark before the new one gets it, so choosing the same cell twice
    // still leaves it marked.
    if (_curSkin) _curSkin->SetEquip(false);
    _curSkin = cell;
    // Without a cell the skin manager's selected index stays as it was.
    if (!cell) {
        ScrollTo(0);
        return;
    }
    Skins().selectedSkinIndex = cell->Data()->Index();
    cell->SetEquip(true);
    PlayChangeCloth();
    ScrollTo(cell->menuIndex);
}

// Player and staff versions of an ability share a label. A type without one gets an empty sprite.
SpritePtr SkinView::LabelOf(ESkinAbilityType type) const {
    switch (type) {
        case ESkinAbilityType::PlayerSpeedUp:
        case ESkinAbilityType::StaffSpeedUp: return assetLabelPink;
        case ESkinAbilityType::PlayerCapUp:
        case ESkinAbilityType::StaffCapUp: return assetLabelGreen;
        case ESkinAbilityType::SinglePriceUp: return assetLabelBlue;
        case ESkinAbilityType::PackagePriceUp: return assetLabelPurple;
        case ESkinAbilityType::StaffMore: return assetLabelOrange;
        default: return {};
    }
}

void SkinView::OnPrivew(Ref<SkinForm> cell) {
    // The check covers -1 and an index left from a longer row.
    if (_curPreview >= 0 && _curPreview < std::ssize(_skinList))
        _skinList[_curPreview]->transform->SetLocalScale(ScaleFormMin);
    const Statics::Skin* skin = cell ? cell->Data() : nullptr;
    // Hides and empties the note but leaves the figure and the name as they were.
    if (!skin) {
        _curPreview = -1;
        objNote->SetActive(false);
        for (size_t line = 0; line < objNoteLine.size(); ++line) {
            objNoteLine[line]->SetActive(false);
            txtNote.at(line)->SetText("");
            txtNoteValue.at(line)->SetText("");
        }
        return;
    }
    // menuIndex has to equal the cell's place in _skinList, because OnScroll compares this value
    // with such a place.
    _curPreview = cell->menuIndex;
    cell->transform->SetLocalScale(ScaleFormMax);
    formModel->Change(skin->Index());
    LocaleHelper::Localize(txtSkinName, Format("SKIN_NAME_{0}", skin->id));
    objNote->SetActive(skin->HasAbility());
    const std::array slots{std::pair{skin->ability_type_01, skin->ability_value_01},
                           std::pair{skin->ability_type_02, skin->ability_value_02},
                           std::pair{skin->ability_type_03, skin->ability_value_03}};
    // Each slot keeps its own line, so an empty second slot hides the second line and the third
    // stays put. The image and text lists need an entry for each line, since at() throws beyond
    // their end.
    for (size_t line = 0; line < objNoteLine.size() && line < slots.size(); ++line) {
        const ESkinAbilityType type = ESkinAbilityType(slots[line].first);
        objNoteLine[line]->SetActive(type != ESkinAbilityType::None);
        if (type == ESkinAbilityType::None) continue;
        imgInfo.at(line)->SetSprite(LabelOf(type));
        LocaleHelper::Localize(txtNote.at(line), Format("SKIN_ABILITY_{0}", ToInt(type)));
        txtNoteValue.at(line)->SetText(Common::Helper::GetOffsetSkinData(slots[line].second, type));
    }
}

// The cell's price has been paid by its button.
void SkinView::OnCost(Ref<SkinForm> cell) {
    // Nothing is deducted here. A cost_type of 0 means that the outfit has no price to pay.
    if (IsBlocked() || !cell->Data() || cell->Data()->cost_type == 0) return;
    const Statics::Skin& skin = *cell->Data();
    if (!SkinPurchase::IsBuyable(skin.CostType())) return;
    if (skin.CostType() == ECurrencyType::Jewel)
        AnalyticsHelper::Transaction("Skin", ECurrencyItemType::Jewel, 0, 0, 0, skin.cost_value);
    SendDesign(SkinPurchase::BuySubCategory(skin.CostType()), skin.id);
    Unlocked(cell);
}

void SkinView::OnJewel(Ref<SkinForm> cell) {
    if (IsBlocked() || !cell->Data() || cell->Data()->cost_type == 0) return;
    SendDesign("buy_jewel", cell->Data()->id);
    AnalyticsHelper::SendWhereToUseTutorialJewel(EWhereToUse::Skin, Format("_{0}", cell->Data()->id));
    Unlocked(cell);
}

void SkinView::Unlocked(const Ref<SkinForm>& cell) {
    // The unlock comes first, so that the choice and the refresh of the cells work with an outfit
    // that is already owned.
    Skins().Unlock(cell->Data()->id, true);
    OnEquip(cell);
    PlayUnlockParticles();
    UpdateAll();
}

void SkinView::OnRv(Ref<SkinForm> cell) {
    if (IsBlocked() || !cell->Data() || cell->Data()->cost_rv <= 0) return;
    // The callback finds its cell here once the ad has been counted.
    _tempForm = cell;
    WatchAdFor(*cell->Data(), {this, [this](bool unlocked) {
                                   const Ref<SkinForm> watched = _tempForm;
                                   if (!watched) return;
                                   // An ad that counts without completing the unlock leaves the
                                   // choice alone and only refreshes the cell and the purse's
                                   // listeners.
                                   if (unlocked) {
                                       OnEquip(watched);
                                       PlayUnlockParticles();
                                   }
                                   watched->UpdateInfo();
                                   Game().MoneyChange.Raise();
                               }});
}

void SkinView::OnShop(Ref<SkinForm>) {
    if (!IsBlocked()) OpenShop();
}

void SkinView::UpdateAll() {
    for (const Ref<SkinForm>& cell : _skinList) cell->UpdateInfo();
}

void SkinView::Close() {
    if (IsBlocked()) return;
    // 0 stands for no chosen cell. The outfit is put on before the screen is told to close.
    PutOnSelected(_curSkin && _curSkin->Data() ? _curSkin->Data()->id : 0);
    Hud().Screens().SkinShopClose();
}
