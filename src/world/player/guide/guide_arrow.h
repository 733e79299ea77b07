#pragma once

#include <optional>
#include <vector>

#include "engine/render/assets.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "ui/hud/world/kept_in_sight.h"

class GuideArrowUI;
class MeshRenderer;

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
    // How far it stands above or below its rest height to keep clear of the player.
    float Lift() const { return _lift; }
    // How far it stands to one side of its target to keep clear of the player, in the world.
    Vec3 Aside() const { return _aside; }
    // Where it lies on the screen all along its bob at its rest, neither lifted nor aside.
    Rect OnScreenAtRest() const { return OnScreenAt({}); }

private:
    bool NeedsPointer() const;
    // The hint's box on the screen, while it shows.
    static std::optional<Rect> HintOnScreen();
    struct Clearance {
        float lift = 0;
        Vec3 aside{0};
    };
    // Moves the arrow clear of the player while they stand in front of its target, so that it never hides them: down
    // towards the target where it fits below their feet, so that it still points there and not at them, else beside
    // them, else up over their hat. Below their feet or beside them, it never lies over a label over the world, such as
    // the target's icon and price. Negative is down.
    void ClearThePlayer();
    Clearance ClearanceOfThePlayer() const;
    // Down towards the target while the top bar or a side column would cover the top of the arrow at the height of its
    // bob, as they would over a target near the top of the screen or beside a column's foot. Never lower than the
    // player's clearance allows.
    float DropUnderTheTopBar() const;
    // The least lift that keeps the arrow's tip above its target.
    float LowestLift() const;
    // Whether the arrow, moved there, would lie over one of those boxes on the screen.
    bool CoversALabelAt(const Clearance& place, const std::vector<Rect>& labels) const;
    // The nearest place to `wanted` at which the arrow, all along its bob, lies over no station's mark on the floor
    // and not over the player, the ring at their feet included, a guest, table, pile or till other than the one that
    // it points at, or a label over the world, such as its target's icon and price, and stays under the top bar and
    // clear of the side columns: over a pad beside a station it would hide the mark beyond, where the player goes to
    // work, and over the counter the till and the guests in line. Lower first, towards its target, then a little to
    // one side, as far as its tip still lies over the target, then higher. Where there is none, `wanted` itself.
    Clearance ClearOfTheMarks(const Clearance& wanted) const;
    // Where the arrow lies on the screen all along its bob, or where it is in its bob now, moved there.
    Rect OnScreenAt(const Clearance& place, bool alongItsBob = true) const;

    Ref<GuideArrowUI> _guideArrowUI;
    Vec3 _modelInitPosition{0}, _offsetPosition{0};
    float _lift = 0;
    Vec3 _aside{0};
    // The side of the player that it last stood on, along the camera's right.
    float _side = 1;
    ArrowColor _arrowColor = ArrowColor::Pink;
    bool _isGuide = true;
    Tween _tween;
    // Kept from frame to frame, for what the pointer and the arrow keep off.
    std::vector<Rect> _kept;
    mutable std::vector<Rect> _marks;
    mutable std::vector<KeptInSight::Seen> _watched;
    mutable std::vector<Clearance> _places;
};
