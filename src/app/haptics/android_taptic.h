#pragma once

#include <cstdint>
#include <span>

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

// Turns a kind of haptic into pulses of the device's vibrator, plain ones where it cannot vary their strength.
namespace AndroidTaptic {

inline constexpr int64_t LightDuration = 20, MediumDuration = 40, HeavyDuration = 80;
inline constexpr int LightAmplitude = 40, MediumAmplitude = 120, HeavyAmplitude = 255;

bool HasVibrator();
bool EnableVibratorAmplitude();

void Haptic(HapticTypes type);
void Vibrate();
// The device's own long buzz.
void Vib();

void AndroidVibrate(int64_t milliseconds);
void VibrateOneShot(int64_t milliseconds, int amplitude);
void VibrateWaveform(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat);
void AndroidCancelVibrations();

}  // namespace AndroidTaptic
