#pragma once

#include "ui/hud/popups/tutorial_view.h"

// Shows a new player the skin room's free outfit: its cell first, then the button that takes it.
class SkinRoomTutorialView : public TutorialView {
public:
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/SkinRoomTutorialView";

    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override;

private:
    void PointAtFreeSkin();
    void PointAtFreeButton();
    void Done();
    void ReturnCard();
    void ReturnFreeButton();

    static constexpr std::array STEPS{&SkinRoomTutorialView::PointAtFreeSkin, &SkinRoomTutorialView::PointAtFreeButton,
                                      &SkinRoomTutorialView::Done};

    Loan _card, _freeButton;
};
