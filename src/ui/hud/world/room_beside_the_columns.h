#pragma once

#include <vector>

#include "engine/engine.h"

class Camera;
class MarkOnTheFloor;
struct Guide;

// Frames the player in the part of the screen that the side columns of buttons leave open, rather than in the middle
// of the whole screen, and keeps the station spots near him, the pads on sale that he sees, and the pad that the guide
// points at, out from under the columns, the top bar and the banner: a narrow window with a wide column of buttons
// would otherwise hide the counter, the till, the bin and the next pad whenever he stands beside them, and a wide one,
// which shows little of the floor from top to bottom, the next pad to build under the banner. The view slides only once
// he has come to rest, so that while he takes a short step the camera follows it as it always does; walking on, the
// view glides back to frame him in the middle, and in a window wider than high a little behind it, so that he sees
// where he goes.
class RoomBesideTheColumns : public Component {
public:
    void LateUpdate() override;

    // In pixels: how far right of the middle of the screen the player is framed, and how far above the place where the
    // camera's rig alone frames him, now and once the view has slid there.
    Vec2 Shift() const { return _shift + _lead; }
    Vec2 Goal() const { return _goal; }
    // How many times as wide the view is drawn as the rig alone draws it, and will be once it has widened there.
    float Widening() const { return _widening; }
    float WideningGoal() const { return _wideningGoal; }
    // Whether a pad on sale, by its tile, has come on sale since he last rested with it whole in sight within his
    // reach: beside him, the view brings it out before all else.
    bool IsNewBesideHim(const MarkOnTheFloor& tile) const;

private:
    struct Spot;
    // How far the view may slide him, in pixels: across from the middle of the screen within its middle third, or as
    // far out as what he is heading to may take him, or a pad further off that he sees, and up and down from where the
    // rig alone frames him. Empty where it may not slide that way.
    struct Room {
        Vec2 third{1, 0}, further{1, 0}, farPads{1, 0}, up{1, 0};
    };

    // With the view drawn as the rig alone draws it; says in `widening` how much wider it is to be drawn, the shift
    // being in pixels as they would be without it. `forWhatHeSees` is how much wider the view is to be drawn for the
    // stations further off, once weighed for this rest, or 0 while that is still to be weighed; it says how much wider
    // it is drawn for them now.
    // Searched anew (`SearchedShift`) only once something that it weighs has changed, and at a low rate while what
    // stands beside him stirs.
    Vec2 NeededShift(const Camera& camera, float& widening, float& forWhatHeSees) const;
    struct Weighing;
    Vec2 SearchedShift(const Camera& camera, const std::vector<Spot>& spots, float& widening,
                       float& forWhatHeSees) const;
    // With `toTheEdge`, the pads further off that the guide does not point at may stand out past the screen's side
    // by half their width, their prices sliding along what shows of them. Says how far it may slide in `room`.
    Vec2 Framed(const Camera& camera, const std::vector<Spot>& spots, bool toTheEdge, Room* room = nullptr) const;
    // In a list that is kept from one frame to the next.
    const std::vector<Spot>& SpotsNearThePlayer(const Camera& camera) const;
    void Apply(Camera& camera);
    static void Glide(Vec2& shift, Vec2 goal, float seconds);
    // Where the lead glides to as he walks on `walk`'s way, past a short step.
    Vec2 Ahead(const Camera& camera, Vec3 walk) const;
    // How far the rig moves for a shift.
    static Vec3 InTheWorld(const Camera& camera, Vec2 shift);

    Vec2 _shift{0}, _goal{0};
    // On top of the shift, in the same pixels: how far the view leads him as he walks on, and is to.
    Vec2 _lead{0}, _ahead{0};
    float _widening = 1, _wideningGoal = 1;
    // How much wider the view is drawn for the stations further off while he stands: weighed until it has slid beside
    // him, and 0 until then.
    float _forWhatHeSees = 0;
    float _still = 0;
    // Whether his last walk was a short step, which the view held beside him, and whether it was one past a short
    // step, on which the view glided back to frame him where the rig alone does.
    bool _shortStep = false, _walkedOn = false;
    // Whether the view had come to rest beside him as he set off on his last walk.
    bool _stepFromRest = false;
    // Whether the view has come to rest beside him since he last walked, and what the guide's arrow pointed at and
    // which step it showed then; and whether it has shown another step since, which the view goes on to slowly.
    bool _atRest = false, _slowly = false;
    Ref<MarkOnTheFloor> _pointedAtRest;
    // Where the arrow stood over it on the screen then, from where his feet show.
    Rect _arrowAtRest;
    const Guide* _guideAtRest = nullptr;
    // Takes what the arrow points at now, and where it stands over it from where his feet show, as the one at rest;
    // says whether it points at any.
    bool NoteWhatTheArrowPointsAt(const Camera& camera, Vec3 feet);
    // Where he last stood still.
    Vec3 _lastFeet{0}, _setOff{0};
    // The pads beside him that he has seen whole at a rest, and those that he sees so at this one, which count as seen
    // once he walks on: counted at once, they would let the view slide away from what it has just brought out.
    std::vector<Ref<MarkOnTheFloor>> _seenWhole, _seenAtThisRest;
    void NoteThePadsSeenWhole(const Camera& camera);
};
