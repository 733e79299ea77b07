/*
 * Opens and closes the draw store page, with slides when the player comes and goes and at once
 * around a draw's cinematic. The component puts itself in a singleton slot on waking, and the free
 * functions at the end reach it there. It also registers two handlers with the contents stack,
 * which choose between the slow and the immediate way by the content that takes over or has
 * closed. The embedded draw popup shares its button lock with the page, so that the page does not
 * close while a press is being handled.
 */
#include "features/staff/draw/draw_store_view.h"

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/draw/draw_view.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "statics/staff/staff_collection_tables.h"
#include "statics/storages/staff_skin_storage.h"
#include "ui/hud/areas/hud_counters.h"
#include "ui/hud/contents_stack.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/locale/locale_helper.h"
#include "world/player/camera/follow_camera.h"

namespace {

// Open and Close each run two such steps one after the other, so each takes a second.
constexpr float STEP_SECONDS = 0.5f;
constexpr float TITLE_AWAY_Y = 250;

bool IsDrawTutorial() { return TutorialManager::IsPlayingType(ETutorialType::Draw); }

// The singleton is checked first because the camera is reached through GameCamera(), and there may
// be no follow camera.
void WorldCamera(bool isOn) {
    if (Singletons::followCamera()) GameCamera().camera->SetEnabled(isOn);
}

}  // namespace

Ref<DrawStoreView> DrawStoreView::Instance() { return Singletons::Slot<DrawStoreView>(); }

void DrawStoreView::Awake() {
    Singletons::Slot<DrawStoreView>() = this;
    _btnDrawProbabilityPopupClose->onClick.Add(this, [this] { DrawProbabilityPopupClose(); });
    _btnDrawNewProbability->onClick.Add(this, [this] { DrawProbabilityPopupOpen(EDrawPackType::New); });
    if (_drawView) _drawView->LockButtonEvent.Add(this, [this](bool isLock) { OnLockButtonEvent(isLock); });
    // For the staff draw the page vanishes at once and `done` runs immediately; for other contents
    // `done` waits for the closing slide.
    const auto makeRoom = [this](EContents next, Callback<> done) {
        if (next == EContents::StaffDraw) {
            CloseBeforeDraw();
            done();
            return true;
        }
        Close(done);
        return true;
    };
    // The mirror of `makeRoom`: after a staff draw the page is restored without a slide, and
    // otherwise it opens from the start.
    const auto comeBack = [this](EContents closed, Callback<> done) {
        if (closed == EContents::StaffDraw) {
            OpenAfterDraw();
            done();
            return true;
        }
        Open(done);
        return true;
    };
    ContentsStack::Register(EContents::DrawStore, this, {makeRoom, comeBack});
    Init({this, [this] { Close(); }});
}

// Clearing first leaves the button with a single action, so a later call replaces the default
// close set in Awake.
void DrawStoreView::Init(Callback<> closeAction) {
    _btnDrawStoreClose->onClick.Clear();
    _btnDrawStoreClose->onClick.Add(std::move(closeAction));
}

void DrawStoreView::ShowStoreCounters(bool isShown) { Hud().Counters().ActiveCurrencyAtDrawStore(isShown); }

void DrawStoreView::Open(Callback<> complete) {
    if (IsDrawTutorial()) TutorialManager::Play(ETutorialType::Draw, 1);
    ContentsStack::Push(EContents::DrawStore);
    // The starting values are set before the page is shown; otherwise it could appear in its final
    // or last state before the tweens take over.
    _cgDrawStoreBackground->alpha = 0;
    _trDrawStoreTitle->SetAnchoredPosition({0, TITLE_AWAY_Y});
    if (_drawView) {
        _drawView->SetActive(true);
        // The popup's own Close shrinks it to nothing, so it needs this to get its scale back.
        _drawView->Open();
    }
    _btnDrawStoreClose->gameObject->SetActive(false);
    page->SetActive(true);
    Tweens::Fade(_cgDrawStoreBackground, 1, STEP_SECONDS);
    Tweens::Slide(_trDrawStoreTitle, Tweens::Y, 0, STEP_SECONDS);
    _trDrawStoreContent->SetLocalScale(Vec::ZERO);
    // The content waits for the background and the title: it starts growing at 0.5 seconds and
    // rests at 1.
    Tweens::Scale(_trDrawStoreContent, 1, STEP_SECONDS)
        .Delay(STEP_SECONDS)
        .Eased(Ease::OutBack)
        .OnComplete(this, [this, complete] {
            // In the tutorial the close button stays hidden here, and the tutorial's view shows it
            // when it points at the free draw.
            if (IsDrawTutorial()) {
                TutorialManager::Play(ETutorialType::Draw, 2);
            } else {
                _isLockCloseButton = false;
                _btnDrawStoreClose->gameObject->SetActive(true);
            }
            ShowStoreCounters(true);
            complete();
        });
    WorldCamera(false);
}

void DrawStoreView::Close(Callback<> complete) {
    WorldCamera(true);
    if (Game().Switches().abStaffRoom != RemoteSwitches::DRAWN_STAFF || _isLockCloseButton) return;
    ContentsStack::Pop(EContents::DrawStore);
    _btnDrawStoreClose->gameObject->SetActive(false);
    ShowStoreCounters(false);
    // The popup shrinks during the first step, and the delays below hold the background and the
    // title back until it is gone.
    if (_drawView) _drawView->Close(STEP_SECONDS);
    Tweens::Fade(_cgDrawStoreBackground, 0, STEP_SECONDS).Delay(STEP_SECONDS);
    Tweens::Slide(_trDrawStoreTitle, Tweens::Y, TITLE_AWAY_Y, STEP_SECONDS)
        .Delay(STEP_SECONDS)
        .OnComplete(this, [this, complete] {
            // The page goes off before `complete`, so IsOpen() is already false for the callback,
            // and the tutorial's step 5 starts after both.
            page->SetActive(false);
            complete();
            if (IsDrawTutorial()) TutorialManager::Play(ETutorialType::Draw, 5);
        });
}

// Sets directly the values that Open's tweens end on. Nothing is pushed on the contents stack,
// because CloseBeforeDraw does not pop the store's entry.
void DrawStoreView::OpenAfterDraw() {
    _cgDrawStoreBackground->alpha = 1;
    _trDrawStoreTitle->SetAnchoredPosition({0, 0});
    _trDrawStoreContent->SetLocalScale(Vec::ONE);
    if (_drawView) _drawView->Open();
    page->SetActive(true);
    _btnDrawStoreClose->gameObject->SetActive(true);
    ShowStoreCounters(true);
    WorldCamera(false);
}

// The world camera is left off too, as the page is expected back through OpenAfterDraw.
void DrawStoreView::CloseBeforeDraw() {
    _btnDrawStoreClose->gameObject->SetActive(false);
    ShowStoreCounters(false);
    page->SetActive(false);
}

void DrawStoreView::DrawProbabilityPopupOpen(EDrawPackType drawPack) {
    if (drawPack == EDrawPackType::None) return;
    LocaleHelper::Localize(_txtDrawPackName, Format("DRAW_OFFER_{0}", drawPack));
    LocaleHelper::Localize(_txtDrawPackDesc, Format("DRAW_PROBABILITY_DESC_{0}", drawPack));
    const SpritePtr icon = Game().staffSkinStorage->GetStaffDrawFolderSprite(drawPack);
    _imgDrawPackIcon->gameObject->SetActive(static_cast<bool>(icon));
    if (icon) _imgDrawPackIcon->SetSprite(icon);
    // The labels stand for consecutive grades from Normal up. `grade` advances past a missing
    // label as well, so the later ones keep their own chance; a chance of 0.25 shows as 25%.
    int grade = ToInt(EStaffGradeType::Normal);
    for (const Ref<TextLabel>& text : _txtDrawProbability) {
        if (text)
            text->SetText(Format(
                "{0}%", Statics::StaffDrawProbabilityData::GetProbability(drawPack, EStaffGradeType(grade)) * 100));
        ++grade;
    }
    _objDrawProbabilityPopup->SetActive(true);
}

void DrawStoreView::DrawProbabilityPopupClose() { _objDrawProbabilityPopup->SetActive(false); }

namespace DrawStore {
namespace {

Ref<DrawStoreView> StoreOrLog() {
    const Ref<DrawStoreView> store = DrawStoreView::Instance();
    if (!store) DebugLogger::LogError("drawStore is null");
    return store;
}

}  // namespace

// A missing store reads as closed and is not logged, unlike in the calls below. While the page
// slides away it still counts as open.
bool IsDrawStoreOpen() {
    const Ref<DrawStoreView> store = DrawStoreView::Instance();
    return store && store->IsOpen();
}

// Without a store `complete` is not called, so a caller cannot count on it to go on.
void DrawStoreOpen(Callback<> complete) {
    if (const Ref<DrawStoreView> store = StoreOrLog()) store->Open(std::move(complete));
}

void DrawStoreOpenAfterDraw() {
    if (const Ref<DrawStoreView> store = StoreOrLog()) store->OpenAfterDraw();
}

void DrawStoreClose(Callback<> complete) {
    if (const Ref<DrawStoreView> store = StoreOrLog()) store->Close(std::move(complete));
}

void DrawStoreCloseBeforeDraw() {
    if (const Ref<DrawStoreView> store = StoreOrLog()) store->CloseBeforeDraw();
}

}  // namespace DrawStore
