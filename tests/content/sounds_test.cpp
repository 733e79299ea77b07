/*
 * Holds the registered sounds and the synthesiser to measurable rules: ids resolve to clips,
 * loudness and peaks stay within a band, and neither a loop's seam nor a short sound's ends click.
 * The fixture registers the sounds before a test loads anything from Resources. The helpers work
 * on plain samples, so rendered clips and a phrase synthesised on the spot go through the same
 * seam check.
 */
#include "content/sound/sounds.h"

#include <future>

#include "content/kit/synth.h"
#include "support/engine/engine_test.h"
#include "ui/kit/audio/audio_storage.h"

namespace {

using Samples = std::span<const float>;

// The root of the mean square. The span must hold at least one sample, as the sum is divided by
// its size.
float Loudness(Samples samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return std::sqrt(energy / samples.size());
}

// A click is a kink in the wave, far sharper than anything near it.
float SharpestKink(Samples samples) {
    float sharpest = 0;
    for (size_t i = 2; i < samples.size(); ++i) {
        // The second difference: a straight run such as 0, 0.1, 0.2 gives 0, while 0, 0.1, 0 gives
        // 0.2.
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
    }
    return sharpest;
}

void ExpectSeamless(const std::vector<float>& loop) {
    constexpr size_t NEARBY = 400;
    // The last two samples followed by the first two are what is heard as the loop starts over.
    // Their kink may be a fifth sharper than the sharpest within 400 samples of either end, so the
    // loop must hold at least 400.
    const float seam[] = {loop[loop.size() - 2], loop.back(), loop[0], loop[1]};
    const float usual = std::max(SharpestKink(Samples(loop).first(NEARBY)), SharpestKink(Samples(loop).last(NEARBY)));
    EXPECT_LE(SharpestKink(seam), usual * 1.2f);
}

class ShippedSounds : public EngineTest {
protected:
    ShippedSounds() { RegisterSounds(); }
};

TEST_F(ShippedSounds, EveryIdHasAClip) {
    const auto storage = Resources::Load<AudioStorage>("AudioStorage");

    for (const SoundId id : EnumValues<SoundId>()) EXPECT_TRUE(storage->Get(id)) << EnumName(id);
    for (const BGMId id : EnumValues<BGMId>()) EXPECT_TRUE(storage->Get(id)) << EnumName(id);
    EXPECT_TRUE(storage->Get(AmbientBGMId::Ambient));
    EXPECT_EQ(storage->Get(ExpandBGMId::UK_Expand), storage->Get(BGMId::UK_Expand));
    EXPECT_FALSE(storage->Get(MainBGMId::Total));
    // With entry 2 gone, asking for the expanded tune falls back to the plain one, while entry 3
    // still has its own.
    storage->christmasExpandBgms.erase(2);
    EXPECT_EQ(storage->GetChristmasBGM(2, true), storage->GetChristmasBGM(2, false));
    EXPECT_NE(storage->GetChristmasBGM(3, true), storage->GetChristmasBGM(3, false));
    EXPECT_FALSE(storage->GetChristmasBGM(1000, true));
}

TEST_F(ShippedSounds, AreEvenlyLoudAndNeitherClipNorClick) {
    constexpr float SHORTEST_LOOP = 3, SHORTEST_MUSIC = 20;
    std::map<std::string, std::future<std::vector<float>>> renders;
    for (const std::string& path : Resources::Paths<AudioClip>()) {
        // Load runs here, on the test's thread, since it is an argument of async; the rendering
        // alone is spread over other threads.
        renders[path] = std::async(std::launch::async, Resources::Load<AudioClip>(path)->render);
    }
    for (auto& [path, render] : renders) {
        SCOPED_TRACE(path);
        const AudioClipPtr clip = Resources::Load<AudioClip>(path);
        const std::vector<float> samples = render.get();
        const auto [lowest, highest] = std::ranges::minmax(samples);

        EXPECT_NEAR(samples.size(), clip->length * clip->sampleRate, 1);
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.15f), testing::Lt(0.89f)));
        if (clip->length > SHORTEST_MUSIC) EXPECT_NEAR(Loudness(samples), 0.145f, 0.02f);
        if (clip->length > SHORTEST_LOOP) {
            ExpectSeamless(samples);
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.001f);
        }
    }
}

TEST(Synthesiser, PlaysInTuneAndCarriesANoteRoundTheEndOfALoop) {
    const Instrument sine{.partials = {{1, 1, 0}}, .release = 0.01f};
    Synth synth(2, Synth::Kind::Loop);
    synth.Phrase(sine, "A4 - - | .", 1.5013f, 0.5f);
    const std::vector<float> samples = std::move(synth).Finish(0.2f);

    int cycles = 0;
    // Counts upward crossings of zero, one to a cycle, over the first second. A4 is 440 Hz, and a
    // cycle cut at the edge of that second accounts for the leeway of one.
    for (int i = 1; i < Synth::SAMPLE_RATE; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
    ExpectSeamless(samples);
    EXPECT_EQ(Pitch("Bb3"), Pitch("A#3"));
    EXPECT_THROW(Pitch("H4"), std::invalid_argument);
}

}  // namespace
