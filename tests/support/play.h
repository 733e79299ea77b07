#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/game_driver.h"

// The fixture of tests that play the whole game.
class Play : public testing::Test {
protected:
    GameDriver game;

    // Until the camera has stayed with the player for a while. Buttons that want its focus open nothing while it flies
    // to the next goal, as it does after a popup closes.
    void AwaitCalm();
    // Until the view beside the side columns has slid and widened as far as it goes for where the player stands: the
    // pictures of a test taken meanwhile each show it a little further on.
    void AwaitTheViewAtRest();
    // Until the stage has loaded and the doors of its opening have come apart.
    void AwaitLoaded();
    // A new game, on the first stage or on a later one from its opening under the shipped staff, once it has loaded.
    void LaunchNewOn(int stageId);
    // A stage with everything built and the guide done, its ad breaks stopped, once the camera has settled.
    void LaunchAllBuiltOn(int stageId);
    // What a launch's first moments keep back (an offer, an ad break, a camera visit that nobody asked for) comes once
    // they are over, and `RunOut` plays them out first. A fixture whose premise is the restaurant as it stands just
    // after the launch keeps them waiting instead, and ends before they are over: guests walked in while they were
    // played out, took the counter's food and stood in the line that the view frames.
    enum class TheLaunch { RunOut, Keep };
    // Lets the screens that come by themselves once the player has played a while (a level's view, a lead, an offer)
    // come, and closes each as it comes, until none has come for longer than the pause that each waits for.
    void CloseWhatComesByItself(TheLaunch launch = TheLaunch::RunOut);
};

// A stage after the first under the shipped staff collection, open for business with the guide done.
class LaterStagePlay : public Play {
protected:
    LaterStagePlay() { game.PlayShippedStaff(); }

    void LaunchOpenForBusinessOn(int stage);
    // Shows the full columns (`ShowTheFullColumns`), closes what comes by itself and waits for the camera to settle.
    void ShowTheFullColumnsAtRest();
    // Open for business on `stage` in a window of `shape`, with the full columns at rest.
    void ShowTheFullColumnsAtRestOn(int stage, glm::ivec2 shape = {540, 960});
};

// The wheel's and the sales challenge's rows as tall as they grow: the wheel's x2 and the challenge's rank in place of
// their buttons.
void ShowTheEventsRowsAtTheirTallest();
// Every button that a later stage's columns show once its events are on and the shop has offers out: the event stage's,
// the delivery's, the gift trail's, the shop's and an offer's, and the wheel's and the sales challenge's rows at their
// tallest, beside those that every stage shows.
void ShowTheFullColumns();

// Shows the banner at the foot of the screen and gives its top, in pixels from the bottom of the screen; zero if it
// never shows.
float ShowTheBanner(GameDriver& game);
// Where the banner's strip lies on the screen while it shows; empty while none does.
Rect TheBannerOnScreen();

// Three phone shapes: 9:16, 3:4 and a tall narrow one.
inline constexpr std::array PHONE_SHAPES{glm::ivec2(540, 960), glm::ivec2(720, 960), glm::ivec2(411, 960)};

// Where an object of the interface lies on the screen, in pixels.
Rect OnScreen(const Ref<GameObject>& object);

class Camera;

// The first zone's counters' tills, as their model draws them on the worktop.
std::vector<Rect> TillsOnScreen(const Camera& camera);

// On the floor, the way from the player's feet that his walk to a place takes: towards the point 3 m along it, turned
// no more than 45 degrees from its first bend half a metre away or more, or straight at the place where the walk is
// shorter.
Vec3 WalkOnTheFloor(Vec3 to);
// Whether that walk bends even a little from the straight way there, where the pointer shows the walk and the arrow the
// target.
bool WalkBends(Vec3 to);

class TutorialView;

// The texts under `root` that show and that the tutorial's hand covers, judged at points of the hand's drawing: its
// rectangle is mostly empty round it.
std::vector<std::string> TextsUnderTheHand(const TutorialView& tutorial, const GameObject& root);

class GameDriver;

// After the first hire's show, dismisses what comes up until the draw's lead points at the store's close button.
void AwaitTheLeadAtTheStoresClose(GameDriver& game);
