#pragma once

#include <string>
#include <string_view>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

class CoffeeMachine;
class TextLabel;

// The pulsing line that says what to do next. It stands high on the screen, and moves low while the arrow, what the
// arrow points at or the player lies under it there, so that it covers nothing that the step needs. While what the
// player carries keeps him from doing the step, or from taking food at the machine that he stands at, it says so
// instead, on any stage.
class GuideText : public Component {
public:
    Ref<TextLabel> label;
    // Where it stands from the top of the screen, in units of the layout, and as a share of the screen's height where
    // it moves to.
    float highY = 0, lowShare = 0.72f;
    LINKS(label)

    void OnEnable() override;
    void OnDisable() override { _pulse.Kill(); }
    void LateUpdate() override;

    void Active(std::string_view id);
    void InActive();
    bool IsLow() const { return _isLow; }
    // The machine gives nothing to hands that hold trash: says so, guide or none, until he leaves it or is rid of it.
    void ExplainTrashAt(const Ref<CoffeeMachine>& machine);

private:
    // The step's own text, or what must be done first. Empty for nothing to say.
    std::string_view Wanted() const;
    bool IsTrashInTheWay() const;
    void Show(std::string_view id);
    // Whether any of what the step needs lies within the box that the text would fill at the top.
    bool CoversTheStep() const;
    void Place(bool low);

    Tween _pulse;
    bool _isLow = false;
    std::string _stepId, _shownId;
    Ref<CoffeeMachine> _refusingMachine;
};
