#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/assets.h"
#include "engine/ui/rect_transform.h"

class CanvasGroup;
class Image;
class UIGrayscaleController;
class TextLabel;

// Base of a tutorial's overlay: a dimmed view with a pointing hand. A step lifts one real control of its feature above
// the dim, points the hand at it, and later returns it where it came from.
class TutorialView : public Component {
public:
    static constexpr Vec3 FINGER_SCALE{0.9f}, FINGER_END_POSITION{7, -140, 0};
    // The pressed hand is drawn this much smaller about the picture's middle, which bobs the fingertip as it taps.
    static constexpr float PRESSED_HAND_SCALE = 0.86f;

    // A control that a step borrows, and where it goes back to.
    struct Loan {
        Ref<Transform> element, home;
        // Its place among the home's children when it goes back; when negative, lifting it notes the place it had.
        int homeIndex = -1;
        // Holds its place in the home's row or column while it is away, so that the others do not close up.
        Ref<GameObject> standIn;
        // Where it stood in its home and how large, which it takes again: a home that was still popping in as it left
        // has moved since, and a column that has since made its buttons smaller would leave it larger than the others.
        std::optional<Vec3> homePosition, homeScale;

        explicit operator bool() const { return element && home; }
    };

    Ref<RectTransform> viewRect, backgroundRect, handsRect;
    Ref<Image> handsImage;
    // Released, then pressed.
    std::array<SpritePtr, 2> hands;
    // A line that says what the step asks of the player.
    Ref<RectTransform> caption;
    Ref<TextLabel> captionText;
    LINKS(viewRect, backgroundRect, handsRect, handsImage, hands, caption, captionText)

    virtual void Init(Callback<> closeAction) = 0;
    virtual void Clear() = 0;
    virtual void Refresh(int stepNumber) = 0;

    // Whether `hit`, the top of what lies under a finger, is what a tutorial holds out above its dim: the hand, or a
    // control that a step lifted. A finger that lands there means it, however soon after the lead came.
    static bool HoldsOut(const Ref<GameObject>& hit);

    void Open(int stepNumber);
    // The hand comes home with it: one left on what it pointed at would stay there, pointing, after the tutorial.
    void Close();
    void Touch();
    void TouchIn();

    // What the dim covers looks as dead as it is: each control under it, which no tap reaches while the step shows,
    // fades and loses its colour beside what the step holds out, and comes back once a step or the end of the tutorial
    // lets it go. Faded alone, a blue button kept enough of its colour to look live beside the cream ones.
    static constexpr float OFF_ALPHA = 0.45f;
    void LateUpdate() override;

protected:
    // A view hidden under a popup while its hand waited to come to rest checks the hand again when it shows.
    // Hidden, it puts back where they belong the controls that it holds out, which would otherwise be hidden with it
    // and leave their places, and lifts them again, the hand on them as it was, when it shows.
    void OnEnable() override;
    void OnDisable() override;
    // True at the first call only, which keeps the close action: a view's `Init` records its loans then.
    bool InitOnce(Callback<> closeAction);
    // A control to borrow from where it stands now; empty for a missing one.
    static Loan LoanFrom(const Ref<Component>& control);

    // Each is safe to repeat, and does nothing for a control that is missing.
    void Lift(Loan& loan);
    void Return(const Loan& loan);
    void PointAt(const Ref<Transform>& target, Vec2 shift);
    // Hangs the hand from `target` at exactly that place. Where its palm would stand out beyond the screen's right edge
    // once the target has come to rest, the other hand points at the same spot instead.
    void HoldHandAt(const Ref<Transform>& target, Vec3 localPosition);
    // Hangs the hand from `target` with the fingertip on its middle: for a control so small that a hand pointing from
    // below would rest its finger on the next one, or a spot on a card. `scale` is the hand's.
    void PointInto(const Ref<Transform>& target, float scale = FINGER_SCALE.x);
    // Hangs the hand from `target`, a control: the fingertip, raised and pressed, lands well inside it, and the hand
    // covers none of the words on it or round it, as a title, a price or a countdown beside it. Upright from below
    // where it can, else turned to come from the left, the right or above; where no such place is, the one that covers
    // the least of them.
    void PointAtControl(const Ref<Transform>& target);
    void HandHome();
    // The tutorial goes on playing while hidden.
    void Hide() { Close(); }
    // The last step: the tutorial is complete.
    void Finish();
    // Until the element has kept its place on screen for a frame, or at most `seconds`: a screen that is still being
    // laid out or popping in would leave a control lifted before then small and out of place.
    static Routine AtRest(Ref<RectTransform> element, float seconds);
    // Shows the text of `key` on the half of the screen away from the hand, once the hand is placed.
    void Say(std::string_view key);
    // As `Say`, with the text just under the hand wherever the overlay has room for it there: for a hand that points up
    // at a control with what the player should read above it.
    void SayBelowHand(std::string_view key);
    void Unsay();

    // A view's steps in order; a step number past the last plays the last.
    template <class View, size_t N>
    static void PlayStep(View& view, const std::array<void (View::*)(), N>& steps, int stepNumber) {
        static_assert(N > 0);
        (view.*steps.at(static_cast<size_t>(std::clamp(stepNumber, 0, static_cast<int>(N) - 1))))();
    }
    // What a view's `Refresh` does before its step: the dim covers the whole overlay again, and the hand stands
    // upright, so that a hand turned to reach the last step's control does not come to the next one turned.
    void BeginStep();
    // `BeginStep`, then the step.
    template <class View, size_t N>
    static void RefreshStep(View& view, const std::array<void (View::*)(), N>& steps, int stepNumber) {
        view.BeginStep();
        PlayStep(view, steps, stepNumber);
    }

    bool _isInit = false;
    Callback<> _closeAction;

private:
    // What `PointAtControl` last hung the hand from.
    Ref<Transform> _control;
    // The loans that are lifted now, and those put back while the view is hidden, to lift again when it shows.
    std::vector<Loan*> _lifted, _putBack;
    // Where the hand hung, under a control that was put back, and how.
    struct HandHold {
        Ref<Transform> holder;
        Vec3 position{0}, scale{1};
        Quat rotation{1, 0, 0, 0};
    };
    std::optional<HandHold> _handHold;
    // A control that this view faded, how it looked before, and how the view showed it.
    struct Fade {
        Ref<CanvasGroup> group;
        float before = 1, shown = 1;
        // What drains the colour of its pictures that have no look of their own.
        std::vector<Ref<UIGrayscaleController>> greys;
    };
    std::vector<Fade> _fades;
    int64_t _fadedAtFrame = -1;
    // Whether a tap at the middle of `control` lands on this view's dim rather than on anything that it holds out.
    bool IsUnderTheDim(const RectTransform& control) const;
    void FadeWhatTheDimCovers();
    // Drains the colour of its pictures.
    static void Grey(Fade& fade);
    // Gives it back its look, unless its screen has changed that since.
    static void Unfade(const Fade& fade);
    void UnfadeAll();
    // An empty rectangle of the element's size in its place.
    static Ref<GameObject> StandIn(Transform& element);
    // Where the hand points, as a share of the overlay's height from its bottom.
    float PointedHeight() const;
    // Where the caption's middle stands, from the overlay's, when it hangs just under the hand; none without room.
    std::optional<float> CaptionBelowHand() const;
    void SayAt(std::string_view key, bool belowHand);
    // What the caption must leave in sight, in the overlay's space: the words shown, unless not `words`, the
    // buttons that words are on, the side buttons, the hand and what it points at.
    std::vector<Rect> CaptionObstacles(bool words) const;
    // The caption's rectangle in the overlay's space nearest `preferred`, the height of its middle, that covers none of
    // them, narrowed to fit between what stands at its sides; none where there is no such place.
    std::optional<Rect> ClearCaptionPlace(float preferred, float widest) const;
    // What the player must see of the world, in the overlay's space: the pads' tiles, the marks on the floor and the
    // labels over the world that show, as a pad's price. The caption stands clear of them too where it can, without
    // being narrowed for them.
    std::vector<Rect> CaptionWorldObstacles() const;
    // Between `obstacles` at its sides, and clear of them and of `world`.
    std::optional<Rect> ClearCaptionPlace(float preferred, float widest, const std::vector<Rect>& obstacles,
                                          const std::vector<Rect>& world) const;
    // The caption's width as it was made, and how much narrower its text is.
    float _captionWidest = 0, _captionRim = 0;
    // The screen's words that the caption at `place` lies over most of, hidden while it stands there, and shown again.
    void HideWhatTheCaptionMostlyCovers(const Rect& place);
    void ShowWhatTheCaptionHid();
    std::vector<Ref<TextLabel>> _hiddenByTheCaption;
    Routine KeepHandInside(Ref<RectTransform> target);
    // What the hand should leave in sight, in the target's space, in the order in which covering it matters: words, the
    // face of a control beside the target, and the target's own picture, as a close button's cross, and with it the
    // target's own face.
    enum class SightKind { Words, Control, Picture, Face };
    struct Sight {
        Rect area;
        float weight;
        SightKind kind;
    };
    // The words shown within `reach` screen pixels of `target`, with a gap round them, the other controls there, and
    // the pictures on the target and its face.
    std::vector<Sight> SightsNear(const RectTransform& target, float reach) const;
    // Where `PointAtControl` puts the hand on `target`, kept inside the screen when `onScreen`.
    void PlaceOnControl(const RectTransform& target, bool onScreen);
    Routine ShowCaption(bool belowHand);
    // Where the caption stands, clear of what the player must read, and how wide.
    void PlaceCaption(bool belowHand);
};
