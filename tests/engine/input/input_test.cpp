/*
 * Feeds raw finger, key and wheel events between frames and checks what the game sees in each
 * frame that follows.
 */
#include "engine/input/input.h"

#include "support/engine/engine_test.h"

using InputTest = EngineTest;

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreBothSeen) {
    InputFeed::FingerDown(0, {10, 10});
    InputFeed::FingerMove(0, {15, 10});
    InputFeed::FingerUp(0, {20, 10});
    InputFeed::KeyDown(Key::A);
    InputFeed::KeyUp(Key::A);

    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && Input::KeyPressed(Key::A));
    // The first frame shows the press where it happened and holds back the later move and release.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    Step();
    EXPECT_TRUE(Input::PointerReleased() && Input::KeyReleased(Key::A));
    // The move to 15 and the release at 20 arrive together, as one step of 10.
    EXPECT_EQ(Input::Touches()[0].deltaPosition, Vec2(10, 0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::PointerReleased() || Input::KeyHeld(Key::A));
}

TEST_F(InputTest, TheWheelIsAPinchThatPressesNothing) {
    InputFeed::Wheel(1);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    const Touch a = Input::Touches()[0], b = Input::Touches()[1];
    // Position minus delta is where a touch was a frame ago, so the two fingers have moved apart.
    EXPECT_GT(Distance(a.position, b.position), Distance(a.position - a.deltaPosition, b.position - b.deltaPosition));
    EXPECT_FALSE(Input::PointerPressed());
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}
