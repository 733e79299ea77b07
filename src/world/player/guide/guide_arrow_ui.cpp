#include "world/player/guide/guide_arrow_ui.h"

#include <limits>
#include <tuple>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/world/hud_clearance.h"

namespace {

// Its distances from the player, as shares of its usual one, best first: out before in, since nearer in it would lie
// over the player's stack. Further out it would no longer read as his.
constexpr float REACHES[] = {1, 1.3f, 1.6f, 1.9f, 0.75f};
// While the arrow's target is in sight the arrow shows the way too, and a pointer stood off this far read as a second
// guide by the bin, far from the chef: it fades at his side instead.
constexpr float FARTHEST_IN_SIGHT = 1.3f;
// In pixels round its picture.
constexpr float MARGIN = 4;

}  // namespace

void GuideArrowUI::SetArrow(int index) {
    SetArrow(arrowColors.at(index >= 0 && index < std::ssize(arrowColors) ? index : 0));
}

void GuideArrowUI::SetArrow(Color color) {
    image->color = color;
    SetAlpha(_alpha);
}

void GuideArrowUI::SetAlpha(float alpha) {
    _alpha = alpha;
    image->SetAlpha(alpha);
    rim->SetAlpha(alpha);
}

Rect GuideArrowUI::OnScreen() const {
    HudClearance::ScreenBox box;
    for (const Vec3& corner : RectOf(*image)->WorldCorners()) box.Add(corner);
    return Rect::FromMinMax(box.low, box.high);
}

void GuideArrowUI::StandOff(const std::vector<Rect>& watched, const std::vector<Rect>& read, bool mayFade,
                            float farthest) {
    const Ref<RectTransform> rect = RectOf(*image);
    if (_homeDistance <= 0) _homeDistance = rect->AnchoredPosition().y;
    const auto boxAt = [&](float reach) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, _homeDistance * reach});
        HudClearance::ScreenBox box;
        for (const Vec3& corner : rect->WorldCorners()) box.Add(corner);
        return Rect::FromMinMax(box.low - MARGIN, box.high + MARGIN);
    };
    const auto coveredOf = [](const Rect& box, const std::vector<Rect>& boxes) {
        float area = 0;
        for (const Rect& other : boxes) {
            const Vec2 low = glm::max(box.Min(), other.Min()), high = glm::min(box.Max(), other.Max());
            if (high.x > low.x && high.y > low.y) area += (high.x - low.x) * (high.y - low.y);
        }
        return area;
    };
    // Whether it would be cut by the screen's edge or lie under the HUD, where it is not seen: beside a chef near the
    // screen's edge it stood off the screen, and the hint said to follow an arrow that was nowhere. Then of the words,
    // then of the rest.
    const auto covered = [&](float reach) {
        const Rect box = boxAt(reach);
        return std::tuple(HudClearance::UnderTheHud(box.Min(), box.Max()), coveredOf(box, read),
                          coveredOf(box, watched));
    };
    // Beyond its target it would point at what lies past it: stood off past the table to clear, it pointed at the pad
    // beyond.
    const float perReach = Distance(boxAt(1).Center(), boxAt(0).Center());
    const auto isNearEnough = [&](float reach) { return reach <= REACHES[0] || perReach * reach <= farthest; };
    const auto isClear = [&](float reach) {
        return (!mayFade || reach <= FARTHEST_IN_SIGHT) && isNearEnough(reach) &&
               covered(reach) == std::tuple(false, 0.f, 0.f);
    };
    // Its usual place where that is clear, else where it stands while that is, so that it does not hop between two as a
    // label beside it bobs.
    float reach = 0;
    for (const float candidate : {REACHES[0], _reach})
        if (reach == 0 && isClear(candidate)) reach = candidate;
    for (const float candidate : REACHES)
        if (reach == 0 && isClear(candidate)) reach = candidate;
    bool isFaded = reach == 0;
    if (reach == 0) {
        // Where it may fade, it does so near the player, in sight.
        std::tuple least(true, std::numeric_limits<float>::infinity(), 0.f);
        for (const float candidate : REACHES)
            if (const auto area = covered(candidate);
                (!mayFade || candidate <= FARTHEST_IN_SIGHT) && isNearEnough(candidate) &&
                (mayFade ? std::get<0>(area) < std::get<0>(least) || reach == 0 : area < least))
                least = area, reach = candidate;
        // Over words the player reads it lets them read through it: at full strength it cut "Change style" to
        // "Change ityle".
        if (!mayFade) isFaded = std::get<1>(least) > 0;
    }
    _reach = reach == 0 ? 1 : reach;
    boxAt(_reach);
    SetAlpha(isFaded ? FADED_ALPHA : 1);
}
