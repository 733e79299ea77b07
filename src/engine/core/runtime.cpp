/*
 * Drives one run frame by frame and owns the objects kept for it. Step advances the clocks, raises
 * the phases up to Start, catches up on fixed steps, then raises the rest up to Destruction. The
 * constructor registers the run as the current one, and the destructor clears that last.
 */
#include "engine/core/runtime.h"

#include <atomic>
#include <stdexcept>

#include "engine/core/log_router.h"
#include "engine/core/math.h"

namespace {

constexpr float SMOOTHING = 0.2f;

RuntimeOptions WithDefaults(RuntimeOptions options) {
    if (!options.clock) options.clock = std::make_shared<SystemClock>();
    if (options.assetFolder.empty()) options.assetFolder = AssetsBesideTheProgram();
    return options;
}

}  // namespace

std::filesystem::path AssetsBesideTheProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Runtime::Runtime(RuntimeOptions options)
    : _options(WithDefaults(std::move(options))), _logs(std::make_unique<LogRouter>(_options.logOutput)) {
    if (_current) throw std::logic_error("only one Runtime may exist at a time");
    _current = this;
    _clocks.start = Clock().SteadySeconds();
}

Runtime::~Runtime() {
    // Raised while the kept objects still exist.
    closing.Raise();
    while (!_kept.empty()) {
        // Last made goes first. The entry is popped before the call, so an object kept during it
        // is destroyed in turn, and the slot is cleared only afterwards.
        const Kept last = _kept.back();
        _kept.pop_back();
        last.destroy(_slots[last.slot]);
        _slots[last.slot] = nullptr;
    }
    _current = nullptr;
}

void Runtime::Step() {
    AdvanceClocks();
    Run(Phase::Input, Phase::Start);
    RunFixedSteps();
    Run(Phase::Update, Phase::Destruction);
}

void Runtime::SetFocus(bool focused) {
    if (std::exchange(_focused, focused) != focused) focusChanged.Raise(focused);
}

void Runtime::Quit() {
    if (!std::exchange(_hasQuit, true)) quitting.Raise();
}

size_t Runtime::NewSlot() {
    // Slot numbers are shared by all runs and never reused, so Keep may have to grow the table
    // past unused slots.
    static std::atomic<size_t> count = 0;
    return count++;
}

void Runtime::Keep(size_t slot, void* made, void (*destroy)(void*)) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = made;
    _kept.push_back({slot, destroy});
}

void Runtime::AdvanceClocks() {
    const double now = Time::RealNow();
    ++_clocks.frame;
    _clocks.unscaledDelta = static_cast<float>(now - _clocks.unscaled);
    _clocks.unscaled = now;
    // The cap keeps a long stall from causing a flood of fixed steps.
    _clocks.delta = std::min(_clocks.unscaledDelta, Time::MAX_DELTA) * _clocks.scale;
    _clocks.scaled += _clocks.delta;
    // A zero on either side skips smoothing: a pause shows at once, and the first delta after it
    // is taken whole.
    _clocks.smoothDelta = _clocks.smoothDelta == 0 || _clocks.delta == 0
                              ? _clocks.delta
                              : Lerp(_clocks.smoothDelta, _clocks.delta, SMOOTHING);
}

void Runtime::RunFixedSteps() {
    // Handlers of fixed phases read the fixed delta; the frame's own is put back below.
    const float frameDelta = std::exchange(_clocks.delta, Time::FIXED_DELTA);
    // When scaled time is 2.5 steps ahead, two steps run and the half waits for a later frame.
    while (_clocks.fixed + Time::FIXED_DELTA <= _clocks.scaled) {
        _clocks.fixed += Time::FIXED_DELTA;
        Run(Phase::FixedUpdate, Phase::AfterFixedUpdate);
    }
    _clocks.delta = frameDelta;
}

void Runtime::Run(Phase first, Phase last) {
    for (auto phase = static_cast<size_t>(first); phase <= static_cast<size_t>(last); ++phase) _phases[phase].Raise();
}
