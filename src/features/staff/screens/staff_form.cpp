/*
 * Fills one staff card from a StaffInst and switches the card's badges and frames to match it.
 * Button clicks are not handled here: they go out through four events shared by the cards, with
 * the clicked card as argument. A card is dealt out by calling SetInfo first and SetEquip after
 * it, because SetInfo leaves the placed flag of the card's previous staff alone. What counts as
 * new is kept in the staff screen's lists, which SetSelect and SetEquip also shorten.
 */
#include "features/staff/screens/staff_form.h"

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/render/particle_system.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/staff/screens/staff_view.h"
#include "features/staff/staff_inst.h"
#include "features/staff/staff_manager.h"
#include "framework/extensions/collection_extensions.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/stage/stage_manager.h"
#include "statics/locale.h"
#include "statics/storages/sprite_ids.h"
#include "statics/storages/staff_skin_storage.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/ui_manager.h"

namespace {

struct CardEvents {
    Event<Ref<StaffForm>> select, equip, unequip, info;
};

constexpr float NOTICE_SECONDS = 0.5f, NOTICE_RISE = 5;

// A card may lack some of its optional objects, so a missing one is passed over.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The sprite is found by its name: stage 2 asks for Stage2Logo_256, or Stage2GrayLogo_256 in grey.
// A name that is not in SpriteId gives null.
SpritePtr StaffStageLogo(int stageId, bool isGray) {
    const std::optional<SpriteId> id =
        ParseEnum<SpriteId>(Format(isGray ? "Stage{0}GrayLogo_256" : "Stage{0}Logo_256", stageId));
    return id ? Hud().GetSprite(*id) : nullptr;
}

// Levels count from zero inside, so Level() 2 reads Lv.3, and Level() equal to MaxLevel() reads
// Max.
std::string StaffLevelText(const StaffInst& staff) {
    return staff.Level() < staff.MaxLevel() ? Format("Lv.{0}", staff.Level() + 1)
                                            : Statics::ExtensionMethod::Locale("Max");
}

Event<Ref<StaffForm>>& StaffForm::OnSelect() { return PerRun<CardEvents>().select; }
Event<Ref<StaffForm>>& StaffForm::OnEquip() { return PerRun<CardEvents>().equip; }
Event<Ref<StaffForm>>& StaffForm::OnUnequip() { return PerRun<CardEvents>().unequip; }
Event<Ref<StaffForm>>& StaffForm::OnInfo() { return PerRun<CardEvents>().info; }

void StaffForm::Awake() {
    // The table holds the accessor functions, not the events, so the event is looked up at the
    // click.
    const std::pair<Ref<Button>, Event<Ref<StaffForm>>& (*)()> buttons[] = {
        {_btnSelect, &OnSelect}, {_btnEquip, &OnEquip}, {_btnUnequip, &OnUnequip}, {_btnInfo, &OnInfo}};
    for (const auto& [button, event] : buttons) {
        button->onClick.Clear();
        button->onClick.Add(this, [this, event] { event().Raise(this); });
    }
}

Ref<StaffView> StaffForm::Screen() const { return Hud().Popups().ViewOf<StaffView>(EPopupView::STAFF); }

bool StaffForm::IsNew() const {
    const Ref<StaffView> screen = Screen();
    return _data && screen && Contains(screen->NewStaffList(), _data->ID());
}

// The caller must follow up with SetEquip, since neither path touches _isEquipped. The null path
// also leaves the badges as they were and relies on the caller to hide the card.
void StaffForm::SetInfo(std::shared_ptr<StaffInst> staff, SpritePtr thumbnail) {
    _data = std::move(staff);
    Show(_objSelectFrame, false);
    const StaffSkinStorage& skins = *Game().staffSkinStorage;
    if (!_data) {
        _txtName->SetText("");
        _imgGrade->SetSprite(skins.GetStaffGradeSprite(EStaffGradeType::None));
        _imgGradeBackground->SetSprite(skins.GetStaffGradeBackgroundSprite(EStaffGradeType::None));
        const StaffSkinPtr unknown = skins.GetStaffSkinData(StaffSkinId::Unknown);
        _imgThumb->SetSprite(unknown ? unknown->thumbnail : nullptr);
        _imgThumb->color = Helper::HexColor(StaffManager::STAFF_NONE_COLOR_HEX_CODE);
        if (_imgOpenStageLogo) _imgOpenStageLogo->SetSprite(StaffStageLogo(1, true));
        return;
    }
    _txtName->SetText(_data->Name());
    _imgGradeBackground->SetSprite(skins.GetStaffGradeBackgroundSprite(_data->Grade()));
    _imgGrade->SetSprite(skins.GetStaffGradeSprite(_data->Grade()));
    _imgGrade->gameObject->SetActive(static_cast<bool>(_imgGrade->GetSprite()));
    _imgThumb->SetSprite(std::move(thumbnail));
    _imgThumb->color = Color::WHITE;
    if (_imgOpenStageLogo) _imgOpenStageLogo->SetSprite(StaffStageLogo(_data->OpenStageId(), true));
    const bool isNew = IsNew();
    // The notice must be switched before UpdateInfo runs, which reads its state to decide whether
    // the unequip marker may show.
    Show(_objNewStaffNotice, isNew);
    if (isNew) Show(_objUnequip, false);
    UpdateInfo();
}

void StaffForm::ShowUnequipMarker() { Show(_objUnequip, _data && _data->IsUnlock() && !_isEquipped); }

// Needs _data. A negative NeedExp means that there is no further level: 12 of 10 is ready, 12 of
// -1 is not.
void StaffForm::ShowUpgradeNotice() {
    Tweens::Kill(_trUpgradeNotice);
    const bool ready = _data->NeedExp() >= 0 && _data->Exp() >= _data->NeedExp();
    Show(_objUpgradeNotice, ready);
    if (!ready || !_trUpgradeNotice) return;
    // A killed tween leaves the arrow wherever it was, so position and scale are put back before
    // the new loops start from them.
    _trUpgradeNotice->SetAnchoredPosition({0, 0});
    Tweens::Slide(_trUpgradeNotice, Tweens::Y, NOTICE_RISE, NOTICE_SECONDS).Yoyo().Eased(Ease::InQuad);
    _trUpgradeNotice->SetLocalScale({0.9f, 0.75f, 1});
    Tweens::Scale(_trUpgradeNotice, Tweens::Y, 1, NOTICE_SECONDS).Yoyo().Eased(Ease::InQuad);
    Tweens::Scale(_trUpgradeNotice, Tweens::X, 1, NOTICE_SECONDS).Yoyo().Eased(Ease::InQuad);
}

void StaffForm::UpdateInfo() {
    if (!_data) return;
    const bool owned = _data->IsUnlock();
    Show(_objLock, !owned);
    Show(_objLevel, owned);
    _imgGrade->gameObject->SetActive(owned && _imgGrade->GetSprite());
    if (!_objNewStaffNotice->ActiveSelf()) ShowUnequipMarker();
    _txtLevel->SetText(owned ? StaffLevelText(*_data) : "");
    ShowUpgradeNotice();
    // A staff with OpenStageId 2 stays marked as closed until OpendedLastStage reaches 3.
    Show(_objClosed, Game().stageManager->OpendedLastStage() < _data->OpenStageId() + 1);
}

// Choosing a card and letting it go both end its new mark. The id leaves the screen's list too, or
// the next SetInfo would light the notice again.
void StaffForm::SetSelect(bool selected) {
    Show(_objSelectFrame, selected);
    const Ref<StaffView> screen = Screen();
    const bool here = _data && screen && _data->EquipStageId() == screen->SelectedStageId();
    // The equip frame gives way to the select frame and comes back on deselection, if the staff
    // works in the stage on screen.
    Show(_objEquipFrame, !selected && _isEquipped && here);
    if (_data && screen) std::erase(screen->NewStaffList(), _data->ID());
    Show(_objNewStaffNotice, false);
    ShowUnequipMarker();
}

// Keeps the placed flag and what depends on it. The equip and unequip buttons are switched as a
// pair, so that one of them shows at a time.
void StaffForm::SetEquip(bool equipped) {
    _isEquipped = equipped;
    Show(_objEquip, equipped);
    const Ref<StaffView> screen = Screen();
    Show(_objEquipFrame, equipped && _data && screen && _data->EquipStageId() == screen->SelectedStageId());
    if (!equipped) {
        if (!_objNewStaffNotice->ActiveSelf()) ShowUnequipMarker();
        Show(_btnEquip->gameObject, true);
        Show(_btnUnequip->gameObject, false);
        Show(_objManagerBadge, false);
        return;
    }
    Show(_btnEquip->gameObject, false);
    Show(_btnUnequip->gameObject, true);
    // A negative stage id means that the staff is placed nowhere, and then there is no logo or
    // manager badge to choose.
    if (_data && _data->EquipStageId() >= 0) {
        if (_imgEquipStageLogo) _imgEquipStageLogo->SetSprite(StaffStageLogo(_data->EquipStageId()));
        Show(_objManagerBadge, _data->EquipSlotIndex() == StaffManager::staffManagerSlotIndex);
    }
    Show(_objNewStaffNotice, false);
    Show(_objUnequip, false);
    if (_data && screen) {
        // Placing a staff ends its new mark in the card's list and in the information panel's
        // list, while SetSelect clears just the first.
        std::erase(screen->NewStaffList(), _data->ID());
        std::erase(screen->InfoNewStaffList(), _data->ID());
    }
}

void StaffForm::LevelUp() {
    if (!_data) return;
    ShowUpgradeNotice();
    if (!_ptcStaffUpgrade) return;
    // Switching the object off and on restarts the effect when a second level comes while the
    // first burst still plays.
    _ptcStaffUpgrade->gameObject->SetActive(false);
    _ptcStaffUpgrade->gameObject->SetActive(true);
    _ptcStaffUpgrade->Play();
}

SpritePtr StaffForm::GetThumbnail() const { return _imgThumb->GetSprite(); }
SpritePtr StaffForm::GetGradeSprite() const { return _imgGrade->GetSprite(); }
SpritePtr StaffForm::GetGradeBackgroundSprite() const { return _imgGradeBackground->GetSprite(); }
