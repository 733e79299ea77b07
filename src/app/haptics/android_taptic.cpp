/*
 * Maps each kind of haptic to a waveform and plays it on the device's vibrator. Single pulses and
 * patterns alike end in VibrateWaveform, which does nothing without a vibrator and drops the
 * strengths where the device cannot vary them.
 */
#include "app/haptics/android_taptic.h"

#include "platform/haptics.h"
#include "platform/platform.h"

namespace AndroidTaptic {
namespace {

constexpr int64_t DEFAULT_DURATION = 500;
constexpr int ONCE = Haptics::PLAY_ONCE;

// Waits and pulses alternate, in milliseconds, starting with a wait; the leading 0 starts the
// first pulse at once. Here 20 on, 20 off and 80 on make 120 in all.
constexpr int64_t SUCCESS_PATTERN[] = {0, LightDuration, LightDuration, HeavyDuration};
// Each strength belongs to the duration at the same index, with 0 for the waits, so the two arrays
// must keep the same length.
constexpr int SUCCESS_AMPLITUDES[] = {0, LightAmplitude, 0, HeavyAmplitude};
constexpr int64_t WARNING_PATTERN[] = {0, HeavyDuration, LightDuration, MediumDuration};
constexpr int WARNING_AMPLITUDES[] = {0, HeavyAmplitude, 0, MediumAmplitude};
// Four pulses of 40, 40, 80 and 20 with waits of 20 between them, 240 milliseconds in all.
constexpr int64_t FAILURE_PATTERN[] = {
    0, MediumDuration, LightDuration, MediumDuration, LightDuration, HeavyDuration, LightDuration, LightDuration};
constexpr int FAILURE_AMPLITUDES[] = {0, MediumAmplitude, 0, MediumAmplitude, 0, HeavyAmplitude, 0, LightAmplitude};

Haptics* Vibrator() { return Platform::Current().haptics.get(); }

}  // namespace

// Vibrator() may be null, so the calls below go through this check before they use it.
bool HasVibrator() { return Vibrator() && Vibrator()->HasVibrator(); }
bool EnableVibratorAmplitude() { return HasVibrator() && Vibrator()->HasAmplitudeControl(); }

void Haptic(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
        case HapticTypes::LightImpact: return VibrateOneShot(LightDuration, LightAmplitude);
        case HapticTypes::MediumImpact: return VibrateOneShot(MediumDuration, MediumAmplitude);
        case HapticTypes::HeavyImpact: return VibrateOneShot(HeavyDuration, HeavyAmplitude);
        case HapticTypes::Success: return VibrateWaveform(SUCCESS_PATTERN, SUCCESS_AMPLITUDES, ONCE);
        case HapticTypes::Warning: return VibrateWaveform(WARNING_PATTERN, WARNING_AMPLITUDES, ONCE);
        case HapticTypes::Failure: return VibrateWaveform(FAILURE_PATTERN, FAILURE_AMPLITUDES, ONCE);
    }
}

void Vibrate() { AndroidVibrate(MediumDuration); }
void Vib() { AndroidVibrate(DEFAULT_DURATION); }

void AndroidVibrate(int64_t milliseconds) {
    const int64_t pattern[] = {0, milliseconds};
    // Without strengths the pulse is a plain one, even on a device that could vary them.
    VibrateWaveform(pattern, {}, ONCE);
}

void VibrateOneShot(int64_t milliseconds, int amplitude) {
    const int64_t pattern[] = {0, milliseconds};
    const int amplitudes[] = {0, amplitude};
    VibrateWaveform(pattern, amplitudes, ONCE);
}

void VibrateWaveform(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat) {
    // first(0) turns the strengths into an empty span, the same form in which AndroidVibrate
    // passes none.
    if (HasVibrator())
        Vibrator()->Vibrate(pattern, EnableVibratorAmplitude() ? amplitudes : amplitudes.first(0), repeat);
}

void AndroidCancelVibrations() {
    if (HasVibrator()) Vibrator()->Cancel();
}

}  // namespace AndroidTaptic
