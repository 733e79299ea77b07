/*
 * Fills, shows and hides the card for a drawn staff and the buttons that go with it. Resume::Init
 * builds the model and the controller, so it has to run before Set, Show, Skip or Close. Set
 * writes the texts, pictures and gauge, leaves both views hidden, and keeps the experience figures
 * that the gauge animation later runs over. Show then opens the views with the buttons fading in,
 * while Skip shows the buttons at full strength and starts the gauge itself.
 */
#include "features/staff/cinematic/resume.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/boosts/offline_income.h"
#include "features/staff/draw/draw_model.h"
#include "features/staff/staff_inst.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "statics/locale.h"
#include "statics/staff/staff_collection_tables.h"
#include "statics/storages/staff_skin_storage.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/locale/locale_helper.h"

using Statics::StaffDrawData;

namespace {

constexpr int ONE_DRAW_COUNT = 1, MULTI_DRAW_COUNT = 5;
constexpr float SPEED_SHOWN_PER_UNIT = 10;
constexpr Vec3 PUNCH{0.1f, 0.1f, 0};
constexpr int PUNCH_VIBRATO = 2;

const StaffDrawData* DrawRow(EDrawType type) {
    const StaffDrawData* const* row = StaffDrawData::Data().Find(type);
    return row ? *row : nullptr;
}

int DrawValue(EDrawType type, int fallback) {
    const StaffDrawData* row = DrawRow(type);
    return row ? row->draw_value : fallback;
}

}  // namespace

// The buttons.

void ResumeButtonView::Init(Callback<> oneDrawReAction, Callback<> multiDrawReAction, Callback<> confirmAction) {
    _oneDrawReAction = std::move(oneDrawReAction);
    _multiDrawReAction = std::move(multiDrawReAction);
    _confirmAction = std::move(confirmAction);
    for (const Ref<Button>& button : {BTN_Confirm, BTN_OneDraw, BTN_MultiDraw})
        button->onClick.Add(this, [this, button] { OnButtonDown(button); });
}

void ResumeButtonView::Set(int drawCount, EDrawPlaceType placeType) {
    _drawCount = drawCount;
    _drawPlaceType = placeType;
    LocaleHelper::Localize(TMP_Employment, "NEW_EMPLOYMENT", DrawValue(EDrawType::One, ONE_DRAW_COUNT));
    LocaleHelper::Localize(TMP_MultiEmployment, "NEW_EMPLOYMENT", DrawValue(EDrawType::Multi, MULTI_DRAW_COUNT));
    TMP_OneDrawCost->SetText(std::to_string(DrawModel::GetDrawCost(EDrawType::One)));
    TMP_MultiDrawCost->SetText(std::to_string(DrawModel::GetDrawCost(EDrawType::Multi)));
    Close();
    SetButton();
}

// A draw-again button shows only for draws made in the store, and then just one of the two. The
// multi draw needs a last draw of at least five and enough jewels, where a missing row counts as
// affordable; otherwise the single draw is offered. With a cost of 100 and 90 jewels, a draw of
// five therefore offers the single one.
void ResumeButtonView::SetButton() {
    BTN_Confirm->gameObject->SetActive(true);
    bool one = false, multi = false;
    if (_drawPlaceType == EDrawPlaceType::Store) {
        const StaffDrawData* row = DrawRow(EDrawType::Multi);
        multi = _drawCount >= MULTI_DRAW_COUNT && (!row || Game().Wallets().Jewel() >= row->cost_value);
        one = !multi;
    }
    BTN_OneDraw->gameObject->SetActive(one);
    BTN_MultiDraw->gameObject->SetActive(multi);
}

void ResumeButtonView::Close() {
    gameObject->SetActive(false);
    // A skip may have left its unlock timer running, which would make the hidden buttons touchable
    // again.
    Tweens::KillId(CANVASGROUP_BLOCK);
    canvasGroup->alpha = 0;
    canvasGroup->blocksRaycasts = canvasGroup->interactable = false;
}

void ResumeButtonView::Open() {
    gameObject->SetActive(true);
    Tweens::Kill(canvasGroup);
    // Touches get through only when the fade ends, 0.7 seconds after the call: 0.2 of delay and
    // 0.5 of fade.
    Tweens::Fade(canvasGroup, 1, FADE_TIME).Delay(FADE_DELAY_TIME).OnComplete(this, [this] {
        canvasGroup->blocksRaycasts = canvasGroup->interactable = true;
    });
}

void ResumeButtonView::OpenComplete() {
    Open();
    // Open has just queued the slow fade; it is dropped here, and the timer below takes over its
    // job of letting touches in.
    Tweens::Kill(canvasGroup);
    canvasGroup->alpha = 1;
    if (canvasGroup->blocksRaycasts) return;
    Tweens::KillId(CANVASGROUP_BLOCK);
    // An empty tween that serves as a timer. It belongs to this view, so killing the canvas
    // group's tweens leaves it running, and its id is what stops it.
    Tweens::Value<float>(this, 0, 1, SKIP_BLOCK_TIME, [](float) {})
        .Linear()
        .Id(CANVASGROUP_BLOCK)
        .OnComplete(this, [this] { canvasGroup->blocksRaycasts = canvasGroup->interactable = true; });
}

void ResumeButtonView::OnButtonDown(const Ref<Button>& button) {
    if (button == BTN_Confirm) _confirmAction();
    if (button == BTN_OneDraw) _oneDrawReAction();
    if (button == BTN_MultiDraw) _multiDrawReAction();
}

// The card.

void ResumeInGameView::Set(int id, int duplicateCount) {
    const Statics::StaffData* const* found = Statics::StaffData::Data().Find(id);
    if (const Statics::StaffData* row = found ? *found : nullptr) {
        const int grade = row->grade_type;
        const StaffSkinStorage& skins = *Game().staffSkinStorage;
        const StaffSkinPtr skin = skins.GetStaffSkinData(id);
        thumbRenderer->sprite = skin ? skin->thumbnail : nullptr;
        thumbBGRenderer->sprite = skins.GetStaffGradeBackgroundSprite(grade);
        thumbGradeRenderer->sprite = skins.GetStaffGradeSprite(grade);
        thumbGradeRenderer->gameObject->SetActive(thumbGradeRenderer->sprite != nullptr);
        // Grades count from 1 and the lists from 0; a grade outside them makes at() throw.
        titleRenderer->color = Common::Helper::HexColor(StaffManager::PAGE_COLOR_HEX_CODE.at(grade - 1));
        gradeRenderer->sprite = gradeSprites.at(grade - 1);
        TMP_Name->SetText(row->name);
        LocaleHelper::Localize(TMP_Speed, "STAFF_SPEED_INFO", row->speed * SPEED_SHOWN_PER_UNIT);
        LocaleHelper::Localize(TMP_Capacity, "STAFF_CAPACITY_INFO", row->capacity);
        LocaleHelper::Localize(TMP_Income, "STAFF_INCOME_INFO", row->income * OfflineIncome::OFFLINE_REWARD_MAX_UNIT);
    }
    const std::shared_ptr<StaffInst>* owned = Statics::StaffData::Insts().Find(id);
    if (const StaffInst* staff = owned ? owned->get() : nullptr) {
        // Levels are stored from 0 and shown from 1, so a stored 4 reads Lv. 5.
        TMP_Level->SetText(staff->Level() >= staff->MaxLevel() ? Statics::ExtensionMethod::Locale("Max")
                                                               : "Lv. " + std::to_string(staff->Level() + 1));
        // The record counts experience in total, the card within the level. With a total of 130,
        // 100 needed for this level and 150 for the next, _exp is 30 and _needExp 50. The draw is
        // taken as already paid in, one point for the staff and one per duplicate, so two
        // duplicates put the gauge back to 27 of 50. That start is below zero when the draw
        // crossed into a new level.
        const int previous = staff->PrevNeedExp();
        _exp = staff->Exp() - previous;
        _needExp = staff->NeedExp() < 0 ? -1 : staff->NeedExp() - previous;
        _duplicateCount = duplicateCount;
        _offsetExp = duplicateCount + 1;
        const int before = _exp - _offsetExp;
        SetImage(IsFull(static_cast<float>(before), static_cast<float>(_needExp)));
        SetGauge(static_cast<float>(before), static_cast<float>(_needExp));
    }
    InActive();
}

void ResumeInGameView::SetImage(bool isFull) {
    arrowRenderer->sprite = arrowSprite.at(isFull ? 1 : 0);
    gaugeRenderer->color = Common::Helper::HexColor(isFull ? GREEN_HEX_CODE : BLUE_HEX_CODE);
}

void ResumeInGameView::SetGauge(float exp, float needExp) {
    // The fill's right end stands where a fill slid in from GAUGE_MIN_X would; it is shortened rather than slid, so
    // that none of it shows left of its trough.
    const float share = exp >= needExp ? 1 : std::clamp(exp / needExp, 0.f, 1.f);
    // At 27 of 50 the share is 0.54, which gives a scale of 0.54 and an x of about -0.342.
    TR_ExpSlider->SetLocalPosition({GAUGE_MIN_X * (1 - share) / 2, 0, 0});
    TR_ExpSlider->SetLocalScale({std::max(share, MIN_GAUGE_SHARE), 1, 1});
    const std::string shown = std::to_string(static_cast<int>(std::max(exp, 0.f)));
    if (needExp > -1) return TMP_Exp->SetText(shown + "/" + std::to_string(static_cast<int>(needExp)));
    LocaleHelper::Localize(TMP_Exp, "STAFF_EXP_MAX", shown);
}

void ResumeInGameView::SetGaugeAndArrow(float exp, float needExp) {
    SetImage(IsFull(exp, needExp));
    SetGauge(exp, needExp);
}

void ResumeInGameView::PlayGaugeAnimation() {
    const float need = static_cast<float>(_needExp);
    const float start = static_cast<float>(_exp - _offsetExp);
    Sounds().PlayFXOneShot(SoundId::GaugeFill, 1);
    // Shared so that the answer outlives each call of the update, which touches the arrow and
    // colour only when it changes.
    const auto full = std::make_shared<bool>(IsFull(start, need));
    Tweens::Value<float>(this, start, static_cast<float>(_exp), GAUGE_TIME, [this, need, full](float value) {
        // Cut to whole points like the label, so at 49.6 of 50 the text says 49 and the arrow has
        // not turned yet, though the bar runs on smoothly.
        if (const bool now = IsFull(std::trunc(value), need); now != *full) SetImage(*full = now);
        SetGauge(value, need);
    });
    Tweens::PunchScale(TR_Exp, PUNCH, GAUGE_TIME, PUNCH_VIBRATO, 1).Delay(PUNCH_DELAY);
}

void ResumeInGameView::Open() {
    // Without this, a card opened within half a second of Close would be hidden again by the old
    // timer.
    Tweens::KillId(RESUME_INGAMEVIEW_CLOSE_ID);
    gameObject->SetActive(true);
}

void ResumeInGameView::OpenComplete() {
    Open();
    PlayGaugeAnimation();
}

void ResumeInGameView::Close() {
    Tweens::Value<float>(this, 0, 1, CLOSE_TIME, [](float) {}).Id(RESUME_INGAMEVIEW_CLOSE_ID).OnComplete(this, [this] {
        InActive();
    });
}

// The controller and the card.

ResumeController::ResumeController(ResumeModel& model, Ref<ResumeButtonView> buttonView, Ref<ResumeInGameView> view)
    : _model(model), _buttonView(std::move(buttonView)), _view(std::move(view)) {}

void ResumeController::Set(int drawCount, int staffId, EDrawPlaceType placeType, int duplicateCount) {
    _model.SetStaffId(staffId);
    _buttonView->Set(drawCount, placeType);
    _view->Set(staffId, duplicateCount);
}

void ResumeController::Show() {
    if (!_view || !_buttonView) return;
    _view->Open();
    _buttonView->Open();
}

void ResumeController::Skip() {
    if (!_view || !_buttonView) return;
    _view->Open();
    // Show leaves the gauge at its state before the draw, so a skip has to start the filling here.
    _view->PlayGaugeAnimation();
    _buttonView->OpenComplete();
}

void ResumeController::Close() {
    if (!_view || !_buttonView) return;
    _view->Close();
    _buttonView->Close();
}

void Resume::Init(Callback<> oneDrawReAction, Callback<> multiDrawReAction, Callback<> confirmAction) {
    // The controller holds a reference to the model, so the model comes first and must live as
    // long as the controller does.
    _model = std::make_unique<ResumeModel>();
    _controller = std::make_unique<ResumeController>(*_model, buttonView, view);
    buttonView->Init(std::move(oneDrawReAction), std::move(multiDrawReAction), std::move(confirmAction));
}
