#include "features/staff/draw/draw_controller.h"

#include "app/app.h"
#include "engine/tween/tweens.h"
#include "features/progression/tutorial_manager.h"
#include "features/shop/offer_manager.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/draw/draw_model.h"
#include "features/staff/draw/draw_service.h"
#include "features/staff/draw/draw_view.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "ui/hud/areas/offer_popups.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"

namespace {

constexpr float RELEASE_SECONDS = 0.1f, REFRESH_SECONDS = 0.5f;
constexpr char DRAW_OFFER_TWEEN[] = "DrawOfferTween";

void SendDrawEvent(std::string_view kind) { AnalyticsSender::DesignEvent().SendEvent({"Draw", std::string(kind)}); }

}  // namespace

DrawController::DrawController(DrawModel& model, InventoryManager& inventory, Ref<DrawView> view,
                               Ref<DrawView> storeView)
    : _model(model),
      _view(std::move(view)),
      _storeView(std::move(storeView)),
      _drawService(std::make_unique<DrawService>(model, inventory)) {
    Init();
}

DrawController::~DrawController() { UnInit(); }

void DrawController::Init() {
    if (!_view) return DebugLogger::LogError("_view is null");
    for (const Ref<DrawView>& view : {_view, _storeView})
        if (view)
            view->Init({this, [this] { OneDraw(false); }}, {this, [this] { MultiDraw(false); }},
                       DrawModel::GetDrawCount(EDrawType::One), DrawModel::GetDrawCost(EDrawType::One),
                       DrawModel::GetDrawCount(EDrawType::Multi), DrawModel::GetDrawCost(EDrawType::Multi));
    _isDrawing = false;
}

void DrawController::UnInit() {
    for (const Ref<DrawView>& view : {_view, _storeView})
        if (view) view->UnInit();
}

void DrawController::OnLoad() {
    _model.Load();
    Refresh();
}

bool DrawController::CanDraw() const {
    const Ref<TransitionManager>& transition = Singletons::transitionManager();
    return !_isDrawing && !(transition && transition->IsTransitioning());
}

const std::vector<int>& DrawController::SortedNewDrawStaffId() const { return _drawService->SortedNewDrawStaffId(); }

bool DrawController::Begin(EDrawPackType pack, EDrawMethodType method) {
    if (!CanDraw()) return false;
    _isDrawing = true;
    _drawPackType = pack;
    _drawMethodType = method;
    return true;
}

void DrawController::Release() { App::Coroutine(ReleaseAfter()); }

Routine DrawController::ReleaseAfter() {
    const Owner life(this);
    co_await WaitForSeconds(RELEASE_SECONDS);
    if (life) _isDrawing = false;
}

void DrawController::Refresh() {
    for (const Ref<DrawView>& view : {_view, _storeView})
        if (view) view->Refresh(_model.currentDrawCount(), _model.RewardDrawCount(), _model.RewardDrawGrade());
}

Routine DrawController::RefreshAfter() {
    const Owner life(this);
    co_await WaitForSeconds(REFRESH_SECONDS);
    if (!life) co_return;
    if (!_view) co_return DebugLogger::LogError("_view is null");
    Refresh();
}

bool DrawController::PaidDraw(EDrawType type, bool isReDraw) {
    if (!CanDraw()) return false;
    if (!DrawHelper::IsEnableDraw(type)) {
        Hud().Offers().OpenJewelUICurrencyButton();
        return false;
    }
    Begin(EDrawPackType::New, EDrawMethodType::Gem);
    const std::string_view kind = type == EDrawType::One ? "One" : "Multi";
    const int cost = DrawModel::GetDrawCost(type);
    const bool drawn = _drawService->Draw(
        EDrawPackType::New, EDrawMethodType::Gem, DrawModel::GetDrawCount(type), true,
        {this, [this, kind, cost, isReDraw] {
             SendDrawEvent(kind);
             WalletSet& wallets = Game().Wallets();
             wallets.SetJewel(wallets.Jewel() - cost);
             AnalyticsHelper::Transaction(Format("Draw_{0}", kind), ECurrencyItemType::Jewel, 0, 0, 0, cost);
             AnalyticsHelper::SendWhereToUseTutorialJewel(EWhereToUse::StaffHire, kind);
             DrawEvent.Raise(EDrawPlaceType::Store, isReDraw);
             App::Coroutine(RefreshAfter());
         }});
    Release();
    return drawn;
}

bool DrawController::OneDraw(bool isReDraw) { return PaidDraw(EDrawType::One, isReDraw); }
bool DrawController::MultiDraw(bool isReDraw) { return PaidDraw(EDrawType::Multi, isReDraw); }

void DrawController::AdDraw(bool isReDraw, Callback<> compelteAd) {
    if (!CanDraw() || RewardedAd::IsRunning()) return;
    _isDrawing = true;
    const bool watching = RewardedAd::Watch(
        RewardedPlacement::staff_hire,
        {this,
         [this, isReDraw, compelteAd] {
             _drawPackType = EDrawPackType::New;
             _drawMethodType = EDrawMethodType::Ad;
             _drawService->Draw(EDrawPackType::New, EDrawMethodType::Ad, DrawModel::GetDrawCount(EDrawType::AD), true,
                                {this, [this, isReDraw, compelteAd] {
                                     SendDrawEvent("Ad");
                                     DrawEvent.Raise(EDrawPlaceType::Store, isReDraw);
                                     App::Coroutine(RefreshAfter());
                                     compelteAd();
                                 }});
         }},
        {.done = {this, [this](bool) { Release(); }}});
    if (!watching) _isDrawing = false;
}

bool DrawController::FreeOneDraw(bool isReDraw, Callback<> complete) {
    if (!Begin(EDrawPackType::New, EDrawMethodType::Free)) return false;
    const bool drawn = _drawService->Draw(EDrawPackType::New, EDrawMethodType::Free, 1, true,
                                          {this, [this, isReDraw, complete] {
                                               SendDrawEvent("Free");
                                               DrawEvent.Raise(EDrawPlaceType::Store, isReDraw);
                                               App::Coroutine(RefreshAfter());
                                               complete();
                                           }});
    Release();
    return drawn;
}

bool DrawController::TutorialOneDraw(bool isReDraw, Callback<> complete) {
    if (!Begin(EDrawPackType::None, EDrawMethodType::Tutorial)) return false;
    const bool drawn = _drawService->ForceDraw(EDrawPackType::None, EDrawMethodType::Tutorial, EStaffGradeType::Magic,
                                               1, true, {this, [this, isReDraw, complete] {
                                                             SendDrawEvent("Tutorial");
                                                             DrawEvent.Raise(EDrawPlaceType::Store, isReDraw);
                                                             App::Coroutine(RefreshAfter());
                                                             complete();
                                                         }});
    Release();
    return drawn;
}

// A pack is paid for already, so its draws are kept until one may start rather than dropped. They are made at once
// where they can be, so that they are saved with the rest of the purchase's grant.
Routine DrawController::WhenDrawable(EDrawPackType pack, EDrawMethodType method, int count) {
    const Owner life(this);
    if (!CanDraw()) co_await WaitUntil([this, life] { return !life || CanDraw(); });
    if (!life) co_return;
    Begin(pack, method);
    const std::string_view kind = pack == EDrawPackType::Junior ? "JuniorIAP" : "SeniorIAP";
    _drawService->Draw(pack, method, count, false, {this, [this, kind] {
                                                        SendDrawEvent(kind);
                                                        DrawEvent.Raise(EDrawPlaceType::IAP, false);
                                                        App::Coroutine(OfferFollowUp());
                                                    }});
    Release();
}

void DrawController::DrawJuniorIAP(int count) {
    App::Coroutine(WhenDrawable(EDrawPackType::Junior, EDrawMethodType::JuniorPack, count));
}

void DrawController::DrawSeniorIAP(int count) {
    App::Coroutine(WhenDrawable(EDrawPackType::Senior, EDrawMethodType::SeniorPack, count));
}

Routine DrawController::OfferFollowUp() {
    co_await WaitUntil([] { return StaffManager::IsDrawDirecting(); });
    co_await WaitWhile([] { return StaffManager::IsDrawDirecting(); });
    Tweens::KillId(DRAW_OFFER_TWEEN);
    OfferManager::DrawOfferCheck();
}

std::vector<int> DrawController::DrawNoPaidNoDirection(EDrawPackType packType) {
    _drawPackType = packType;
    _drawMethodType = EDrawMethodType::LevelUp;
    const bool drawn = _drawService->Draw(packType, EDrawMethodType::LevelUp, 1, false,
                                          {this, [this] { App::Coroutine(RefreshAfter()); }});
    return drawn ? SortedNewDrawStaffId() : std::vector<int>{};
}

void DrawController::GradeOneDraw(EStaffGradeType grade) {
    if (!Begin(EDrawPackType::None, EDrawMethodType::Tutorial)) return;
    _drawService->ForceDraw(EDrawPackType::None, EDrawMethodType::Tutorial, grade, 1, false,
                            {this, [this] {
                                 DrawEvent.Raise(EDrawPlaceType::IAP, false);
                                 App::Coroutine(RefreshAfter());
                             }});
    Release();
}

void DrawController::GradeMultiDraw(const std::vector<EStaffGradeType>& grades) {
    if (!Begin(EDrawPackType::None, EDrawMethodType::Tutorial)) return;
    _drawService->ForceMultiDraw(EDrawPackType::None, EDrawMethodType::Tutorial, grades, false,
                                 {this, [this] {
                                      DrawEvent.Raise(EDrawPlaceType::IAP, false);
                                      App::Coroutine(RefreshAfter());
                                  }});
    Release();
}
