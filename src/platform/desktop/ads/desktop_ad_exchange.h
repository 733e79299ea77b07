#pragma once

#include <map>

#include "engine/core/ref.h"
#include "platform/ads/ad_exchange.h"
#include "platform/desktop/journal.h"

class AdStrip;

// Serves the game's own card and strip, and notes in the data folder what it is told; nothing is sent.
class DesktopAdExchange : public AdExchange, public Object {
public:
    void SetCallback(NativeCallback callback) override { _callback = std::move(callback); }
    void SetPrivacy(const Privacy&) override {}
    void Initialize(Text sdkKey, Text serverURL) override;
    void Load(ExchangeFormat format, Text instanceId, Text adUnitId) override;
    bool IsReady(Text instanceId) const override;
    void Show(Text instanceId, Text placement) override;
    void Destroy(Text instanceId) override;
    void CreateBanner(Text instanceId, Text adUnitId, bool isMrec, int position, Text placement) override;
    void SetBannerShown(Text instanceId, bool shown) override;
    void NotifyShowWatchdogTimeout(Text instanceId, Text adUnitId, Text adFormat, Text phase,
                                   int64_t elapsedMs) override;
    void TrackILRD(const Impression& impression) override;

private:
    void FinishLoad(ExchangeFormat format, Text instanceId);
    // Sends "On" + format + what.
    void Report(ExchangeFormat format, Text instanceId, std::string_view what, int errorCode = 0, Text error = {});
    void Send(const Json& event) const;

    NativeCallback _callback;
    std::map<std::string, ExchangeFormat> _loaded;
    std::map<std::string, Ref<AdStrip>> _banners;
    Journal _journal{"ad_exchange.jsonl"};
};
