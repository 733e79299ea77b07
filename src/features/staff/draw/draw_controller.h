#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/routine.h"
#include "features/staff/staff_manager.h"

class DrawModel;
class DrawService;
class DrawView;
class InventoryManager;

// Carries out every kind of draw request: whether it may start, its pack and method, the draw itself, the jewels,
// the analytics, and the event that leads to the cinematic. A request that acquires nobody is neither paid nor shown.
class DrawController : public Object {
public:
    // Raised when a request has acquired staff whose cinematic should play.
    Event<EDrawPlaceType, bool> DrawEvent;

    DrawController(DrawModel& model, InventoryManager& inventory, Ref<DrawView> view, Ref<DrawView> storeView);
    ~DrawController() override;

    void Init();
    void UnInit();
    void OnLoad();
    bool CanDraw() const;
    bool IsDrawing() const { return _isDrawing; }
    void ShowDraw(EDrawPlaceType placeType, bool isReDraw) { DrawEvent.Raise(placeType, isReDraw); }
    // The ids of the last request that acquired anyone, ascending.
    const std::vector<int>& SortedNewDrawStaffId() const;

    // Each returns whether the request acquired anyone; `complete` runs then.
    bool OneDraw(bool isReDraw);
    bool MultiDraw(bool isReDraw);
    void AdDraw(bool isReDraw, Callback<> compelteAd);
    bool FreeOneDraw(bool isReDraw, Callback<> complete = {});
    bool TutorialOneDraw(bool isReDraw, Callback<> complete = {});
    // A bought pack's draws, which wait for the first frame on which a draw may start.
    void DrawJuniorIAP(int count);
    void DrawSeniorIAP(int count);
    // Gives whom it drew, ascending: none where it came up empty.
    std::vector<int> DrawNoPaidNoDirection(EDrawPackType packType);
    void GradeOneDraw(EStaffGradeType grade);
    void GradeMultiDraw(const std::vector<EStaffGradeType>& grades);

    DrawService& Service() { return *_drawService; }

private:
    bool PaidDraw(EDrawType type, bool isReDraw);
    // Sets the flag and the request's pack and method; false when another request runs.
    bool Begin(EDrawPackType pack, EDrawMethodType method);
    void Release();
    void Refresh();
    Routine RefreshAfter();
    Routine ReleaseAfter();
    Routine OfferFollowUp();
    Routine WhenDrawable(EDrawPackType pack, EDrawMethodType method, int count);

    DrawModel& _model;
    Ref<DrawView> _view, _storeView;
    std::unique_ptr<DrawService> _drawService;
    EDrawPackType _drawPackType = EDrawPackType::None;
    EDrawMethodType _drawMethodType = EDrawMethodType::Gem;
    bool _isDrawing = false;
};
