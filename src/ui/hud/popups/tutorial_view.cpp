#include "ui/hud/popups/tutorial_view.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "features/progression/battle_path/battle_path_views.h"
#include "features/progression/battle_path_helper.h"
#include "features/progression/star_level_manager.h"
#include "framework/gameplay/text_helper.h"
#include "ui/hud/hud_button.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/widgets/color_effects.h"
#include "ui/hud/widgets/ui_occlusion.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/under_the_hud.h"

namespace {

// Where the caption stands, as a share of the overlay's height from its bottom: low unless the hand points low, where
// the HUD's buttons along the bottom are.
constexpr float CAPTION_LOW = 0.3f, CAPTION_HIGH = 0.7f, HAND_LOW = 0.4f;
// Where the fingertip lies on the hand's picture, in shares of its width and height from its lower left corner, and
// where a person taps, just short of its end.
constexpr Vec2 FINGERTIP{0.41f, 0.9f}, TAPPED{0.41f, 0.875f};
// The space between the hand and a caption under it, and the least that the caption keeps from the overlay's edges.
constexpr float CAPTION_GAP = 16, CAPTION_MARGIN = 24;
// The least width that the caption is narrowed to; the room that it keeps round what it must not cover; and the steps
// in which it looks up and down for a clear place.
constexpr float CAPTION_NARROWEST = 400, CAPTION_CLEARANCE = 8, CAPTION_STEP = 16;
// The least room between the fingertip, raised or pressed, and the edges of the control that it touches, and that as a
// share of the control's shorter side; between the hand and the words and pictures on it; and round the letters of the
// control's own words, which are drawn with a rim as the hand is: at a narrower gap the two rims met, and a finger
// along the side of the first letter of "Hire staff", or under the foot of its last, seemed to lie on it.
constexpr float TOUCH_MARGIN = 12, TOUCH_SHARE = 0.15f, INK_GAP = 8, OWN_INK_GAP = 12;
// On the side that the hand comes from, the fingertip may touch the control's rim, this share of its shorter side in:
// the hand then lies beside the control rather than over its face, and on a low button it fits under or beside the
// words, where the margin above left no room between them and the edge. And how much more the hand weighs over the
// control's own face than over a neighbour's, where it must lie over one or the other.
constexpr float RIM_TOUCH_SHARE = 0.12f, OWN_FACE_WEIGHT = 2;
// What the hand's picture covers, as boxes round its finger, knuckles, palm, thumb and cuff: left, top, right and
// bottom in its 64 units from its top left corner.
constexpr std::array<std::array<float, 4>, 5> HAND_BOXES{{{20.5f, 2.5f, 31.5f, 26},
                                                          {29, 20, 56.5f, 54},
                                                          {17, 34, 56, 55},
                                                          {8, 29.5f, 22, 44},
                                                          {21.5f, 50.5f, 54.5f, 62.5f}}};
// The corners of what those boxes cover, in shares of the picture from its lower left.
constexpr Vec2 DRAWN_LOW{8.0f / 64, 1 - 62.5f / 64}, DRAWN_HIGH{56.5f / 64, 1 - 2.5f / 64};
// How many places across and up a control the hand tries, from its lower middle out.
constexpr int TOUCH_COLUMNS = 25, TOUCH_ROWS = 8;
// The ways the hand is turned to reach a control, in the order tried: upright from below, its finger to the right from
// the control's left, to the left from its right, and down from above; and where each of those covers something,
// slanted from the control's lower left, lower right, upper left and upper right, which slips between the buttons of a
// column and the row beside it.
constexpr std::array<float, 8> HAND_TURNS{0, -90, 90, 180, -45, 45, -135, 135};
// A picture on a control at least this share of its size is its face, not a picture on it.
constexpr float FACE_SHARE = 0.6f;
// How much less of the control's pictures a later way of turning the hand must cover to be taken instead.
constexpr float PICTURE_GAIN = 0.7f;
// The smaller hand, as a share of its usual size, for a control that the usual one cannot reach without covering
// something beside it, as one at the screen's edge with words beside it.
constexpr float SMALL_HAND_SHARE = 0.7f;
// Where the smaller hand still covers more than this share of the control's face, raised and pressed together, a
// smaller one still, as much smaller again, is tried: at the top of the right column, under the counters, whose figures
// its thumb would cover from a little higher, it reached halfway down the offer's button.
constexpr float SMALLEST_HAND_FACE = 0.25f;
// Fainter words are not there to be read, and what is drawn over them hides them only as solid as this.
constexpr float FAINTEST_READ_ALPHA = 0.1f, OPAQUE_ALPHA = 0.9f;
// Words that the caption covers more of than this give way to it while it shows.
constexpr float MOSTLY_COVERED = 0.5f;
// How much worse the hand covering a share of the control's own words is than covering as much of the words round it;
// the share of a neighbouring control's size that is its rim on each side, which the hand may pass over; and the
// largest that such a neighbour is, in hands.
constexpr float OWN_WORDS_WEIGHT = 10, NEIGHBOUR_RIM = 0.2f, NEIGHBOUR_MOST = 2;

Rect OnScreenRect(const RectTransform& rect) {
    const Vec2 a = rect.LocalToScreen(rect.LocalRect().Min()), b = rect.LocalToScreen(rect.LocalRect().Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

// What shows on the screen of `area`, in `rect`'s space, past the masks round it, as a scrolled list's: none when all
// of it is clipped.
std::optional<Rect> ShownPart(const RectTransform& rect, const Rect& area) {
    const Vec2 a = rect.LocalToScreen(area.Min()), b = rect.LocalToScreen(area.Max());
    Vec2 low = glm::min(a, b), high = glm::max(a, b);
    for (Ref<Transform> holder = rect.Parent(); holder; holder = holder->Parent())
        if (const Ref<RectTransform> clip = RectOf(*holder);
            clip && clip->parts.mask && clip->parts.mask->IsEnabled()) {
            const Rect window = OnScreenRect(*clip);
            low = glm::max(low, window.Min());
            high = glm::min(high, window.Max());
        }
    if (high.x <= low.x || high.y <= low.y) return {};
    return Rect::FromMinMax(low, high);
}

// A point of the hand's picture, in shares from its lower left, raised or pressed, from the picture's middle.
Vec2 FromMiddle(Vec2 share, bool pressed) {
    return (share - 0.5f) * (pressed ? TutorialView::PRESSED_HAND_SCALE : 1.0f);
}

// The height of a line of text, in font sizes.
constexpr float LINE_HEIGHT = 1.2f;

// Where the words of `label` stand in its rectangle: a line's height for each of its lines, as wide as they run, in the
// middle, as the words on a button stand.
Rect WordsArea(TextLabel& label) {
    const Rect area = label.GetRect()->LocalRect();
    const float size = label.ShownFontSize(), scale = label.FontSize() > 0 ? size / label.FontSize() : 1;
    const int lines = std::max(1, label.LineCount());
    const Vec2 words{lines > 1 ? area.width : std::min(area.width, label.PreferredWidth() * scale),
                     std::min(area.height, static_cast<float>(lines) * LINE_HEIGHT * size)};
    return Rect::FromMinMax(area.Center() - words / 2.0f, area.Center() + words / 2.0f);
}

// Where the letters of `label` stand in its rectangle, as `WordsArea`, from the lowest line's descenders to the top
// line's capitals rather than a whole line's height for each: a line's baseline stands a quarter of the font's size
// above its foot, its descenders reach 0.15 of that size below it and its capitals 0.7 above.
Rect LettersArea(TextLabel& label) {
    const Rect words = WordsArea(label);
    const float size = label.ShownFontSize(), line = LINE_HEIGHT * size;
    const float lines = static_cast<float>(std::max(1, label.LineCount()));
    const float foot = words.Center().y - lines * line / 2;
    return Rect::FromMinMax({words.x, std::max(words.y, foot + 0.1f * size)},
                            {words.Max().x, std::min(words.Max().y, foot + (lines - 1) * line + 0.95f * size)});
}

// How much of `box` the convex outline `corners`, in order round it, covers.
template <size_t N>
float OverlapArea(const std::array<Vec2, N>& corners, const Rect& box) {
    std::vector<Vec2> outline(corners.begin(), corners.end()), clipped;
    // Cut away what lies beyond each of the box's four sides in turn.
    for (int side = 0; side < 4 && !outline.empty(); ++side) {
        const int axis = side % 2;
        const float edge = side < 2 ? box.Min()[axis] : box.Max()[axis], sign = side < 2 ? 1.0f : -1.0f;
        const auto inside = [&](Vec2 point) { return sign * (point[axis] - edge) >= 0; };
        clipped.clear();
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            if (inside(a)) clipped.push_back(a);
            if (inside(a) != inside(b)) clipped.push_back(a + (b - a) * ((edge - a[axis]) / (b[axis] - a[axis])));
        }
        std::swap(outline, clipped);
    }
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// Whether `element` shows on the screen: nothing but the lead's own overlay is drawn whole over its middle, as a full
// screen over the HUD's side buttons and the words under them.
bool IsInSight(const RectTransform& element, const Transform& lead) {
    std::vector<PointerHit> hits;
    EventSystem::RaycastAll(OnScreenRect(element).Center(), hits);
    for (const PointerHit& hit : hits) {
        if (!hit.graphic || hit.graphic->transform->IsChildOf(lead)) continue;
        const RectTransform& cover = *hit.graphic->GetRect();
        if (cover.IsChildOf(element) || element.IsChildOf(cover)) return true;
        // A touch area shows nothing, and through a dim what lies under it is still seen.
        if (hit.graphic.As<TouchArea>() || hit.graphic->EffectiveAlpha() < OPAQUE_ALPHA) continue;
        if (CheckUIOcclusionMultipleCanvases::IsDrawnAbove(cover, element)) return false;
    }
    return true;
}

// The longest that the hand waits for what it points at to come to rest, as a control popping in at the screen's edge.
constexpr float HAND_SETTLE_SECONDS = 1;
// How many frames apart the dim looks again for what it covers: a screen that pops in or scrolls under it moves its
// controls in or out.
constexpr int64_t FADE_EVERY_FRAMES = 4;

}  // namespace

void TutorialView::Open(int stepNumber) {
    gameObject->SetActive(true);
    Refresh(stepNumber);
}

void TutorialView::Close() {
    if (handsRect && handsRect->Parent() != transform) HoldHandAt(transform, FINGER_END_POSITION);
    gameObject->SetActive(false);
}

void TutorialView::BeginStep() {
    if (backgroundRect) backgroundRect->SetOffsetMax({0, 0});
    if (handsRect) handsRect->SetLocalEulerAngles(Vec3(0));
}

bool TutorialView::InitOnce(Callback<> closeAction) {
    if (std::exchange(_isInit, true)) return false;
    _closeAction = std::move(closeAction);
    return true;
}

TutorialView::Loan TutorialView::LoanFrom(const Ref<Component>& control) {
    if (!control) return {};
    return {control->transform, control->transform->Parent()};
}

bool TutorialView::HoldsOut(const Ref<GameObject>& hit) {
    for (Ref<Transform> at = hit ? hit->transform : nullptr; at && at->Parent(); at = at->Parent())
        if (const Ref<TutorialView> view = at->Parent()->GetComponent<TutorialView>())
            return !view->backgroundRect || at != view->backgroundRect->transform;
    return false;
}

void TutorialView::Touch() { handsImage->SetSprite(hands[0]); }

void TutorialView::TouchIn() { handsImage->SetSprite(hands[1]); }

void TutorialView::Lift(Loan& loan) {
    if (!loan.element || loan.element->Parent() == transform) return;
    // Where its row or column puts it: on a screen that has just filled, its layout is still to come, and a control
    // lifted before it stood apart from its place, as the draw store's button did over the staff's totals.
    Layout::UpdateNow();
    if (loan.homeIndex < 0) loan.homeIndex = loan.element->SiblingIndex();
    const bool isHome = loan.element->Parent() == loan.home;
    loan.homePosition = isHome ? std::optional(loan.element->LocalPosition()) : std::nullopt;
    loan.homeScale = isHome ? std::optional(loan.element->LocalScale()) : std::nullopt;
    loan.standIn = StandIn(*loan.element);
    loan.element->SetParent(transform);
    if (std::ranges::find(_lifted, &loan) == _lifted.end()) _lifted.push_back(&loan);
}

void TutorialView::Return(const Loan& loan) {
    std::erase(_lifted, &loan);
    // Put back for good: a step that ends while the view is hidden does not lift it again when the view shows.
    std::erase(_putBack, &loan);
    if (!loan || loan.element->Parent() == loan.home) return;
    int index = loan.homeIndex;
    // The control takes the stand-in's place, which leaves the home at once and is gone at the frame's end.
    if (loan.standIn && loan.standIn->transform->Parent() == loan.home) {
        index = loan.standIn->transform->SiblingIndex();
        loan.standIn->SetActive(false);
        loan.standIn->transform->SetParent({});
        Destroy(loan.standIn);
    }
    loan.element->SetParent(loan.home);
    if (loan.homePosition) loan.element->SetLocalPosition(*loan.homePosition);
    if (loan.homeScale) loan.element->SetLocalScale(*loan.homeScale);
    if (index >= 0) loan.element->SetSiblingIndex(index);
}

Ref<GameObject> TutorialView::StandIn(Transform& element) {
    const Ref<RectTransform> rect = RectOf(*element.gameObject);
    if (!rect || !element.Parent()) return {};
    const Ref<GameObject> standIn = GameObject::Create<RectTransform>(element.Name() + "Place", element.Parent());
    const Ref<RectTransform> place = RectOf(*standIn);
    place->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
    place->SetPivot(rect->Pivot());
    place->SetSizeDelta(rect->SizeDelta());
    place->SetAnchoredPosition(rect->AnchoredPosition());
    if (const Ref<LayoutItem> item = element.GetComponent<LayoutItem>()) {
        const Ref<LayoutItem> copy = standIn->AddComponent<LayoutItem>();
        copy->grow = item->grow;
        copy->fill = item->fill;
        copy->ignore = item->ignore;
    }
    standIn->transform->SetSiblingIndex(element.SiblingIndex());
    return standIn;
}

void TutorialView::PointAt(const Ref<Transform>& target, Vec2 shift) {
    HoldHandAt(target, FINGER_END_POSITION + Vec3(shift, 0));
}

void TutorialView::HoldHandAt(const Ref<Transform>& target, Vec3 localPosition) {
    if (!target || !handsRect) return;
    _control = {};
    handsRect->SetParent(target, false);
    handsRect->SetLocalPosition(localPosition);
    handsRect->SetLocalScale(FINGER_SCALE);
    handsRect->gameObject->SetActive(true);
    StopRoutine("KeepHandInside");
    const Ref<RectTransform> rect = RectOf(*target);
    if (rect && gameObject->ActiveInHierarchy()) StartRoutine("KeepHandInside", KeepHandInside(rect));
}

void TutorialView::OnEnable() {
    for (Loan* loan : std::exchange(_putBack, {})) Lift(*loan);
    if (const std::optional<HandHold> hold = std::exchange(_handHold, std::nullopt);
        hold && hold->holder && handsRect) {
        handsRect->SetParent(hold->holder, false);
        handsRect->SetLocalPosition(hold->position);
        handsRect->SetLocalScale(hold->scale);
        handsRect->SetLocalRotation(hold->rotation);
    }
    if (!handsRect || !handsRect->gameObject->ActiveSelf()) return;
    const Ref<Transform> holder = handsRect->Parent();
    if (!holder || holder == transform || (handsRect->LocalScale().x < 0 && holder != _control)) return;
    if (const Ref<RectTransform> rect = RectOf(*holder)) StartRoutine("KeepHandInside", KeepHandInside(rect));
}

void TutorialView::OnDisable() {
    UnfadeAll();
    ShowWhatTheCaptionHid();
    const std::vector<Loan*> lifted = _lifted;
    for (const Loan* loan : lifted) {
        if (!*loan) continue;
        if (handsRect && handsRect->Parent() != transform && handsRect->IsChildOf(*loan->element)) {
            _handHold = HandHold{handsRect->Parent(), handsRect->LocalPosition(), handsRect->LocalScale(),
                                 handsRect->LocalRotation()};
            handsRect->SetParent(transform, false);
        }
        Return(*loan);
    }
    _putBack = lifted;
}

void TutorialView::LateUpdate() {
    if (_fadedAtFrame >= 0 && Time::FrameCount() - _fadedAtFrame < FADE_EVERY_FRAMES) return;
    _fadedAtFrame = Time::FrameCount();
    FadeWhatTheDimCovers();
}

bool TutorialView::IsUnderTheDim(const RectTransform& control) const {
    const Rect area = OnScreenRect(control);
    if (area.width <= 0 || area.height <= 0) return false;
    std::vector<PointerHit> hits;
    EventSystem::RaycastAll(area.Center(), hits);
    for (const PointerHit& hit : hits) {
        if (!hit.gameObject || (handsRect && hit.gameObject->transform->IsChildOf(*handsRect))) continue;
        if (!hit.gameObject->transform->IsChildOf(*transform)) return false;
        // What a step lifted above the dim is held out to be pressed.
        for (Ref<Transform> at = hit.gameObject->transform; at && at != transform; at = at->Parent())
            if (at->GetComponent<Selectable>()) return false;
        return true;
    }
    return false;
}

void TutorialView::FadeWhatTheDimCovers() {
    std::vector<Fade> fades;
    for (const Ref<Selectable>& control : FindObjectsOfType<Selectable>()) {
        if (!control->IsActiveAndEnabled() || control->transform->IsChildOf(*transform)) continue;
        const Ref<RectTransform> rect = RectOf(*control->gameObject);
        if (!rect || !IsUnderTheDim(*rect)) continue;
        Ref<CanvasGroup> group = control->GetComponent<CanvasGroup>();
        if (!group) group = control->gameObject->AddComponent<CanvasGroup>();
        const auto was = std::ranges::find(_fades, group, &Fade::group);
        Fade fade = was != _fades.end() ? *was : Fade{group, group->alpha};
        // A screen that greys a control of its own, as a price that it cannot take yet, may change that meanwhile.
        if (group->alpha != fade.shown) fade.before = group->alpha;
        fade.shown = std::min(fade.before, OFF_ALPHA);
        group->alpha = fade.shown;
        if (was == _fades.end()) Grey(fade);
        fades.push_back(fade);
    }
    for (const Fade& fade : _fades)
        if (std::ranges::find(fades, fade.group, &Fade::group) == fades.end()) Unfade(fade);
    _fades = std::move(fades);
}

void TutorialView::Grey(Fade& fade) {
    for (const Ref<Image>& picture : fade.group->GetComponentsInChildren<Image>()) {
        if (picture->material || picture->GetComponent<GraphicEffect>()) continue;
        const Ref<UIGrayscaleController> grey = picture->gameObject->AddComponent<UIGrayscaleController>();
        grey->SetGrayAmount(1);
        fade.greys.push_back(grey);
    }
}

void TutorialView::Unfade(const Fade& fade) {
    if (fade.group && fade.group->alpha == fade.shown) fade.group->alpha = fade.before;
    for (const Ref<UIGrayscaleController>& grey : fade.greys) {
        if (!grey) continue;
        grey->SetEnabled(false);
        Destroy(grey);
    }
}

void TutorialView::UnfadeAll() {
    for (const Fade& fade : std::exchange(_fades, {})) Unfade(fade);
    _fadedAtFrame = -1;
}

Routine TutorialView::KeepHandInside(Ref<RectTransform> target) {
    co_await AtRest(target, HAND_SETTLE_SECONDS);
    if (!target || !handsRect || handsRect->Parent() != target) co_return;
    if (_control == target) {
        // Placed again wherever the control comes to rest anew: one that pops in waits a moment at no size before it
        // grows, and a column of buttons refits round one that shows or hides.
        for (std::optional<Rect> placed; target && handsRect && handsRect->Parent() == target && _control == target;
             co_await AtRest(target, HAND_SETTLE_SECONDS)) {
            const Rect now = OnScreenRect(*target);
            if (placed && now.Min() == placed->Min() && now.Max() == placed->Max()) continue;
            PlaceOnControl(*target, true);
            placed = now;
        }
        co_return;
    }
    const float edge = viewRect->LocalToScreen(viewRect->LocalRect().Max()).x;
    if (handsRect->LocalToScreen(handsRect->LocalRect().Max()).x <= edge) co_return;
    // The other hand, its palm towards the screen's middle, with its finger on the same spot.
    const Vec3 scale = handsRect->LocalScale();
    const float width = handsRect->LocalRect().Size().x * std::abs(scale.x);
    handsRect->SetLocalScale(Vec3(-std::abs(scale.x), scale.y, scale.z));
    handsRect->SetLocalPosition(handsRect->LocalPosition() - Vec3(2 * (0.5f - FINGERTIP.x) * width, 0, 0));
}

void TutorialView::PointInto(const Ref<Transform>& target, float scale) {
    if (!target || !handsRect) return;
    const Ref<RectTransform> rect = RectOf(*target);
    const Vec2 middle = rect ? rect->LocalRect().Center() : Vec2(0);
    const Vec2 tipFromMiddle = (FINGERTIP - 0.5f) * handsRect->Size() * scale;
    HoldHandAt(target, Vec3(middle - tipFromMiddle, 0));
    handsRect->SetLocalScale(Vec3(scale));
}

void TutorialView::PointAtControl(const Ref<Transform>& target) {
    const Ref<RectTransform> rect = target ? RectOf(*target) : Ref<RectTransform>();
    if (!rect || !handsRect) return PointInto(target);
    HoldHandAt(target, Vec3(0));
    handsRect->SetLocalEulerAngles(Vec3(0));
    _control = target;
    // Once it has come to rest the hand is placed again, inside the screen.
    PlaceOnControl(*rect, false);
}

std::vector<TutorialView::Sight> TutorialView::SightsNear(const RectTransform& target, float reach) const {
    std::vector<Sight> sights;
    const Rect around = OnScreenRect(target);
    const Rect reached = Rect::FromMinMax(around.Min() - reach, around.Max() + reach);
    // Over the dim and out of the world: labels in the world lie under the dim.
    const auto isShown = [](const RectTransform& rect) {
        const Ref<Canvas> canvas = rect.EnclosingCanvas();
        return canvas && canvas->IsShown() && canvas->RootCanvas()->renderMode != RenderMode::World;
    };
    // What shows of `area`, in the target's space, with `gap` round it, when it lies within reach.
    const auto add = [&](const RectTransform& rect, const Rect& area, float gap, float weight, SightKind kind) {
        const std::optional<Rect> shown = ShownPart(rect, area);
        if (!shown || !reached.Overlaps(*shown)) return;
        const std::optional<Vec2> low = target.ScreenToLocal(shown->Min()), high = target.ScreenToLocal(shown->Max());
        if (low && high)
            sights.push_back(
                {Rect::FromMinMax(glm::min(*low, *high) - gap, glm::max(*low, *high) + gap), weight, kind});
    };
    for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
        if (!label->IsEnabled() || label->Text().empty() || label == captionText) continue;
        if (handsRect && label->transform->IsChildOf(*handsRect)) continue;
        // What the control itself says is what the player must read to know what the tap does. One that has faded
        // out, or that another screen covers, is not read.
        const bool own = label->transform->IsChildOf(target);
        if (!isShown(*label->GetRect()) || label->EffectiveAlpha() < FAINTEST_READ_ALPHA ||
            (!own && !IsInSight(*label->GetRect(), *transform)))
            continue;
        if (own)
            add(*label->GetRect(), LettersArea(*label), OWN_INK_GAP, OWN_WORDS_WEIGHT, SightKind::Words);
        else
            add(*label->GetRect(), WordsArea(*label), INK_GAP, 1, SightKind::Words);
    }
    // The pictures on the control, as a close button's cross or a side button's icon, which tell what it does: the
    // finger touches the control beside them where it can.
    for (const Ref<Image>& picture : target.gameObject->GetComponentsInChildren<Image>()) {
        const Ref<RectTransform> rect = picture->GetRect();
        if (rect == &target || !picture->IsEnabled() || !picture->gameObject->ActiveInHierarchy() ||
            picture->EffectiveAlpha() < FAINTEST_READ_ALPHA)
            continue;
        const Rect shown = OnScreenRect(*rect), whole = OnScreenRect(target);
        if (shown.width * shown.height >= FACE_SHARE * whole.width * whole.height) continue;
        add(*rect, rect->LocalRect(), INK_GAP, 1, SightKind::Picture);
    }
    // And the control's own face, which the hand covers least with its fingertip on the rim and its palm beside.
    add(target, target.LocalRect(), 0, 1, SightKind::Face);
    // The controls beside it, as the next button of a column: the player looks for them too. Not what holds the
    // control, as a card round its button, nor a panel that would take the whole hand.
    const Vec2 handOnScreen =
        handsRect->Size() * Vec2(FINGER_SCALE) * around.width / std::max(target.LocalRect().width, 1.0f);
    for (const Ref<Selectable>& control : FindObjectsOfType<Selectable>()) {
        if (!control->IsEnabled() || !control->gameObject->ActiveInHierarchy()) continue;
        const Ref<RectTransform> rect = RectOf(*control->gameObject);
        if (!rect || rect->IsChildOf(target) || target.IsChildOf(*rect) || !isShown(*rect)) continue;
        if ((handsRect && rect->IsChildOf(*handsRect)) || !IsInSight(*rect, *transform)) continue;
        const Rect area = OnScreenRect(*rect);
        if (area.Contains(around.Center()) ||
            area.width * area.height > NEIGHBOUR_MOST * handOnScreen.x * handOnScreen.y)
            continue;
        // Its face: the hand may pass over its rim.
        const Rect face = rect->LocalRect();
        add(*rect, Rect::FromMinMax(face.Min() + face.Size() * NEIGHBOUR_RIM, face.Max() - face.Size() * NEIGHBOUR_RIM),
            0, 1, SightKind::Control);
    }
    return sights;
}

void TutorialView::PlaceOnControl(const RectTransform& target, bool onScreen) {
    const Rect area = target.LocalRect();
    // The letters on the control and round it that the hand could reach, in its own space: its own words, and the
    // titles, prices and countdowns beside it; the buttons beside it; and the pictures on it.
    const float reach =
        glm::length(handsRect->Size() * Vec2(FINGER_SCALE)) * OnScreenRect(target).width / std::max(area.width, 1.0f);
    const std::vector<Sight> sights = SightsNear(target, reach);
    const Rect screen = OnScreenRect(*viewRect);
    const float margin = std::max(TOUCH_MARGIN, TOUCH_SHARE * std::min(area.width, area.height)),
                rim = std::min(margin, RIM_TOUCH_SHARE * std::min(area.width, area.height));
    struct Place {
        Vec2 middle;
        bool mirrored;
        float turn, scale;
        // How much of the words, of the controls beside, of the control's own pictures and of its face the hand
        // covers.
        Vec4 covered;
        bool IsClear() const { return covered.x == 0 && covered.y == 0; }
        // Clear of its pictures too: the first such place, nearest the wrist's side, leaves most of its face in sight.
        bool IsDone() const { return IsClear() && covered.z == 0; }
        float Face() const { return covered.z + covered.w; }
        float Beside() const { return covered.y + OWN_FACE_WEIGHT * covered.w; }
        // The words come first, then the controls beside: a control's face matters only between places that cover as
        // much of the words. The control's own pictures and face count last, and a later way of turning the hand has
        // to leave far more of them in sight to be taken.
        bool IsBetterThan(const Place& other) const {
            if (IsClear() != other.IsClear()) return IsClear();
            if (std::abs(covered.x - other.covered.x) > 1) return covered.x < other.covered.x;
            // Where the hand lies over controls beside whichever way it is placed, it lies over as little of them and
            // of the control's own face as it can: its palm over a neighbour's rim rather than over the face it
            // points at.
            if (const float beside = Beside(), otherBeside = other.Beside();
                !IsClear() && std::abs(beside - otherBeside) > 1)
                return beside < otherBeside;
            if (std::abs(covered.y - other.covered.y) > 1) return covered.y < other.covered.y;
            if (turn == other.turn && scale == other.scale) return Face() < other.Face() - 1;
            return Face() < PICTURE_GAIN * other.Face() - 1;
        }
    };
    std::optional<Place> best;
    Vec2 size(0);
    // A point of the hand's picture, raised or pressed, from where its middle stands, turned and mirrored as placed.
    const auto handPoint = [&](Vec2 share, bool pressed, bool mirrored, float turn) {
        const Vec2 point = FromMiddle(share, pressed) * Vec2(mirrored ? -1.0f : 1.0f, 1) * size;
        const float radians = glm::radians(turn);
        // A quarter turn exactly, so that the hand's boxes stay square to the screen's.
        const auto exact = [](float value) { return std::abs(value) < 1e-6f ? 0.0f : value; };
        const float c = exact(std::cos(radians)), s = exact(std::sin(radians));
        return Vec2(point.x * c - point.y * s, point.x * s + point.y * c);
    };
    // The corners of a box of the hand's picture, in shares from its lower left, in order round it.
    const auto corners = [&](Vec2 low, Vec2 high, bool pressed, bool mirrored, float turn) {
        return std::array<Vec2, 4>{
            handPoint(low, pressed, mirrored, turn), handPoint({high.x, low.y}, pressed, mirrored, turn),
            handPoint(high, pressed, mirrored, turn), handPoint({low.x, high.y}, pressed, mirrored, turn)};
    };
    const auto consider = [&](Vec2 tip, bool mirrored, float turn, float scale) {
        const Vec2 middle = tip - handPoint(FINGERTIP, false, mirrored, turn);
        if (onScreen) {
            // The hand as drawn: its picture's empty rim may stand out beyond the screen.
            for (const Vec2& corner : corners(DRAWN_LOW, DRAWN_HIGH, false, mirrored, turn))
                if (const Vec2 point = target.LocalToScreen(middle + corner);
                    glm::any(glm::lessThan(point, screen.Min())) || glm::any(glm::greaterThan(point, screen.Max())))
                    return;
        }
        Vec4 covered(0);
        for (const bool pressed : {false, true})
            for (const auto& [left, top, right, bottom] : HAND_BOXES) {
                std::array<Vec2, 4> box =
                    corners({left / 64, 1 - bottom / 64}, {right / 64, 1 - top / 64}, pressed, mirrored, turn);
                Vec2 low(INFINITY), high(-INFINITY);
                for (Vec2& corner : box) {
                    corner += middle;
                    low = glm::min(low, corner);
                    high = glm::max(high, corner);
                }
                const Rect around = Rect::FromMinMax(low, high);
                for (const Sight& sight : sights)
                    if (around.Overlaps(sight.area))
                        covered[static_cast<int>(sight.kind)] += sight.weight * OverlapArea(box, sight.area);
            }
        if (const Place place{middle, mirrored, turn, scale, covered}; !best || place.IsBetterThan(*best)) best = place;
    };
    // The hand of its own size first; where it covers something whichever way it is turned, as the cross of a close
    // button reached only from above, a smaller one, which must leave far more of the control's pictures in sight to be
    // taken where both leave the words clear; and where that one still lies far over the control's face, the smallest.
    const float faceArea = area.width * area.height;
    for (const float scale :
         {FINGER_SCALE.x, FINGER_SCALE.x * SMALL_HAND_SHARE, FINGER_SCALE.x * SMALL_HAND_SHARE * SMALL_HAND_SHARE}) {
        if (scale < FINGER_SCALE.x * SMALL_HAND_SHARE && !(best && best->covered.w > SMALLEST_HAND_FACE * faceArea))
            break;
        size = handsRect->Size() * scale;
        // Upright from below first, then from the left, from the right and from above, then slanted; in each, from
        // the row nearest the wrist and from the middle of a row out to its ends, or for a slanted hand from the
        // corner nearest the wrist out.
        for (const float turn : HAND_TURNS) {
            const Vec2 wrist = handPoint({0.5f, 0}, false, false, turn);
            const bool slanted = std::abs(std::abs(wrist.x) - std::abs(wrist.y)) < 0.01f * glm::length(wrist);
            // Where the fingertip may land: nearer the rim on the sides that the wrist lies towards.
            const auto sideMargin = [&](float towards, float sign) {
                return sign * towards > 0.01f * glm::length(wrist) ? rim : margin;
            };
            const Rect inside = Rect::FromMinMax(area.Min() + Vec2(sideMargin(wrist.x, -1), sideMargin(wrist.y, -1)),
                                                 area.Max() - Vec2(sideMargin(wrist.x, 1), sideMargin(wrist.y, 1)));
            for (int row = 0; row < TOUCH_ROWS && !(best && best->IsDone()); ++row) {
                const float depth = static_cast<float>(row) / (TOUCH_ROWS - 1);
                for (int step = 0; step < TOUCH_COLUMNS && !(best && best->IsDone()); ++step) {
                    const int column = slanted ? step : TOUCH_COLUMNS / 2 + (step % 2 ? 1 : -1) * ((step + 1) / 2);
                    const float across = static_cast<float>(column) / (TOUCH_COLUMNS - 1);
                    const Vec2 share =
                        slanted ? Vec2(wrist.x < 0 ? across : 1 - across, wrist.y < 0 ? depth : 1 - depth)
                        : std::abs(wrist.y) > std::abs(wrist.x) ? Vec2(across, wrist.y < 0 ? depth : 1 - depth)
                                                                : Vec2(wrist.x < 0 ? depth : 1 - depth, across);
                    for (const bool mirrored : {false, true}) {
                        // Pressed, the tap draws back towards the wrist: it still lands inside by the margin.
                        const Vec2 bob =
                            handPoint(FINGERTIP, false, mirrored, turn) - handPoint(TAPPED, true, mirrored, turn);
                        const Rect touched = Rect::FromMinMax(inside.Min() + glm::max(bob, Vec2(0)),
                                                              inside.Max() + glm::min(bob, Vec2(0)));
                        if (touched.width >= 0 && touched.height >= 0)
                            consider(touched.Min() + share * touched.Size(), mirrored, turn, scale);
                    }
                }
            }
            if (best && best->IsDone()) break;
        }
        if (best && best->IsDone()) break;
    }
    // A control too small to touch inside the margin: at its middle.
    size = handsRect->Size() * FINGER_SCALE.x;
    if (!best) consider(area.Center(), false, 0, FINGER_SCALE.x);
    if (!best) return;
    handsRect->SetLocalPosition(Vec3(best->middle, 0));
    handsRect->SetLocalScale(Vec3(best->mirrored ? -best->scale : best->scale, best->scale, FINGER_SCALE.z));
    handsRect->SetLocalEulerAngles({0, 0, best->turn});
}

float TutorialView::PointedHeight() const {
    if (!handsRect || !handsRect->gameObject->ActiveInHierarchy()) return 1;
    // What the hand hangs from is laid out already; the hand itself may not be until the next layout.
    const Ref<Transform> holder = handsRect->Parent();
    const Ref<RectTransform> mark = holder && holder != transform ? RectOf(*holder) : handsRect;
    const Rect area = viewRect->LocalRect();
    const Vec2 point = mark ? viewRect->ScreenToLocal(mark->ScreenCenter()).value_or(area.Center()) : area.Center();
    return (point.y - area.Min().y) / area.Size().y;
}

void TutorialView::Say(std::string_view key) { SayAt(key, false); }

void TutorialView::SayBelowHand(std::string_view key) { SayAt(key, true); }

void TutorialView::SayAt(std::string_view key, bool belowHand) {
    if (!caption || !captionText) return;
    captionText->SetText(Common::Helper::GetLanguageLocale(key));
    caption->gameObject->SetActive(false);
    StopRoutine("ShowCaption");
    StartRoutine("ShowCaption", ShowCaption(belowHand));
}

std::optional<float> TutorialView::CaptionBelowHand() const {
    if (!handsRect || !handsRect->gameObject->ActiveInHierarchy()) return {};
    const Rect area = viewRect->LocalRect(), hand = handsRect->LocalRect();
    float bottom = area.Max().y;
    for (const Vec2& corner :
         {hand.Min(), hand.Max(), Vec2(hand.Min().x, hand.Max().y), Vec2(hand.Max().x, hand.Min().y)}) {
        const std::optional<Vec2> local = viewRect->ScreenToLocal(handsRect->LocalToScreen(corner));
        if (!local) return {};
        bottom = std::min(bottom, local->y);
    }
    const float height = caption->Size().y, pivot = caption->Pivot().y;
    const float middle = bottom - CAPTION_GAP - height * (1 - pivot);
    if (middle - height * pivot < area.Min().y + CAPTION_MARGIN) return {};
    return middle - area.Center().y;
}

Routine TutorialView::AtRest(Ref<RectTransform> element, float seconds) {
    const auto corners = [element] {
        return std::pair(element->LocalToScreen(element->LocalRect().Min()),
                         element->LocalToScreen(element->LocalRect().Max()));
    };
    for (float waited = 0; element && waited < seconds; waited += Time::UnscaledDelta()) {
        const auto before = corners();
        co_await NextFrame();
        if (!element || corners() == before) break;
    }
}

std::vector<Rect> TutorialView::CaptionObstacles(bool words) const {
    std::vector<Rect> obstacles;
    const auto add = [&](const RectTransform& rect, const Rect& area) {
        const std::optional<Rect> shown = ShownPart(rect, area);
        if (!shown) return;
        const std::optional<Vec2> low = viewRect->ScreenToLocal(shown->Min()),
                                  high = viewRect->ScreenToLocal(shown->Max());
        if (low && high) obstacles.push_back(Rect::FromMinMax(glm::min(*low, *high), glm::max(*low, *high)));
    };
    for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
        if (!label->IsEnabled() || label->Text().empty() || label == captionText) continue;
        if (handsRect && label->transform->IsChildOf(*handsRect)) continue;
        const Ref<Canvas> canvas = label->GetRect()->EnclosingCanvas();
        if (!canvas || !canvas->IsShown() || canvas->RootCanvas()->renderMode == RenderMode::World ||
            label->EffectiveAlpha() < FAINTEST_READ_ALPHA)
            continue;
        if (words) add(*label->GetRect(), WordsArea(*label));
        // And the whole of a button that the words are on, as a reward's "Get", rim and all.
        for (Ref<Transform> holder = label->transform->Parent(); holder; holder = holder->Parent())
            if (const Ref<Selectable> control = holder->GetComponent<Selectable>()) {
                if (control->gameObject->ActiveInHierarchy()) add(*RectOf(*holder), RectOf(*holder)->LocalRect());
                break;
            }
    }
    for (const Ref<HudButton>& button : FindObjectsOfType<HudButton>())
        if (button->button && button->gameObject->ActiveInHierarchy())
            add(*RectOf(*button->button), RectOf(*button->button)->LocalRect());
    // The whole of each reward card in a list of them, as the Star Fund's: over a card's lower half, the line hid what
    // the card gives and its "Get".
    for (const Ref<BattlePathButtonView>& card : FindObjectsOfType<BattlePathButtonView>())
        if (const Ref<RectTransform> rect = card->gameObject->ActiveInHierarchy() ? RectOf(*card->transform) : nullptr)
            add(*rect, rect->LocalRect());
    if (handsRect && handsRect->gameObject->ActiveInHierarchy()) {
        // The hand as it is turned, and what it points at.
        const Rect hand = handsRect->LocalRect();
        const Vec2 a = handsRect->LocalToScreen(hand.Min()), b = handsRect->LocalToScreen(hand.Max()),
                   c = handsRect->LocalToScreen({hand.Min().x, hand.Max().y}),
                   d = handsRect->LocalToScreen({hand.Max().x, hand.Min().y});
        add(*viewRect, Rect::FromMinMax(*viewRect->ScreenToLocal(glm::min(glm::min(a, b), glm::min(c, d))),
                                        *viewRect->ScreenToLocal(glm::max(glm::max(a, b), glm::max(c, d)))));
        if (const Ref<Transform> holder = handsRect->Parent(); holder && holder != transform)
            if (const Ref<RectTransform> control = RectOf(*holder)) add(*control, control->LocalRect());
    }
    return obstacles;
}

std::vector<Rect> TutorialView::CaptionWorldObstacles() const {
    std::vector<Rect> obstacles;
    const Ref<Camera> camera = Camera::Main();
    // Under a screen the world is out of sight.
    if (!camera || !Singletons::uiManager()) return obstacles;
    UIManager& hud = Hud();
    if (hud.IsAnyPopupOpen() || hud.IsStoreOpen() || hud.IsSettingOpen() || hud.IsUpgradePanelOpen() ||
        BattlePathHelper::IsOpenMainView() || BattlePathHelper::IsOpenPopupView() || StarLevelManager::IsOpenView())
        return obstacles;
    const Rect screen = Rect::FromMinMax({0, 0}, camera->PixelSize());
    const auto add = [&](const Rect& box) {
        if (box.width <= 0 || box.height <= 0 || !box.Overlaps(screen)) return;
        const std::optional<Vec2> low = viewRect->ScreenToLocal(box.Min()), high = viewRect->ScreenToLocal(box.Max());
        if (low && high) obstacles.push_back(Rect::FromMinMax(glm::min(*low, *high), glm::max(*low, *high)));
    };
    for (const Rect& label : HiddenUnderTheHud::AllOnScreen(*camera)) add(label);
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries())
        if (entry.member->gameObject->ActiveInHierarchy()) add(entry.member->OnScreen(*camera));
    return obstacles;
}

std::optional<Rect> TutorialView::ClearCaptionPlace(float preferred, float widest) const {
    // Clear of the pads, their prices and the marks on the floor too where there is such a place; else clear of what
    // the screen shows alone; else, on a screen full of words as a list of rewards, clear of its buttons at least.
    const std::vector<Rect> shown = CaptionObstacles(true);
    if (const std::optional<Rect> place = ClearCaptionPlace(preferred, widest, shown, CaptionWorldObstacles()))
        return place;
    if (const std::optional<Rect> place = ClearCaptionPlace(preferred, widest, shown, {})) return place;
    return ClearCaptionPlace(preferred, widest, CaptionObstacles(false), {});
}

std::optional<Rect> TutorialView::ClearCaptionPlace(float preferred, float widest, const std::vector<Rect>& obstacles,
                                                    const std::vector<Rect>& world) const {
    const Rect area = viewRect->LocalRect();
    const float height = caption->Size().y;
    const float lowest = area.Min().y + CAPTION_MARGIN + height / 2,
                highest = area.Max().y - CAPTION_MARGIN - height / 2;
    // Nearest the wanted height first, a step up and a step down at a time.
    for (int step = 0; preferred - step * CAPTION_STEP >= lowest || preferred + step * CAPTION_STEP <= highest; ++step)
        for (const float side : {-1.0f, 1.0f}) {
            const float middle = preferred + side * static_cast<float>(step) * CAPTION_STEP;
            if (middle < lowest || middle > highest || (step == 0 && side > 0)) continue;
            const float bottom = middle - height / 2 - CAPTION_CLEARANCE, top = middle + height / 2 + CAPTION_CLEARANCE;
            // Between what stands on either side at that height, as the columns of buttons.
            float left = area.Min().x + CAPTION_MARGIN, right = area.Max().x - CAPTION_MARGIN;
            for (const Rect& obstacle : obstacles)
                if (obstacle.Max().y > bottom && obstacle.Min().y < top) {
                    if (obstacle.Center().x < area.Center().x)
                        left = std::max(left, obstacle.Max().x + CAPTION_CLEARANCE);
                    else
                        right = std::min(right, obstacle.Min().x - CAPTION_CLEARANCE);
                }
            const float width = std::min(widest, right - left);
            if (width < CAPTION_NARROWEST) continue;
            const float x = std::clamp(area.Center().x, left + width / 2, right - width / 2);
            const Rect box = Rect::FromMinMax({x - width / 2, bottom}, {x + width / 2, top});
            const auto covers = [&](const Rect& obstacle) { return box.Overlaps(obstacle); };
            if (std::ranges::none_of(obstacles, covers) && std::ranges::none_of(world, covers))
                return Rect::FromMinMax({x - width / 2, middle - height / 2}, {x + width / 2, middle + height / 2});
        }
    return {};
}

Routine TutorialView::ShowCaption(bool belowHand) {
    // Once what the hand points at has been laid out where the step put it; and again once the hand has come to rest
    // on it.
    co_await NextFrame();
    PlaceCaption(belowHand);
    caption->gameObject->SetActive(true);
    if (handsRect && handsRect->Parent() && handsRect->Parent() != transform)
        if (const Ref<RectTransform> control = RectOf(*handsRect->Parent())) {
            co_await AtRest(control, HAND_SETTLE_SECONDS);
            co_await NextFrame();
            PlaceCaption(belowHand);
        }
}

void TutorialView::PlaceCaption(bool belowHand) {
    ShowWhatTheCaptionHid();
    // As wide as it was made at most, its text keeping its rim.
    if (_captionWidest == 0 && captionText) {
        _captionWidest = caption->Size().x;
        _captionRim = caption->Size().x - RectOf(*captionText)->Size().x;
    }
    const Rect area = viewRect->LocalRect();
    const std::optional<float> below = belowHand ? CaptionBelowHand() : std::nullopt;
    const float wanted = below ? area.Center().y + *below
                               : area.Min().y + area.height * (PointedHeight() > HAND_LOW ? CAPTION_LOW : CAPTION_HIGH);
    // Clear of the words on the screen, the side buttons and the hand; where there is no such place, at the wanted
    // height across the middle.
    const Rect place =
        ClearCaptionPlace(wanted, _captionWidest)
            .value_or(Rect::FromMinMax({area.Center().x - _captionWidest / 2, wanted - caption->Size().y / 2},
                                       {area.Center().x + _captionWidest / 2, wanted + caption->Size().y / 2}));
    caption->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    caption->SetSizeDelta({place.width, caption->Size().y});
    caption->SetAnchoredPosition(place.Center() - area.Center() + caption->Size() * (caption->Pivot() - 0.5f));
    if (captionText) RectOf(*captionText)->SetSizeDelta({place.width - _captionRim, RectOf(*captionText)->Size().y});
    HideWhatTheCaptionMostlyCovers(place);
}

// Where no place leaves the screen's words whole, as on the Star Fund full of them, the words that it lies over most of
// give way to it rather than show a cut end: its subtitle showed only "...ls!" beside it.
void TutorialView::HideWhatTheCaptionMostlyCovers(const Rect& place) {
    for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
        if (!label->IsEnabled() || label->Text().empty() || label->transform->IsChildOf(*caption->transform)) continue;
        if (handsRect && label->transform->IsChildOf(*handsRect)) continue;
        const Ref<Canvas> canvas = label->GetRect()->EnclosingCanvas();
        if (!canvas || !canvas->IsShown() || canvas->RootCanvas()->renderMode == RenderMode::World ||
            label->EffectiveAlpha() < FAINTEST_READ_ALPHA)
            continue;
        const std::optional<Rect> shown = ShownPart(*label->GetRect(), WordsArea(*label));
        const std::optional<Vec2> low = shown ? viewRect->ScreenToLocal(shown->Min()) : std::nullopt,
                                  high = shown ? viewRect->ScreenToLocal(shown->Max()) : std::nullopt;
        if (!low || !high) continue;
        const Rect words = Rect::FromMinMax(glm::min(*low, *high), glm::max(*low, *high));
        const Vec2 from = glm::max(words.Min(), place.Min()), to = glm::min(words.Max(), place.Max());
        const float covered = to.x > from.x && to.y > from.y ? (to.x - from.x) * (to.y - from.y) : 0;
        if (covered <= MOSTLY_COVERED * words.width * words.height) continue;
        label->SetEnabled(false);
        _hiddenByTheCaption.push_back(label);
    }
}

void TutorialView::ShowWhatTheCaptionHid() {
    for (const Ref<TextLabel>& label : std::exchange(_hiddenByTheCaption, {}))
        if (label) label->SetEnabled(true);
}

void TutorialView::Unsay() {
    StopRoutine("ShowCaption");
    ShowWhatTheCaptionHid();
    if (caption) caption->gameObject->SetActive(false);
}

void TutorialView::HandHome() {
    StopRoutine("KeepHandInside");
    _control = {};
    if (handsRect) handsRect->SetParent(transform, false);
}

void TutorialView::Finish() {
    if (_closeAction) _closeAction();
}
