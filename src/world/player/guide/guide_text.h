#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

class Camera;
class Collider;
class Player;
class TextLabel;

// The pulsing line that says what to do next. It keeps to one place while nothing there needs it to move: high on the
// screen, or low above where the thumb steers. It leaves at once where it would lie over the arrow, what the arrow
// points at or names there (its pile, its pad's price, the food on its station), the player, the HUD's buttons, or the
// joystick and the hand below it; once the view has settled, also where its words lie over the balloons, signs, pads'
// faces, stations, stacks of food, guests, tables, piles or tills that show, but never for the marks on the floor; each
// place is judged by where its words stand, across their widest line and down their lines, not by the box that longer
// words would fill. It never narrows, and is as tall as its words at their full size.
// While what the player carries keeps him from doing the step, or a station that he stands at takes or gives nothing
// for what he carries, it says so instead, on any stage. It waits unseen while a popup, panel or tutorial stands over
// the world.
class GuideText : public Component {
public:
    Ref<TextLabel> label;
    // Where it stands from the top of the screen, in units of the layout, and as a share of the screen's height where
    // it moves low.
    float highY = 0, lowShare = 0.72f;
    LINKS(label)

    void OnEnable() override;
    void OnDisable() override { _pulse.Kill(); }
    void LateUpdate() override;

    void Active(std::string_view id);
    void InActive();
    // The text of the step that it was shown for, whatever it says in its place, as why a station refuses what he
    // carries.
    std::string_view StepId() const { return _stepId; }
    // It stands anywhere but high, in the middle.
    bool HasMoved() const;
    // Where its words stand on the screen, in pixels: across their widest line and down their lines.
    Rect WordsOnScreen() const;
    // The station whose trigger this is refuses what the player carries: says why, guide or none, until he leaves it
    // or what he carries changes. Nothing for empty hands.
    void ExplainRefusalAt(const Ref<Collider>& trigger);
    // Why the station whose trigger this is refuses what he carries: trash in hand, or anything else that does not go
    // there, with the nearest station that takes it, or the mark of this one that does.
    static std::string_view RefusalOf(const Player& player, const Collider& trigger);
    // The stations whose spots show, as a player sees them: each stands over its spots, in the box that it takes up on
    // the floor, and up to its top.
    static const std::vector<Rect>& StationsOnScreen(const Camera& camera);

private:
    // The step's own text, or what must be done first. Empty for nothing to say.
    std::string_view Wanted() const;
    bool IsRefusing() const;
    // Whether the arrow leads elsewhere than a refusal that sends him elsewhere first names: the words keep to what
    // the arrow names.
    bool IsLedElsewhere() const;
    // The price on the face of the pad out of sight that it leads to, which it names: told only to follow the arrow to
    // the pad, players took a dearer pad in view beside the pointer for the one meant. Empty for any other text.
    static std::string PriceLedTo(std::string_view id);
    void Show(std::string_view id);
    // Where it may stand, from the top of the screen in units of the layout, best first: replaces what `places` holds.
    void Places(std::vector<float>& places) const;
    // As tall as its words at their full size, however many lines they take: in a box of two lines, a third one
    // shrank them, or ran out of the box into what lay below.
    void FitTheWords();
    // How tall its box stands for its words at their full size at that width, how wide their widest line, and how
    // tall their lines, in units of the layout.
    struct Fitted {
        uint64_t key = 0;
        float height = 0, width = 0, lines = 0;
    };
    Fitted MeasureTheWords(float width);
    // Whether the view has stood still for a moment.
    bool Settled(const Camera& camera);

    Tween _pulse;
    // In units of the layout, as it was built: its width, its least height and where it stands high in the middle.
    float _fullWidth = 0, _leastHeight = 0;
    // How wide its words' widest line stands, and how tall their lines, in units of the layout.
    float _wordsWidth = 0, _wordsHeight = 0;
    Vec2 _home{0};
    Vec3 _viewWas{0};
    float _settledFor = 0;
    // The label's count of writes when its words were last fitted.
    std::optional<uint32_t> _fittedWrite;
    // How its words stood in the texts that it showed, by their words but the figures, their length and its width.
    std::array<Fitted, 48> _fitted{};
    int _nextFitted = 0;
    // Where the joystick last showed, on a screen of that size.
    std::optional<Rect> _lastStick;
    Vec2 _stickScreen{0};
    std::string _stepId, _shownId, _shownPrice;
    Ref<Collider> _refusingTrigger;
    std::string_view _refusal;
    int _refusedCount = 0;
    // Where a refusal that sends him elsewhere first names, on the floor: the station that refused and the bins, for
    // trash; none for the others, which say only where what he carries goes.
    std::vector<Vec3> _refusalNames;
};
