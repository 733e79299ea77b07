/*
 * Turns the real time between updates into frame rates held in one per-run state. Init stores the
 * averaging settings, takes a line on the screen log printer and creates a component that survives
 * scene changes. Its Update then works out the current rate, the extremes and, if wanted, a moving
 * average, raises the change event and rewrites the line. The static getters read the same state,
 * so before Init they return its starting values.
 */
#include "devtools/overlays/frame_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "devtools/overlays/screen_log_printer.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace {

struct Meter {
    Ref<FrameHelper::Comp> comp;
    bool useAvg = false;
    int avgCount = 0;
    Event<float> onChangeFrameAction;
    ScreenLogPrinter::PrinterHandler* printer = nullptr;
    bool visible = true;
    // The minimum starts at the largest float so that the first measured rate replaces it.
    float fps = 0, minFps = std::numeric_limits<float>::max(), maxFps = 0, oldAvgFps = 0, avgFps = 0;
    bool validAvgFps = false;

    bool Averages() const { return useAvg && avgCount > 0; }
};

Meter& TheMeter() { return PerRun<Meter>(); }

// One decimal, half to even, as the game rounds.
std::string OneDecimal(float value) { return Format("{0:F1}", std::nearbyint(value * 10) / 10); }

}  // namespace

void FrameHelper::Init(bool useAvg, int avgCount) {
    Meter& meter = TheMeter();
    meter.useAvg = useAvg;
    meter.avgCount = avgCount;
    // The settings are stored before this return, so a repeated call updates them without making a
    // second object.
    if (meter.comp) return;
    meter.printer = &ScreenLogPrinter::Instance().GetPrinterHandler(PRINTER_KEY);
    const Ref<GameObject> object = GameObject::Create(OBJECT_NAME);
    if (!object) return Log::Error("[FrameHelper.Init] 프레임 헬퍼 오브젝트를 생성하지 못했습니다.");
    DontDestroyOnLoad(object);
    meter.comp = object->AddComponent<Comp>();
    if (!meter.comp) Log::Error("[FrameHelper.Init] 프레임 헬퍼 컴포넌트를 생성하지 못했습니다.");
}

void FrameHelper::Clear() {
    Meter& meter = TheMeter();
    meter.fps = meter.maxFps = 0;
    // After a clear the minimum stays at 300 until a frame runs slower than that.
    meter.minFps = CLEARED_MIN_FPS;
}

void FrameHelper::AddOnChangeFrameListener(Callback<float> listener) {
    TheMeter().onChangeFrameAction.Add(std::move(listener));
}
void FrameHelper::RemoveOnChangeFrameListener(Owner owner) { TheMeter().onChangeFrameAction.Remove(owner); }
void FrameHelper::RemoveallOnChangeFrameListeners() { TheMeter().onChangeFrameAction.Clear(); }

bool& FrameHelper::Visible() { return TheMeter().visible; }
float FrameHelper::FPS() { return TheMeter().fps; }
float FrameHelper::MinFPS() { return TheMeter().minFps; }
float FrameHelper::MaxFPS() { return TheMeter().maxFps; }
float FrameHelper::OldAvgFPS() { return TheMeter().oldAvgFps; }
float FrameHelper::AvgFPS() { return TheMeter().avgFps; }
bool FrameHelper::ValidAvgFPS() { return TheMeter().validAvgFps; }

void FrameHelper::Comp::Start() {
    const Meter& meter = TheMeter();
    _useAvg = meter.Averages();
    if (!_useAvg) return;
    // The ring starts as zeros with a sum of 0; from here on _sumFps stands for the total of its
    // slots.
    _avgFpsList.assign(meter.avgCount, 0);
    _avgIndex = 0;
    _sumFps = 0;
}

void FrameHelper::Comp::Update() {
    Meter& meter = TheMeter();
    const double now = Time::UnscaledNow();
    const double frame = now - std::exchange(_prevRealtimeSinceStartup, now);
    // Two updates at the same clock reading would divide by zero, so such a frame is skipped and
    // the figures stay.
    if (frame <= 0) return;
    meter.fps = static_cast<float>(1 / frame);
    meter.maxFps = std::max(meter.maxFps, meter.fps);
    meter.minFps = std::min(meter.minFps, meter.fps);
    if (meter.Averages() && !_avgFpsList.empty()) Average();
    // The comparison is with the last reported average, not the last frame's, so slow drift adds
    // up. With 60 reported, 59.4 raises nothing; 59 does, and becomes the new base.
    if (meter.validAvgFps && std::abs(meter.oldAvgFps - meter.avgFps) >= 1) {
        meter.oldAvgFps = meter.avgFps;
        meter.onChangeFrameAction.Raise(meter.avgFps);
    }
    if (!meter.printer) return;
    if (!meter.visible) {
        meter.printer->Log.clear();
    } else if (_useAvg) {
        meter.printer->Log = Format("MIN: {0},  MAX: {1},  AVG: {2}", OneDecimal(meter.minFps),
                                    OneDecimal(meter.maxFps), OneDecimal(meter.avgFps));
    } else {
        meter.printer->Log = Format("MIN: {0},  MAX: {1},  FPS: {2}", OneDecimal(meter.minFps),
                                    OneDecimal(meter.maxFps), OneDecimal(meter.fps));
    }
}

void FrameHelper::Comp::Average() {
    Meter& meter = TheMeter();
    float& sample = _avgFpsList.at(_avgIndex);
    // The new rate replaces the oldest one, so no pass over the ring is needed. With four slots
    // summing to 240, the oldest 50 and the new rate 62, the sum becomes 252 and the average 63.
    _sumFps += meter.fps - sample;
    sample = meter.fps;
    meter.avgFps = _sumFps / static_cast<float>(_avgFpsList.size());
    // Until the first lap ends the empty slots still count as zeros: one frame at 60 in a ring of
    // four averages 15. The average is therefore not marked valid before the ring is full.
    if (++_avgIndex < std::ssize(_avgFpsList)) return;
    _avgIndex = 0;
    if (meter.validAvgFps) return;
    // Drops the extremes gathered during the first lap, start-up frames included. Setting the old
    // average to the new one keeps the first valid average from raising an event.
    Clear();
    meter.validAvgFps = true;
    meter.oldAvgFps = meter.avgFps;
}
