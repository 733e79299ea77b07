#pragma once

#include <source_location>

#include "content/launch.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "support/engine/log_watch.h"
#include "support/engine/temp_folder.h"

// Runs the real app without a window, on a clock and a data folder of its own, and plays it as a person would. What
// cannot be done throws, which fails the test; so does any logged error that the test does not take from `log`.
class GameDriver {
public:
    using Condition = std::function<bool()>;
    // Runs in the new run before the app starts, to write a save or preferences.
    using Preparation = std::function<void()>;
    using Where = std::source_location;

    // Something to tap: a component, an object, or the end of a path of names such as "Settings/Close". Levels of the
    // path may be left out.
    struct Target {
        Ref<GameObject> object;
        std::string path;

        Target(const char* path) : path(path) {}
        Target(std::string path) : path(std::move(path)) {}
        Target(Ref<GameObject> object) : object(object) {}
        template <std::derived_from<Component> T>
        Target(const Ref<T>& component) : object(component->gameObject) {}
    };

    static constexpr float FRAME = 1 / 60.f;
    static constexpr float USUAL_LIMIT = 60;
    // The tests of the restaurant's own mechanics play with the office hiring plain workers, unless they call
    // PlayShippedStaff; those that play the staff, and the bot's playthroughs, choose their variant themselves.
    // Remote values given later keep the driver's choice unless they name the variant.
    static constexpr std::string_view OFFICE_HIRES = R"({"AB_DRAW": "0"})", STAFF_VARIANT_KEY = "AB_DRAW";

    GameDriver() { SetRemoteConfig(OFFICE_HIRES); }
    // From the next launch, the staff variant that ships, for a test that does not depend on the office's hires.
    void PlayShippedStaff();

    LogWatch log;
    // These count from the next launch.
    DesktopSettings desktop = DesktopSettings::Sealed();
    glm::ivec2 screenSize{Screen::DEFAULT_WIDTH, Screen::DEFAULT_HEIGHT};
    uint64_t seed = 1;
    // Launches with the developer tools, as --developer does.
    bool developer = false;
    // A longer frame plays a long stretch sooner.
    float frameSeconds = FRAME;
    // An interval interstitial is accepted and watched within the step in which it comes, and pays its reward. A test
    // that wants none calls DISManager::Stop() after the launch.
    bool sitsThroughAdBreaks = true;
    // Run before and after every frame.
    std::function<void()> beforeFrame, afterFrame;
    // Runs on each frame in which a walk finds the joystick covered or the camera away.
    std::function<void()> whenCovered;
    // A walk is made of moves of at most this long, as a person lifts the thumb to look, or of one move when 0.
    float longestMoveSeconds = 0;
    // Runs before each move of a walk, as the thumb is about to go down.
    std::function<void()> beforeMove;

    // Plays the start-up, until the loader has gone.
    void Launch(const Preparation& prepare = {});
    // Returns before the first frame.
    void BeginLaunch(const Preparation& prepare = {});
    // The platform, the content and the tables, but no scene.
    void LaunchWithoutScene();
    // Through the quit hooks. Every Ref of the run is false afterwards.
    void Quit();
    // Without them.
    void Kill();
    void Relaunch(double secondsAway = 0);
    // JSON that overrides the shipped remote values from the next launch.
    void SetRemoteConfig(std::string_view json);
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

    void Step(int frames = 1);
    void RunFor(float seconds);
    // Gives the seconds that it took.
    float RunUntil(const Condition& done, float limitSeconds = USUAL_LIMIT, Where where = Where::current());
    // Stops early, and gives false instead of throwing.
    bool Eventually(const Condition& done, float limitSeconds = USUAL_LIMIT);

    ManualClock& Clock() { return *_clock; }
    // Moves the date and the time of day, either way, without playing.
    void AdvanceCalendar(double seconds) { _clock->ShiftCalendar(seconds); }
    void LoseFocus();
    void RegainFocus();
    // Loses the focus, plays no frame for that long, and regains it.
    void StayAway(double seconds);

    // Through the real hit test. It scrolls to the target, and waits a moment for it to appear or be uncovered.
    void Tap(const Target& target, Where where = Where::current());
    // Whether a tap at this moment would reach it.
    bool CanTap(const Target& target);
    // Points are screen pixels from the bottom left. Each step of a finger plays a frame.
    void TapAt(Vec2 point);
    // Where the topmost enabled camera shows that place.
    void TapWorld(Vec3 position);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    void FingerDown(Vec2 point);
    void FingerMove(Vec2 point);
    void FingerUp();
    // Where a thumb that holds the joystick pushes it by `local`, in the base's own units, as a person pushes: from
    // where the thumb landed, wherever the base is drawn.
    Vec2 StickPush(Vec2 local) const;
    void TurnWheel(Vec2 point, float notches);

    void PressKey(Key key);
    // As a person who waits for the close button to show: waits a moment for a way out that the back key takes, then
    // presses it.
    void PressBack(Where where = Where::current());
    void HoldKey(Key key, float seconds);
    void Type(std::string_view text);

    // Steers the player there with a finger on the joystick, round whatever is in the way, and lets go. It waits out
    // camera visits and cut-scenes. A place that cannot be stood on is walked up to.
    void WalkTo(Vec3 place, Where where = Where::current());
    // Walks to the middle of the object's trigger, or to the object itself when it has none.
    void StandOn(const Target& target, Where where = Where::current());
    // Pushes the stick straight at `place`, a frame at a time, even while the camera is away, until `done` holds after
    // a step, and lets go unless told otherwise.
    void SteerUntil(Vec3 place, const Condition& done, bool letGo = true, Where where = Where::current());
    // Whether a thumb can reach the joystick, and the camera is with the player.
    static bool CanSteer();
    // The current stage's wallet.
    int Money();

    // These wait for an ad to come, watch it to its end or close it at once, and play on until the game has the result.
    void WatchAd(Where where = Where::current());
    void CloseAd(Where where = Where::current());
    bool IsAdShowing();

    // The first in any scene; active ones come first.
    template <class T>
    Ref<T> Find(Where where = Where::current()) {
        Ref<T> found = FindObjectOfType<T>();
        if (!found) found = FindObjectOfType<T>(true);
        if (!found) Fail("there is no " + TypeName(typeid(T)), where);
        return found;
    }
    // The active ones.
    template <class T>
    std::vector<Ref<T>> FindAll() {
        return FindObjectsOfType<T>();
    }
    // An active object by the end of its path, as for a Target; empty when there is none.
    Ref<GameObject> FindByPath(std::string_view path);
    // Where a tutorial's hand points, as a person taps it; none while no tutorial shows its hand.
    std::optional<Vec2> TutorialTap();
    // Waits up to 10 s for a tutorial's hand, taps where it points and lets the tap take effect for `settle` seconds.
    void TapTheTutorialHand(float settle = 0.3f);
    // Takes the jewels that the first stage's guide hands over, as a player does, when their guide shows or waits to
    // come: it stands still for it, unless the stage still waits for its first sale.
    void TakeTheGuidesJewels();

    // Whether a visible label's text contains this.
    bool Shows(std::string_view text);
    // One line for each visible label that overflows its rectangle or lacks a glyph.
    std::vector<std::string> TextFaults();
    void Screenshot(const std::filesystem::path& file);

private:
    [[noreturn]] static void Fail(const std::string& what, Where where);
    Ref<GameObject> Resolve(const Target& target);
    void PlayFrame();
    void AwaitAd(Where where);
    void AwaitAdResult(Where where);
    void SitThroughAdBreak();
    void Begin(const Preparation& prepare, bool openFirstScene);

    TempFolder _dataFolder, _settingsFolder;
    bool _shippedStaff = false;
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    std::optional<Runtime> _runtime;
    Vec2 _finger{0}, _landed{0};
};
