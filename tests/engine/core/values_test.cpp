/*
 * Checks the small value types and helpers that the engine builds on: enum names, rotations,
 * rounding, colours, curves and random numbers. Most cases are plain calls with a known answer;
 * only the random numbers need a running engine, because Restart has to bring back their seed.
 */
#include <cstring>

#include "support/engine/engine_test.h"

namespace {

// Mixes a negative value, implied ones (Shut is 0, Ajar is 11), a gap and a trailing comma, all of
// which the macro has to read.
NAMED_ENUM(Door, Unknown = -1, Shut, Open = 10, Ajar, );

TEST(Enums, ConvertToAndFromNames) {
    EXPECT_EQ(EnumName(Door::Ajar), "Ajar");
    EXPECT_EQ(EnumName(static_cast<Door>(5)), "5");
    EXPECT_EQ(ParseEnum<Door>("shut", true), Door::Shut);
    EXPECT_FALSE(ParseEnum<Door>("shut"));
    EXPECT_EQ(EnumValues<Door>(), (std::vector{Door::Unknown, Door::Shut, Door::Open, Door::Ajar}));
}

TEST(Math, RotationsAreLeftHandedAndSurviveARoundTrip) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * Vec::FORWARD, Vec::RIGHT), 1e-6f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * Vec::FORWARD, -Vec::UP), 1e-6f);
    // The angles come back within 0 to 360, so 350 does not turn into -10. At a pitch of 90 yaw
    // and roll turn about the same axis, and the answer expected there is the one without roll.
    for (const Vec3& angles : {Vec3(50, 45, 0), Vec3(350, 200, 30), Vec3(90, 135, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.01f);
        const Vec3 forward = Euler(angles) * Vec::FORWARD;
        EXPECT_LT(Distance(LookRotation(forward) * Vec::FORWARD, forward), 1e-5f);
    }
}

// Bit for bit, zeros of either sign among them, as a pose written again must land where it did.
TEST(Math, ARotationFromAnglesIsTheProductOfItsThreeTurns) {
    // Compares the raw lanes, because == takes 0 and -0 for equal.
    const auto bits = [](const Quat& q) {
        std::array<uint32_t, 4> lanes;
        std::memcpy(lanes.data(), &q, sizeof lanes);
        return lanes;
    };
    for (const Vec3& degrees : {Vec3(0), Vec3(-0.f, 0, -0.f), Vec3(35, 0, 0), Vec3(-0.f, 12.5f, 0), Vec3(0, 0, -170),
                                Vec3(1e-30f, -0.f, 3), Vec3(90, 180, 270)}) {
        const Vec3 radians = degrees * DEG_TO_RAD;
        // Read from the right: roll about z is applied first, then pitch about x, then yaw about
        // y.
        const Quat product = glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
                             glm::angleAxis(radians.z, Vec3(0, 0, 1));
        EXPECT_EQ(bits(Euler(degrees)), bits(product)) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
}

TEST(Math, WholeNumbersRoundToEvenAndSaturate) {
    constexpr int MOST = std::numeric_limits<int>::max();
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(FloorToInt(1e20), MOST);
    EXPECT_EQ(SaturatingAdd(MOST, 5), MOST);
    // The smallest int, written so that the expression itself does not overflow.
    EXPECT_EQ(SaturatingMultiply(MOST, -2), -MOST - 1);
}

TEST(Colors, ParseHexAndRefuseTheRest) {
    EXPECT_EQ(Color::Parse("#F80")->ToHex(), "FF8800");
    // Red, the first pair of digits, ends up in the lowest byte.
    EXPECT_EQ(Color::Parse("#01020304")->Packed(), 0x04030201u);
    for (const char* bad : {"", "#", "#12345", "#GG0000", "123456"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(Curves, PassThroughTheirKeysAndHoldTheEnds) {
    // A quarter of the way from 2 to 6 is 3.
    EXPECT_FLOAT_EQ(Curve::Linear(0, 2, 2, 6).Evaluate(0.5f), 3);
    const Curve arc = Curve::Through({{0, 0}, {0.5f, 1}, {1, 0.2f}});
    EXPECT_FLOAT_EQ(arc.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(arc.Evaluate(7), 0.2f);
}

using RandomNumbers = EngineTest;

TEST_F(RandomNumbers, RepeatFromTheSeedOrASavedState) {
    const int first = Random::Range(0, 1'000'000);
    // This must be a copy: a reference would move on with the next draw and restore nothing.
    const RandomGenerator saved = Random::Shared();
    const float second = Random::Value();
    Random::Shared() = saved;
    EXPECT_EQ(Random::Value(), second);
    Restart();
    EXPECT_EQ(Random::Range(0, 1'000'000), first);
}

}  // namespace
