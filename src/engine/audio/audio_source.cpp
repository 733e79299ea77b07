/*
 * Keeps the playing positions of a source's own clip and its one-shots, and describes them to the
 * mixer as voices. Play and PlayOneShot create voices with new ids, Advance moves them and drops
 * the finished ones, and AddVoices emits copies with volume, group and placement applied.
 * Placement depends on the distance remembered from the previous call, from which the Doppler
 * speed is taken. Being enabled is what puts a source in the mixer's list, so both ways of playing
 * do nothing while it is inactive.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/runtime.h"

namespace {

constexpr size_t MAX_ONE_SHOTS = 16;
// The speakers run a little behind the frames, so a voice is kept this long after its end.
constexpr float TAIL_SECONDS = 0.15f;
constexpr float LOWEST_PITCH = 0.01f;
constexpr float SPEED_OF_SOUND = 340;

bool HasEnded(const Voice& voice, float grace = 0) {
    return !voice.loop && voice.seconds >= voice.clip->length + grace;
}

}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != _clip) _own.reset();
    _clip = std::move(clip);
}

void AudioSource::Play(float delay) {
    if (!_clip || !IsActiveAndEnabled()) return;
    // A new id makes the output start a fresh channel and fade the old one, even for the same
    // clip. The delay is stored as a negative position.
    _own =
        Voice{.id = PerRun<AudioMixer>().NewVoiceId(), .clip = _clip, .seconds = -std::max(delay, 0.f), .loop = loop};
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    // At the limit the oldest one-shot makes way for the new one.
    if (_oneShots.size() == MAX_ONE_SHOTS) _oneShots.erase(_oneShots.begin());
    _oneShots.push_back({.id = PerRun<AudioMixer>().NewVoiceId(),
                         .clip = clip,
                         .gain = volumeScale,
                         .pitch = std::max(pitch, LOWEST_PITCH)});
}

void AudioSource::Stop() {
    _own.reset();
    _oneShots.clear();
    _lastDistance.reset();
}

bool AudioSource::IsPlaying() const { return _own && !HasEnded(*_own); }

int AudioSource::OneShotCount() const {
    return static_cast<int>(std::ranges::count_if(_oneShots, [](const Voice& voice) { return !HasEnded(voice); }));
}

void AudioSource::OnEnable() { PerRun<AudioMixer>().sources.emplace_back(this); }

void AudioSource::OnDisable() {
    Stop();
    std::erase(PerRun<AudioMixer>().sources, Ref(this));
}

void AudioSource::Advance(float seconds) {
    for (Voice& voice : _oneShots) voice.seconds += seconds * voice.pitch;
    std::erase_if(_oneShots, [](const Voice& voice) { return HasEnded(voice, TAIL_SECONDS); });
    if (!_own) return;

    // Checked first, so turning `loop` on during the tail does not revive a clip that has ended.
    if (IsPlaying()) _own->loop = loop;
    // A delay runs down in plain time; pitch counts only once the clip has started.
    _own->seconds += _own->seconds < 0 ? seconds : seconds * std::max(pitch, LOWEST_PITCH);
    // Wraps the position: 2.1 seconds into a looping 2 second clip becomes 0.1.
    if (_own->loop && _own->seconds > 0 && _clip->length > 0) _own->seconds = std::fmod(_own->seconds, _clip->length);
    if (HasEnded(*_own, TAIL_SECONDS)) _own.reset();
}

void AudioSource::AddVoices(std::vector<Voice>& voices, const Transform* listener) {
    if (!_own && _oneShots.empty()) return;
    const Placement placement = listener && spatialBlend > 0 ? HeardFrom(*listener) : Placement{};
    const float gain = mute ? 0 : Clamp01(volume) * (mixerGroup ? mixerGroup->volume : 1) * placement.gain;
    // Works on a copy. Changing the stored voice would multiply its gain again each frame.
    const auto add = [&](Voice voice) {
        voice.gain *= gain;
        voice.pitch *= placement.pitch;
        voice.pan = placement.pan;
        voice.priority = priority;
        voices.push_back(std::move(voice));
    };
    if (_own) {
        // The clip's own voice follows pitch changes while it plays, unlike the one-shots.
        _own->pitch = std::max(pitch, LOWEST_PITCH);
        add(*_own);
    }
    for (const Voice& voice : _oneShots) add(voice);
}

AudioSource::Placement AudioSource::HeardFrom(const Transform& listener) {
    const Vec3 away = transform->Position() - listener.Position();
    const float distance = Length(away);
    // With no earlier distance this is 0, so a newly heard source has no Doppler shift.
    const float receded = distance - _lastDistance.value_or(distance);
    _lastDistance = distance;

    const float blend = Clamp01(spatialBlend);
    const float recedingSpeed = Time::UnscaledDelta() > 0 ? receded / Time::UnscaledDelta() : 0;
    // The sine of the angle to the side. Inside `minDistance` it shrinks towards the middle: half
    // a unit to the right with a minimum of 1 gives 0.5.
    const float side = glm::dot(away, listener.Right()) / std::max({distance, minDistance, 0.01f});
    return {.gain = Lerp(1, Rolloff(distance), blend),
            .pitch = 1 / Clamp(1 + blend * dopplerLevel * recedingSpeed / SPEED_OF_SOUND, 0.5f, 2),
            .pan = side * blend * (1 - spread / 180)};
}

float AudioSource::Rolloff(float distance) const {
    if (distance <= minDistance) return 1;
    const float faded = InverseLerp(minDistance, maxDistance, distance);
    switch (rolloffMode) {
        case AudioRolloffMode::Logarithmic:
            // With a minimum of 1, a distance of 4 gives a quarter of the gain. Past `maxDistance`
            // the gain holds its last value and does not reach 0.
            return minDistance / Clamp(distance, minDistance, std::max(maxDistance, 0.01f));
        case AudioRolloffMode::Linear: return 1 - faded;
        case AudioRolloffMode::Custom: return SmoothStep(1, 0, faded);
    }
    return 1;
}
