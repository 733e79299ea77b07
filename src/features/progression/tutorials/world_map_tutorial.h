#pragma once

#include "ui/hud/popups/tutorial_view.h"

class UpdateTransparentPartShader;

// Shows the way to the second restaurant: the map's button, then, over the opened map, the restaurant to go to.
class WorldMapTutorialView : public TutorialView {
public:
    static constexpr std::string_view KEY = "worldmap_t_c_k";
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/WorldMapTutorialView";
    // Of the hole around the restaurant on the map.
    static constexpr Vec2 FOCUS_SIZE{260, 260};
    // How far right of the restaurant's middle the hand points at it, at most.
    static constexpr float SIDE_POINT = 60;
    // Of the way from the restaurant's middle to its right edge on screen, where the finger may point at most.
    static constexpr float INSIDE_SHARE = 0.5f;

    // Its own dim, which gives way over the map to a dim with a hole around the restaurant, under the hand and the
    // caption.
    Ref<GameObject> dimed;
    Ref<UpdateTransparentPartShader> focus;
    LINKS(dimed, focus)

    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override { RefreshStep(*this, STEPS, stepNumber); }

    // The restaurant that the map step points at: the one after the current one, which the tutorial waits to be open.
    static int TargetStageId();

private:
    void PointAtButton();
    void WaitForMap();
    void PointAtStage();
    void Done();

    static constexpr std::array STEPS{&WorldMapTutorialView::PointAtButton, &WorldMapTutorialView::WaitForMap,
                                      &WorldMapTutorialView::PointAtStage, &WorldMapTutorialView::Done};

    void LeaveMap();

    Loan _button;
};
