#include "ui/hud/world/room_beside_the_columns.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <tuple>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/render/camera.h"
#include "engine/render/kept_scale.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "game/game_manager.h"
#include "game/stage/stage_object_lists.h"
#include "ui/hud/ui_manager.h"
#include "ui/hud/world/hud_clearance.h"
#include "ui/hud/world/kept_in_sight.h"
#include "ui/hud/world/mark_on_the_floor.h"
#include "ui/hud/world/screen_lists.h"
#include "ui/hud/world/stack_in_sight.h"
#include "world/customers/cars/car.h"
#include "world/customers/customer_spawner.h"
#include "world/customers/dining/table.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/guide/guide_arrow.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/player/screen/world_cover.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/drive_thru/drive_car_spawner.h"
#include "world/stations/queue_path.h"
#include "world/stations/service/counter.h"
#include "world/upgrades/upgrade_object_view.h"

namespace {

// In metres on the floor: how near the player a station's spot or a pad on sale must be to count as one that he works
// at, and how near what the guide points at must be to be kept in sight with him, as far as an upright window shows the
// floor: a wide window, which widens its view, reaches as much further for it.
constexpr float WORK_REACH = 7, GUIDE_REACH = 16;
// The guests at the head of a counter's line that are kept in sight with its spots, the first of the line that come out
// where the rest leaves room, as the stations further off do, and their height in metres, and half the breadth that
// one standing there takes on the floor with his arms: judged by his feet alone, on Copper Kettle the fourth in line
// stood half under the delivery button beside a chef at the counter, and on Foggy Corner the one at the till under the
// staff button beside a chef at the nearest table.
constexpr int LINE_HEAD = 2, LINE_SEEN = 6;
constexpr float GUEST_HEIGHT = 1.6f, GUEST_RADIUS = 0.35f;
// The cars at the head of a drive-through's line that are kept in sight with what he works at, the one at the window
// first, each as its model is drawn where it is to stand, and where none has come yet, their height, and half their
// length along the road and their breadth across it: boxed so where one stood, larger than it is drawn, the third car
// on Copper Kettle, 5.5 m from the chef, stayed under the right column where a view beside him showed it. On Bistro
// Bleu the second car stood under the event's and the shop buttons beside a chef at the window, and the third under the
// shop and staff buttons beside one at the packing table, and left to come out where the rest leaves room, they stayed
// there.
constexpr int CARS_KEPT = 3;
constexpr float CAR_HEIGHT = 1.5f, CAR_HALF_LENGTH = 1.5f, CAR_HALF_BREADTH = 0.9f;
// In metres on the floor: how near the guide's arrow a mark must lie to be the one that it points at.
constexpr float UNDER_THE_ARROW = 1.5f;
// In metres: the player's height. Only the columns that hang down past his hat stand beside him, and his hat stays
// below the top bar.
constexpr float PLAYER_HEIGHT = 2.6f;
// The player keeps to the middle of the open part of the screen: no nearer its sides than this share of its width,
// nor nearer its top and foot than this share of its height.
constexpr float KEPT_TO_THE_MIDDLE = 0.25f;
// Up and down, the view slides him no further than this share of the height between the top bar and the banner from
// where the rig alone frames him: allowed the whole middle half, it held him 200 px below his place in a tall window
// once he stood at a machine, with the top third of the screen an empty road.
constexpr float UP_AND_DOWN_REACH = 0.2f;
// However much the spots near him would have the view slide sideways, the player stays within the middle third of the
// screen's width: held further out, at the counter beside a column of a narrow window, he would see the floor far to
// one side of him and hardly any on the other, and the pads there as slivers at the edge.
constexpr float MIDDLE_THIRD = 1.0f / 3;
// For what the guide points at, which he is to go to next, and for a pad on sale beside him, which he may walk onto
// next, he may stand as far out as the middle three fifths of the screen's width and a tenth of the open part from its
// side: on Café Lavande in an upright window the food machine's pad that the guide points at from the first table lay
// under the column of buttons, which the middle third could not bring it out from, and on the first stage so did the
// expansion's pad beside the chef under the offer's and the sales challenge's buttons. Kept a sixth from it, the chef
// at Copper Kettle's counter saw the grill that the guide pointed at in the top left corner under the left column.
constexpr float GUIDED_MIDDLE = 0.6f, GUIDED_KEPT = 0.1f;
// For a pad on sale further off that he sees, which players walk to next as often as to the one that the guide points
// at, he may stand as far out as the middle half of the screen's width and three twentieths of the open part from its
// side, well clear of the columns himself: kept to the middle third, a new player who rested before each errand on the
// later stages saw such a pad under a button, its price hidden, in about one rest of every ten.
constexpr float FAR_PAD_MIDDLE = 0.5f, FAR_PAD_KEPT = 0.15f;
// Seconds that the player must stand still, with nothing on the stick, before the view slides, and in which it goes
// most of the way.
constexpr float REST_SECONDS = 0.25f, EASE_SECONDS = 0.3f;
// Once the view has come to rest beside him, it frames the mark that the guide's arrow pointed at then for as long as
// he stands, and one that the arrow moves on to from his next walk: the arrow and the pointer beside him lead there
// meanwhile. Where the guide shows another step, the view goes on to frame what that puts on sale slowly, in about this
// many seconds and no faster than this many pixels a second, so that the room hardly seems to move under a player who
// stands to look: slid as on his coming to rest, it moved about 50 px in half a second under a chef at the till.
constexpr float NEW_STEP_SECONDS = 1.2f, NEW_STEP_SPEED = 30;
// In metres a second: slower than this counts as standing still, as when the guests in a queue nudge him.
constexpr float STILL_SPEED = 0.3f;
// In metres from where he set off: a walk longer than a thumb's short step, which he aims from where he stands on the
// screen. Beyond it the view glides back, in about this many seconds, to frame him where the rig alone does: walking
// on from a slide made for the spots beside him, he steered up to 170 px off the middle of the view.
constexpr float SHORT_STEP = 1.5f, RECENTRE_SECONDS = 0.5f;
// In metres: further than he walks in a frame at any pace, so that he was put there at once.
constexpr float MOVED_AT_ONCE = 3;
// In metres from where he set off: a walk after which he stays where he stands on the screen once he has stopped,
// wherever that hides nothing that the view slid would show. A short drag takes him 1.2 to 2 m, and a key held for
// half a second 2 m: held only after a walk of 1.5 m, the view slid on by itself once he had stopped after such a
// step, 30 to 90 px on the first stage.
constexpr float HELD_STEP = 3;
// Walking on in a window wider than high, which shows little of the floor from top to bottom, the view glides ahead of
// him besides, whichever way he walks, as far as it may slide up and down at rest, in about this many seconds; and back
// as he comes to rest, where the slide for the spots beside him takes over. Glided back to frame him in the middle
// alone, from the first restaurant's counter it showed the kiosk's pad, 17 m up the screen and cut at the top bar with
// its price hidden, only once he had walked 6.2 m towards it.
constexpr float LEAD_SECONDS = 0.2f;
// Where no slide within those limits brings what he works at out from under the HUD, the view widens by as little as
// does, in these steps, up to this share: on Copper Kettle, from beside the grill, the counter's food lay under the
// delivery and shop buttons, and the slide that would have brought it out held him nearer the screen's side than he
// may stand. It widens and narrows slowly, in about this many seconds, so that the floor hardly seems to move under
// him, and while he stands it stays as wide.
constexpr float WIDEST = 0.1f, WIDENING_STEPS = 4, WIDEN_SECONDS = 1.2f;
// As far as an upright window's view widens to bring out what lies further off that he sees, once all that he works at
// shows, in these steps: that far, he is drawn about five sevenths as tall as the rig alone draws him, and a quarter
// wider, which was as far as it went, left the line, the tills and the takings under the right column on later stages.
constexpr float WIDEST_FOR_WHAT_HE_SEES = 0.4f, WIDENING_STEPS_FOR_WHAT_HE_SEES = 8;
// In an upright window the view widens no faster than this share of its width in a second: gliding out as fast as it
// narrows, it widened to about 1.4 within 3 s of his stopping on Copper Kettle, and the chef shrank under a player who
// had only stopped to look, to grow again as he walked on.
constexpr float WIDEN_SPEED = 0.08f;
// In pixels: how far clear a spot is brought, so that rounding never counts it as under what it has come out from.
constexpr float CLEAR = 1;
// The search for the view's shift is made again once a spot has moved this many pixels on the screen from where the
// last search weighed it, as the rig alone frames him, once anything else that it weighs has changed at all, or once
// the shift found hides more than it did; and at least this often in seconds while he stands. What stands beside him
// stirs, as a cashier at her till or a guest in line, a fraction of a pixel in most frames: searched anew in each, the
// view's search took 0.75 M instructions in each frame of a rest on the busiest stage.
constexpr float REWEIGH_PIXELS = 2, REWEIGH_SECONDS = 0.25f;
// Within one rest, what has stirred no further than this many pixels from where it stood as the view took its place
// moves the view only where that hides less than staying: as the guests in line stirred by a pixel, the view below the
// ninth restaurant's first table widened and narrowed between 1.2 and 1.3 by turns for as long as the chef stood, and
// left of Copper Kettle's counter it swayed by a pixel or two with each stir.
constexpr float STIR_PIXELS = 4;

struct Span {
    float low = 0, high = 0;
};

// Pixels on screen for each metre along the camera's right or up.
float PixelsPerMetre(const Camera& camera) { return camera.PixelSize().y / (2 * OrthographicHalfHeight(camera)); }

// The step of the guide that the arrow and the hint show, if any.
const Guide* ShownGuide() { return Singletons::guideManager() ? Guides().ShownGuide() : nullptr; }

// The mark that the guide's arrow points at, if it shows: of the marks near it, only the nearest.
MarkOnTheFloor* PointedAt(Vec3 feet) {
    const Ref<GuideArrow> arrow = Singletons::guideManager() ? Guides().Arrow() : Ref<GuideArrow>();
    if (!arrow || !arrow->gameObject->ActiveInHierarchy()) return nullptr;
    MarkOnTheFloor* pointed = nullptr;
    float nearest = UNDER_THE_ARROW;
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries())
        if (entry.member->gameObject->ActiveInHierarchy())
            if (const float off = Distance(WithY(arrow->transform->Position(), feet.y),
                                           WithY(entry.member->transform->Position(), feet.y));
                off <= nearest) {
                nearest = off;
                pointed = entry.member;
            }
    return pointed;
}

// What is left of `allowed` after narrowing it for each spot in turn, the nearest first, to the shifts that bring that
// spot clear; a spot that cannot be brought clear within what is left does not narrow it, unless `goesFurther` holds
// for it and it can be brought clear within `further` on the sides of `allowed` that no spot before it has narrowed,
// as far out as the spots before it stay where `keptOf` keeps them there: on Copper Kettle a pad beside the chef took
// the view so far out that the machine's spot that the guide pointed at, which had come out within the middle third,
// went under the left column.
template <class Further, class Clear, class Kept>
Span Narrowed(Span allowed, Span further, size_t spots, const Further& goesFurther, const Clear& clearOf,
              const Kept& keptOf) {
    const Span first = allowed;
    Span outer{glm::min(further.low, allowed.low), glm::max(further.high, allowed.high)};
    for (size_t spot = 0; spot < spots; ++spot) {
        Span clear = clearOf(spot, allowed);
        if (clear.low > clear.high && goesFurther(spot))
            clear = clearOf(spot, Span{allowed.low == first.low ? outer.low : allowed.low,
                                       allowed.high == first.high ? outer.high : allowed.high});
        if (clear.low > clear.high) continue;
        allowed = clear;
        if (const Span within = keptOf(spot, outer); within.low <= within.high)
            outer = Span{glm::min(within.low, allowed.low), glm::max(within.high, allowed.high)};
        else
            outer = allowed;
    }
    return allowed;
}

// The same, with the spots before one that goes further kept clear as they came out.
template <class Further, class Clear>
Span Narrowed(Span allowed, Span further, size_t spots, const Further& goesFurther, const Clear& clearOf) {
    return Narrowed(allowed, further, spots, goesFurther, clearOf, clearOf);
}

// The shift within what is left of `allowed` nearest `wanted`.
template <class Clear>
float Narrowed(Span allowed, float wanted, size_t spots, const Clear& clearOf) {
    const Span left = Narrowed(allowed, allowed, spots, [](size_t) { return false; }, clearOf);
    return glm::clamp(wanted, left.low, left.high);
}

// A spot as the search below weighs it: where it lies with the view as it is now, and what it is to the player.
// The last three come out only where the rest leaves room, the models of the stations within his reach after the
// stations further off, and a counter's line whose head stands beyond his reach after those; in an upright window the
// pads on sale further off that he sees, among the rest, come out in the same way after the stations further off.
// A pad new beside him goes before all of them, and no view that shows more of the others may hide it. The models of
// the stations beyond his reach that lie past the screen's edge never come out, but a view widened for what he sees
// brings none of them in under the HUD.
enum Kind { FRESH, GUIDED, WORKED, REST, SEEN, MODEL, LINE, BEYOND, KINDS };
struct Weighed {
    Rect box;
    Kind kind;
    // A pad new beside him, which counts as hidden as soon as it reaches past the screen's side, rather than once its
    // middle does: cut by the edge, a new table's pad on Foggy Corner read as a sliver of a price.
    bool whole = false;
};
using Hidden = std::array<int, KINDS>;

// The lists that the search fills, kept from one frame to the next.
struct Search {
    std::vector<Weighed> spots;
    std::vector<Rect> hud;
    // The spots' boxes as the rig alone draws the view, and the spots as the view that it goes to shows them.
    std::vector<Rect> drawn;
    std::vector<Weighed> atGoal;
    std::vector<float> xs, ys;
    std::vector<uint64_t> meetsAcross, meetsUp;
    std::vector<bool> wasHidden;
};

// The spots by their kinds, and the HUD's boxes, in the search's lists.
template <class Spots>
Search& ToWeigh(const Spots& spots) {
    Search& search = PerRun<Search>();
    search.spots.clear();
    for (const auto& spot : spots)
        search.spots.push_back({spot.onScreen,
                                spot.fresh                                    ? FRESH
                                : spot.guided && spot.distance <= GUIDE_REACH ? GUIDED
                                : spot.worked || spot.padBeside               ? WORKED
                                : spot.beyond                                 ? BEYOND
                                : spot.line                                   ? LINE
                                : spot.model                                  ? MODEL
                                : spot.seen                                   ? SEEN
                                                                              : REST,
                                spot.fresh});
    search.hud = HudClearance::SideColumns();
    search.hud.insert(search.hud.end(), HudClearance::FootButtons().begin(), HudClearance::FootButtons().end());
    if (const Rect top = HudClearance::TopButtons(); top.width > 0) search.hud.push_back(top);
    return search;
}

// Of what he works at that is hidden, a bit for each, the nearest highest: of two views, the one whose number is lower
// leaves out only what lies further off than what the other leaves out, as a player reads his work from where he
// stands outwards. Beyond the first 64, nothing counts.
uint64_t NearestFirst(size_t index) { return index < 64 ? uint64_t{1} << (63 - index) : 0; }

// How many of each kind lie under the HUD's boxes, above the top bar's line or below the banner's, or with their
// middle off the screen, with the view shifted by `shift` from where it is `now`; and in `worked`, which of the
// `least` kind (`NearestFirst`).
Hidden HiddenAt(const std::vector<Weighed>& spots, const std::vector<Rect>& hud, Span band, Vec2 screen, Vec2 now,
                Vec2 shift, uint64_t& worked, Kind least = WORKED) {
    Hidden hidden{};
    worked = 0;
    for (size_t index = 0; index < spots.size(); ++index) {
        Rect moved = spots[index].box;
        moved.x += shift.x - now.x;
        moved.y += shift.y - now.y;
        const Vec2 middle = moved.Center();
        // One brought flush with the screen's side is on it.
        const Span across =
            spots[index].whole ? Span{moved.x + CLEAR, moved.Max().x - CLEAR} : Span{middle.x, middle.x};
        const bool underTheHud = std::ranges::any_of(hud, [&](const Rect& box) { return box.Overlaps(moved); });
        // Past the screen's edge, one beyond his reach is not in sight at all, rather than hidden.
        if (spots[index].kind == BEYOND) {
            if (underTheHud) ++hidden[BEYOND];
            continue;
        }
        if (underTheHud || moved.Max().y > band.high || moved.y < band.low || across.low < 0 ||
            across.high > screen.x || middle.y < 0 || middle.y > screen.y) {
            ++hidden[spots[index].kind];
            if (spots[index].kind == least) worked |= NearestFirst(index);
        }
    }
    return hidden;
}

// Whether the view shifted by `held`, the spots lying as `atHeld` says, hides nothing of any kind that it does not hide
// shifted by `goal`, they lying as `atGoal` says, as far as the first 64 of each go, and no more of them. The stations
// further off, which come out last and only where the rest leaves room, move no view that a short step holds: on the
// first stage a station's spot further off, by the goal's button, slid it on 5 px once the chef had stopped beside the
// machine. With `furtherOff`, they count too, with a counter's line and the stations past the screen's edge.
bool HidesNoMoreThan(const std::vector<Weighed>& atHeld, const std::vector<Weighed>& atGoal,
                     const std::vector<Rect>& hud, Span band, Vec2 screen, Vec2 now, Vec2 held, Vec2 goal,
                     bool furtherOff = false) {
    for (const Kind kind : {FRESH, GUIDED, WORKED, REST, MODEL, SEEN, LINE, BEYOND}) {
        if (!furtherOff && (kind == SEEN || kind == LINE || kind == BEYOND)) continue;
        uint64_t bitsHeld = 0, bitsGoal = 0;
        const int hiddenHeld = HiddenAt(atHeld, hud, band, screen, now, held, bitsHeld, kind)[kind],
                  hiddenGoal = HiddenAt(atGoal, hud, band, screen, now, goal, bitsGoal, kind)[kind];
        if (hiddenHeld > hiddenGoal || (bitsHeld & ~bitsGoal) != 0) return false;
    }
    return true;
}

// Whether a view that hides `hidden`, and of what he works at `worked` (`NearestFirst`), hides less than one that hides
// `than` and `thanWorked`: less of a pad new beside him first, then of what the guide points at, then of his work, the
// nearest first, and then of the rest in the order in which they come out.
bool HidesLess(const Hidden& hidden, uint64_t worked, const Hidden& than, uint64_t thanWorked) {
    const auto order = [](const Hidden& of, uint64_t bits) {
        return std::tuple(of[FRESH], of[GUIDED], bits, of[WORKED], of[REST], of[SEEN], of[MODEL], of[LINE], of[BEYOND]);
    };
    return order(hidden, worked) < order(than, thanWorked);
}

// The spots' boxes as they show with the view drawn `wider` times as wide about the screen's middle, from those that
// the rig alone draws (`Search::drawn`), with him where he stands `now`.
void WidenedTo(Search& search, Vec2 screen, Vec2 now, float wider) {
    const Vec2 middle = screen / 2.f;
    for (size_t index = 0; index < search.drawn.size(); ++index) {
        const Rect& box = search.drawn[index];
        const Vec2 low = middle + (box.Min() - middle - now) / wider + now;
        search.spots[index].box = Rect{low.x, low.y, box.width / wider, box.height / wider};
    }
}

// How many of each kind lie under the HUD (`HiddenAt`), and in `worked` which of what he works at, with the view
// shifted to `goal` and drawn `wider` times as wide, as the search below gives them, with him where he stands `now`.
template <class Spots>
Hidden HiddenWith(const Spots& spots, Vec2 now, Vec2 goal, float wider, uint64_t& worked) {
    Search& search = ToWeigh(spots);
    search.drawn.clear();
    for (const Weighed& spot : search.spots) search.drawn.push_back(spot.box);
    const Vec2 screen = Screen::Size();
    WidenedTo(search, screen, now, wider);
    const Span band{HudClearance::BannerLine(screen), HudClearance::TopBarLine(screen)};
    return HiddenAt(search.spots, search.hud, band, screen, now, goal / wider, worked);
}

// Whether the box, shifted by `was`, moved on by `by` comes nearer the screen's middle across or up and down.
bool Nearer(const Rect& box, Vec2 screen, Vec2 was, Vec2 by) {
    const Vec2 off = box.Center() + was - screen / 2.f;
    return glm::any(glm::lessThan(glm::abs(off + by), glm::abs(off)));
}

// Of the shifts within `across` and `up`, in pixels as the view has `now`, the one that hides the least of the `least`
// kind (`HiddenAt`), the nearest first (`NearestFirst`), less than the shift `from` does, and no more of what the guide
// points at or of the rest, nor, for what the guide points at, of what he works at; for the stations further off, none
// of the others that shows there goes under; of those, one within `third` rather than outside it, and then the nearest
// `from`: at the first stage's take-out table, its takings lay under the map's button for two spots 6 m off at the left
// edge. None where no shift does so. A spot's box meets a box of the HUD only where it does so across and up and down
// at once, so each way is worked out on its own, for each shift that can change it: where a spot's edge meets a box's,
// the band's or the screen's middle.
std::optional<Vec2> LeastHidden(Search& search, Span band, Vec2 screen, Vec2 now, Span across, Span up, Span third,
                                Vec2 from, Kind least = WORKED, bool last = false) {
    const bool outLast = last || least >= SEEN;
    const std::vector<Weighed>& spots = search.spots;
    const std::vector<Rect>& hud = search.hud;
    if (hud.size() > 63 || across.low > across.high) return std::nullopt;
    uint64_t thanWorked = 0;
    const Hidden than = HiddenAt(spots, hud, band, screen, now, from, thanWorked, least);
    // The stations further off come out only beside a view that leaves his work clear: slid for them while it lay
    // under the HUD anyway, the view brought a pad beside him under the right column. What the guide points at may
    // still lie hidden, as a far target past the screen's edge often does, as long as it comes no nearer the screen's
    // middle: slid for them, the view brought the guide's far target in under the settings button from past the
    // screen's top, while waiting for that target held the drive-through's window beside Copper Kettle's packing
    // table under the staff button, and the take-out table beside its eastern grill under the delivery button.
    if (than[least] == 0 || (outLast && than[WORKED] > 0)) return std::nullopt;
    std::vector<float>&xs = search.xs, &ys = search.ys;
    xs.assign({from.x, across.low, across.high});
    ys.assign({from.y});
    if (up.low <= up.high) ys.insert(ys.end(), {up.low, up.high});
    for (const Weighed& spot : spots) {
        // Only the edges of those that are to come out can free them.
        if ((outLast && spot.kind != least) || spot.kind == BEYOND) continue;
        const Rect& box = spot.box;
        for (const Rect& button : hud) {
            xs.insert(xs.end(), {now.x + button.x - CLEAR - box.Max().x, now.x + button.Max().x + CLEAR - box.x});
            ys.insert(ys.end(), {now.y + button.y - CLEAR - box.Max().y, now.y + button.Max().y + CLEAR - box.y});
        }
        xs.insert(xs.end(), {now.x + CLEAR - box.Center().x, now.x + screen.x - CLEAR - box.Center().x});
        if (spot.whole) xs.insert(xs.end(), {now.x + CLEAR - box.x, now.x + screen.x - CLEAR - box.Max().x});
        ys.insert(ys.end(), {now.y + band.low + CLEAR - box.y, now.y + band.high - CLEAR - box.Max().y});
    }
    const auto keep = [](std::vector<float>& values, float low, float high) {
        std::erase_if(values, [&](float value) { return value < low || value > high; });
        std::ranges::sort(values);
        values.erase(std::ranges::unique(values).begin(), values.end());
    };
    keep(xs, across.low, across.high);
    if (up.low <= up.high)
        keep(ys, up.low, up.high);
    else
        ys.assign({from.y});
    // For each spot and each shift across or up and down, the boxes of the HUD that it meets that way, and whether it
    // leaves the screen or the band; the last bit says so.
    constexpr uint64_t OFF = uint64_t{1} << 63;
    const size_t count = spots.size();
    std::vector<uint64_t>&meetsAcross = search.meetsAcross, &meetsUp = search.meetsUp;
    meetsAcross.resize(count * xs.size());
    meetsUp.resize(count * ys.size());
    for (size_t index = 0; index < count; ++index) {
        const Rect& box = spots[index].box;
        for (size_t x = 0; x < xs.size(); ++x) {
            const float low = box.x + xs[x] - now.x, high = box.Max().x + xs[x] - now.x, middle = (low + high) / 2;
            uint64_t meets =
                (spots[index].whole ? low + CLEAR < 0 || high - CLEAR > screen.x : middle < 0 || middle > screen.x)
                    ? OFF
                    : 0;
            for (size_t button = 0; button < hud.size(); ++button)
                if (low < hud[button].Max().x && high > hud[button].x) meets |= uint64_t{1} << button;
            meetsAcross[index * xs.size() + x] = meets;
        }
        for (size_t y = 0; y < ys.size(); ++y) {
            const float low = box.y + ys[y] - now.y, high = box.Max().y + ys[y] - now.y, middle = (low + high) / 2;
            uint64_t meets = high > band.high || low < band.low || middle < 0 || middle > screen.y ? OFF : 0;
            for (size_t button = 0; button < hud.size(); ++button)
                if (low < hud[button].Max().y && high > hud[button].y) meets |= uint64_t{1} << button;
            meetsUp[index * ys.size() + y] = meets;
        }
    }
    // For the stations further off, none of the others that shows clear with the view shifted by `from` may go under:
    // the shift `from` is among those worked out.
    std::vector<bool>& wasHidden = search.wasHidden;
    wasHidden.assign(count, false);
    const size_t fromX = std::ranges::find(xs, from.x) - xs.begin(), fromY = std::ranges::find(ys, from.y) - ys.begin();
    for (size_t index = 0; index < count && outLast && fromX < xs.size() && fromY < ys.size(); ++index) {
        const uint64_t acrossMeets = meetsAcross[index * xs.size() + fromX],
                       upMeets = meetsUp[index * ys.size() + fromY];
        wasHidden[index] = (acrossMeets & upMeets & ~OFF) != 0 || ((acrossMeets | upMeets) & OFF) != 0;
    }
    std::optional<Vec2> best;
    std::tuple<uint64_t, bool, float> bestScore{thanWorked, false, 0};
    for (size_t x = 0; x < xs.size(); ++x)
        for (size_t y = 0; y < ys.size(); ++y) {
            Hidden hidden{};
            uint64_t worked = 0;
            bool newlyHidden = false;
            // The counts and the bits only grow spot by spot, so a shift is given up once it can no longer be taken.
            const auto givenUp = [&] {
                return hidden[FRESH] > than[FRESH] || hidden[GUIDED] > than[GUIDED] || hidden[REST] > than[REST] ||
                       newlyHidden || (least == GUIDED && hidden[WORKED] > than[WORKED]) ||
                       worked > std::get<0>(bestScore);
            };
            bool given = false;
            for (size_t index = 0; index < count && !given; ++index) {
                if (spots[index].kind == BEYOND) continue;
                const uint64_t acrossMeets = meetsAcross[index * xs.size() + x],
                               upMeets = meetsUp[index * ys.size() + y];
                if ((acrossMeets & upMeets & ~OFF) != 0 || ((acrossMeets | upMeets) & OFF) != 0) {
                    ++hidden[spots[index].kind];
                    if (spots[index].kind == least) worked |= NearestFirst(index);
                    // A line further off, which comes out last, holds nothing else under: at Copper Kettle's
                    // eastern grill its far end, pushed off the screen's side, held the take-out table's model
                    // under the delivery button.
                    newlyHidden = newlyHidden || (outLast && spots[index].kind != least && spots[index].kind != LINE &&
                                                  !wasHidden[index]);
                    // What the guide points at that lay hidden comes no nearer the screen's middle.
                    newlyHidden =
                        newlyHidden || (outLast && spots[index].kind == GUIDED && wasHidden[index] &&
                                        Nearer(spots[index].box, screen, from - now, Vec2(xs[x], ys[y]) - from));
                    given = givenUp();
                }
            }
            if (given) continue;
            const std::tuple<uint64_t, bool, float> score{worked, xs[x] < third.low || xs[x] > third.high,
                                                          glm::distance(Vec2(xs[x], ys[y]), from)};
            if (score < bestScore) {
                bestScore = score;
                best = Vec2(xs[x], ys[y]);
            }
        }
    return best;
}

// From `from`, the models of the stations near him, as far out as `across` lets him stand, and then a counter's line
// whose head stands beyond his reach, no further out than the middle third or than the models took him: on Copper
// Kettle, weighed with the models, the line took the view so far that the take-out table's model went under the
// delivery button beside the eastern grill, and on Foggy Corner it slid the chef from the middle to a fifth of the
// screen's width.
Vec2 TheLineAfterTheModels(Search& search, Span band, Vec2 screen, Vec2 now, Span across, Span up, Span third,
                           Vec2 from) {
    const Vec2 models =
        LeastHidden(search, band, screen, now, Span{glm::min(across.low, from.x), glm::max(across.high, from.x)}, up,
                    third, from, MODEL)
            .value_or(from);
    return LeastHidden(search, band, screen, now, Span{glm::min(third.low, models.x), glm::max(third.high, models.x)},
                       up, third, models, LINE)
        .value_or(models);
}

// The kinds that a view widened for what he sees further off brings out: what the guide points at, the stations further
// off, the pads on sale further off that he sees, and a counter's line whose head stands beyond his reach.
constexpr std::array<Kind, 4> FURTHER_OFF{GUIDED, SEEN, REST, LINE};

// How many of those lie under the HUD with the view shifted by `shift`, and in `bits` which of them (`NearestFirst`).
int HiddenFurtherOff(const Search& search, Span band, Vec2 screen, Vec2 now, Vec2 shift, uint64_t& bits) {
    int count = 0;
    bits = 0;
    for (const Kind kind : FURTHER_OFF) {
        uint64_t of = 0;
        count += HiddenAt(search.spots, search.hud, band, screen, now, shift, of, kind)[kind];
        bits |= of;
    }
    return count;
}

// In an upright window, with all that he works at clear of the HUD at `goal` and some of what lies further off under
// it (`FURTHER_OFF`), how much wider the view is drawn to bring out as many of those as it can, the nearest first, and
// what the guide points at before all, as little as does so, up to `WIDEST_FOR_WHAT_HE_SEES`, where no more of the
// rest goes under; `goal` becomes the shift there. The stations further off under the right column, its tills, lines
// and piles, and the pads and the guide's target there, were what players met most often under the buttons at a rest,
// and no slide that kept his own work clear brought them out: widened no more than a quarter, from Copper Kettle's
// grill the guests in line, the take-out table and its money still lay under the right column, and from the ninth
// restaurant's first tables the tables below them under the banner and the goal's button.
// Widened, the view keeps him to the middle third, and only where it frames him further out already may it slide him on
// outwards, within the reach that what the guide points at may take him, as the widening itself brings the far side
// in: slid 100 px on as it widened beside the first stage's machine, it took the guide's arrow over it under the right
// column. With `weighedFor` above 1, it is weighed at that widening alone, as it was weighed at the start of the rest.
float WidenedForWhatHeSees(Search& search, Span band, Vec2 screen, Vec2 now, Span third, Span further, Span farPads,
                           Span up, Vec2& goal, float weighedFor) {
    const auto outwards = [&](float x) {
        if (x >= third.low && x <= third.high) return third;
        return x < 0 ? Span{further.low, x} : Span{x, further.high};
    };
    uint64_t hiddenBits = 0, worked = 0;
    const int hiddenCount = HiddenFurtherOff(search, band, screen, now, goal, hiddenBits);
    const Hidden unwidened = HiddenAt(search.spots, search.hud, band, screen, now, goal, worked);
    if (hiddenCount == 0 || unwidened[WORKED] > 0) return 1;
    const bool weighed = weighedFor > 1;
    float best = 1;
    Vec2 bestGoal = goal;
    std::tuple<int, uint64_t, int> bestScore{unwidened[GUIDED], hiddenBits, hiddenCount};
    for (float step = 1; step <= WIDENING_STEPS_FOR_WHAT_HE_SEES; ++step) {
        const float wider = weighed ? weighedFor : 1 + WIDEST_FOR_WHAT_HE_SEES * step / WIDENING_STEPS_FOR_WHAT_HE_SEES;
        WidenedTo(search, screen, now, wider);
        const Vec2 from = goal / wider;
        const Vec2 guided =
            LeastHidden(search, band, screen, now, outwards(from.x), up, third, from, GUIDED).value_or(from);
        const Vec2 seen =
            LeastHidden(search, band, screen, now, outwards(guided.x), up, third, guided, SEEN).value_or(guided);
        const Span pads = outwards(seen.x);
        const Vec2 padsOut = LeastHidden(search, band, screen, now,
                                         Span{glm::min(pads.low, farPads.low), glm::max(pads.high, farPads.high)}, up,
                                         third, seen, REST, true)
                                 .value_or(seen);
        const Vec2 tried = TheLineAfterTheModels(search, band, screen, now, outwards(padsOut.x), up, third, padsOut);
        uint64_t bits = 0;
        const int count = HiddenFurtherOff(search, band, screen, now, tried, bits);
        const Hidden there = HiddenAt(search.spots, search.hud, band, screen, now, tried, worked);
        const std::tuple<int, uint64_t, int> score{there[GUIDED], bits, count};
        if ((weighed ? score <= bestScore : score < bestScore) && count <= hiddenCount && there[WORKED] == 0 &&
            there[FRESH] <= unwidened[FRESH] && there[GUIDED] <= unwidened[GUIDED] &&
            there[MODEL] <= unwidened[MODEL] && there[BEYOND] <= unwidened[BEYOND]) {
            bestScore = score;
            best = wider;
            bestGoal = tried;
        }
        if (weighed || std::get<2>(bestScore) == 0) break;
    }
    WidenedTo(search, screen, now, best);
    goal = bestGoal;
    return best;
}

}  // namespace

struct RoomBesideTheColumns::Spot {
    // What the guide points at within his reach comes out before the spots nearer him: it is where the player is told
    // to go next, and beside a tall column, with spots towards both edges, the nearer ones held the bin and the next
    // pad under it. Further off, it comes out after what he works at and before the pads that he only sees, while the
    // guide's arrow and the pointer beside him lead there all the same: on the fourth restaurant, from the dining
    // room, the expansion's pad 11 m off at the top left held the counter, its till and the machine's spot under the
    // right column.
    bool guided = false;
    // What he works at near him: the stations' spots and their food, which he carries from one to another, and the
    // guests at the head of a counter's line. Like what the guide points at, it may bring him further out from the
    // middle to come out, where nothing else holds the view there: on Copper Kettle, from the grill, the counter's
    // stack and till lay under the map's button and the counter's spot and its line under the right column, and on the
    // ninth restaurant, from beside the first table, the counter's spot under the gift button, which the middle third
    // could not bring them out from.
    bool worked = false;
    // A pad on sale beside him, which he may walk onto next: like what the guide points at, it may bring him further
    // out from the middle to come out.
    bool padBeside = false;
    // A station further off whose spot shows, with its food and till: it comes out last, where the others leave room,
    // and holds none of them under the HUD.
    bool seen = false;
    float distance = 0;
    // Of those at one distance, the first to come out.
    int order = 0;
    Rect onScreen;
    // The model of a station within his reach: it comes out last of all, and may take him as far out from the middle as
    // what he works at does: from Copper Kettle's grill the counter's far end lay under the right column, which the
    // middle third could not bring it out from.
    bool model = false;
    // A pad beside him that has come on sale since he last rested with it in sight: it comes out first, whole, clear
    // of the screen's sides, as what the guide points at does, so that the player sees what is new. On Foggy Corner
    // the second table's pad, on sale as he cleared the first table, lay cut at the left edge, its price a sliver,
    // while the view brought the counter's far end out at the right. Once seen, it is a pad beside him like any other.
    bool fresh = false;
    // A place of a counter's line whose head stands beyond his reach, where it shows: he watches it as he works a few
    // metres off, and it comes out after the models near him, within the middle third, taking none of them under.
    bool line = false;
    // The model of a station beyond his reach that lies past the screen's edge, as far out as a widening brings in.
    bool beyond = false;
    // A station's spot or a pad's tile, which lies where it lies whatever the view shows.
    bool tile = false;

    bool operator==(const Spot&) const = default;
};

void RoomBesideTheColumns::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Singletons::gameManager() || !Singletons::followCamera() || !Game().curPlayer) return;
    const Vec3 feet = CurPlayer().transform->Position();
    const Ref<Joystick>& stick = Singletons::joystick();
    const Vec3 walk = WithY(feet - _lastFeet, 0);
    const float step = Distance(feet, _lastFeet);
    const bool moving = step > STILL_SPEED * Time::UnscaledDelta() || (stick && !stick->IsClear());
    _lastFeet = feet;
    // Put somewhere else at once, as back at the entrance, he is framed there as the rig alone frames him, at once: the
    // view glided on from its width where he had stood, and a finger that led him from there took him as much further
    // as it showed the floor smaller.
    if (step > MOVED_AT_ONCE) {
        _shift = _goal = _lead = _ahead = Vec2(0);
        _widening = _wideningGoal = 1;
        _forWhatHeSees = 0;
        _atRest = _slowly = false;
        Apply(*camera);
    }
    // A step taken before the view had come to rest beside him is no short step from a rest: held then, the view kept a
    // width that it was still narrowing to from his walk before, which left a car of Copper Kettle's drive-through
    // under the shop button.
    if (moving && _still > 0) _stepFromRest = _atRest;
    _still = moving ? 0 : _still + Time::UnscaledDelta();
    if (!moving) _setOff = feet;
    // The upgrade popup hides the columns while it shows, and the view holds still from the moment that it is asked
    // for until it closes: the popup is where the player reads what the facility beside him becomes.
    if (Singletons::uiManager() && Hud().upgradeObjectView && Hud().upgradeObjectView->IsOpen()) return;
    const FollowCamera& rig = GameCamera();
    const bool framesHim =
        rig.following && !rig.IsLerp() && rig.isFollowingMode && rig.FramesThePlayer() && !IsWorldCovered();
    // While he walks, the view holds its place beside him for a short step, and then glides back to the middle.
    if (moving) {
        _shortStep = _stepFromRest && Distance(WithY(feet, 0), WithY(_setOff, 0)) < HELD_STEP;
        _walkedOn = step <= MOVED_AT_ONCE && Distance(WithY(feet, 0), WithY(_setOff, 0)) >= SHORT_STEP;
    }
    // One that goes off sale is new again when it next comes.
    const auto offSale = [](const Ref<MarkOnTheFloor>& tile) {
        return !tile || !tile->gameObject->ActiveInHierarchy();
    };
    std::erase_if(_seenWhole, offSale);
    std::erase_if(_seenAtThisRest, offSale);
    if (moving) {
        _seenWhole.insert(_seenWhole.end(), _seenAtThisRest.begin(), _seenAtThisRest.end());
        _seenAtThisRest.clear();
        _forWhatHeSees = 0;
    }
    if (moving || !framesHim) _atRest = _slowly = false;
    // Another step of the guide's, shown while he stands, counts with what its arrow points at: framed still for what
    // the step before pointed at, the view left the packing table that the guide went on to on Copper Kettle, 14 m off,
    // under the banner.
    if (_atRest && ShownGuide() != _guideAtRest) {
        _slowly = true;
        _guideAtRest = ShownGuide();
        NoteWhatTheArrowPointsAt(*camera, feet);
    }
    // A mark that the arrow comes to point at while he stands, where it pointed at none as the view came to rest, is
    // framed from then on, slowly, as another step is: left out, the machine's spot that the guide led to on Copper
    // Kettle, 13 m off, stayed under the skin button with the view held far aside for what lay beside him.
    if (_atRest && (!_pointedAtRest || !_pointedAtRest->gameObject->ActiveInHierarchy()) &&
        NoteWhatTheArrowPointsAt(*camera, feet))
        _slowly = true;
    if (_still < REST_SECONDS) {
        if (!moving || Distance(WithY(feet, 0), WithY(_setOff, 0)) < SHORT_STEP) return;
        if (step > STILL_SPEED * Time::UnscaledDelta()) _ahead = Ahead(*camera, walk);
        if (_shift == Vec2(0) && _widening == 1 && _lead == _ahead) return;
        _goal = Vec2(0);
        _wideningGoal = 1;
        Glide(_shift, _goal, RECENTRE_SECONDS);
        Glide(_lead, _ahead, LEAD_SECONDS);
        return Apply(*camera);
    }
    if (framesHim) {
        // Weighed as the rig alone draws the view, so that how wide it is drawn now changes nothing of where it goes,
        // and without the lead of his walk, which would change what of the floor shows in sight.
        const float drawn = camera->widening;
        const Vec3 pose = camera->transform->Position();
        const bool led = _lead != Vec2(0);
        if (led) camera->transform->SetPosition(pose - InTheWorld(*camera, _lead));
        camera->widening = 1;
        float seen = _forWhatHeSees;
        _goal = NeededShift(*camera, _wideningGoal, seen);
        if (_forWhatHeSees == 0 && glm::all(glm::lessThan(glm::abs(_goal - _shift), Vec2(0.5f)))) _forWhatHeSees = seen;
        camera->widening = drawn;
        if (led) camera->transform->SetPosition(pose);
    } else {
        // A visit frames what it shows as wide as the rig draws it.
        _wideningGoal = 1;
    }
    // Held where his walk left him only until the view moves at this rest.
    if (Distance(_goal, _shift) >= CLEAR) _walkedOn = false;
    if (_slowly) {
        const Vec2 from = _shift;
        Glide(_shift, _goal, NEW_STEP_SECONDS);
        const float most = NEW_STEP_SPEED * Time::UnscaledDelta();
        if (const float moved = Distance(_shift, from); moved > most) _shift = from + (_shift - from) * (most / moved);
    } else {
        Glide(_shift, _goal, EASE_SECONDS);
    }
    _ahead = Vec2(0);
    Glide(_lead, _ahead, LEAD_SECONDS);
    Apply(*camera);
    if (framesHim && _shift == _goal && _widening == _wideningGoal && _lead == Vec2(0)) {
        NoteThePadsSeenWhole(*camera);
        if (!_atRest) NoteWhatTheArrowPointsAt(*camera, feet);
        _atRest = true;
        _slowly = false;
        _guideAtRest = ShownGuide();
    }
}

bool RoomBesideTheColumns::NoteWhatTheArrowPointsAt(const Camera& camera, Vec3 feet) {
    _pointedAtRest = PointedAt(feet);
    if (!_pointedAtRest) return false;
    _arrowAtRest = Guides().Arrow()->OnScreenAtRest();
    const Vec2 onScreen = camera.WorldToScreenPoint(feet);
    _arrowAtRest.x -= onScreen.x;
    _arrowAtRest.y -= onScreen.y;
    return true;
}

void RoomBesideTheColumns::Glide(Vec2& shift, Vec2 goal, float seconds) {
    shift += (goal - shift) * (1 - std::exp(-Time::UnscaledDelta() / seconds));
    if (glm::all(glm::lessThan(glm::abs(goal - shift), Vec2(0.5f)))) shift = goal;
}

Vec2 RoomBesideTheColumns::Ahead(const Camera& camera, Vec3 walk) const {
    const Vec2 screen = Screen::Size();
    if (screen.x <= screen.y || Length(walk) < 1e-4f) return Vec2(0);
    const Vec3 feet = CurPlayer().transform->Position();
    const Vec2 way = Vec2(camera.WorldToScreenPoint(feet + Normalized(walk))) - Vec2(camera.WorldToScreenPoint(feet));
    if (Length(way) < 1e-4f) return Vec2(0);
    return -(HudClearance::TopBarLine(screen) - HudClearance::BannerLine(screen)) * UP_AND_DOWN_REACH * Normalized(way);
}

bool RoomBesideTheColumns::IsNewBesideHim(const MarkOnTheFloor& tile) const {
    return std::ranges::none_of(_seenWhole, [&](const Ref<MarkOnTheFloor>& seen) { return seen.Get() == &tile; });
}

void RoomBesideTheColumns::NoteThePadsSeenWhole(const Camera& camera) {
    const Vec3 feet = CurPlayer().transform->Position();
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries()) {
        MarkOnTheFloor& mark = *entry.member;
        if (mark.isStationSpot || !mark.gameObject->ActiveInHierarchy() ||
            Distance(WithY(mark.transform->Position(), feet.y), feet) > WORK_REACH)
            continue;
        const Ref<MarkOnTheFloor> tile(&mark);
        if (std::ranges::find(_seenWhole, tile) != _seenWhole.end() ||
            std::ranges::find(_seenAtThisRest, tile) != _seenAtThisRest.end())
            continue;
        if (const Rect box = mark.OnScreen(camera); !HudClearance::UnderTheHud(box.Min(), box.Max()))
            _seenAtThisRest.push_back(tile);
    }
}

// The mark that the guide points at, and then the station spots near the player and the pads on sale near him or in
// sight, the nearest first. A pad whose tile lies under a column hides its price, so it counts as much as a spot does.
const std::vector<RoomBesideTheColumns::Spot>& RoomBesideTheColumns::SpotsNearThePlayer(const Camera& camera) const {
    const Vec3 feet = CurPlayer().transform->Position();
    const Ref<GuideArrow> arrow = Singletons::guideManager() ? Guides().Arrow() : Ref<GuideArrow>();
    const Rect screen = Rect::FromMinMax({0, 0}, Screen::Size());
    const Rect widest = Rect::FromMinMax(screen.Center() - screen.Size() * (1 + WIDEST_FOR_WHAT_HE_SEES) / 2.f,
                                         screen.Center() + screen.Size() * (1 + WIDEST_FOR_WHAT_HE_SEES) / 2.f);
    std::vector<Spot>& spots = PerRun<std::vector<Spot>>();
    spots.clear();
    std::vector<const NavMeshObstacle*>& bodies = PerRun<std::vector<const NavMeshObstacle*>>();
    bodies.clear();
    // Of the marks near the arrow, only the nearest is the one that it points at: the packing table's side marks,
    // a metre either side of the one where food is put, counted too, and in a wide window of the first stage the
    // lowest of them lay too far under the banner for the view to bring out what the guide pointed at.
    // At a rest, the one that it pointed at as the view came to rest.
    const MarkOnTheFloor* const arrowOver = PointedAt(feet);
    const MarkOnTheFloor* pointed = _atRest ? _pointedAtRest.Get() : arrowOver;
    if (pointed && !pointed->gameObject->ActiveInHierarchy()) pointed = nullptr;
    for (const auto& entry : PerRun<Roster<MarkOnTheFloor>>().Entries()) {
        MarkOnTheFloor& mark = *entry.member;
        if (!mark.gameObject->ActiveInHierarchy()) continue;
        const Vec3 place = WithY(mark.transform->Position(), feet.y);
        const float distance = Distance(place, feet);
        const bool pointedAt = &mark == pointed;
        const Rect tile = mark.OnScreen(camera);
        // Further off, what the guide points at counts, and beyond the guide's reach while it shows: a wide window
        // shows the floor far to either side, and the goal's button in its corner lay further off than that reach. So
        // does a pad on sale whose middle shows, which he sees from where he stands and may walk to next, after the
        // nearer spots, so that it only narrows what they leave: on Café Lavande the staff office's pad lay under the
        // profile button from beside the first table, 11 m off. One that only peeks in at an edge moves nothing.
        const bool guidedFar = pointedAt && (distance <= GUIDE_REACH || tile.Overlaps(screen));
        // So does a station's spot whose middle shows, with its food, till and takings, after the nearer spots in the
        // same way: on the fourth restaurant, from beside the second table's pad, the bin 8 m off lay under the share
        // button, with open floor below that the view could have slid down to.
        const bool inSight = screen.Contains(tile.Center());
        const bool near = distance <= WORK_REACH;
        // The food that stands on a station near him, which he reads to see what is left, comes out with its spot, and
        // so do the till, the cashier who stands at it and the takings piled beside it: on Copper Kettle the cashier's
        // corner lay under the delivery button, and on the ninth restaurant the till under the wheel's badge, with the
        // counter's spot clear. Those of a station whose spot lies further off come out too where they lie within his
        // reach themselves, at their own distance: resting between the take-out table and the grill on Copper Kettle,
        // the table's takings lay under the skin button, 6 m from him, with its spot 9 m off.
        if (const Ref<NavMeshObstacle> body = mark.isStationSpot ? mark.Station() : nullptr) {
            // The station's own model too, once for each station within his reach: with its spot clear, its far end
            // under a button hid the machine that he fills, as on the fourth restaurant from the bin under the x2 and
            // the delivery buttons. It comes out where the rest leaves room, and holds none of it under. Those of the
            // stations further off move nothing (brought onto the screen from its edge, they took the view 100 px
            // aside and as far down), and those past the screen's edge only keep a widening from bringing them in
            // under the HUD.
            if (std::ranges::find(bodies, body.Get()) == bodies.end()) {
                bodies.push_back(body.Get());
                const float own = Distance(WithY(body->transform->Position(), feet.y), feet);
                HudClearance::ScreenBox model;
                mark.stationDrawn.ForEach(*body->gameObject, [&](const MeshRenderer& part) {
                    const Bounds bounds = part.WorldBounds();
                    if (part.IsEnabled() && bounds.Size() != Vec3(0)) model.AddCorners(camera, bounds.min, bounds.max);
                });
                if (const Rect box = model.ToRect(); !model.IsEmpty() && own <= WORK_REACH)
                    spots.push_back({false, false, false, true, own, 2, box, true});
                else if (!model.IsEmpty() && box.Overlaps(widest) && !box.Overlaps(screen))
                    spots.push_back({false, false, false, true, own, 2, box, false, false, false, true});
            }
            const auto add = [&](const Transform& part, const Rect& box) {
                const float own = Distance(WithY(part.Position(), feet.y), feet);
                if (box.width > 0 && (near || own <= WORK_REACH))
                    spots.push_back({false, true, false, false, near ? distance : own, 2, box});
                else if (box.width > 0 && inSight)
                    spots.push_back({false, false, false, true, own, 2, box});
            };
            mark.stationStacks.ForEach(*body->gameObject,
                                       [&](StackInSight& stack) { add(*stack.transform, stack.OnScreen(camera)); });
            mark.stationWatched.ForEach(
                *body->gameObject, [&](KeptInSight& watched) { add(*watched.transform, watched.OnScreen(camera)); });
        }
        if (distance > WORK_REACH && !guidedFar && !inSight) continue;
        // With the arrow over it where they can come out together, which beside a column's foot would lie under the
        // column over the mark that came out below it; else the mark alone. Where the arrow has moved on since the view
        // came to rest, as it stood over the mark then.
        if (pointedAt) {
            Rect over = _arrowAtRest;
            if (&mark == arrowOver) {
                over = arrow->OnScreenAtRest();
            } else {
                const Vec2 onScreen = camera.WorldToScreenPoint(feet);
                over.x += onScreen.x;
                over.y += onScreen.y;
            }
            spots.push_back({true, false, false, false, distance, 0,
                             Rect::FromMinMax(glm::min(tile.Min(), over.Min()), glm::max(tile.Max(), over.Max()))});
        }
        const bool padBeside = !mark.isStationSpot && near;
        spots.push_back({pointedAt, mark.isStationSpot && near, padBeside, mark.isStationSpot && !near && !pointedAt,
                         distance, 1, tile, false, padBeside && IsNewBesideHim(mark), false, false, true});
    }
    // The tables near him where he has work, the rubbish that he clears and the guest whom he serves there by phone
    // order: the share button lay over a table on Copper Kettle.
    for (const std::vector<Ref<Table>>& tables : Game().Objects().zoneTables)
        for (const Ref<Table>& table : tables) {
            if (!table || !table->gameObject->ActiveInHierarchy() || table->grade == Table::NOT_BUILT ||
                (!table->garbage && !table->HasGuest(ECustomerType::Table)))
                continue;
            const float distance = Distance(WithY(table->transform->Position(), feet.y), feet);
            const Ref<KeptInSight> watched = table->GetComponent<KeptInSight>();
            if (const Rect box = watched && distance <= WORK_REACH ? watched->OnScreen(camera) : Rect{}; box.width > 0)
                spots.push_back({false, true, false, false, distance, 1, box});
        }
    // The guests at the head of each counter's line near him, whom he serves: at the till on Copper Kettle the line
    // stood under the right column while the counter's spots came out beside it.
    const float spacing = Singletons::customerSpawner() ? Singletons::customerSpawner()->customerSize : 0;
    for (const std::vector<Ref<Counter>>& counters : Game().Objects().zoneCounters)
        for (const Ref<Counter>& counter : counters) {
            if (!counter || !counter->gameObject->ActiveInHierarchy() || spacing <= 0) continue;
            const int last = static_cast<int>(counter->customerPath.size()) - 1;
            bool headNear = false;
            for (int index = 0; index < LINE_SEEN; ++index) {
                const std::optional<Vec3> place = QueueTarget(counter->customerPath, spacing, index, last);
                if (!place) break;
                const float distance = Distance(WithY(*place, feet.y), feet);
                // Behind a head within his reach, the whole line that he sees: on Copper Kettle the fifth and the
                // sixth, just past it, stood under the wheel's button beside a chef at the counter.
                headNear = headNear || (index < LINE_HEAD && distance <= WORK_REACH);
                HudClearance::ScreenBox guest;
                guest.AddCorners(camera, *place - Vec3(GUEST_RADIUS, 0, GUEST_RADIUS),
                                 *place + Vec3(GUEST_RADIUS, GUEST_HEIGHT, GUEST_RADIUS));
                const Rect box = guest.ToRect();
                if (distance <= WORK_REACH || (headNear && index >= LINE_HEAD))
                    spots.push_back({false, index < LINE_HEAD, false, index >= LINE_HEAD, distance, 1, box});
                // A line whose head stands beyond his reach, as he works a few metres from the counter, he still
                // watches where it shows.
                else if (!headNear && screen.Contains(box.Center()))
                    spots.push_back({false, false, false, true, distance, 2, box, false, false, true});
            }
        }
    // And the cars at the head of each drive-through's line near him, which the window that he stocks and sells at
    // serves.
    const float carSpacing = Singletons::driveCarSpawner() ? Singletons::driveCarSpawner()->carSize : 0;
    for (const std::vector<Ref<DriveCarCounter>>& windows : Game().Objects().zoneDriveCarCounters)
        for (const Ref<DriveCarCounter>& window : windows) {
            if (!window || !window->gameObject->ActiveInHierarchy() || carSpacing <= 0) continue;
            const int last = static_cast<int>(window->driveInPath.size()) - 1;
            std::optional<Vec3> place = QueueTarget(window->driveInPath, carSpacing, 0, last);
            for (int index = 0; index < CARS_KEPT && place; ++index) {
                const std::optional<Vec3> behind = QueueTarget(window->driveInPath, carSpacing, index + 1, last);
                const Vec3 here = *place;
                place = behind;
                const float distance = Distance(WithY(here, feet.y), feet);
                if (distance > WORK_REACH) continue;
                // The line runs along x or z, and each car lies along it.
                const bool alongX = behind && std::abs(behind->x - here.x) > std::abs(behind->z - here.z);
                const Vec3 half =
                    alongX ? Vec3(CAR_HALF_LENGTH, 0, CAR_HALF_BREADTH) : Vec3(CAR_HALF_BREADTH, 0, CAR_HALF_LENGTH);
                HudClearance::ScreenBox car;
                // One that has come, as its model is drawn where it is to stand in the line.
                if (index < static_cast<int>(window->carList.size()) && window->carList[index]) {
                    const Transform& drawn = *window->carList[index]->transform;
                    const Vec3 by = WithY(here - drawn.Position(), 0);
                    ForEachInChildren<MeshRenderer>(*drawn.gameObject, false, [&](MeshRenderer& part) {
                        if (const Bounds bounds = part.WorldBounds(); part.IsEnabled() && bounds.Size() != Vec3(0))
                            car.AddCorners(camera, bounds.min + by, bounds.max + by);
                    });
                }
                if (car.IsEmpty()) car.AddCorners(camera, here - half, here + half + Vec::UP * CAR_HEIGHT);
                spots.push_back({false, true, false, false, distance, 1, car.ToRect()});
            }
        }
    // What the guide points at beyond his reach comes out from under the HUD where the spots nearer him leave room,
    // and holds none of them under it. Held on the screen first, in the first stage's bottom left corner, it kept a
    // table with rubbish 5 m from the chef under the delivery button.
    // The stations' models go last, so that they take none of the first places that the search weighs.
    std::ranges::sort(spots, {}, [](const Spot& spot) {
        return std::tuple(spot.beyond, spot.model || spot.line,
                          !spot.fresh && (!spot.guided || spot.distance > WORK_REACH), spot.distance, spot.order);
    });
    return spots;
}

// What the search for the view's shift weighs, and what it came to. The spots are kept as the rig alone would frame
// him, from where his feet show, so that the view's own slide towards the shift found moves none of them.
struct RoomBesideTheColumns::Weighing {
    const RoomBesideTheColumns* by = nullptr;
    // The spots as last weighed, and as they were when the view took the goal.
    std::vector<Spot> spots, atGoal;
    std::vector<Rect> columns, foot;
    Rect top;
    Vec2 screen{0}, framed{0};
    Vec3 feet{0};
    float banner = 0, widening = 0, forWhatHeSees = 0;
    bool shortStep = false;
    double at = 0;
    Vec2 goal{0};
    float wideningGoal = 1, forWhatHeSeesAfter = 0;
    // What the HUD hid with the view gone there.
    Hidden hidden{};
    uint64_t worked = 0;
    // The goals that the view has left within this rest.
    std::vector<std::pair<Vec2, float>> left;
};

Vec2 RoomBesideTheColumns::NeededShift(const Camera& camera, float& widening, float& forWhatHeSees) const {
    const std::vector<Spot>& spots = SpotsNearThePlayer(camera);
    const Vec3 feet = CurPlayer().transform->Position();
    const Vec2 onScreen = camera.WorldToScreenPoint(feet), screen = Screen::Size();
    const auto near = [](Vec2 a, Vec2 b, float by) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(by))); };
    const auto fromHisFeet = [&](Rect box) {
        box.x -= onScreen.x;
        box.y -= onScreen.y;
        return box;
    };
    Weighing& last = PerRun<Weighing>();
    // Each spot as it was weighed, its box moved no further than `by` pixels.
    const auto spotsStayed = [&](const std::vector<Spot>& weighed, float by) {
        return std::ranges::equal(weighed, spots, [&](const Spot& was, Spot is) {
            is.onScreen = fromHisFeet(is.onScreen);
            const bool moved =
                !near(was.onScreen.Min(), is.onScreen.Min(), by) || !near(was.onScreen.Max(), is.onScreen.Max(), by);
            is.onScreen = was.onScreen;
            return !moved && was == is;
        });
    };
    // He stands where he stood as the view last weighed, in a window of the same size, whatever the HUD has done.
    const bool sameStand =
        last.by == this && last.screen == screen && last.feet == feet && near(last.framed, onScreen - _shift, 0.01f);
    // Nothing but what stands beside him has stirred, or the time to weigh it again has come.
    const bool sameRest = sameStand && last.shortStep == _shortStep && (!_shortStep || last.widening == _widening) &&
                          last.forWhatHeSees == forWhatHeSees && last.columns == HudClearance::SideColumns() &&
                          last.foot == HudClearance::FootButtons() && last.top == HudClearance::TopButtons() &&
                          last.banner == HudClearance::BannerLine(screen);
    const bool same =
        sameRest && Time::UnscaledNow() - last.at < REWEIGH_SECONDS && spotsStayed(last.spots, REWEIGH_PIXELS);
    const Vec2 now{onScreen.x - screen.x / 2, _shift.y};
    // What the shift found hides must not have grown as what it weighs moved a little: a guest who stirred at the
    // counter could come under a column's edge.
    uint64_t worked = 0;
    const auto hidesMore = [&] {
        const Hidden hidden = HiddenWith(spots, now, last.goal, last.wideningGoal, worked);
        for (int kind = 0; kind < KINDS; ++kind)
            if (hidden[kind] > last.hidden[kind]) return true;
        return (worked & ~last.worked) != 0;
    };
    if (!same || hidesMore()) {
        const Vec2 wasGoal = last.goal;
        const float wasWidening = last.wideningGoal, wasAfter = last.forWhatHeSeesAfter;
        last.by = this;
        last.forWhatHeSees = forWhatHeSees;
        last.goal = SearchedShift(camera, spots, last.wideningGoal, forWhatHeSees);
        last.hidden = HiddenWith(spots, now, last.goal, last.wideningGoal, last.worked);
        last.forWhatHeSeesAfter = forWhatHeSees;
        // Where only what stands beside him has stirred since the view took its goal, it stays unless going on hides
        // less (`STIR_PIXELS`). Held for a short step, it goes where he stands on the screen, which moves with it.
        const bool stirred = sameRest && !_shortStep && spotsStayed(last.atGoal, STIR_PIXELS);
        // Nor does it go back, while he stands, to a goal that it has left at this rest, unless that brings out more of
        // a pad new beside him, of what the guide points at or of his work: what its own slide brought into sight and
        // out of it again sent it back and forth between two places every other frame, for a second at a time, on
        // Café Lavande, Copper Kettle and Golden Crown. A change of the HUD keeps what it has left: a button that pops
        // into a column moves the column's edge a little in each frame, and taken each time for a new rest, where it
        // might go back anywhere, the view right of Copper Kettle's counter went back and forth between two places
        // 140 px apart, one of them an eighth wider, for as long as the button popped in.
        // Gone back to for a real change, as a pad or spot beside him that has moved.
        const auto fixed = [](const Spot& spot) { return spot.tile && (spot.guided || spot.distance <= WORK_REACH); };
        const bool tilesStayed = std::ranges::equal(
            last.atGoal | std::views::filter(fixed), spots | std::views::filter(fixed), [&](const Spot& was, Spot is) {
                is.onScreen = fromHisFeet(is.onScreen);
                return near(was.onScreen.Min(), is.onScreen.Min(), STIR_PIXELS) &&
                       near(was.onScreen.Max(), is.onScreen.Max(), STIR_PIXELS) && was.fresh == is.fresh &&
                       was.guided == is.guided;
            });
        if (!sameStand || _shortStep || !tilesStayed) last.left.clear();
        const bool goesOn = !near(last.goal, wasGoal, 0.5f) || last.wideningGoal != wasWidening;
        const bool goesBack =
            goesOn && std::ranges::any_of(last.left, [&](const std::pair<Vec2, float>& left) {
                return near(left.first, last.goal, 1) && std::abs(left.second - last.wideningGoal) < 0.005f;
            });
        uint64_t stayingWorked = 0;
        const Hidden staying =
            stirred || goesBack ? HiddenWith(spots, now, wasGoal, wasWidening, stayingWorked) : Hidden{};
        const auto nearFirst = [](const Hidden& hidden, uint64_t worked) {
            return std::tuple(hidden[FRESH], hidden[GUIDED], worked, hidden[WORKED]);
        };
        if ((stirred && !HidesLess(last.hidden, last.worked, staying, stayingWorked)) ||
            (goesBack && !(nearFirst(last.hidden, last.worked) < nearFirst(staying, stayingWorked)))) {
            last.goal = wasGoal;
            last.wideningGoal = wasWidening;
            last.forWhatHeSeesAfter = wasAfter;
            last.hidden = staying;
            last.worked = stayingWorked;
        } else {
            if (goesOn && sameStand && !_shortStep) last.left.emplace_back(wasGoal, wasWidening);
            last.atGoal.assign(spots.begin(), spots.end());
            for (Spot& spot : last.atGoal) spot.onScreen = fromHisFeet(spot.onScreen);
        }
        last.spots.assign(spots.begin(), spots.end());
        for (Spot& spot : last.spots) spot.onScreen = fromHisFeet(spot.onScreen);
        last.columns = HudClearance::SideColumns();
        last.foot = HudClearance::FootButtons();
        last.top = HudClearance::TopButtons();
        last.screen = screen;
        last.framed = onScreen - _shift;
        last.feet = feet;
        last.banner = HudClearance::BannerLine(screen);
        last.widening = _widening;
        last.shortStep = _shortStep;
        last.at = Time::UnscaledNow();
    }
    widening = last.wideningGoal;
    forWhatHeSees = last.forWhatHeSeesAfter;
    return last.goal;
}

// Across: the shift that puts the player in the middle of the open part of the screen beside him, moved as little as it
// takes to bring the spots near him out from under the columns and onto the screen, as far as he stays near that
// middle. Up and down: from where the rig alone frames him, as little as it takes to bring them out from under the top
// bar and the banner, below the foot of a column and over the top of a button at the foot that they still lie under,
// as far as he stays near the middle between the bar and the banner.
// Where the spots near him leave something that he works at, or a pad on sale beside him, under the HUD, the view
// frames him again with the pads further off that he is not heading to let out to the screen's side, and takes that
// where it leaves less of his work under the HUD and no more of those pads: on Copper Kettle, from the grill, a pad at
// the screen's left edge held the counter's stack and till under the right column, and the second guest in line under
// its buttons. A pad beside him counts as his work here; one new beside him goes before it, and stays whole, clear of
// the screen's sides: let out there too, a table's pad that had just come on sale beside him on Foggy Corner read as a
// sliver at the left edge while the counter came out at the right. Taken in its turn, a pad may find the guide's arrow
// over a spot further off holding it under the column at the other side, where a shift up or down would bring out both,
// and on Copper Kettle the player's office's pad, which he had just walked past, lay under the staff and shop buttons.
Vec2 RoomBesideTheColumns::SearchedShift(const Camera& camera, const std::vector<Spot>& spots, float& widening,
                                         float& forWhatHeSees) const {
    Room room;
    const Vec2 kept = Framed(camera, spots, false, &room);
    const Vec2 now{camera.WorldToScreenPoint(CurPlayer().transform->Position()).x - Screen::Size().x / 2, _shift.y};
    // Of what he works at with the pads beside him, and of the other pads, how many the HUD covers with the view
    // shifted so.
    const auto covered = [&](Vec2 shift) {
        const std::vector<Rect>&columns = HudClearance::SideColumns(), &foot = HudClearance::FootButtons();
        const Rect top = HudClearance::TopButtons();
        std::pair<int, int> count{0, 0};
        for (const Spot& spot : spots) {
            Rect moved = spot.onScreen;
            moved.x += shift.x - now.x;
            moved.y += shift.y - now.y;
            const bool under = std::ranges::any_of(columns, [&](const Rect& box) { return box.Overlaps(moved); }) ||
                               std::ranges::any_of(foot, [&](const Rect& box) { return box.Overlaps(moved); }) ||
                               (top.width > 0 && top.Overlaps(moved));
            if (under && (spot.worked || spot.padBeside)) ++count.first;
            if (under && !spot.worked && !spot.padBeside && !spot.guided && !spot.seen) ++count.second;
        }
        return count;
    };
    const auto before = covered(kept);
    Vec2 framed = kept;
    if (before.first > 0) {
        const Vec2 freed = Framed(camera, spots, true);
        const auto after = covered(freed);
        if (after.first < before.first && after.second <= before.second) framed = freed;
    }
    // Taken spot by spot, the nearest first, a spot that comes out may hold one a little further off under the HUD
    // where some other shift would bring out both, or bring it out below a column's foot rather than beside it: of all
    // the shifts that keep him within the middle third, or no further out than the framing above, the view takes the
    // one that leaves the least of his work under the HUD, where that is less than the framing above leaves, and no
    // more of the rest. Held further out for what lay under the right column, beside Café Lavande's first table, he
    // stood 105 px left of the middle.
    Search& search = ToWeigh(spots);
    const Vec2 screen = Screen::Size();
    const Span band{HudClearance::BannerLine(screen), HudClearance::TopBarLine(screen)};
    const Span third{room.third.x, room.third.y}, further{room.further.x, room.further.y}, up{room.up.x, room.up.y};
    const auto searched = [&](Vec2 from, Kind least) {
        return LeastHidden(search, band, screen, now, Span{glm::min(third.low, from.x), glm::max(third.high, from.x)},
                           up, third, from, least)
            .value_or(from);
    };
    Vec2 shift = before.first > 0 ? searched(framed, WORKED) : framed;
    widening = 1;
    // Where that leaves some of his work under the HUD, the same search, with the view widened about the screen's
    // middle, where that brings all of it out and no more of what the guide points at goes under; and where his work
    // shows but what the guide points at lies past the banner or the top bar of a wide window, which shows little of
    // the floor from top to bottom, where that brings it out: on the first stage, from the second machine, the packing
    // table that the guide led to lay below the banner, 12 m off, and the slide up could not bring it out.
    uint64_t worked = 0;
    const Hidden left = HiddenAt(search.spots, search.hud, band, screen, now, shift, worked);
    const uint64_t workedLeft = worked;
    const Kind widenedFor = left[WORKED] > 0 ? WORKED : GUIDED;
    const bool wide = screen.x > screen.y;
    search.drawn.clear();
    for (const Weighed& spot : search.spots) search.drawn.push_back(spot.box);
    if (widenedFor == WORKED ? left[WORKED] > 0
                             : wide && HiddenAt(search.spots, {}, band, screen, now, shift, worked)[GUIDED] > 0) {
        // He may stand as far out on the screen as the slide above took him, and only where no widening brings his
        // work out so, as far as a pad beside him may take him: on Copper Kettle, with two pads on sale beside him, the
        // one at the right lay under the event's and the shop's buttons, where only a slide of 163 px would have
        // brought it out. For what the guide points at past the banner or the bar, he stays where he stands across, as
        // the view only widens and slides up or down. Where no widening brings all of his work out, it widens as
        // little as brings out the most of it, the nearest first, with him kept to the middle third: beside the first
        // stage's packing table the car at the drive-through's window, 6 m off, needed him 5 px past the third, while
        // the counter's spots at the screen's left edge, further off, held the slide that would have brought it out.
        uint64_t leastLeft = workedLeft;
        float partly = 1;
        Vec2 partlyAt = shift;
        for (const bool outwards : {false, true})
            for (float step = 1; step <= WIDENING_STEPS && widening == 1 && (!outwards || widenedFor == WORKED);
                 ++step) {
                const float wider = 1 + WIDEST * step / WIDENING_STEPS;
                WidenedTo(search, screen, now, wider);
                const Vec2 from = shift / wider;
                const Span reach = outwards ? further : third;
                const Span across = widenedFor == WORKED ? Span{std::min({reach.low, from.x, shift.x}),
                                                                std::max({reach.high, from.x, shift.x})}
                                                         : Span{from.x, from.x};
                const Vec2 tried =
                    LeastHidden(search, band, screen, now, across, up, third, from, widenedFor).value_or(from);
                const Hidden there = HiddenAt(search.spots, search.hud, band, screen, now, tried, worked);
                if (there[WORKED] == 0 && there[FRESH] <= left[FRESH] &&
                    (widenedFor == WORKED ? there[GUIDED] <= left[GUIDED] : there[GUIDED] == 0)) {
                    shift = tried;
                    widening = wider;
                } else if (widenedFor == WORKED && !outwards && worked < leastLeft && there[FRESH] <= left[FRESH] &&
                           there[GUIDED] <= left[GUIDED]) {
                    leastLeft = worked;
                    partly = wider;
                    partlyAt = tried;
                }
            }
        if (widening == 1 && partly > 1) {
            shift = partlyAt;
            widening = partly;
        }
        WidenedTo(search, screen, now, widening);
    }
    // Then a far target of the guide's that the framing leaves under the HUD comes out where some shift within the
    // reach that the guide may take him brings it out and leaves no more of his work, of the rest or of the models
    // near him under the HUD: beside Copper Kettle's western grill, with food in hand, a pad at the screen's left edge
    // held the counter that the guide led to, 9 m off, under the right column, where 27 px further left brought it out.
    if (uint64_t bits = 0; widening == 1 && left[GUIDED] > 0) {
        const Vec2 tried =
            LeastHidden(search, band, screen, now,
                        Span{glm::min(further.low, shift.x), glm::max(further.high, shift.x)}, up, third, shift, GUIDED)
                .value_or(shift);
        if (const Hidden there = HiddenAt(search.spots, search.hud, band, screen, now, tried, bits);
            there[MODEL] <= left[MODEL] && there[FRESH] <= left[FRESH])
            shift = tried;
    }
    // Last, the stations further off whose spots show come out where some shift within that reach brings them out and
    // leaves no more of the rest under the HUD: taken with the rest, they held what he works at under it; then the
    // models of the stations within his reach in the same way. Standing away from all his work, as out on the street,
    // he stays where the rig frames him; in a wide window the guide's target near him is work enough, since there the
    // counter that he carries the food to next lies further off than his reach from the tables and the kitchen.
    const bool works = std::ranges::any_of(spots, [&](const Spot& spot) {
        return spot.worked || spot.padBeside || (wide && spot.guided && spot.distance <= GUIDE_REACH);
    });
    Vec2 goal = shift;
    if (works) {
        Vec2 seen = searched(shift, SEEN);
        // Then, in an upright window, the pads on sale further off that he sees in the same way, as far out as
        // `FAR_PAD_MIDDLE` lets him stand. A wide window shows little of the floor from top to bottom, and slid for
        // them up or down, it took the first stage's chef at his tables out of the middle between the banner and the
        // top bar.
        if (const Span farPads{room.farPads.x, room.farPads.y}; !wide)
            seen = LeastHidden(search, band, screen, now,
                               Span{glm::min(farPads.low, seen.x), glm::max(farPads.high, seen.x)}, up, third, seen,
                               REST, true)
                       .value_or(seen);
        // A wide window shows little of the floor from top to bottom, and no slide within his reach up and down
        // brings out both the counter below the tables and what lies towards the top bar: from the first stage's
        // tables its counter and till lay under the banner and the developer's button. The view widens for them as
        // it does for his work, sliding only up or down, where that hides nothing more of the rest.
        if (uint64_t bits = 0; wide && widening == 1 &&
                               HiddenAt(search.spots, search.hud, band, screen, now, seen, bits, SEEN)[SEEN] > 0) {
            const Hidden before = HiddenAt(search.spots, search.hud, band, screen, now, seen, bits, SEEN);
            int least = before[SEEN];
            for (float step = 1; step <= WIDENING_STEPS; ++step) {
                const float wider = 1 + WIDEST * step / WIDENING_STEPS;
                WidenedTo(search, screen, now, wider);
                const Vec2 from = seen / wider;
                const Vec2 tried =
                    LeastHidden(search, band, screen, now, Span{from.x, from.x}, up, third, from, SEEN).value_or(from);
                const Hidden there = HiddenAt(search.spots, search.hud, band, screen, now, tried, bits, SEEN);
                if (there[SEEN] < least && std::ranges::all_of(
                                               std::array{FRESH, GUIDED, WORKED, REST, MODEL},
                                               [&](Kind kind) { return there[kind] <= before[kind]; })) {
                    least = there[SEEN];
                    shift = tried;
                    widening = wider;
                    if (least == 0) break;
                }
            }
            WidenedTo(search, screen, now, widening);
            if (widening > 1) seen = shift;
        }
        goal = TheLineAfterTheModels(search, band, screen, now, further, up, third, seen);
    }
    // Come to rest from a walk that the view glided back on, where nothing near him moves the view from the middle of
    // what the columns leave open, he stays where it framed him as he walked, wherever that hides nothing, of anything
    // that the view weighs, that it would show slid there: slid on with nothing near him to bring out, he moved about
    // 30 px aside once he had stopped after every walk on the later stages, whose right side's buttons stand two wide,
    // and players took that for a camera drifting on by itself.
    if (const Vec2 open = Framed(camera, {}, false);
        _walkedOn && !_shortStep && widening == 1 && Distance(goal, open) < CLEAR && now.x >= third.low &&
        now.x <= third.high && (up.low > up.high ? now.y == 0 : now.y >= up.low && now.y <= up.high) &&
        HidesNoMoreThan(search.spots, search.spots, search.hud, band, screen, now, now, goal, true))
        goal = now;
    // Come to rest from a short step, with the view held beside him, he stays where he stands on the screen wherever
    // that hides nothing that the view slid would show: slid on once he had stopped, it moved 67 px on the average on
    // Copper Kettle after each short drag, up to 170 px, which players took for a camera lagging behind the chef.
    // So it does where the view had widened at the rest before the step, as wide as it stands: widened or narrowed
    // anew, the view slid him on by up to 13 px.
    if (const Vec2 held = now / _widening; _shortStep && held.x >= further.low && held.x <= further.high &&
                                           (up.low > up.high ? now.y == 0 : held.y >= up.low && held.y <= up.high)) {
        search.atGoal = search.spots;
        WidenedTo(search, screen, now, _widening);
        // Nor where a pad new beside him would not show whole, clear of the HUD and flush with no edge: held beside
        // Copper Kettle's staff room, the new pad's price lay under its button, which the view slid would have brought
        // out past the screen's side, both hiding it by the count; and on Foggy Corner a new table's pad stood out a
        // pixel past the screen's side.
        const bool newShowWhole = std::ranges::all_of(search.spots, [&](const Weighed& spot) {
            Rect moved = spot.box;
            moved.x += held.x - now.x;
            moved.y += held.y - now.y;
            return spot.kind != FRESH ||
                   (moved.x >= 0 && moved.Max().x <= screen.x && moved.y >= band.low && moved.Max().y <= band.high &&
                    std::ranges::none_of(search.hud, [&](const Rect& box) { return box.Overlaps(moved); }));
        });
        if (newShowWhole && HidesNoMoreThan(search.spots, search.atGoal, search.hud, band, screen, now, held, goal)) {
            widening = _widening;
            return now;
        }
        WidenedTo(search, screen, now, widening);
    }
    // In an upright window, where some of what lies further off still lies under the HUD with all that he works at
    // clear, the view widens for it (`WidenedForWhatHeSees`). How much is weighed as he comes to rest, until the view
    // has slid beside him, and holds while he stands, so that the view never breathes under him: weighed anew as a pad
    // beside him went on sale, it widened slowly under a chef who stood still, and the pad came out only once it had.
    const float weighedFor = forWhatHeSees;
    forWhatHeSees = 1;
    if (!wide && works && widening == 1 && weighedFor != 1) {
        const Span farPads{room.farPads.x, room.farPads.y};
        widening = forWhatHeSees =
            WidenedForWhatHeSees(search, band, screen, now, third, further, farPads, up, goal, weighedFor);
    }
    return goal * widening;
}

Vec2 RoomBesideTheColumns::Framed(const Camera& camera, const std::vector<Spot>& spots, bool toTheEdge,
                                  Room* room) const {
    const std::vector<Rect>&columns = HudClearance::SideColumns(), &foot = HudClearance::FootButtons();
    const Rect top = HudClearance::TopButtons();
    const Vec2 screen = Screen::Size();
    const float middle = screen.x / 2;
    const Vec3 feet = CurPlayer().transform->Position();
    const Vec2 player = camera.WorldToScreenPoint(feet);
    const float head = camera.WorldToScreenPoint(feet + Vec::UP * PLAYER_HEIGHT).y;
    // Where the player stands now, from the middle, and from where the rig alone would frame him: the shift that the
    // view has now.
    const Vec2 now{player.x - middle, _shift.y};

    // The open part of the screen between the columns that hang down beside him.
    Span open{0, screen.x};
    for (const Rect& column : columns) {
        if (column.y > head) continue;
        if (column.Center().x < middle)
            open.low = glm::max(open.low, column.Max().x);
        else
            open.high = glm::min(open.high, column.x);
    }
    // Up and down, the shifts that keep him near the middle between the banner and the top bar, with his hat below
    // the bar, from where the rig alone frames his feet and his hat.
    const Span band{HudClearance::BannerLine(screen), HudClearance::TopBarLine(screen)};
    const float rested = player.y - now.y, hat = head - now.y;
    const float keptUp = (band.high - band.low) * KEPT_TO_THE_MIDDLE,
                reach = (band.high - band.low) * UP_AND_DOWN_REACH;
    const Span allowedUp{glm::max(band.low + keptUp - rested, -reach),
                         glm::min(glm::min(band.high - keptUp - rested, band.high - hat), reach)};
    const bool slidesUp = band.high - band.low >= 1 && allowedUp.low <= allowedUp.high;
    if (room && slidesUp) room->up = {allowedUp.low, allowedUp.high};

    // A target of the guide's beyond his reach waits until what he works at has come out, and the pads that he only
    // sees wait for it in turn: where it cannot come out beside his work, the view leans as far towards it as his work
    // leaves, so that no pad further off draws the view away from where the guide leads.
    const auto farGuided = [&](size_t index) { return spots[index].guided && spots[index].distance > WORK_REACH; };
    bool farGuide = false;
    for (size_t index = 0; index < spots.size(); ++index) farGuide = farGuide || farGuided(index);
    const auto waits = [&](size_t index) {
        return farGuide && !spots[index].worked && !spots[index].padBeside &&
               (!spots[index].guided || farGuided(index));
    };

    // A spot flush with the screen's side looks cut by it, its rim and its price's box drawn a little past the tile.
    const float edge = HudClearance::EDGE_MARGIN * HudClearance::Scale(screen);
    float across = 0;
    if (open.high - open.low >= 1) {
        // Where the columns leave the middle of the open part outside the middle of the screen, its nearer side.
        const auto within = [&](float share, float keptShare) {
            const float kept = (open.high - open.low) * keptShare, half = screen.x * share / 2;
            return Span{glm::clamp(open.low + kept - middle, -half, half),
                        glm::clamp(open.high - kept - middle, -half, half)};
        };
        // With `onTheScreenAtLeast`, only those that bring it onto the screen, beside the columns where they can.
        // With `halfOnTheScreen`, its middle on the screen is enough.
        const auto clearOf = [&](size_t index, Span span, bool onTheScreenAtLeast = false,
                                 bool halfOnTheScreen = false) {
            if (spots[index].seen) return Span{1, 0};
            const Rect& spot = spots[index].onScreen;
            const bool outwards =
                halfOnTheScreen || (toTheEdge && !spots[index].guided && !spots[index].worked && !spots[index].fresh);
            // On the screen, clear of its edges by the HUD's margin there, and where the columns hang beside it, on
            // their inner side; where that is too far, beside those only that it cannot come out below.
            const auto beside = [&](bool passingBelow, float margin) {
                if (outwards) margin = -spot.width / 2;
                Span wanted{glm::max(span.low, now.x + margin - spot.x),
                            glm::min(span.high, now.x + screen.x - margin - spot.Max().x)};
                for (const Rect& column : columns) {
                    if (spot.Max().y <= column.y) continue;
                    if (passingBelow && slidesUp && spot.Max().y + allowedUp.low - now.y <= column.y - CLEAR) continue;
                    if (column.Center().x < middle)
                        wanted.low = glm::max(wanted.low, now.x + column.Max().x + CLEAR - spot.x);
                    else
                        wanted.high = glm::min(wanted.high, now.x + column.x - CLEAR - spot.Max().x);
                }
                // A button at the foot, as the goal's above the banner, is a column upside down: beside it the spot
                // comes inwards, unless it can come out over its top.
                for (const Rect& button : foot) {
                    if (spot.y >= button.Max().y) continue;
                    if (passingBelow && slidesUp && spot.y + allowedUp.high - now.y >= button.Max().y + CLEAR) continue;
                    if (button.Center().x < middle)
                        wanted.low = glm::max(wanted.low, now.x + button.Max().x + CLEAR - spot.x);
                    else
                        wanted.high = glm::min(wanted.high, now.x + button.x - CLEAR - spot.Max().x);
                }
                return wanted;
            };
            // Where it cannot come clear of the edge by the margin, it comes onto the screen at least.
            if (onTheScreenAtLeast) {
                if (const Span wanted = beside(false, 0); wanted.low <= wanted.high) return wanted;
                return beside(true, 0);
            }
            for (const bool passingBelow : {false, true})
                for (const float margin : {edge, 0.f})
                    if (const Span wanted = beside(passingBelow, margin); wanted.low <= wanted.high) return wanted;
            return Span{1, 0};
        };
        // What the guide points at within his reach comes first, and a pad beside him in its turn: where one cannot
        // come out within the middle third but can further out, the view goes that far. What he works at near him then
        // goes as far on the sides that nothing has narrowed: taken in its turn with the rest, the counter's spot on
        // Café Lavande held the staff office's pad, which the player sees from beside the first table, under the
        // profile button. Every spot that can come onto the screen clear of the HUD does, before any keeps the margin
        // from the screen's edges: on the first stage the bin's spot, kept from the left edge, held the machine's pad
        // beside the chef under the delivery button at the right.
        const auto onTheScreenAtLeast = [&](size_t index, Span span) { return clearOf(index, span, true); };
        const Span third = within(MIDDLE_THIRD, KEPT_TO_THE_MIDDLE), further = within(GUIDED_MIDDLE, GUIDED_KEPT);
        if (room) {
            const Span farPads = within(FAR_PAD_MIDDLE, FAR_PAD_KEPT);
            room->third = {third.low, third.high};
            room->further = {further.low, further.high};
            room->farPads = {glm::min(farPads.low, third.low), glm::max(farPads.high, third.high)};
        }
        // A pad new beside him keeps the margin from the screen's side where it can, as it will once it has come out.
        const auto first = [&](size_t index, Span span) {
            return waits(index)         ? Span{1, 0}
                   : spots[index].fresh ? clearOf(index, span)
                                        : onTheScreenAtLeast(index, span);
        };
        // As the view goes further for one, those that came out before it stay clear of the HUD, and what the guide
        // points at and the pads new beside him on the screen; the rest may go towards the screen's edge as far as
        // their middle: held whole on the screen, the grill's spot at the screen's left edge on Copper Kettle kept the
        // second table's pad beside the chef under the delivery button.
        const auto kept = [&](size_t index, Span span) {
            return spots[index].guided || spots[index].fresh ? onTheScreenAtLeast(index, span)
                                                             : clearOf(index, span, true, true);
        };
        const Span goneTo = Narrowed(
            third, further, spots.size(),
            [&](size_t index) { return (spots[index].guided && !farGuided(index)) || spots[index].padBeside; }, first,
            kept);
        const Span stillFree{goneTo.low == third.low ? further.low : goneTo.low,
                             goneTo.high == third.high ? further.high : goneTo.high};
        Span onTheScreen =
            Narrowed(goneTo, stillFree, spots.size(), [&](size_t index) { return spots[index].worked; }, first, kept);
        if (farGuide) {
            // Out past the third on a side that his work did not narrow, his work still comes out first: on the
            // fourth restaurant, leaning there for the expansion's pad at the top left, the view took the kiosk's and
            // the machine's spots beside him in under the right column, which within the third had lain clear of it.
            const Span beyond{onTheScreen.low == third.low ? further.low : onTheScreen.low,
                              onTheScreen.high == third.high ? further.high : onTheScreen.high};
            const Span free = Narrowed(
                beyond, beyond, spots.size(), [](size_t) { return false; },
                [&](size_t index, Span span) {
                    return !waits(index) && !farGuided(index) && !spots[index].seen ? onTheScreenAtLeast(index, span)
                                                                                    : Span{1, 0};
                });
            bool out = false;
            // Within what his work leaves first, and only then further out from the middle.
            for (const Span within : {onTheScreen, free})
                for (size_t index = 0; index < spots.size() && !out; ++index)
                    if (const Span clear = farGuided(index) ? onTheScreenAtLeast(index, within) : Span{1, 0};
                        clear.low <= clear.high) {
                        onTheScreen = clear;
                        out = true;
                    }
            for (size_t index = 0; index < spots.size() && !out; ++index)
                if (const Span anywhere = farGuided(index) ? onTheScreenAtLeast(index, further) : Span{1, 0};
                    anywhere.low <= anywhere.high) {
                    const float towards = anywhere.low > onTheScreen.high ? onTheScreen.high : onTheScreen.low;
                    onTheScreen = {towards, towards};
                    out = true;
                }
            onTheScreen = Narrowed(
                onTheScreen, onTheScreen, spots.size(), [](size_t) { return false; },
                [&](size_t index, Span span) {
                    return waits(index) && !farGuided(index) ? onTheScreenAtLeast(index, span) : Span{1, 0};
                });
        }
        across = Narrowed(onTheScreen, (open.low + open.high) / 2 - middle, spots.size(), clearOf);
    }

    // Where the rig frames him, unless a spot is to come out from between the banner and the top bar, or below the foot
    // of a column that it still lies under. The pads that wait for a far target of the guide's wait here too: across,
    // it had come out below the left column's foot, where a pad by the banner then held it under on Copper Kettle.
    float up = now.y;
    if (slidesUp) {
        const float gap = HudClearance::COLUMN_GAP * HudClearance::Scale(screen);
        const auto clearUp = [&](size_t index, Span span) {
            if (spots[index].seen) return Span{1, 0};
            const Rect& spot = spots[index].onScreen;
            Span wanted{glm::max(span.low, now.y + band.low + CLEAR - spot.y),
                        glm::min(span.high, now.y + band.high - CLEAR - spot.Max().y)};
            const float left = spot.x + across - now.x, right = spot.Max().x + across - now.x;
            for (const Rect& column : columns)
                if (left < column.Max().x && right > column.x)
                    wanted.high = glm::min(wanted.high, now.y + column.y - CLEAR - spot.Max().y);
            for (const Rect& button : foot)
                if (left < button.Max().x && right > button.x)
                    wanted.low = glm::max(wanted.low, now.y + button.Max().y + CLEAR - spot.y);
            // The buttons that hang below the middle of the top bar, as the share button, are a short column: a table
            // pad on Copper Kettle lay half under it with its price hidden.
            if (top.width > 0 && left < top.Max().x && right > top.x)
                wanted.high = glm::min(wanted.high, now.y + top.y - CLEAR - spot.Max().y);
            // Too tall for the room between the boxes above and below it, which keep a gap round the buttons, but not
            // for that between the buttons themselves, it stands midway, over as much of the one gap as of the other:
            // left where it lay, the guide's target on Copper Kettle, between the goal's button and the foot of the
            // right column, lay over the goal's button.
            const float midway = (wanted.low + wanted.high) / 2;
            if (wanted.low > wanted.high && wanted.low - wanted.high <= 2 * (gap + CLEAR) && midway >= span.low &&
                midway <= span.high)
                return Span{midway, midway};
            return wanted;
        };
        // What he works at and what lies near first, then a far target of the guide's, then the pads that waited.
        const auto inTurn = [&](Span span, int turn) {
            return Narrowed(
                span, span, spots.size(), [](size_t) { return false; },
                [&](size_t index, Span within) {
                    const int its = !waits(index) ? 0 : farGuided(index) ? 1 : 2;
                    return its == turn ? clearUp(index, within) : Span{1, 0};
                });
        };
        const Span left = inTurn(inTurn(inTurn(allowedUp, 0), 1), 2);
        up = glm::clamp(0.f, left.low, left.high);
    }
    return {across, up};
}

void RoomBesideTheColumns::Apply(Camera& camera) {
    float by = (_wideningGoal - _widening) * (1 - std::exp(-Time::UnscaledDelta() / WIDEN_SECONDS));
    if (const Vec2 screen = Screen::Size(); by > 0 && screen.x <= screen.y)
        by = glm::min(by, WIDEN_SPEED * Time::UnscaledDelta());
    _widening += by;
    if (std::abs(_wideningGoal - _widening) < 0.001f) _widening = _wideningGoal;
    camera.widening = _widening;
    GameCamera().myCamera->framingShift = InTheWorld(camera, _shift + _lead);
}

// The shift is in pixels of the view as the rig alone draws it.
Vec3 RoomBesideTheColumns::InTheWorld(const Camera& camera, Vec2 shift) {
    const Vec3 right = Normalized(camera.transform->Right()), up = Normalized(camera.transform->Up());
    return -(right * shift.x + up * shift.y) / (PixelsPerMetre(camera) * camera.widening);
}
