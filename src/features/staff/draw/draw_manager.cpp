#include "features/staff/draw/draw_manager.h"

#include "app/app.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/star_level_manager.h"
#include "features/progression/tutorial_manager.h"
#include "features/staff/cinematic/draw_direction_manager.h"
#include "features/staff/collection/inventory_manager.h"
#include "features/staff/draw/conditional_ad.h"
#include "features/staff/draw/draw_controller.h"
#include "features/staff/draw/draw_model.h"
#include "features/staff/draw/draw_view.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/cut_scenes/direction_manager.h"

bool DrawManager::IsScreenFree() {
    const Ref<DirectionManager>& direction = Singletons::directionManager();
    return StarLevelManager::GetReservedViewCount() <= 1 && !StarLevelManager::IsOpenView() &&
           !(direction && direction->IsDirecting()) && !Hud().offlineRewardUI->ActiveSelf() &&
           !BattlePathHelper::IsOpenMainView() && !BattlePathHelper::IsOpenPopupView();
}

DrawManager::DrawManager(InventoryManager& inventory) : _model(std::make_unique<DrawModel>()) {
    const Ref<DrawView> view = Singletons::Slot<DrawView>();
    _controller = std::make_unique<DrawController>(*_model, inventory, view, Ref<DrawView>());
    if (const Ref<DrawDirectionManager> direction = DrawDirectionManager::Instance())
        direction->Init({this, [this](bool& completed) { completed = _controller->OneDraw(true); }},
                        {this, [this](bool& completed) { completed = _controller->MultiDraw(true); }});
    if (view) {
        DrawController& controller = *_controller;
        _conditionalAd = std::make_unique<ConditionalAd>(
            DrawModel::GetDrawLimit(EDrawType::AD), DrawModel::GetDrawCoolTime(EDrawType::AD),
            DrawModel::GetDrawSubCoolTime(EDrawType::AD), view->ConditionalAdView(), Ref<ConditionalAdView>(),
            [&controller](Callback<> done) { controller.AdDraw(false, std::move(done)); },
            [&controller](Callback<> done) {
                TutorialManager::IsPlayingType(ETutorialType::Draw) ? controller.TutorialOneDraw(false, done)
                                                                    : controller.FreeOneDraw(false, done);
            });
    }
    _controller->DrawEvent.Add(this, [this](EDrawPlaceType place, bool isReDraw) { ShowDirection(place, isReDraw); });
}

DrawManager::~DrawManager() = default;

void DrawManager::OnLoad() {
    _controller->OnLoad();
    if (_conditionalAd) _conditionalAd->OnLoad();
}

bool DrawManager::IsDrawing() const { return _controller->IsDrawing(); }
bool DrawManager::IsDrawDirecting() const {
    const Ref<DrawDirectionManager> direction = DrawDirectionManager::Instance();
    return direction && direction->IsDirecting();
}

bool DrawManager::HoldsThePlayer() const {
    const Ref<DrawDirectionManager> direction = DrawDirectionManager::Instance();
    return direction && direction->HoldsThePlayer();
}

void DrawManager::ShowDirection(EDrawPlaceType placeType, bool isReDraw) {
    ShowDirection(_controller->SortedNewDrawStaffId(), placeType, isReDraw);
}

// Those of the request that asked for the show: another that completes while it waits has a show of its own.
void DrawManager::ShowDirection(std::vector<int> sortedStaffIds, EDrawPlaceType placeType, bool isReDraw) {
    if (sortedStaffIds.empty()) return;
    App::Coroutine(WaitAndShow(std::move(sortedStaffIds), placeType, isReDraw));
}

Routine DrawManager::WaitAndShow(std::vector<int> sortedStaffIds, EDrawPlaceType placeType, bool isReDraw) {
    const Owner life(this);
    co_await WaitUntil(IsScreenFree);
    if (!life) co_return;
    if (const Ref<DrawDirectionManager> direction = DrawDirectionManager::Instance())
        direction->Show(std::move(sortedStaffIds), placeType, isReDraw);
}

void DrawManager::CloseDirection() {
    if (const Ref<DrawDirectionManager> direction = DrawDirectionManager::Instance()) direction->Close();
}

bool DrawManager::StandDirectionAside() {
    const Ref<DrawDirectionManager> direction = DrawDirectionManager::Instance();
    return direction && direction->StandAside();
}

void DrawManager::DrawJuniorPack(int count) {
    if (count < 1) return DebugLogger::LogError("count is 0");
    _controller->DrawJuniorIAP(count);
}

void DrawManager::DrawSeniorPack(int count) {
    if (count < 1) return DebugLogger::LogError("count is 0");
    _controller->DrawSeniorIAP(count);
}

std::vector<int> DrawManager::DrawNoPaidNoDirection(EDrawPackType packType) {
    return _controller->DrawNoPaidNoDirection(packType);
}

bool DrawManager::CanFreeDraw() const {
    if (!_conditionalAd) {
        DebugLogger::LogError("DrawManager conditionalAd is null");
        return false;
    }
    return _conditionalAd->CanFreeDraw();
}

void DrawManager::Draw(EStaffGradeType grade) { _controller->GradeOneDraw(grade); }
void DrawManager::MultiDraw(const std::vector<EStaffGradeType>& grades) { _controller->GradeMultiDraw(grades); }
int DrawManager::GetTotalDrawCount() const { return _model->TotalDrawCount(); }
