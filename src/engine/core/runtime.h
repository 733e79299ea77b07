#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/time.h"

class LogRouter;

// The steps of a frame, in order. The three fixed ones run together, none or several times.
enum class Phase {
    Input,
    Start,
    FixedUpdate,
    Triggers,
    AfterFixedUpdate,
    Update,
    Routines,
    Tweens,
    Animators,
    Navigation,
    LateUpdate,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
    Count
};

// The folder "assets" beside the running program, where a build puts the game's data.
std::filesystem::path AssetsBesideTheProgram();

struct RuntimeOptions {
    std::filesystem::path dataFolder;
    // The folder "assets" beside the program when empty.
    std::filesystem::path assetFolder;
    // The system's when empty.
    std::shared_ptr<ClockSource> clock;
    uint64_t seed = 1;
    // Standard error when empty.
    Log::Sink logOutput;
};

// One run of the app: its clocks, its frame, and everything that lasts until it quits. One exists at a time.
class Runtime : public Object {
public:
    explicit Runtime(RuntimeOptions options = {});
    // Destroys all scene objects, then what PerRun made, latest first. Without Quit, this is like being killed.
    ~Runtime() override;

    static bool Exists() { return _current != nullptr; }
    static Runtime& Current() { return *_current; }

    // Plays one frame, as long as the clock has moved since the last.
    void Step();
    // Losing the focus also pauses the app.
    void SetFocus(bool focused);
    bool HasFocus() const { return _focused; }
    // Asks whoever calls Step to stop and to call Quit.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // Runs the quit hooks, once.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    // An engine system adds itself to its phase when PerRun first makes it.
    Event<>& On(Phase phase) { return _phases[static_cast<size_t>(phase)]; }
    Event<bool> focusChanged;
    Event<> quitting;
    // Raised by the destructor while everything still exists.
    Event<> closing;

    const RuntimeOptions& Options() const { return _options; }
    const ClockSource& Clock() const { return *_options.clock; }
    FrameClocks& Clocks() { return _clocks; }
    LogRouter& Logs() { return *_logs; }

    template <class T>
    T& Get() {
        static const size_t slot = NewSlot();
        if (slot < _slots.size() && _slots.data()[slot]) [[likely]]
            return *static_cast<T*>(_slots.data()[slot]);
        T* made = new T();
        Keep(slot, made, [](void* kept) { delete static_cast<T*>(kept); });
        return *made;
    }

private:
    struct Kept {
        size_t slot;
        void (*destroy)(void*);
    };

    static size_t NewSlot();
    void Keep(size_t slot, void* made, void (*destroy)(void*));
    void AdvanceClocks();
    void RunFixedSteps();
    void Run(Phase first, Phase last);

    static inline Runtime* _current = nullptr;

    RuntimeOptions _options;
    std::unique_ptr<LogRouter> _logs;
    FrameClocks _clocks;
    std::array<Event<>, static_cast<size_t>(Phase::Count)> _phases;
    std::vector<void*> _slots;
    std::vector<Kept> _kept;
    bool _focused = true, _quitRequested = false, _hasQuit = false;
};

// This run's one T, made on first use: the place for what would otherwise be static. Main thread only.
template <class T>
T& PerRun() {
    return Runtime::Current().Get<T>();
}
