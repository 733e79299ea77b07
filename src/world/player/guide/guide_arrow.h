#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/solid.h"
#include "engine/render/assets.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "ui/hud/world/kept_in_sight.h"

class Camera;
class GuideArrowUI;
class Item;
class MarkOnTheFloor;
class MeshRenderer;
class StackInSight;

enum class ArrowColor { Pink, Green, Red, Orange, Yellow, Transparent };

// An arrow that bobs over a target, with a pointer on the screen while the target is far away.
class GuideArrow : public Component {
public:
    Ref<MeshRenderer> renderer;
    // By colour.
    std::vector<MaterialPtr> materials;
    // What bobs, and the model under it.
    Ref<Transform> bobTransform, modelTransform;
    LINKS(renderer, materials, bobTransform, modelTransform)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Init();
    void UnInit() { _tween.Kill(); }
    // Transparent leaves only a red pointer; an unknown index is pink.
    void SetArrow(int index);
    void SetArrow(ArrowColor color) { SetArrow(static_cast<int>(color)); }
    void Active(Vec3 offsetPosition, bool isGuide = true);
    void InActive() { gameObject->SetActive(false); }
    // Whether its target shows on the screen clear of the HUD; where it does not, only the pointer shows the way.
    bool IsTargetInSight() const { return IsInSight(transform->Position()); }
    // Whether a place shows on the screen clear of the HUD: under the top bar or a column it is out of sight.
    static bool IsInSight(Vec3 place);
    // Whether its target shows on the screen, clear of the HUD, within a few steps of the player: further off, the
    // pointer beside him shows the way as well.
    bool IsTargetNear() const;
    // How far it stands above or below its rest height to keep clear of the player.
    float Lift() const { return _lift; }
    // How far it stands to one side of its target to keep clear of the player, in the world.
    Vec3 Aside() const { return _aside; }
    // How far it is turned in the camera's plane, in degrees, to point at its target from beside it: zero while it
    // hangs over it.
    float Roll() const { return _roll; }
    // Where it lies on the screen all along its bob at its rest, neither lifted nor aside.
    Rect OnScreenAtRest() const { return OnScreenAt({}); }
    // Where it is drawn on the screen now, where it is in its bob.
    Rect OnScreen() const { return OnScreenAt({_lift, _aside, _roll, _size}, false); }
    // The share of its full size that it is drawn at: less beside a target where it fits nowhere at its full size.
    float Size() const { return _size; }
    // Whether it hides for want of a place clear of the HUD and of what it names, and the pointer alone leads.
    bool FindsNoPlace() const { return _isHidden; }
    // How many times it has searched the places beside its target, which it does only once something that the search
    // depends on has moved.
    int64_t SearchesBeside() const { return _searchesBeside; }
    // The point along the arrow this far from its model's origin towards its tip, as it is drawn now.
    Vec3 PointAlong(float depth) const;
    // What the arrow names on the screen, which neither it nor the hint covers: what it points at, as a pile, a till or
    // a table, the label over its target, as a pad's face, and the food that stands on the station whose spot it
    // points at, as the counter's stack or the machine's stock.
    const std::vector<Rect>& NamedOnScreen() const;

private:
    bool NeedsPointer() const;
    // Whether the pointer alone shows the way, the arrow not drawn: while the pointer shows, to a target out of sight.
    bool LeavesItToThePointer() const;
    bool IsDrawn() const { return !_isTransparent && !_isHidden && !_leavesItToThePointer; }
    // The hint's box on the screen, while it shows.
    static std::optional<Rect> HintOnScreen();
    struct Clearance {
        float lift = 0;
        Vec3 aside{0};
        float roll = 0;
        float size = 1;
        // Whether it lies clear of the HUD and of what it names there; where no such place is, it hides, and the
        // pointer alone leads.
        bool isOpen = true;
    };
    // Moves the arrow clear of the player while they stand in front of its target, so that it never hides them: down
    // towards the target where it fits below their feet, so that it still points there and not at them, else beside
    // them, else up over their hat. Below their feet or beside them, it never lies over a label over the world, such as
    // the target's icon and price. Negative is down.
    void ClearThePlayer();
    Clearance ClearanceOfThePlayer() const;
    // Down towards the target while the top bar, the buttons under it or a side column would cover the top of the arrow
    // at the height of its bob, as they would over a target near the top of the screen, just below those buttons or
    // beside a column's foot. Never lower than the player's clearance allows.
    float DropUnderTheTopBar() const;
    // The least lift that keeps the arrow's tip above its target, and above the station's spot there on the screen;
    // found again once the frame, the target or the bob has moved on.
    float LowestLift() const;
    float FindLowestLift() const;
    // Whether the arrow, moved there, would lie over one of those boxes on the screen.
    bool CoversALabelAt(const Clearance& place, const std::vector<Rect>& labels) const;
    // The nearest place to `wanted` at which the arrow, all along its bob, lies over no station's mark on the floor
    // and not over the player, the ring at their feet included, a guest, table, pile or till other than the one that
    // it points at, a stack of food, or a label over the world, such as its target's icon and price, and stays under
    // the top bar and clear of its buttons and the side columns: over a pad beside a station it would hide the mark
    // beyond, where the player goes to work, and over the counter the till and the guests in line. Lower first, towards
    // its target, then a little to one side, as far as its tip still lies over the target, then higher, up to its rest.
    // Where there is none, `wanted` itself.
    Clearance ClearOfTheMarks(const Clearance& wanted) const;
    // What the model's poses at one roll share: its axes, turned and scaled, and the way that it bobs.
    struct Turning {
        Mat4 axes{1};
        Vec3 bobsAlong{0};
    };
    Turning TurningBy(float roll, float size = 1) const;
    // Where it lies on the screen as its head and its shaft, each in its own box, and the box round both: turned
    // beside its target, the one box round the whole of it took in the open corners beside its head and its shaft,
    // and held it off a place clear of the food and the pile between which it pointed at the till.
    struct Footprint {
        Rect whole;
        std::array<Rect, 2> parts;

        bool Overlaps(const Rect& box) const {
            return whole.Overlaps(box) && (parts[0].Overlaps(box) || parts[1].Overlaps(box));
        }
        Footprint MovedBy(Vec2 shift) const;
    };
    Footprint FootprintAt(const Clearance& place, bool alongItsBob, const Turning& turning) const;
    // Where the arrow lies on the screen all along its bob, or where it is in its bob now, moved there.
    Rect OnScreenAt(const Clearance& place, bool alongItsBob = true) const;
    Rect OnScreenAt(const Clearance& place, bool alongItsBob, const Turning& turning) const;
    // Where its tip lies on the screen, moved there and that far along its bob.
    Vec2 TipOnScreenAt(const Clearance& place, float bob) const;
    Vec2 TipOnScreenAt(const Clearance& place, float bob, const Turning& turning) const;
    // The furthest that its tip comes from its target on the screen all along its bob, moved there.
    float TipOffAt(const Clearance& place) const;
    float TipOffAt(const Clearance& place, const Turning& turning) const;
    // How far its tip may come from its target on the screen: 90 px on a phone, or as far as it does hanging at its
    // rest where that is further. Lifted higher over its target, or turned further off beside it, it was taken to
    // point at the machine, the chef's head, the queue or the bare floor beyond.
    float TipReach() const;
    // The way that it points on the screen, moved there: down while it hangs.
    Vec2 PointsOnScreenAt(const Clearance& place) const;
    Vec2 PointsOnScreenAt(const Clearance& place, const Turning& turning) const;
    // While the pointer beside the player shows, the way that the target lies from him on the screen; the arrow points
    // along it, so that the two never show two ways to one target.
    std::optional<Vec2> TargetsWay() const;
    // While the pointer shows, the way that it points on the screen: along the walk to the target, which bends where a
    // wall or a station stands between them, as at a room whose doorway lies aside; else towards the target. Where
    // that way changes, it turns to the new one at a steady pace.
    std::optional<Vec2> PointersWay() const;
    // Takes the way on the floor that the pointer leads in this frame, while it shows.
    void LeadOn();
    // On the floor from the player's feet: towards the point a few metres along the walk to the target, turned no
    // further than a set angle from the way to its first bend, and round a pad or mat that would act on him; straight
    // at the target where no walk is found.
    Vec3 WayToWalk() const;
    // What acts on a chef who steps or stops on it, on the floor: a pad's tile, which takes his money, or a room's mat,
    // which opens its screen. Either holds the feet of one whose ring touches it.
    struct ActsOnTheFloor {
        Ref<MarkOnTheFloor> tile;
        Solid mat;

        bool Holds(Vec3 feet) const;
        // Its corners on the floor, that far beyond its edge.
        std::array<Vec3, 4> CornersBeyond(float gap) const;
    };
    // That way, or where it crosses a pad or a room's mat on the floor that it does not lead to, the way round it.
    Vec3 RoundWhatActs(Vec3 feet, Vec3 way, Vec3 target) const;
    // Whether the walk to the target bends away from the straight way to it, or leads round a pad or a mat.
    bool WalkBends() const;
    // While the pointer shows, the way on the screen that a way on the floor from the player's feet takes.
    std::optional<Vec2> OnScreenAlong(Vec3 wayOnTheFloor) const;
    // Where the model's origin would stand with neither lift, aside nor bob.
    Vec3 Base() const;
    // Facing the camera, turned that many degrees in its plane.
    Quat TurnedBy(float roll) const;
    Vec3 BobsAlong(const Quat& turned, float roll) const;
    // The model's pose at that place and that far along its bob, which runs up, or away from the target once turned.
    Mat4 PoseAt(const Clearance& place, float bob) const;
    Mat4 PoseAt(const Clearance& place, float bob, const Turning& turning) const;
    // Where the stations lie on the screen, each in the box that its body takes up, but the one whose spot it points
    // at: those the player works at, which it keeps off as it does the guests.
    const std::vector<Rect>& OtherStationsOnScreen(const Camera& camera) const;
    // Where the food that stands on a station lies on the screen, stacked or in a row, as the counter's stack or a
    // machine's stock; empty while it holds none.
    std::optional<Rect> FoodOnScreen(const Camera& camera, const GameObject& station) const;
    // Where the arrow at `place` would cover what it names or lie under the HUD, or its tip would lie beyond its reach
    // (`TipReach`), or it would point another way than the pointer beside the player, a place where it does none of
    // that and covers neither the player, a label, a station's mark nor what the player watches, and where `place`
    // covers any of those, one that does not: beside it, turned to point at it along the pointer's way, its tip as near
    // it as is clear, with the player neither between them nor just beside the way, unless he stands on the target;
    // where none is at its full size, the same drawn smaller, though never too short to see at a glance unless the
    // player stands at its target. Where none is at any size, of `place` where it is open and the places beside it
    // clear of what it names, the HUD and the player, the one that covers least of the rest, and never what a player
    // reads, as a label, the food on a station or a pile; where every one of them does, it hides, but over a table in
    // sight round a bend, where it hangs over the table rather than leave the pointer to seem to name what lies along
    // the walk. Each is judged by its head and its shaft as they are drawn. Once beside, it stays there while that is
    // clear, unless `place` is clear and is where it was wanted (`isAsWanted`), not where it went to keep off the marks
    // and what the player watches. Of all that, the search through the places beside it depends neither on `place` nor
    // on where the arrow is in its bob, and is made again only once what it depends on has changed (`SeenBeside`): over
    // the chef's hat, or below its rest, the arrow stands still while its lift follows the bob, and the search was made
    // in every frame.
    Clearance BesideWhereCovered(const Clearance& place, bool isAsWanted) const;
    // What the search beside depends on, bit for bit, into `seen`: the view, its target, the player, the HUD and what
    // it keeps clear of that lies near enough to matter.
    void SeenBeside(const Camera& camera, const std::vector<Rect>& named, std::vector<float>& seen) const;
    Clearance FindBeside(const Camera& camera, const std::vector<Rect>& named, const Clearance& place,
                         bool isAsWanted) const;

    Ref<GuideArrowUI> _guideArrowUI;
    Vec3 _modelInitPosition{0}, _offsetPosition{0};
    float _lift = 0;
    // The lowest lift, and the frame, the target and the height in its bob that it was found for.
    mutable float _lowestLift = 0;
    mutable std::optional<std::pair<int64_t, Vec4>> _lowestLiftFor;
    Vec3 _aside{0};
    float _roll = 0;
    float _size = 1;
    // The model's scale at its full size.
    Vec3 _fullScale{1};
    // The side of the player that it last stood on, along the camera's right.
    float _side = 1;
    ArrowColor _arrowColor = ArrowColor::Pink;
    // Only the pointer shows, in red.
    bool _isTransparent = false;
    // Where it found no place open, as over a target off the top of the screen under the counters.
    bool _isHidden = false;
    // Where the pointer alone shows the way (`LeavesItToThePointer`).
    bool _leavesItToThePointer = false;
    bool _isGuide = true;
    Tween _tween;
    // Kept from frame to frame, for what the pointer and the arrow keep off.
    std::vector<Rect> _kept, _read;
    mutable std::vector<Rect> _marks, _named, _food, _stations;
    // How many of those named, the first, are what the player watches, as the table or the pile that it points at.
    mutable int _watchedNamed = 0;
    // Whether one of those is a table, and whether one is read, as a pile, whose worth he counts.
    mutable bool _namesATable = false, _namesWhatIsRead = false;
    mutable std::vector<KeptInSight::Seen> _watched, _watchedBeside;
    mutable std::vector<Clearance> _places;
    // What the search beside found: the first place beside its target that is clear of all, else the one that covers
    // least of the rest, and how much that covers. None until it is searched again.
    struct BesideSearch {
        std::optional<Clearance> clear, leastCovering;
        float least = std::numeric_limits<float>::infinity();
    };
    // What the last search beside was made from, and what it found: along the pointer's way, and any way.
    mutable std::vector<float> _seenBeside, _seenNow;
    mutable std::optional<BesideSearch> _besideSearch, _besideAlongSearch;
    mutable int64_t _searchesBeside = 0;
    // Another station's spot or a stack of food that its tip must not come as near as its target, as each shows on the
    // screen.
    struct OtherSpot {
        Rect box;
        bool isMark;
    };
    mutable std::vector<OtherSpot> _otherSpots;
    // The food found on the station that it last named, looked for again once something comes or goes there.
    mutable FoundBelow<Item> _foodOn;
    // The places for food on that station, where nothing stands on them yet.
    mutable FoundBelow<StackInSight> _stacksOn;
    // The walk to the target, found anew once the player, the target or the floor has moved.
    mutable Vec3 _walkFrom{std::numeric_limits<float>::max()}, _walkTo{0}, _walkWay{0};
    mutable int _walkRevision = -1;
    mutable NavMeshPath _walk, _roundWalk;
    // Whether the walk leads round a pad or a mat (`RoundWhatActs`).
    mutable bool _walksRound = false;
    mutable std::vector<ActsOnTheFloor> _acting;
    // The way on the floor that the pointer leads, where the chef stood and what it led to, in the last frame, and
    // whether it showed then.
    Vec3 _ledWay{0}, _ledFrom{0}, _ledTo{0};
    bool _wasLeading = false;
};
