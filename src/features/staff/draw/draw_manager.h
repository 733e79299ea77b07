#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "features/staff/staff_manager.h"

class ConditionalAd;
class DrawController;
class DrawModel;
class InventoryManager;

// Puts the staff draw together, and plays the cinematic of a request once the screen is free of everything that
// holds the player's attention.
class DrawManager : public Object {
public:
    explicit DrawManager(InventoryManager& inventory);
    ~DrawManager() override;

    void OnLoad();
    bool IsDrawing() const;
    bool IsDrawDirecting() const;
    bool HoldsThePlayer() const;
    // Nothing else that wants the player's eyes is up, or waits in line for them, as more than one level's view.
    static bool IsScreenFree();
    // The show of the last request that acquired anyone, or of those staff, once the screen is free.
    void ShowDirection(EDrawPlaceType placeType, bool isReDraw);
    void ShowDirection(std::vector<int> sortedStaffIds, EDrawPlaceType placeType, bool isReDraw);
    void CloseDirection();
    // Whether its set had stood before the player.
    bool StandDirectionAside();

    void DrawJuniorPack(int count);
    void DrawSeniorPack(int count);
    std::vector<int> DrawNoPaidNoDirection(EDrawPackType packType);
    bool CanFreeDraw() const;
    void Draw(EStaffGradeType grade);
    void MultiDraw(const std::vector<EStaffGradeType>& grades);
    int GetTotalDrawCount() const;

    DrawModel& Model() { return *_model; }
    DrawController& Controller() { return *_controller; }
    ConditionalAd* FreeDraw() { return _conditionalAd.get(); }

private:
    Routine WaitAndShow(std::vector<int> sortedStaffIds, EDrawPlaceType placeType, bool isReDraw);

    std::unique_ptr<DrawModel> _model;
    std::unique_ptr<DrawController> _controller;
    std::unique_ptr<ConditionalAd> _conditionalAd;
};
