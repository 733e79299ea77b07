#pragma once

#include <optional>

#include "engine/audio/voice.h"
#include "engine/scene/transform.h"

// A volume that several sources share.
struct AudioMixerGroup {
    float volume = 1;
};

// How a placed sound fades between its two distances. `Custom` is an S-curve.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays one clip of its own and any number of one-shots, in unscaled time. Disabling it stops them all.
class AudioSource : public Component {
public:
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    // When there are more sounds than the output can play, lower numbers start first.
    int priority = 128;
    std::shared_ptr<AudioMixerGroup> mixerGroup;

    // From 0, heard the same everywhere, to 1, heard from where the object is.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 0;
    // Degrees: at 180 it comes from all sides.
    float spread = 0;

    const AudioClipPtr& Clip() const { return _clip; }
    // A different clip stops the one that plays.
    void SetClip(AudioClipPtr clip);
    // From the start, also when it is playing.
    void Play(float delay = 0);
    // Keeps the pitch that the source has now.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void Stop();
    // Of its own clip, delay included.
    bool IsPlaying() const;
    int OneShotCount() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;

    // What being placed does to its sound.
    struct Placement {
        float gain = 1, pitch = 1, pan = 0;
    };

    void Advance(float seconds);
    void AddVoices(std::vector<Voice>& voices, const Transform* listener);
    Placement HeardFrom(const Transform& listener);
    float Rolloff(float distance) const;

    AudioClipPtr _clip;
    std::optional<Voice> _own;
    std::vector<Voice> _oneShots;
    std::optional<float> _lastDistance;
};
