/*
 * Puts a switch, kept for the run, in front of the vibrations. The named kinds pass through Play,
 * which checks it and hands the kind on; Vibrate and Default check it themselves, as they have no
 * kind to pass.
 */
#include "app/haptics/taptic.h"

#include "app/haptics/android_taptic.h"
#include "engine/core/runtime.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "ui/kit/audio/user_options.h"

namespace {

struct Switch {
    bool tapticOn = true;
};

void Play(HapticTypes type) {
    if (Taptic::TapticOn()) AndroidTaptic::Haptic(type);
}

}  // namespace

namespace Taptic {

bool TapticOn() { return PerRun<Switch>().tapticOn; }
void SetTapticOn(bool on) { PerRun<Switch>().tapticOn = on; }

void Light() {
    // Both must be on: the player's option here and the switch in Play.
    if (UserOptions::EnableHaptic()) Play(HapticTypes::LightImpact);
}

void Medium() { Play(HapticTypes::MediumImpact); }
void Heavy() { Play(HapticTypes::HeavyImpact); }
void Success() { Play(HapticTypes::Success); }
void Warning() { Play(HapticTypes::Warning); }
void Failure() { Play(HapticTypes::Failure); }
void Selection() { Play(HapticTypes::Selection); }

void Vibrate() {
    if (TapticOn()) AndroidTaptic::Vibrate();
}

void Default() {
    // A plain pulse of 500 milliseconds, against 40 for Vibrate.
    if (TapticOn()) AndroidTaptic::Vib();
}

bool iPhone6s() {
    const std::string& model = Platform::Current().device->Facts().model;
    // The model identifiers of the iPhone 6s and 6s Plus.
    return model == "iPhone8,1" || model == "iPhone8,2";
}

}  // namespace Taptic
