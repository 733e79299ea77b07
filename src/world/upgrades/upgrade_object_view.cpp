#include "world/upgrades/upgrade_object_view.h"

#include "app/haptics/taptic.h"
#include "engine/core/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/progression/star_level_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/text_helper.h"
#include "game/map/world_map_manager.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_sender.h"
#include "ui/hud/player_attention.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/locale/font_manager.h"
#include "ui/kit/locale/locale_helper.h"
#include "ui/kit/locale/string_manager.h"
#include "ui/kit/overlays/simple_toast_message.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/upgrades/upgrade_pad.h"

namespace {

// A button that the tutorial does not let the player press fades under its dim, so that it does not look live.
constexpr float OFF_ALPHA = 0.45f;

void ShowAsOff(Component& button, bool isOff) {
    Ref<CanvasGroup> group = button.GetComponent<CanvasGroup>();
    if (!group && !isOff) return;
    if (!group) group = button.gameObject->AddComponent<CanvasGroup>();
    group->alpha = isOff ? OFF_ALPHA : 1;
}

struct KindNames {
    const char* objectName;
    RewardedPlacement placement;
};

// By EUpgradeObjectView.
constexpr std::array<KindNames, ToInt(EUpgradeObjectView::Total)> KINDS{{{"machine", RewardedPlacement::up_machine},
                                                                         {"counter", RewardedPlacement::up_counter},
                                                                         {"drive", RewardedPlacement::up_dthru},
                                                                         {"package", RewardedPlacement::up_pktable},
                                                                         {"table", RewardedPlacement::up_table}}};
// By Payment.
constexpr std::array PAYMENT_NAMES{"none", "ad", "jewel"};

std::string Localized(std::string_view key) { return Common::Helper::GetLanguageLocale(StringManager::ChangeKey(key)); }

// The last entry serves any higher index.
template <class T>
const T& AtOrLast(const std::vector<T>& list, int index) {
    return list.at(std::min<size_t>(index, list.size() - 1));
}

// Empty for no gain.
std::string GainText(const UpgradePad::Ability& ability) {
    using enum UpgradePad::Ability::Measure;
    const int gain = ability.measure == Seconds ? CeilToInt((1 - ability.value / ability.base) * 100)
                                                : static_cast<int>(ability.value - ability.base);
    if (gain == 0) return {};
    return Format(ability.measure == Count ? "{0} <color=#059800>+{1}</color>" : "{0} <color=#059800>+{1}%</color>",
                  Localized(ability.localeKey), gain);
}

std::string AbilityText(const UpgradePad& pad, int type, bool isNewGrade) {
    std::string text = isNewGrade && pad.IsEmployGrade() ? Localized("UPGRADE_HIRE_EXPERT") : "";
    for (const UpgradePad::Ability& ability : pad.Abilities(type)) {
        if (const std::string line = GainText(ability); !line.empty()) text += (text.empty() ? "" : "\n") + line;
    }
    return text.empty() ? " - " : text;
}

std::string StarText(int exp) {
    if (exp == 0) return "<color=#059800>-</color>";
    return Format(exp > 0 ? "<color=#059800>+{0}</color>" : "<color=#E62600>{0}</color>", exp);
}

int ExpOfChange(const UpgradePad& pad, int type) { return pad.BonusExp(type) - pad.BonusExp(pad.CurType()); }

// Even a bonus of nothing makes the star bar show the grade's own experience.
void ApplyUpgrade(UpgradePad& pad, int type) {
    pad.Upgrade(type, false, true);
    StarLevelHelper::AcquireExp(pad.BonusExp(type), pad.FacilityTransform()->Position());
}

void ApplyChange(UpgradePad& pad, int type) {
    const int exp = ExpOfChange(pad, type);
    pad.ChangeType(type);
    if (exp != 0) StarLevelHelper::AcquireExp(exp, pad.FacilityTransform()->Position());
}

// A pad whose paid grade is never applied would stay dead.
void SettleUnchosen(const Ref<UpgradePad>& pad) {
    if (pad && pad->isUpgrade) ApplyUpgrade(*pad, 0);
}

// A paid grade that the player walked away from takes its first style for him, and he is told so, and where he may
// choose another: the sheet went under his walk, and the choice with it, unseen.
void SettleWalkedAway(const Ref<UpgradePad>& pad) {
    if (pad && pad->isUpgrade) SimpleToastMessage::ShowOverTheWorld(Localized("UPGRADE_KEPT_STYLE"));
    SettleUnchosen(pad);
}

}  // namespace

Ref<UpgradePad>& UpgradeObjectView::Selection(EUpgradeObjectView kind) {
    return kind == EUpgradeObjectView::TABLE ? selectedTableUpgradeArea : selectedUpgradeArea;
}

void UpgradeObjectView::Select(const Ref<UpgradePad>& pad) { Selection(pad->Kind()) = pad; }

void UpgradeObjectView::Deselect(const Ref<UpgradePad>& pad) {
    if (Ref<UpgradePad>& selection = Selection(pad->Kind()); selection == pad) selection = {};
}

bool UpgradeObjectView::IsActiveAnyone() const {
    return panel->ActiveSelf() || !Hud().leftButtons->ActiveSelf() || !Hud().rightButtons->ActiveSelf();
}

// A level's view that waits in line is left waiting: it comes by itself, at a pause, which a player who has just paid
// for a grade beside the facility is not at, and the choice answers his own step. One that shows goes first.
bool UpgradeObjectView::IsEnablePopup() const {
    UIManager& hud = Hud();
    const Ref<WorldMapManager>& map = Singletons::worldMapManager();
    return !Singletons::transitionManager()->IsTransitioning() && !StarLevelManager::IsOpenView() &&
           !Singletons::directionManager()->IsDirecting() && !(map && map->worldMap->ActiveSelf()) &&
           !hud.IsAnyPopupOpen() && !IsActiveAnyone() && !hud.IsStoreOpen() && !hud.offlineRewardUI->ActiveSelf() &&
           !hud.IsUpgradePanelOpen();
}

// Opening.

void UpgradeObjectView::Start() { FontManager::Instance().RegisteListener({this, &UpgradeObjectView::FollowLanguage}); }

// A push held from before the sheet opened is still the walk onto the pad, so that the player sees the choice: it
// answers only once he has walked away from where the sheet found him. The counter's tutorial lifts the slots over a
// dim of its own, and comes by itself: a steering key, or a drag begun as it came, walks him away from it too.
void UpgradeObjectView::Update() {
    if (!panel->ActiveSelf()) {
        _openedWith.reset();
        return;
    }
    const bool isPushed = Singletons::joystick() && !Stick().IsClear();
    const Vec3 at = CurPlayer().transform->Position();
    if (!_openedWith) _openedWith = OpenedWith{at, isPushed};
    OfferTutorial();
    if (HasLeft(_openedWith->at)) return WalkAway();
    if (!isPushed)
        _openedWith->isPushed = false;
    else if (!_openedWith->isPushed)
        WalkAway();
}

void UpgradeObjectView::WalkAway() {
    if (!_isChangeType) SettleWalkedAway(_shownPad);
    Close();
}

// The sheet is about the facility beside him: once he has walked a metre from where it found him, or a pad or an
// office's mat beside it has taken him, he is elsewhere, and a sheet that still stood would lie over what he stands on.
bool UpgradeObjectView::HasLeft(const Vec3& from) {
    const Player& player = CurPlayer();
    return Distance(player.transform->Position(), from) > WALKED_AWAY || player.isAreaEnter ||
           Hud().IsUpgradePanelOpen();
}

void UpgradeObjectView::FollowLanguage() {
    if (!panel->ActiveSelf() || !_shownPad) return;
    for (int type = 0; type < std::ssize(slots); ++type) FillSlot(*_shownPad, type);
}

void UpgradeObjectView::Open(EUpgradeObjectView popupView) { StartRoutine(WaitFocus(popupView, false)); }

void UpgradeObjectView::OpenChangeType(EUpgradeObjectView popupView) { StartRoutine(WaitFocus(popupView, true)); }

Routine UpgradeObjectView::WaitFocus(EUpgradeObjectView kind, bool isChangeType) {
    const Ref<UpgradePad> pad = Selection(kind);
    const Vec3 askedAt = CurPlayer().transform->Position();
    ++_waiting;
    co_await WaitUntil([this] { return IsEnablePopup(); });
    --_waiting;

    // A choice that he has walked away from while it waited is answered as its close button would have answered it:
    // shown now, it would come over wherever he has gone.
    if (!pad || Selection(kind) != pad || (HasLeft(askedAt) && !TutorialManager::IsPlaying())) {
        if (pad && Selection(kind) == pad) Selection(kind) = {};
        if (!isChangeType) SettleWalkedAway(pad);
        co_return;
    }
    _kind = kind;
    _isChangeType = isChangeType;
    _shownPad = pad;
    Show(*pad);
    // A change of type answers his tap on the facility's arrow; a grade's choice comes as the last coin lands, when a
    // player who has paid may be looking elsewhere and drag on from where his thumb rests, over its buttons. A tap is
    // the sheet's from its first frame: one that the stick took as it came, the finger's wobble walking the choice
    // away, gave the first style to a player who had pressed another.
    if (!isChangeType) PlayerAttention::AnswersHisStep("a grade's choice");
}

void UpgradeObjectView::Show(const UpgradePad& pad) {
    panel->SetActive(true);
    LocaleHelper::Localize(titleText, _isChangeType ? "UPGRADE_CHANGE_TYPE" : "Upgrade");
    LocaleHelper::Localize(levelText, "UPGRADE_LEVEL", pad.Grade() + 1);
    for (int type = 0; type < std::ssize(slots); ++type) FillSlot(pad, type);
    Preview(pad.CurType());
    ShowColumns(false);
}

void UpgradeObjectView::FillSlot(const UpgradePad& pad, int type) {
    const Slot& slot = slots[type];
    const std::vector<SpritePtr>& pictures = AtOrLast(pad.Thumbnails(), pad.Grade()).typeSprites;
    if (!pictures.empty()) slot.thumbnail->SetSprite(AtOrLast(pictures, type));
    slot.abilityText->SetText(AbilityText(pad, type, !_isChangeType));
    const int gradeExp = StarLevelHelper::GetExp(pad.ExpType(), true) + pad.BonusExp(type);
    slot.starText->SetText(StarText(_isChangeType ? ExpOfChange(pad, type) : gradeExp));

    const bool isInUse = _isChangeType && type == pad.CurType();
    slot.inUse->SetActive(isInUse);
    slot.confirm->gameObject->SetActive(!isInUse);
}

void UpgradeObjectView::ShowColumns(bool shown) {
    Hud().leftButtons->SetActive(shown);
    Hud().rightButtons->SetActive(shown);
}

// The buttons.

void UpgradeObjectView::Preview(int type) {
    for (int i = 0; i < std::ssize(slots); ++i) slots[i].select->SetActive(i == type);
    if (const Ref<UpgradePad>& pad = Selection(_kind)) pad->Preview(type);
    if (_tutorialStep > 0 && IsCountersGrade()) PlayTutorial(type);
}

void UpgradeObjectView::Choose(int type, Payment payment) {
    if (payment != Payment::Ad) return Confirm(type, payment);
    RewardedAd::Watch(KINDS.at(ToInt(_kind)).placement, {this, [this, type] { Confirm(type, Payment::Ad); }},
                      {.leadsToOffer = false});
}

void UpgradeObjectView::Confirm(int type, Payment payment) {
    Sounds().PlayFXOneShot(SoundId::Upgrade);
    Taptic::Light();
    if (const Ref<UpgradePad> pad = Selection(_kind)) (_isChangeType ? ApplyChange : ApplyUpgrade)(*pad, type);
    Close();
    Game().Saves().SaveInstanceData();
    AnalyticsSender::DesignEvent().SendEvent({_isChangeType ? "facility_change_type" : "facility_upgrade",
                                              Format("type_{0}", type), PAYMENT_NAMES.at(ToInt(payment)),
                                              KINDS.at(ToInt(_kind)).objectName});
}

void UpgradeObjectView::Close() {
    EndTutorial();
    const Ref<UpgradePad> pad = std::exchange(_shownPad, {});
    if (!_isChangeType) SettleUnchosen(pad);
    if (pad) pad->Preview(pad->CurType());
    selectedUpgradeArea = selectedTableUpgradeArea = {};
    panel->SetActive(false);
    ShowColumns(true);
}

bool UpgradeObjectView::IsCountersGrade() const { return _kind == EUpgradeObjectView::COUNTER && !_isChangeType; }

// The sheet answers the player's own step, but its tutorial takes his hands: it waits until he has left the controls
// alone a while, so that a player who paid and walks on at once, or a moment later, keeps his walk. It comes by
// itself, and so takes its turn of the spacing and waits for it: it came 46 s after a camera visit.
void UpgradeObjectView::OfferTutorial() {
    if (_tutorialStep > 0 || !IsCountersGrade() || !TutorialManager::IsEnableTutorial(ETutorialType::Counter) ||
        !PlayerAttention::HasLeftTheControls() || PlayerAttention::PlayBeforeTheNextByItself() > 0)
        return;
    Preview(0);
    PlayTutorial(0);
    if (_tutorialStep > 0) PlayerAttention::OpensByItself("the counter's lead");
}

// Step n points at slot n, and previewing that slot moves on. The slot that it points at is lifted whole over the dim,
// and its button chooses at once, which ends the tutorial: nothing that the player sees lifted fails to answer.
void UpgradeObjectView::PlayTutorial(int previewedType) {
    constexpr ETutorialType TUTORIAL = ETutorialType::Counter;
    if (!TutorialManager::IsEnableTutorial(TUTORIAL) || (previewedType == 0 && _tutorialStep > 1)) return;
    const int order = previewedType == 0 ? _tutorialStep : previewedType + 1;
    if (order > 0) {
        TutorialManager::Play(TUTORIAL, order);
    } else if (!TutorialManager::TryStart(TUTORIAL)) {
        return;
    }
    ++_tutorialStep;

    const bool isOver = order >= std::ssize(slots);
    closeButton->SetInteractable(isOver);
    ShowAsOff(*closeButton, !isOver);
    for (int i = 0; i < std::ssize(slots); ++i) {
        slots[i].confirm->SetInteractable(isOver || i == order);
        ShowAsOff(*slots[i].confirm, !isOver && i != order);
        slots[i].canvas->overrideSorting = i == order;
        slots[i].canvas->sortingOrder = TutorialManager::SORTING_ORDER + 1;
    }
}

void UpgradeObjectView::EndTutorial() {
    if (!TutorialManager::IsPlayingType(ETutorialType::Counter)) return;
    TutorialManager::Close(ETutorialType::Counter);
    closeButton->SetInteractable(true);
    ShowAsOff(*closeButton, false);
    for (const Slot& slot : slots) {
        slot.confirm->SetInteractable(true);
        ShowAsOff(*slot.confirm, false);
        slot.canvas->overrideSorting = false;
    }
}
