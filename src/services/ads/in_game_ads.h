// Ads that stand in the world.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Camera;
class Image;

namespace InGameAds {

// The camera through which the ads are seen and tapped; without one, the main camera.
void SetManualCamera(const Ref<Camera>& camera);
Ref<Camera> ViewingCamera();

}  // namespace InGameAds

// The surface that an in-game ad network fills. The network names its channel and scales it to fit each picture.
class InGameAdPlacement : public Component {
public:
    std::string channelName;
    bool allowsInteraction = true;

    Event<> playbackStarted;
    // With the channel's name and the button.
    Event<const std::string&, int> interacted;
};

// Makes the frame around an ad follow the ad's size.
class AnzuControllerForVarnholt : public Component {
public:
    static constexpr char REMOTECONFIG_ENABLE_KEY[] = "ANZU_ON_A";

    struct ScaleChangesFollower {
        Ref<Transform> followerTransform;
        Vec3 margin{0};
        bool lockedX = false, lockedY = false, lockedZ = false;
    };

    Ref<InGameAdPlacement> ad;
    // The network's own statistics display, which is switched off.
    Ref<Component> stats;
    std::vector<ScaleChangesFollower> scaleChangesFollowers;
    bool isAdEnabled = true;

    void Start() override;

private:
    void FollowScale();
};

// Turns a tap on an ad, or a press that is held long enough, into an interaction with it.
class InteractWhenClicked : public Component {
public:
    // 0 for a plain tap.
    float clickDuration = 0;
    // Optional; its image fills up during the hold.
    Ref<GameObject> clickSpinner;
    bool spinnerWaitForButtonUp = false;

    void Awake() override;
    void Update() override;

private:
    enum class ClickState { CS__IDLE, CS__WAIT_RELEASE };

    bool IsPointedAt() const;
    void SetClickState(ClickState state);
    void Hold();
    void Interact();

    Ref<InGameAdPlacement> _ad;
    Ref<Image> _fillObjectImage;
    ClickState _clickState = ClickState::CS__IDLE;
    double _fillStartTime = 0;
};
