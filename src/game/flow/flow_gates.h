#pragma once

// A point in the first stage's order of building: flow `flow` has passed step `step`.
struct FlowGate {
    int flow, step;
};

namespace FlowGates {

inline constexpr FlowGate INTERSTITIAL_OPEN{1, 1};
inline constexpr FlowGate HR_BUTTON_OPEN{1, 2};
inline constexpr FlowGate VIP_OPEN{3, 1};
inline constexpr FlowGate INVITE_BUTTON_OPEN{3, 3};
inline constexpr FlowGate SKIN_BUTTON_OPEN{5, 4};
inline constexpr FlowGate ROLLING_OFFER_BUTTON_OPEN{6, 1};
// These two hold on every stage.
inline constexpr FlowGate PLAYER_TOTAL_UPGRADE_BUTTON_OPEN{0, 1};
inline constexpr FlowGate AD_OBJECTS_OPEN{0, 1};

}  // namespace FlowGates
