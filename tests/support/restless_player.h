#pragma once

#include <random>

#include "devtools/prepared_save.h"
#include "support/game_driver.h"

// Plays as a restless person would: taps anywhere and on whatever button shows, drags, pushes the joystick, resizes the
// window, leaves and comes back, moves the calendar either way and relaunches. Every so often it closes whatever covers
// the game and walks a few metres, and it fails when it cannot. All that it does follows from its seed, and so does the
// game, so a failure comes again with the same seed.
class RestlessPlayer {
public:
    RestlessPlayer(GameDriver& game, uint64_t seed);
    ~RestlessPlayer();

    // Each action is told of before it is played.
    std::function<void(int step, std::string_view action)> onAction;
    // Of played time between two walks.
    float walkEverySeconds = 60;

    // Plays that much time in frames, not counting the time spent away. A failure, a logged error among them, throws,
    // saying the seed and the step.
    void PlayFor(double seconds);
    // Closes whatever covers the joystick, by its close control or a tap outside it, and walks a few metres.
    void GetBackToWalking();

    uint64_t Seed() const { return _seed; }
    int Steps() const { return _step; }
    double PlayedSeconds() const { return _playedSeconds; }
    double AwaySeconds() const { return _awaySeconds; }
    int Relaunches() const { return _relaunches; }
    // One line for each kind of action, with how often it was played.
    std::string Tally() const;

private:
    struct Action {
        const char* name;
        int weight;
        void (RestlessPlayer::*play)();
    };
    static const Action ACTIONS[];

    void TapButton();
    void TapAnywhere();
    void Drag();
    void Push();
    void Wait();
    void Resize();
    void Blur();
    void MoveCalendar();
    void StayAway();
    void Relaunch();
    void PressKey();
    void TurnWheel();
    void TwoFingers();
    void TapThroughLoading();

    void Play(const Action& action);
    // Empty once the player has walked.
    std::string Walk();
    // What keeps the thumb from the joystick.
    std::string Cover();
    // Whatever covers the game: an ad, a cut-scene, a popup. False once the joystick can be reached.
    bool Uncover();
    float Uniform(float from, float to);
    int Below(int count);
    Vec2 AnyPoint();
    [[noreturn]] void Fail(std::string_view what) const;

    GameDriver& _game;
    const uint64_t _seed;
    std::mt19937_64 _random;
    int _step = 0, _relaunches = 0;
    const char* _current = "launch";
    double _playedSeconds = 0, _awaySeconds = 0, _sinceWalk = 0;
    std::map<std::string, int> _tally;
};

// Where a restless player begins: a restaurant in its first minutes, one half built and a later one fully built, each
// with money to spend.
struct RestlessStart {
    const char* name;
    PreparedSave save;
};
std::vector<RestlessStart> RestlessStarts();
