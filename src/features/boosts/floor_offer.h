#pragma once

#include "world/zones/area.h"

class ParticleBalloon;
class TextLabel;

// Base of what appears on the floor for a while, under a bobbing marker, and makes an offer to a player who stops in
// it. It is hidden until a scheduler activates its object.
class FloorOffer : public Area {
public:
    static constexpr Vec3 ROTATION_45_OFFSET_POSITION{-0.5f, 0.75f, -0.5f}, TURNED_OFFSET_POSITION{0, 0.75f, -0.75f};
    // How far apart, in parts of a tag's height, the tags of two offers that show together stand on the screen: closer,
    // "Watch ad" beside "Watch ad" read as one row of prices.
    static constexpr float TAGS_APART = 0.8f;

    Ref<Transform> ADObjectTransform;
    // Whoever shows the offer writes the label.
    Ref<TextLabel> boostInfoText;
    Ref<Transform> TR_BoostInfoText;
    LINKS_WITH(Area, ADObjectTransform, boostInfoText, TR_BoostInfoText)
    Ref<ParticleBalloon> particleBalloon;
    float remainTime = 60;
    // Of the disc on which it lies, in its own units.
    float radius = 0;

    bool IsShown() const { return gameObject->ActiveSelf(); }
    // Of its disc, in metres.
    float Radius() const { return radius * transform->LossyScale().x; }
    // The countdown stands while the offer's popup is open.
    void PauseTween() { _disappearTween.Pause(); }
    // Lays its label out for the camera as it stands, as it is when it shows: where a hidden one's would lie is asked
    // before it shows.
    void PlaceLabel();
    // The same for a camera turned `cameraYaw` degrees about the vertical, to `cameraAngles` in the world.
    void PlaceLabelFor(int cameraYaw, Vec3 cameraAngles);
    void PlayTween() { _disappearTween.Resume(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    // The camera's yaw at which the label takes its other place.
    explicit FloorOffer(int turnedYaw) : _turnedYaw(turnedYaw) {}

    virtual void OpenPopup() = 0;
    virtual void ClosePopup() = 0;

private:
    Routine TriggerEnter(bool awaitsAStep);

    int _turnedYaw;
    float _markerHeight = 0;
    // The frame in which it was last shown.
    int64_t _shownAt = -1;
    Tween _disappearTween;
};
