/*
 * Checks how a device is given its two tiers: one looked up by model name in a parsed map, the
 * other scored from its hardware. Most tests call the parser or the scorer directly, and the last
 * goes through Initialize with a remote value and the packaged map. Each parse replaces both maps,
 * so a test can parse several texts in a row.
 */
#include "devtools/performance/device_tier_config.h"
#include "support/play.h"

namespace {

using DeviceTierConfig::Hardware;
using DeviceTierConfig::Tier;

TEST_F(Play, TheModelMapFindsAModelExactlyThenByPartAndIgnoresCase) {
    game.LaunchWithoutScene();
    DeviceTierConfig::ParseJson(R"({"version": 3, "android": {"SAMSUNG|SM-S918B": "P", "Google|Pixel": "H",
        "Odd|X1": "Z", "Two|Bars|Here": "L"}, "ios": {"iPhone16,2": "P"}, "ios_name": {"iPhone16,2": "Pro"}})");
    // All four keys are stored, even those with an unknown tier or three parts; it is the lookup
    // that passes over them.
    EXPECT_EQ(DeviceTierConfig::AndroidMap().size(), 4);
    EXPECT_EQ(DeviceTierConfig::IosMap().size(), 1);
    const std::pair<const char*, Tier> cases[] = {
        {"samsung SM-S918B", Tier::Premium},  // exact, whatever the case
        {"google  Pixel 8 Pro", Tier::High},  // the key holds the beginning of the model
        {"Odd X1", Tier::Unknown},            // no tier code
        {"Pixel", Tier::Unknown},             // maker and model are both "Pixel"
        {"Two Bars", Tier::Unknown},          // a key of three parts matches nothing
        {"", Tier::Unknown},
    };
    for (const auto& [model, tier] : cases) EXPECT_EQ(DeviceTierConfig::ResolveEcpmTier(model), tier) << model;
    // Outer spaces go and a small first letter is raised, while capitals inside the name stay.
    EXPECT_EQ(DeviceTierConfig::NormalizeManufacturer(" AT&T "), "AT&T");
    EXPECT_EQ(DeviceTierConfig::NormalizeManufacturer("xiaomi"), "Xiaomi");
}

TEST_F(Play, MalformedModelMapsKeepWhatCameBeforeTheFault) {
    game.LaunchWithoutScene();
    // The text breaks off inside the third key, so the two finished pairs remain.
    DeviceTierConfig::ParseJson(R"({"android": {"A|One": "P", "B|Two": "H", "C|)");
    EXPECT_EQ(DeviceTierConfig::AndroidMap().size(), 2);
    // A number in place of the map leaves Android empty, yet the reading goes on to the iOS part.
    DeviceTierConfig::ParseJson(R"({"android": 7, "ios": {"x\"y": "M"}})");
    EXPECT_TRUE(DeviceTierConfig::AndroidMap().empty());
    ASSERT_EQ(DeviceTierConfig::IosMap().size(), 1);
    EXPECT_EQ(DeviceTierConfig::IosMap()[0].first, R"(x\"y)") << "escapes stay as they are";
    DeviceTierConfig::ParseJson("");
    EXPECT_TRUE(DeviceTierConfig::IosMap().empty());
}

TEST_F(Play, TheHardwareScoreCountsMemoryTwice) {
    game.LaunchWithoutScene();
    // The last three differ only in cores and maker: eight cores reach Premium, six fall to High,
    // and being an iPhone lifts the same six back to Premium.
    const std::pair<Hardware, Tier> cases[] = {
        {{.memoryMegabytes = 3499}, Tier::Low},  // graphics memory not reported: 1 point
        {{.memoryMegabytes = 3500, .graphicsMemoryMegabytes = 2000}, Tier::Mid},
        {{.memoryMegabytes = 7600, .graphicsMemoryMegabytes = 3000, .graphicsShaderLevel = 50, .processorCount = 8},
         Tier::Premium},
        {{.memoryMegabytes = 7600, .graphicsMemoryMegabytes = 3000, .graphicsShaderLevel = 50, .processorCount = 6},
         Tier::High},
        {{.memoryMegabytes = 7600,
          .graphicsMemoryMegabytes = 3000,
          .graphicsShaderLevel = 50,
          .processorCount = 6,
          .isIPhone = true},
         Tier::Premium},
    };
    for (const auto& [hardware, tier] : cases) EXPECT_EQ(DeviceTierConfig::ResolveDeviceTier(hardware), tier);
    // The loop ended on the iPhone, so the case to be reported is resolved once more. Its total is
    // 2 × 2 for memory plus 1 + 1 + 1, which makes 7.
    DeviceTierConfig::ResolveDeviceTier(
        {.memoryMegabytes = 7600, .graphicsMemoryMegabytes = 3000, .graphicsShaderLevel = 50, .processorCount = 8});
    EXPECT_EQ(DeviceTierConfig::DeviceTierReport(),
              "ram:7600(2) gpuMem:3000(1) shader:50(1) cores:8(1) total:7 tier:Premium");
}

TEST_F(Play, InitializingReadsTheBannerIntervalAndFallsBackToThePackagedMap) {
    // An interval of 4 is refused and reads as -1, while 5 is taken as it is.
    for (const auto& [remote, interval] : {std::pair{"4", -1}, {"5", 5}}) {
        game.SetRemoteConfig(Format(R"({{"DEVICE_TIER_BANNER_INTERVAL": "{0}"}})", remote));
        game.Launch();
        DeviceTierConfig::Initialize("Samsung SM-S918B", {.memoryMegabytes = 8000});
        EXPECT_EQ(DeviceTierConfig::BannerInterval(), interval) << remote;
        EXPECT_EQ(DeviceTierConfig::CurrentEcpmTier(), Tier::Premium) << "the packaged map knows the model";
        EXPECT_EQ(DeviceTierConfig::CurrentDeviceTier(), Tier::High);
        DeviceTierConfig::Initialize("Other", {});
        EXPECT_EQ(DeviceTierConfig::DetectedDevice(), "Samsung SM-S918B") << "only the first call counts";
        // Ends the run whose first call counted, so that the next round's Initialize is a first
        // call again.
        game.Quit();
    }
}

}  // namespace
