/*
 * Plays a generated tone through an audio source and checks either the source's own state or the
 * sound written to a wave file. Tests that listen open the file first, change the source between
 * half seconds of running, and then call Recorded, which ends the run and measures one of those
 * half seconds. Nothing can be played after that call, so the measurements come last.
 */
#include "engine/audio/audio.h"

#include <atomic>
#include <fstream>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "support/engine/engine_test.h"

namespace {

class Sound : public EngineTest {
protected:
    static constexpr int FILE_RATE = 44100;

    struct Heard {
        float left = 0, right = 0, hertz = 0;
    };

    Sound() { source->SetClip(tone); }
    // The run must end while the tone and its counter still exist, since the recipe reaches into
    // this object and the base class would end the run only after they are gone.
    ~Sound() override { runtime.reset(); }

    // Ends the run and measures the middle of the recording's n-th half second.
    Heard Recorded(int halfSecond) {
        constexpr int HEADER_BYTES = 44, FRAMES = FILE_RATE / 4;
        runtime.reset();
        std::vector<int16_t> samples(FRAMES * 2);
        std::ifstream in(file, std::ios::binary);
        // Skips the header and whole frames of 4 bytes, two channels of 16 bits. For the second
        // half second that is 22050 + 5512 frames, which leaves the edges, where settings change,
        // out of the measurement.
        in.seekg(HEADER_BYTES + (halfSecond * FILE_RATE / 2 + FRAMES / 2) * 4);
        EXPECT_TRUE(in.read(reinterpret_cast<char*>(samples.data()), FRAMES * 4));
        Heard heard;
        for (size_t i = 2; i < samples.size(); i += 2) {
            heard.left = std::max(heard.left, samples[i] / 32768.f);
            heard.right = std::max(heard.right, samples[i + 1] / 32768.f);
            // Counts the rises through zero. The window is a quarter of a second, so each one
            // stands for 4 hertz.
            if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += 4;
        }
        return heard;
    }

    std::filesystem::path file = folder.Path() / "out.wav";
    std::atomic<int> renders = 0;
    // Half a second holds exactly 200 waves of 400 hertz, so a loop joins without a jump.
    AudioClipPtr tone = std::make_shared<AudioClip>(0.5f, 16000, [this] {
        ++renders;
        std::vector<float> samples(8000);
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * PI * 400 * i / 16000);
        return samples;
    });
    Ref<AudioSource> source = Spawn<AudioSource>();
};

TEST_F(Sound, WithoutAnOutputSourcesKeepTimeAndNothingIsSynthesised) {
    Audio::Preload(tone);
    Time::SetScale(0);
    source->pitch = 0.5f;
    source->Play(0.5f);
    // At half pitch the clip lasts 1 second, after a delay of 0.5, so it ends at 1.5, between the
    // two checks. A time scale of 0 does not hold it up.
    RunFor(1.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    RunFor(5);
    EXPECT_TRUE(source->IsPlaying());
    source->gameObject->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(renders, 0);
}

TEST_F(Sound, TheOutputFollowsPitchVolumesMuteAndStop) {
    Audio::OpenWaveFile(file);
    source->loop = true;
    source->Play();
    RunFor(0.5f);
    source->pitch = 2;
    source->volume = 0.5f;
    source->mixerGroup = std::make_shared<AudioMixerGroup>(0.5f);
    Audio::SetMasterVolume(0.5f);
    RunFor(0.5f);
    source->mute = true;
    RunFor(0.5f);
    source->mute = false;
    source->Stop();
    RunFor(0.5f);
    source->PlayOneShot(tone);
    source->pitch = 1;
    RunFor(0.5f);

    EXPECT_NEAR(Recorded(0).hertz, 400, 8);
    EXPECT_GT(Recorded(0).left, 0.2f);
    EXPECT_NEAR(Recorded(1).hertz, 800, 8);
    // Source, group and master each halve the sound: 0.5 * 0.5 * 0.5 = 1/8.
    EXPECT_NEAR(Recorded(1).left, Recorded(0).left / 8, 0.005f);
    EXPECT_LT(Recorded(2).left, 0.001f);
    EXPECT_LT(Recorded(3).left, 0.001f);
    EXPECT_NEAR(Recorded(4).left, Recorded(1).left, 0.005f);
    // The loop and the one-shot share a single synthesis of the clip.
    EXPECT_EQ(renders, 1);
}

TEST_F(Sound, APlacedSourceIsHeardFromItsSideAndFadesWithDistance) {
    Audio::OpenWaveFile(file);
    Spawn<AudioListener>();
    source->loop = true;
    source->spatialBlend = 1;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->maxDistance = 9;
    source->Play();
    for (const float x : {1.f, -5.f, 10.f}) {
        source->transform->SetPosition({x, 0, 0});
        RunFor(0.5f);
    }

    EXPECT_GT(Recorded(0).right, Recorded(0).left * 1.5f);
    // With full volume at distance 1, a linear fade to 9 leaves (9 - 5) / (9 - 1) = 1/2 at
    // distance 5.
    EXPECT_NEAR(Recorded(1).left, Recorded(0).right / 2, 0.01f);
    EXPECT_LT(Recorded(2).right, 0.001f);
}

TEST_F(Sound, AFailingRecipeIsLoggedOnceAndSurvived) {
    Audio::OpenNull();
    source->SetClip(
        std::make_shared<AudioClip>(1, 16000, []() -> std::vector<float> { throw std::runtime_error("sour"); }));
    source->Play();
    Step(10);

    // Ten frames pass with the source told to play, but the recipe's failure is reported once.
    EXPECT_EQ(log.TakeErrors("sour"), 1);
}

}  // namespace
