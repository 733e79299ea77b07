#pragma once

#include "features/progression/tutorial.h"
#include "ui/hud/popups/tutorial_view.h"

// Leads a new collector through the draw store's free draw, its cinematic, and seating the staff that it brought.
// It belongs to the staff collection only.
class DrawTutorial : public ITutorial {
public:
    static constexpr std::string_view KEY = "draw_t_c_k";
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/DrawTutorialView";

    DrawTutorial() : ITutorial({"DrawTutorial", KEY, PREFAB_PATH}) {}

    bool IsEnableTutorial() const override;
    // Without the free draw it goes straight to seating an owned staff, or ends when there is none.
    bool Play(int stepNumber, Callback<> closeAction) override;
};

// Points in turn at the draw store's button, the free draw, the store's close button, a new staff's card, its
// information and the button that seats it. The card's own seating button stays lifted beside the card and its
// information, so that it works wherever it shows.
class DrawTutorialView : public TutorialView {
public:
    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override;

private:
    void PointAtStore();
    void WaitForStore();
    void PointAtFreeDraw();
    void WaitForCinematic();
    void PointAtClose();
    void PointAtCard();
    void PointAtInfo();
    void PointAtPlace();
    void Done();

    static constexpr std::array STEPS{
        &DrawTutorialView::PointAtStore,     &DrawTutorialView::WaitForStore, &DrawTutorialView::PointAtFreeDraw,
        &DrawTutorialView::WaitForCinematic, &DrawTutorialView::PointAtClose, &DrawTutorialView::PointAtCard,
        &DrawTutorialView::PointAtInfo,      &DrawTutorialView::PointAtPlace, &DrawTutorialView::Done};

    void ReturnAll();
    // The store pops in again after the show: lifted before it comes to rest, the button would stand apart from it.
    Routine LiftCloseAtRest();
    static constexpr float SETTLE_SECONDS = 1;

    Loan _storeButton, _adButton, _closeButton, _select, _info, _equip, _place;
    bool _hasCard = false;
};
