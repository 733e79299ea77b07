/*
 * Drives a running game with weighted random input and regularly checks that the player can still
 * walk. PlayFor draws an action from ACTIONS and hands it to Play, which runs it through the
 * GameDriver, books the time it took and turns an exception or a logged error into Fail. Once
 * enough time has been played since the last walk, GetBackToWalking takes a turn instead, with
 * Uncover clearing the way one tap at a time. Random choices draw on the one generator, so adding,
 * removing or reordering a draw changes everything a given seed does afterwards.
 */
#include "support/restless_player.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/loading/loader.h"
#include "devtools/prepared_save.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "features/progression/tutorial_manager.h"
#include "game/game_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
// Left undefined by a compiler without __has_feature, which compiles the death callback out.
#define RESTLESS_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif
#endif

namespace {

constexpr double MINUTE = 60, HOUR = 60 * MINUTE, DAY = 24 * HOUR;
// Tried in turn on whatever covers the joystick; a tap outside the popup comes after them.
constexpr const char* CLOSE_CONTROLS[] = {"Close",        "Ok",  "Claim", "Collect",  "Answer",
                                          "Type0/Choose", "Get", "Back",  "CloseMap", "Cancel"};
constexpr float UNCOVER_LIMIT_SECONDS = 90, LOADING_LIMIT_SECONDS = 60;
constexpr int GAME_SCENE = 2, SECOND_FINGER = 1;
// The least distance is well under the distance asked for, because the goal is moved to the
// nearest ground and may end up closer.
constexpr float WALK_METRES = 3, LEAST_WALKED_METRES = 1.5f;
constexpr int WALK_HEADINGS = 12;
// Portrait and landscape windows, a square one and the smallest that the window allows.
constexpr glm::ivec2 SIZES[] = {{540, 960}, {720, 1600}, {1080, 2400}, {960, 540}, {700, 700}, {320, 320}, {480, 640}};
constexpr Key KEYS[] = {Key::W,     Key::A,     Key::S,     Key::D,      Key::Up,        Key::Left, Key::Down,
                        Key::Right, Key::Space, Key::Enter, Key::Escape, Key::Backspace, Key::Tab};

// What a sanitizer report, which ends the process, is to say about where it happened.
std::string lastWords;

#ifdef RESTLESS_SANITIZED
// The death callback takes no arguments, so the text is prepared beforehand in lastWords and
// merely printed here.
void SayLastWords() { fmt::print(stderr, "\n{}\n", lastWords); }
#endif

Vec3 PlayerPosition() { return CurPlayer().transform->Position(); }

// The manager is checked first because Game() is of use only while one exists; having none counts
// as loading.
bool IsLoading() { return !Singletons::gameManager() || Game().isLoading; }

}  // namespace

// The weights add up to 106, so "tap a button" comes up in 30 of 106 draws. Order matters as well
// as weight: moving a row changes which action a seed picks.
const RestlessPlayer::Action RestlessPlayer::ACTIONS[] = {
    {"tap a button", 30, &RestlessPlayer::TapButton},
    {"tap anywhere", 14, &RestlessPlayer::TapAnywhere},
    {"drag", 10, &RestlessPlayer::Drag},
    {"push the joystick", 16, &RestlessPlayer::Push},
    {"wait", 10, &RestlessPlayer::Wait},
    {"resize", 3, &RestlessPlayer::Resize},
    {"lose the focus", 4, &RestlessPlayer::Blur},
    {"move the calendar", 4, &RestlessPlayer::MoveCalendar},
    {"stay away", 2, &RestlessPlayer::StayAway},
    {"relaunch", 2, &RestlessPlayer::Relaunch},
    {"press a key", 3, &RestlessPlayer::PressKey},
    {"turn the wheel", 2, &RestlessPlayer::TurnWheel},
    {"use two fingers", 4, &RestlessPlayer::TwoFingers},
    {"tap through the loading", 2, &RestlessPlayer::TapThroughLoading},
};

RestlessPlayer::RestlessPlayer(GameDriver& game, uint64_t seed) : _game(game), _seed(seed), _random(seed) {
#ifdef RESTLESS_SANITIZED
    __sanitizer_set_death_callback(SayLastWords);
#endif
}

RestlessPlayer::~RestlessPlayer() {
    // The hook set in GetBackToWalking captures this, and the driver is only borrowed, so it must
    // not keep the hook after the player is gone.
    _game.whenCovered = {};
#ifdef RESTLESS_SANITIZED
    // The callback belongs to the whole process, so it is withdrawn with the player that set it.
    __sanitizer_set_death_callback(nullptr);
#endif
}

// Time is checked between actions, so the last one may overrun the end; a single Wait can add up
// to 300 seconds.
void RestlessPlayer::PlayFor(double seconds) {
    int total = 0;
    for (const Action& action : ACTIONS) total += action.weight;
    const double end = _playedSeconds + seconds;
    while (_playedSeconds < end) {
        // A walk is no step: _step stays at the last action's number, and the time the walk takes
        // counts towards the end.
        if (_sinceWalk >= walkEverySeconds) {
            _current = "get back to walking";
            lastWords = Format("the restless player with seed {0} died at step {1}: {2}", _seed, _step, _current);
            GetBackToWalking();
            continue;
        }
        int pick = Below(total);
        const Action* action = ACTIONS;
        // Walks down the weights until the pick falls inside one. A pick of 50 loses 30, then 14,
        // and the remaining 6 is below 10, so it is "drag". As the pick is below the total, the
        // loop stops before the end of the table.
        for (; pick >= action->weight; ++action) pick -= action->weight;
        Play(*action);
    }
}

void RestlessPlayer::Play(const Action& action) {
    ++_step;
    _current = action.name;
    ++_tally[action.name];
    lastWords = Format("the restless player with seed {0} died at step {1}: {2}", _seed, _step, _current);
    if (onAction) onAction(_step, action.name);
    // Both clocks are read before the action so that time away can be taken out again. If Blur
    // runs 2 seconds of frames and advances the clock by 600, the steady clock gains 602 and 2 are
    // booked as played. An action that advances the clock by itself must therefore add the same
    // amount to _awaySeconds.
    const double steady = _game.Clock().SteadySeconds(), away = _awaySeconds;
    try {
        (this->*action.play)();
    } catch (const std::exception& error) {
        // Thrown before the time is booked, so the message gives the played time as it stood
        // before this action.
        Fail(error.what());
    }
    const double played = _game.Clock().SteadySeconds() - steady - (_awaySeconds - away);
    _playedSeconds += played;
    _sinceWalk += played;
    if (_game.log.HasErrors()) Fail("an error was logged");
}

void RestlessPlayer::GetBackToWalking() {
    const double steady = _game.Clock().SteadySeconds();
    // Installed for the walk only, so that something that comes up on the way can be cleared as
    // well.
    _game.whenCovered = [this] { Uncover(); };
    std::string fault;
    try {
        fault = Walk();
    } catch (const std::exception& error) {
        // Kept as text rather than rethrown at once, so that the hook is removed before Fail
        // throws.
        fault = error.what();
    }
    _game.whenCovered = {};
    if (!fault.empty()) Fail(fault);
    _playedSeconds += _game.Clock().SteadySeconds() - steady;
    _sinceWalk = 0;
    ++_tally["get back to walking"];
    if (_game.log.HasErrors()) Fail("an error was logged");
}

std::string RestlessPlayer::Walk() {
    // Uncover does one thing per call and is asked again until it returns false.
    if (!_game.Eventually([this] { return !Uncover(); }, UNCOVER_LIMIT_SECONDS)) return "the joystick stays " + Cover();
    const Vec3 from = PlayerPosition();
    std::optional<Vec3> goal;
    // All round, from a random heading: at the rim of the ground, most ways lead nowhere.
    const float heading = Uniform(0, 2 * glm::pi<float>());
    for (int attempt = 0; attempt < WALK_HEADINGS && !goal; ++attempt) {
        // Twelve headings, 30 degrees apart, make one full turn from the random start.
        const float angle = heading + 2 * glm::pi<float>() * static_cast<float>(attempt) / WALK_HEADINGS;
        const Vec3 wanted = from + Vec3(std::cos(angle), 0, std::sin(angle)) * WALK_METRES;
        const std::optional<Vec3> ground = NavMesh::SamplePosition(WithY(wanted, 0), 1);
        // The sampled ground may lie nearer than the 3 metres wanted. Asking for 2 leaves half a
        // metre of slack over the 1.5 that must be walked, so stopping a little short of the goal
        // is no failure.
        if (!ground || Length(WithY(*ground - from, 0)) < LEAST_WALKED_METRES + 0.5f) continue;
        // A path may end short of an unreachable goal, so its last corner has to lie within 0.1
        // metres of the ground chosen.
        const std::vector<Vec3> corners = NavMesh::CalculatePath(from, *ground).corners;
        if (!corners.empty() && Length(corners.back() - *ground) < 0.1f) goal = ground;
    }
    if (!goal) return Format("there is no ground to walk to from ({0}, {1})", from.x, from.z);
    _game.WalkTo(*goal);
    // Measured as the straight line between start and end, ignoring height, not as the length of
    // the way taken.
    const float walked = Length(WithY(PlayerPosition() - from, 0));
    return walked < LEAST_WALKED_METRES ? Format("the player walked only {0} m", walked) : "";
}

// True means "not clear yet", even when the call has just tapped something; only CanSteer gives
// false. The order matters: loading, then an ad, then a tutorial's own tap, and popups last.
bool RestlessPlayer::Uncover() {
    if (IsLoading()) return true;
    if (_game.IsAdShowing()) {
        if (const Ref<GameObject> close = _game.FindByPath("AdCard/Close"); close && _game.CanTap(close))
            _game.TapAt(RectOf(close)->ScreenCenter());
        // An ad whose close control cannot be tapped yet is simply waited for.
        return true;
    }
    if (_game.CanSteer()) return false;
    if (const std::optional<Vec2> aim = _game.TutorialTap()) {
        _game.TapAt(*aim);
        return true;
    }
    std::vector<Ref<Button>> buttons = FindObjectsOfType<Button>();
    std::erase_if(buttons, [this](const auto& button) { return !button->Interactable() || !_game.CanTap(button); });
    // Now and then the way out is a tap beside the popup, as a person who does not look for the cross would do.
    if (Below(4) != 0)
        for (const std::string_view way : CLOSE_CONTROLS)
            for (const Ref<Button>& button : buttons)
                if (button->gameObject->Path().ends_with(fmt::format("/{}", way))) {
                    // The names are the outer loop, so an earlier name wins over the order of the
                    // buttons. The slash makes the whole last part match: "/Close" does not fit a
                    // path ending in "/CloseMap".
                    _game.Tap(button);
                    return true;
                }
    // Reached when no known control matched, or by a one in four chance: a tap 2% from the bottom
    // or top edge.
    _game.TapAt(Screen::Size() * Vec2(Uniform(0.05f, 0.95f), Below(2) ? 0.02f : 0.98f));
    return true;
}

// Completes the sentence that Walk begins with "the joystick stays", and describes the screen as
// it is once the time limit has passed.
std::string RestlessPlayer::Cover() {
    if (IsLoading()) return "behind the loading";
    const Vec2 thumb = Screen::Size() * Vec2(0.5f, 0.3f);
    const Ref<GameObject> hit = EventSystem::TopHit(thumb).gameObject;
    std::vector<std::string> buttons;
    for (const Ref<Button>& button : FindObjectsOfType<Button>())
        if (_game.CanTap(button)) buttons.push_back(button->gameObject->Path());
    return fmt::format("covered by {}, with the camera {}, a tutorial {}playing; the buttons that can be tapped: {}",
                       hit ? hit->Path() : "nothing", GameCamera().IsAway() ? "away" : "at the player",
                       TutorialManager::IsPlaying() ? "" : "not ", fmt::join(buttons, ", "));
}

void RestlessPlayer::TapButton() {
    std::vector<Ref<Button>> buttons = FindObjectsOfType<Button>();
    // Unlike Uncover, this keeps buttons that are not interactable, so disabled ones get tapped
    // too.
    std::erase_if(buttons, [this](const auto& button) { return !_game.CanTap(button); });
    if (buttons.empty()) return TapAnywhere();
    const Ref<Button> button = buttons.at(Below(static_cast<int>(buttons.size())));
    _game.TapAt(RectOf(button)->ScreenCenter());
}

void RestlessPlayer::TapAnywhere() {
    // One time in eight it is a burst of 2 to 5 taps.
    const int taps = Below(8) == 0 ? 2 + Below(4) : 1;
    for (int tap = 0; tap < taps; ++tap) _game.TapAt(AnyPoint());
}

void RestlessPlayer::Drag() { _game.Drag(AnyPoint(), AnyPoint(), Uniform(0.05f, 1.5f)); }

void RestlessPlayer::Push() {
    const Vec2 from = Screen::Size() * Vec2(Uniform(0.2f, 0.8f), Uniform(0.1f, 0.6f));
    // The shorter side sets the reach, so a push is alike in portrait and landscape: in a 540 by
    // 960 window it is 10.8 to 162 pixels.
    const float side = std::min(Screen::Size().x, Screen::Size().y);
    _game.FingerDown(from);
    for (int turn = 0, turns = 1 + Below(4); turn < turns; ++turn) {
        const float angle = Uniform(0, 2 * glm::pi<float>());
        const Vec2 to = from + Vec2(std::cos(angle), std::sin(angle)) * side * Uniform(0.02f, 0.3f);
        for (int frame = 0, frames = Below(80); frame < frames; ++frame) _game.FingerMove(to);
    }
    _game.FingerUp();
}

void RestlessPlayer::Wait() { _game.RunFor(Below(5) == 0 ? Uniform(30, 300) : Uniform(0.1f, 10)); }

void RestlessPlayer::Resize() {
    const glm::ivec2 size = SIZES[Below(std::size(SIZES))];
    _game.screenSize = size;
    Screen::SetSystemSize(size.x, size.y);
    _game.Step();
}

void RestlessPlayer::Blur() {
    const bool fingerDown = Below(3) == 0;
    // One time in three a finger is held down across the loss of focus and lifted only after the
    // return.
    if (fingerDown) _game.FingerDown(AnyPoint());
    _game.LoseFocus();
    // Some platforms go on drawing an unfocused window for a while.
    _game.Step(Below(5));
    const double away = Below(2) ? Uniform(0, 30) : Uniform(0, 2 * HOUR);
    _game.Clock().Advance(away);
    _awaySeconds += away;
    _game.RegainFocus();
    if (fingerDown) _game.FingerUp();
}

void RestlessPlayer::MoveCalendar() {
    // The shift may be negative, and it is not added to _awaySeconds, unlike the time spent away.
    const double shift = Below(4) == 0 ? Uniform(-40, 40) * DAY : Uniform(-1.5f, 1.5f) * DAY;
    _game.AdvanceCalendar(shift);
    _game.Step();
}

void RestlessPlayer::StayAway() {
    const double away = Below(3) == 0 ? Uniform(1, 3) * DAY : Uniform(1 * MINUTE, 8 * HOUR);
    _awaySeconds += away;
    _game.StayAway(away);
}

void RestlessPlayer::Relaunch() {
    const double away = Below(2) ? Uniform(0, 20) : Uniform(0, 2 * DAY);
    _awaySeconds += away;
    ++_relaunches;
    _game.Relaunch(away);
}

// Does in separate calls what Relaunch leaves to the driver, so that taps and drags land while the
// game is still loading.
void RestlessPlayer::TapThroughLoading() {
    const double away = Uniform(0, 60);
    _awaySeconds += away;
    ++_relaunches;
    _game.Quit();
    _game.Clock().Advance(away);
    _game.BeginLaunch();
    const double start = _game.Clock().SteadySeconds();
    while (Scenes::ActiveIndex() != GAME_SCENE || FindObjectOfType<Loader>()) {
        // Keeps a loading that never ends from hanging the run; Play turns the exception into a
        // failure with seed and step.
        if (_game.Clock().SteadySeconds() - start > LOADING_LIMIT_SECONDS)
            throw std::runtime_error("the loading does not end");
        if (Below(3) == 0)
            _game.TapAt(AnyPoint());
        else if (Below(3) == 0)
            _game.Drag(AnyPoint(), AnyPoint(), Uniform(0.05f, 0.5f));
        else
            _game.Step();
    }
}

// One finger on the joystick, another anywhere, lifted in either order.
void RestlessPlayer::TwoFingers() {
    const Vec2 first = Screen::Size() * Vec2(Uniform(0.2f, 0.8f), Uniform(0.1f, 0.5f)), second = AnyPoint();
    const Vec2 push = first + Vec2(Uniform(-1, 1), Uniform(-1, 1)) * Screen::Size() * 0.15f;
    _game.FingerDown(first);
    _game.Step(Below(20));
    // The second finger is fed to the input directly, under its own id, while the driver handles
    // the first.
    InputFeed::FingerDown(SECOND_FINGER, second);
    for (int frame = 0, frames = Below(40); frame < frames; ++frame) {
        _game.FingerMove(Lerp(first, push, Uniform(0, 1)));
        InputFeed::FingerMove(SECOND_FINGER, second + Vec2(Uniform(-20, 20), Uniform(-20, 20)));
    }
    if (Below(2)) {
        InputFeed::FingerUp(SECOND_FINGER, second);
        _game.Step(Below(10));
        _game.FingerUp();
    } else {
        _game.FingerUp();
        _game.Step(Below(10));
        InputFeed::FingerUp(SECOND_FINGER, second);
        // This branch ends on a direct feed rather than a driver call, so a step is run before the
        // next action starts.
        _game.Step();
    }
}

void RestlessPlayer::PressKey() {
    const Key key = KEYS[Below(std::size(KEYS))];
    if (Below(3) == 0) return _game.HoldKey(key, Uniform(0.1f, 3));
    _game.PressKey(key);
}

void RestlessPlayer::TurnWheel() { _game.TurnWheel(AnyPoint(), Uniform(-5, 5)); }

float RestlessPlayer::Uniform(float from, float to) {
    // The top 53 bits scaled by 2^-53 give a double from 0 up to but not including 1; rounding to
    // float can still reach `to`. The standard fixes the output of mt19937_64 but not that of its
    // distributions, so this arithmetic keeps a seed's numbers the same across standard libraries.
    return from + (to - from) * static_cast<float>(static_cast<double>(_random() >> 11) * 0x1p-53);
}

// Gives 0 to count - 1. The count must be above zero, as a remainder by zero is undefined;
// TapButton returns early on an empty list for that reason.
int RestlessPlayer::Below(int count) { return static_cast<int>(_random() % static_cast<uint64_t>(count)); }

Vec2 RestlessPlayer::AnyPoint() { return Screen::Size() * Vec2(Uniform(0, 1), Uniform(0, 1)); }

// Sorted by name, as the map is, with the walks listed among the actions.
std::string RestlessPlayer::Tally() const {
    std::string lines;
    for (const auto& [name, count] : _tally) lines += fmt::format("{:>6} {}\n", count, name);
    return lines;
}

// The step is raised before an action is played, so the number given is that of the failing
// action, or of the last one before a failed walk.
void RestlessPlayer::Fail(std::string_view what) const {
    throw std::runtime_error(
        fmt::format("the restless player with seed {} failed at step {} ({}), {:.0f} s into play: {}", _seed, _step,
                    _current, _playedSeconds, what));
}

std::vector<RestlessStart> RestlessStarts() {
    return {
        {"early", saves::FirstTableOnOffer().WithMoney(300)},
        {"middle", saves::StepsDone(12).WithMoney(5'000).WithJewels(60)},
        {"late", saves::AllBuilt().OnStage(2).WithMoney(2'000'000).WithJewels(2'000)},
    };
}
