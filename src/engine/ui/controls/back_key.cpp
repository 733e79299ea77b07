/*
 * Turns the back key into a tap on the frontmost control marked for it. Enabled targets stand in a
 * per-run roster; Front puts each through Reachable and keeps the one painted last. CanPress and
 * Press each search afresh, so a press acts on what is on screen at that moment.
 */
#include "engine/ui/controls/back_key.h"

#include <algorithm>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace {

// The sibling indices from the root down to the node.
std::vector<int> HierarchyPlace(const Transform& node) {
    std::vector<int> place;
    for (const Transform* at = &node; at; at = at->Parent().Get()) place.push_back(at->SiblingIndex());
    std::ranges::reverse(place);
    return place;
}

struct Candidate {
    Ref<GameObject> target;
    Ref<Canvas> sorting;
    Vec2 point{0};
    std::vector<int> place;

    // Painted later: by the sorting of the canvases, then in hierarchy order, where a child comes after its parent.
    bool IsAbove(const Candidate& other) const {
        if (sorting != other.sorting) return sorting->IsDrawnAbove(*other.sorting);
        // A parent's place is a prefix of its child's and so compares as less: {0, 2} comes before
        // {0, 2, 1}, and the child lies above.
        return std::ranges::lexicographical_compare(other.place, place);
    }
};

std::optional<Candidate> Reachable(const BackKeyTarget& way) {
    const Ref<RectTransform> rect = way.GetComponent<RectTransform>();
    const Ref<Canvas> canvas = rect ? rect->EnclosingCanvas() : Ref<Canvas>();
    if (!canvas || !canvas->IsShown()) return std::nullopt;
    const Vec2 point = rect->ScreenCenter();
    if (!Rect::FromMinMax(Vec2(0), Screen::Size()).Contains(point)) return std::nullopt;
    const Ref<GameObject> target = EventSystem::PressTargetAt(point);
    // Whatever a touch at the centre would press must be what this object itself would press. If
    // something else covers the centre, the target is out of reach.
    if (!target || target != EventSystem::PressTargetOf(way.gameObject)) return std::nullopt;
    return Candidate{target, canvas->SortingCanvas(), point, HierarchyPlace(*way.transform)};
}

// The one that lies in front.
std::optional<Candidate> Front() {
    std::optional<Candidate> front;
    for (const auto& entry : PerRun<Roster<BackKeyTarget>>().Entries())
        if (std::optional<Candidate> candidate = Reachable(*entry.member);
            candidate && (!front || candidate->IsAbove(*front)))
            front = std::move(candidate);
    return front;
}

}  // namespace

void BackKeyTarget::OnEnable() { PerRun<Roster<BackKeyTarget>>().Join(*this, _slot); }

void BackKeyTarget::OnDisable() { PerRun<Roster<BackKeyTarget>>().Leave(_slot); }

bool BackKey::CanPress() { return Front().has_value(); }

bool BackKey::Press() {
    const std::optional<Candidate> front = Front();
    if (!front) return false;
    // Taps the point that Reachable tested, so the press lands where the target was found to be
    // uncovered.
    EventSystem::TapAt(front->target, front->point);
    return true;
}
