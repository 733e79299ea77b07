/*
 * Runs the draw popup: it passes button presses on to the actions given at Init and shows how near
 * the next guarantee is. A press goes through a lock that is raised before the action and dropped
 * a frame later, and that the store page and the ad button follow. Opening resets what closing
 * shrank, so the two may interrupt each other.
 */
#include "features/staff/draw/draw_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/staff/draw/conditional_ad_view.h"
#include "features/staff/draw/draw_store_view.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/stage/stage_object_lists.h"
#include "ui/kit/locale/locale_helper.h"

void DrawView::Init(Callback<> drawAction, Callback<> multiDrawAction, int oneDrawCount, int oneDrawCost,
                    int multiDrawCount, int multiDrawCost) {
    if (std::exchange(_isInit, true)) return;
    _drawAction = std::move(drawAction);
    _multiDrawAction = std::move(multiDrawAction);
    // One handler serves the three buttons, and the captured `button` tells it which was pressed.
    for (const Ref<Button>& button : {Btn_Draw, Btn_MultiDraw, Btn_ProbabilityInfo})
        button->onClick.Add(this, [this, button] { OnButtonEvent(button); });
    if (TMP_OneDrawCost) {
        LocaleHelper::Localize(TMP_OneDrawCount, "EMPLOYMENT", oneDrawCount);
        TMP_OneDrawCost->SetText(std::to_string(oneDrawCost));
    }
    if (TMP_MultiDrawCount) {
        LocaleHelper::Localize(TMP_MultiDrawCount, "EMPLOYMENT", multiDrawCount);
        TMP_MultiDrawCost->SetText(std::to_string(multiDrawCost));
    }
}

void DrawView::UnInit() {
    _drawAction = {};
    _multiDrawAction = {};
}

void DrawView::SetActive(bool isOpen) {
    // False is ignored: the popup goes away through Close, which scales it to nothing. From stage
    // 1 on it always shows, and on stage 0 only once office 0 exists.
    if (!isOpen) return;
    gameObject->SetActive(Game().StageId() >= 1 || Game().Objects().GetCreatedHROffice(0));
}

void DrawView::Open() {
    // A closing tween still running would go on shrinking the popup after the reset.
    Tweens::Kill(transform);
    transform->SetLocalScale(Vec::ONE);
    _isLockButton = false;
}

void DrawView::Close(float time) {
    SetLockButton(true);
    Tweens::Kill(transform);
    Tweens::Scale(transform, 0, time).Eased(Ease::InBack).OnComplete(this, [this] { _isLockButton = false; });
}

void DrawView::Refresh(int currentDrawCount, int rewardDrawCount, EStaffGradeType gradeType) {
    if (_rewardGradeSprites.empty() || !TMP_DrawCount || !_drawCountGauge)
        return DebugLogger::LogError("_rewardGradeSprites or TMP_DrawCount or _drawCountGauge is null");
    if (rewardDrawCount < 1) DebugLogger::LogError("rewardDrawCount is zero");
    TMP_DrawCount->SetText(Format("{0} / {1}", currentDrawCount, rewardDrawCount));
    // Grade number 1 takes sprite 0. A number that falls outside the list keeps the image as it
    // was.
    const int sprite = ToInt(gradeType) - 1;
    if (sprite >= 0 && sprite < std::ssize(_rewardGradeSprites))
        IMG_RewardGrade->SetSprite(_rewardGradeSprites[sprite]);
    _drawCountGauge->SetRange(0, 1);
    // The gauge runs from 0 to 1, so 3 of 10 sets 0.3; a target below 1 shows it empty instead of
    // dividing by zero.
    _drawCountGauge->SetValue(
        rewardDrawCount < 1 ? 0 : static_cast<float>(currentDrawCount) / static_cast<float>(rewardDrawCount));
}

void DrawView::OnButtonEvent(const Ref<Button>& button) {
    if (_isLockButton) return;
    // Locking before the action makes a second press in the same frame do nothing, whichever
    // button it hits.
    SetLockButton(true);
    if (button == Btn_Draw) _drawAction();
    if (button == Btn_MultiDraw) _multiDrawAction();
    if (button == Btn_ProbabilityInfo)
        if (const Ref<DrawStoreView> store = DrawStoreView::Instance())
            store->DrawProbabilityPopupOpen(EDrawPackType::New);
}

void DrawView::SetLockButton(bool isLock) {
    _isLockButton = isLock;
    LockButtonEvent.Raise(isLock);
    if (_conditionalAdView) _conditionalAdView->SetLockButton(isLock);
    // The unlock is scheduled only while the object is active in the hierarchy; otherwise the lock
    // holds until something else lifts it, as Open does.
    if (isLock && gameObject->ActiveInHierarchy()) StartRoutine(Unlock());
}

// Unlocking through SetLockButton tells the listeners as well, and passing false starts no further
// routine.
Routine DrawView::Unlock() {
    co_await NextFrame();
    SetLockButton(false);
}
