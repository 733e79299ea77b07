/*
 * Carries the exchange library's events from its threads to the main thread. The library pushes
 * JSON into a queue, and a component empties it in Update and passes each text to the router. The
 * router reads it into a VRNNativeEvent and sends it to the ad with the given instance ID, or to
 * the SDK listeners when there is no ID. The same component drives the show watchdogs.
 */
#include "services/ads/exchange/vrn_dsp_sdk.h"

#include <atomic>
#include <mutex>

#include "engine/engine.h"
#include "engine/io/json.h"
#include "platform/platform.h"
#include "services/ads/exchange/vrn_ads.h"

namespace {

// Shared with the library's threads, which may outlast the run.
class EventQueue {
public:
    void Push(std::string json) {
        const std::lock_guard lock(_mutex);
        _events.push_back(std::move(json));
        _isEmpty = false;
    }

    std::vector<std::string> TakeAll() {
        // Spares the lock in a frame without events. A push that comes just after this test is
        // picked up by the next Update.
        if (_isEmpty) return {};
        const std::lock_guard lock(_mutex);
        _isEmpty = true;
        // Takes the whole batch and releases the lock on return, so handlers run without it and
        // the library can push meanwhile.
        return std::exchange(_events, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _events;
    std::atomic<bool> _isEmpty = true;
};

// Runs the library's events on the main thread, and gives the watchdogs the time that the app spends in front.
class VRNDspSDKEventExecutor : public Component {
public:
    const std::shared_ptr<EventQueue> queue = std::make_shared<EventQueue>();

    void Update() override {
        // The last tick moves on even while suspended, so that time in the background does not
        // pile up.
        const double now = Time::RealNow(), seconds = now - std::exchange(_lastTickTime, now);
        // Events stay in the queue during a pause and are dispatched after it.
        if (_suspended) return;
        VRNShowWatchdog::TickAll(seconds);
        for (const std::string& json : queue->TakeAll())
            Guarded("VRNDspSDKEventExecutor", [&] { VRNDspSDKRouter::Dispatch(json); });
    }

    void OnApplicationPause(bool paused) override {
        _suspended = paused;
        // Restarted at both ends of a pause: after 60 seconds away, the first tick counts only the
        // time since the return.
        _lastTickTime = Time::RealNow();
    }

private:
    bool _suspended = false;
    double _lastTickTime = Time::RealNow();
};

struct Client {
    Ref<VRNDspSDKEventExecutor> executor;
    Event<> onInitialized;
    Event<const VRNAdError&> onInitializeFailed;
};

// The library sends nothing before it is initialized, so a run without the exchange needs no executor.
void Bootstrap() {
    Ref<VRNDspSDKEventExecutor>& executor = PerRun<Client>().executor;
    // A repeated Initialize, as on a retry, keeps the first executor and its queue.
    if (executor) return;
    executor = GameObject::Create("VRNDspSDKEventExecutor")->AddComponent<VRNDspSDKEventExecutor>();
    DontDestroyOnLoad(executor->gameObject);
    // The callback holds the queue and not the executor, so a library thread that calls after the
    // executor is gone still has a live queue to write to.
    VRNDspSDKPlatform().SetCallback([queue = executor->queue](std::string json) { queue->Push(std::move(json)); });
}

}  // namespace

AdExchange& VRNDspSDKPlatform() { return *Platform::Current().adExchange; }

Event<>& VRNDspSDK::OnInitialized() { return PerRun<Client>().onInitialized; }
Event<const VRNAdError&>& VRNDspSDK::OnInitializeFailed() { return PerRun<Client>().onInitializeFailed; }

void VRNDspSDK::Initialize(const std::string& sdkKey, const std::string& serverURL) {
    // The callback has to be in place before the library starts to report.
    Bootstrap();
    VRNDspSDKPlatform().Initialize(sdkKey, serverURL);
}

void VRNDspSDK::TrackILRD(AdExchange::Impression impression) {
    // Changes this function's own copy; the caller's record stays as it was.
    impression.adFormat = VRNAdFormat::Normalize(impression.adFormat);
    VRNDspSDKPlatform().TrackILRD(impression);
}

void VRNDspSDK::DispatchSdkEvent(const VRNNativeEvent& event) {
    if (event.Event == "OnSdkInitialized") OnInitialized().Raise();
    if (event.Event == "OnSdkInitializeFailed") OnInitializeFailed().Raise(VRNAdError::From(event));
}

void VRNDspSDKRouter::Dispatch(std::string_view json) {
    // Text that does not parse becomes an empty value, which names neither an ad nor an SDK event
    // and so has no effect.
    const Json payload = ParseJson(json).value_or(Json());
    const auto text = [&](std::string_view key) { return JsonGet<std::string>(payload, key); };
    const VRNNativeEvent event{.Event = text("event"),
                               .AdId = text("adId"),
                               .CreativeId = text("creativeId"),
                               .RevenueMicroUsd = JsonGet<int64_t>(payload, "revenueMicroUsd"),
                               .ExpectedRevenueMicroUsd = JsonGet<int64_t>(payload, "expectedRevenueMicroUsd"),
                               .RevenuePrecision = text("revenuePrecision"),
                               .DspName = text("dspName"),
                               .CountryCode = text("countryCode"),
                               .Error = text("error"),
                               .ErrorCode = JsonGet<int>(payload, "errorCode")};
    const std::string instanceId = text("instanceId");
    if (instanceId.empty()) return VRNDspSDK::DispatchSdkEvent(event);
    // An ad that has left the registry gets no more events. The pointer holds the ad until
    // HandleEvent returns, even if a listener drops the other references.
    if (const auto ad = VRNAdBase::Lookup(instanceId)) ad->HandleEvent(event);
}
