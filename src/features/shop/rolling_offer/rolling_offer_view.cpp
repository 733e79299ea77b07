/*
 * Runs the trail of gifts from the position that the manager keeps, a group and an order within
 * it. SetList builds the trail from that position; a claim pays first, then shrinks the gift away,
 * and either slides the others up, lays out the next group or ends the chain. The forms raise
 * events shared by all of them, and the view answers for whichever was tapped. Two flags guard the
 * path: block_rv while the store is asked, and _closeEnable, which is false from the start of a
 * claim until the trail is ready again.
 */
#include "features/shop/rolling_offer/rolling_offer_view.h"

#include <cmath>

#include "app/haptics/taptic.h"
#include "engine/io/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/events/timer_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/purchase_layer.h"
#include "features/shop/rolling_offer/rolling_offer_data_helper.h"
#include "features/shop/rolling_offer/rolling_offer_form.h"
#include "features/shop/rolling_offer/rolling_offer_manager.h"
#include "framework/gameplay/text_helper.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "ui/hud/areas/rolling_offer_hud.h"
#include "ui/hud/timer_text.h"
#include "ui/kit/overlays/simple_loading.h"
#include "ui/kit/overlays/simple_toast_message.h"

namespace {

namespace Manager = RollingOfferManager;
namespace Data = RollingOfferDataHelper;

constexpr const char* FIRST_ENTER_KEY = "qc_ro_fe";
constexpr int CLAIM_TUTORIAL_STEP = 2, POINT_TUTORIAL_STEP = 1;

bool IsTutorialDue() { return TutorialManager::IsEnableTutorial(ETutorialType::RollingOffer); }

void Toast(std::string_view key) { SimpleToastMessage::Show(Common::Helper::GetLanguageLocale(key)); }

// Stops every part under `root` where its tweens have it, calling none of their endings.
void StopTweensUnder(const Transform& root) {
    // Transforms and images are separate targets for a tween, so each kind needs its own pass.
    for (const Ref<Transform>& part : root.gameObject->GetComponentsInChildren<Transform>(true)) Tweens::Kill(part);
    for (const Ref<Image>& picture : root.gameObject->GetComponentsInChildren<Image>(true)) Tweens::Kill(picture);
}

}  // namespace

void RollingOfferView::Awake() {
    _pool = std::make_unique<ObjectPool<RollingOfferForm>>(Template(RollingOfferForm::PATH), _cells,
                                                           std::max(Data::GetGroupCount(), 1));
    _btnClose->onClick.Add(this, &RollingOfferView::OnClose);
    // The events are static, so a handler is taken off before it is added: a repeated Awake still
    // leaves one, and a tap claims once.
    RollingOfferForm::OnFreePurchase().Remove(this);
    RollingOfferForm::OnInAppPurchase().Remove(this);
    RollingOfferForm::OnFreePurchase().Add(this, &RollingOfferView::OnFreePurchase);
    RollingOfferForm::OnInAppPurchase().Add(this, &RollingOfferView::OnInAppPurchase);
}

void RollingOfferView::OnDestroy() {
    // The static events outlive this view, and would otherwise call into it after it is gone.
    RollingOfferForm::OnFreePurchase().Remove(this);
    RollingOfferForm::OnInAppPurchase().Remove(this);
    CurOffer = {};
    offerList.clear();
    if (_pool) _pool->Clear();
}

void RollingOfferView::OnEnable() {
    if (!Preferences::HasKey(FIRST_ENTER_KEY)) {
        Preferences::SetInt(FIRST_ENTER_KEY, 1);
        AnalyticsSender::DesignEvent().SendEvent(
            {"rollingoffer", "enter", "first", Format("stage_{0}", Game().StageId())});
    }
    if (Manager::CurGroup() <= Data::GetGroupCount()) {
        // Orders count from 1. With a group whose last order is 5, a stored order of 6 becomes
        // order 1 of the next group.
        if (Manager::CurOrder() > Data::GetGroupMaxOrder(Manager::CurGroup())) {
            Manager::SetCurGroup(Manager::CurGroup() + 1);
            Manager::SetCurOrder(1);
        }
        // Asked again because the step above may have passed the last group, which leaves nothing
        // to list.
        if (Manager::CurGroup() <= Data::GetGroupCount()) SetList(true);
    }
    // The countdown writes it only once a minute.
    const double minutes = std::ceil((Manager::OpenedDate() - TimerManager::GetCurrentTime()).TotalMinutes());
    // The minutes were rounded up, so 61.2 left is passed on as 62, and the last half minute as 1
    // rather than 0.
    RefreshTimer(RefreshTimerDayUIText(minutes));
    if (IsTutorialDue()) TutorialManager::Play(ETutorialType::RollingOffer, POINT_TUTORIAL_STEP);
}

void RollingOfferView::RefreshTimer(std::string_view time) { _txtTimer->SetText(time); }

// Rebuilds everything from the stored position. With init the gifts stand at full size at once;
// without it they start at scale 0 and those with a slot grow over half a second.
void RollingOfferView::SetList(bool init) {
    _pool->ReturnAll();
    offerList.clear();
    CurOffer = {};
    if (const Data::Cells* cells = Data::TryGetGroupData(Manager::CurGroup())) {
        // Earlier claims may have shrunk some paths to nothing, so all are restored before the
        // spare ones are hidden again below.
        for (const Ref<RectTransform>& path : _offerPathTransforms) path->SetLocalScale(1);
        for (const auto& [order, offer] : *cells) {
            if (order < Manager::CurOrder()) continue;
            const Ref<RollingOfferForm> form = _pool->Get();
            offerList.push_back(form);
            form->SetInfo(offer);
            // Only the gift at the stored order opens. If no cell has that order, CurOffer stays
            // null and Claim ends without paying.
            if (order == Manager::CurOrder()) {
                form->Unlock(false);
                CurOffer = form;
            } else {
                form->Lock();
            }
            form->transform->SetLocalScale(init ? ScaleFormMin : Vec3(0));
            form->transform->SetAsLastSibling();
            form->gameObject->SetActive(true);
        }
    }
    // The first gift is drawn over the second, the second over the third, and so on.
    for (auto form = offerList.rbegin(); form != offerList.rend(); ++form) (*form)->transform->SetAsLastSibling();
    for (int i = 0; i < std::ssize(offerList); ++i) {
        const Ref<RollingOfferForm>& form = offerList[i];
        // Gifts beyond the last slot are hidden but stay in offerList. With 7 gifts and 5 slots,
        // the sixth and seventh wait until OffersRefresh finds them a slot.
        if (i >= std::ssize(_offerTransforms)) {
            form->gameObject->SetActive(false);
            continue;
        }
        RectOf(*form)->SetAnchoredPosition(_offerTransforms[i]->AnchoredPosition());
        if (!init) Tweens::Scale(form->transform, ScaleFormMin, GROW_SECONDS);
    }
    // A trail of n gifts has n - 1 paths between them: 3 gifts keep paths 0 and 1, and hide from 2
    // on. The lower bound of 0 covers an empty list, which would give -1.
    for (int i = std::max(std::ssize(offerList) - 1, std::ptrdiff_t{0}); i < std::ssize(_offerPathTransforms); ++i)
        _offerPathTransforms[i]->SetLocalScale({0, 1, 1});
    // When a claim empties a group, OffersRefresh does not run, so this is what lets the next gift
    // be claimed.
    _closeEnable = true;
}

void RollingOfferView::OnClose() {
    // A purchase still waiting for its answer, or the tutorial, keeps the screen open.
    if (block_rv || TutorialManager::IsPlayingType(ETutorialType::RollingOffer)) return;
    if (!_closeEnable) SettleClaim();
    Hud().RollingOffer().RollingOfferClose();
}

void RollingOfferView::SettleClaim() {
    // Routines and tweens stop before the forms go back to the pool. A shrink left running would
    // end in AfterShrink and return a form that the pool had already taken back.
    StopAllRoutines();
    StopTweensUnder(*_cells);
    for (const Ref<RectTransform>& path : _offerPathTransforms) Tweens::Kill(path);
    // Claim stores the new position before its first wait, so the trail can be rebuilt from it
    // however far the animation had come.
    if (Manager::CurGroup() <= Data::GetGroupCount()) return SetList(true);
    _pool->ReturnAll();
    offerList.clear();
    CurOffer = {};
    FinishChain();
}

// Reads OfferData unchecked, so callers test it first. A gift further along gets a message: order
// 4 while the stored order is 3. Other refusals are silent, such as a second tap while a claim is
// still running.
bool RollingOfferView::MayClaim(const Ref<RollingOfferForm>& form) const {
    if (Manager::CurOrder() < form->OfferData->order) {
        Toast("ROLLING_OFFER_LOCK");
        return false;
    }
    return form->IsUnlock() && !block_rv && _closeEnable;
}

void RollingOfferView::OnFreePurchase(Ref<RollingOfferForm> form) {
    if (!form->OfferData || !MayClaim(form)) return;
    Taptic::Light();
    StartRoutine(Claim());
    if (IsTutorialDue()) TutorialManager::Play(ETutorialType::RollingOffer, CLAIM_TUTORIAL_STEP);
}

void RollingOfferView::OnInAppPurchase(Ref<RollingOfferForm> form) {
    if (!form->OfferData || !MayClaim(form)) return;
    // Holds off closing and other claims until the store answers; both outcomes release it.
    block_rv = true;
    SimpleLoading::ShowPartsOfScreen();
    // Copied out of the form, as the answer needs it after this method has returned.
    const EProductName product = form->productName;
    const std::string payload = Manager::BoughtCellPayload(form->OfferData->id);
    InAppPurchases().Purchase(product,
                              {this,
                               [this, product](bool isBought) {
                                   block_rv = false;
                                   SimpleLoading::HidePartsOfScreen();
                                   if (isBought) {
                                       Toast("Purchase_Success");
                                       AnalyticsHelper::Purchase(Products::CategoryOf(product), product);
                                       Taptic::Light();
                                       StartRoutine(Claim());
                                   } else {
                                       Toast("Purchase_Fail");
                                   }
                                   if (IsTutorialDue())
                                       TutorialManager::Play(ETutorialType::RollingOffer, CLAIM_TUTORIAL_STEP);
                               }},
                              payload);
}

Routine RollingOfferView::Claim() {
    if (!CurOffer) co_return;
    _closeEnable = false;
    const Ref<RollingOfferForm> form = CurOffer;
    // Paid for, and moved on from, before anything is shown: a game that stops in the middle has paid out once.
    if (form->OfferData) Manager::ClaimCell(*form->OfferData);
    co_await form->GetReward();

    // Erased first, so that each remaining gift's index is already the slot that it moves to.
    std::erase(offerList, form);
    Tweens::Scale(form->transform, Vec3(0), SHRINK_SECONDS).OnComplete(this, [this, form] { AfterShrink(form); });
    // The group's last gift leaves nothing to slide; AfterShrink goes on from there.
    if (offerList.empty()) co_return;
    co_await WaitForSeconds(SLIDE_GAP);
    StartRoutine(OffersRefresh());
}

void RollingOfferView::AfterShrink(Ref<RollingOfferForm> form) {
    form->Lock();
    _pool->Return(form);
    CurOffer = {};
    if (!offerList.empty()) {
        CurOffer = offerList.front();
        return;
    }
    if (Manager::CurGroup() <= Data::GetGroupCount()) return SetList(false);
    FinishChain();
}

// TimeCheck comes after both resets, so that it runs with the new times.
void RollingOfferView::FinishChain() {
    Manager::OpenTimerReset(0);
    Manager::CloseTimerReset(Manager::CloseTime());
    Manager::TimeCheck();
    _closeEnable = true;
}

Routine RollingOfferView::OffersRefresh() {
    // A copy, because offerList may be changed during the waits below.
    const std::vector<Ref<RollingOfferForm>> forms = offerList;
    for (int i = 0; i < std::ssize(forms); ++i) {
        const Ref<RollingOfferForm>& form = forms[i];
        if (i >= std::ssize(_offerTransforms)) {
            form->gameObject->SetActive(false);
            continue;
        }
        const Vec2 slot = _offerTransforms[i]->AnchoredPosition();
        if (form->gameObject->ActiveSelf()) {
            Tweens::Slide(RectOf(*form), slot, SLIDE_SECONDS).Eased(Ease::InOutCubic);
            // The last gift's outgoing path now leads to an emptied slot. When 4 gifts become 3,
            // path 2 closes and paths 0 and 1 stay.
            if (i == std::ssize(forms) - 1 && i < std::ssize(_offerPathTransforms))
                Tweens::Scale(_offerPathTransforms[i], Tweens::X, 0, SLIDE_SECONDS).Eased(Ease::InOutCubic);
        } else {
            // A gift that was waiting without a slot enters from 150 units along x, growing as it
            // slides.
            RectOf(*form)->SetAnchoredPosition(slot + Vec2(SLIDE_OFFSET, 0));
            form->transform->SetLocalScale(0);
            form->gameObject->SetActive(true);
            Tweens::Scale(form->transform, ScaleFormMin, SLIDE_SECONDS);
            Tweens::Slide(RectOf(*form), slot, SLIDE_SECONDS).Eased(Ease::InOutCubic);
        }
        // Starts are 0.1 seconds apart and a slide takes 0.25, so neighbours move in an
        // overlapping wave.
        co_await WaitForSeconds(SLIDE_GAP);
    }
    // The new first gift opens only once every visible gift has been set moving.
    if (!forms.empty()) forms.front()->Unlock(true);
    _closeEnable = true;
}
