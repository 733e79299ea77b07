#pragma once

#include "features/progression/tutorial.h"
#include "ui/hud/popups/tutorial_view.h"

class StaffRoomForm;

// Leads a new owner of a staff room from the HUD's button to the first stage's first member, hired for free. It belongs
// to the staff room only.
class StaffRoomTutorial : public ITutorial {
public:
    static constexpr std::string_view KEY = "staffroom_t_c_k";
    static constexpr const char* PREFAB_PATH = "UI/Tutorial/StaffRoomTutorialView";

    StaffRoomTutorial() : ITutorial({"StaffRoomTutorial", KEY, PREFAB_PATH}) {}

    bool IsEnableTutorial() const override;
};

// Points at the HUD's staff room button, then, with the first member's card lifted above the dim, at its free hire.
class StaffRoomTutorialView : public TutorialView {
public:
    void Init(Callback<> closeAction) override;
    void Clear() override;
    void Refresh(int stepNumber) override;

private:
    // The longest that the card waits for the opening screen to come to rest.
    static constexpr float SETTLE_SECONDS = 1;

    void PointAtButton();
    void PointAtFirstStaff();
    Routine LiftCardAtRest(Ref<StaffRoomForm> card);
    void Done();
    // The button and the card back where they stand, the hand and the words away.
    void PutBack();

    static constexpr std::array STEPS{&StaffRoomTutorialView::PointAtButton, &StaffRoomTutorialView::PointAtFirstStaff,
                                      &StaffRoomTutorialView::Done};

    Loan _button, _slot;
};
