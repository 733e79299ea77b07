#include "platform/desktop/desktop_analytics.h"

#include "engine/io/json.h"
#include "platform/desktop/journal.h"

namespace {

class DesktopAnalytics final : public AnalyticsService {
public:
    explicit DesktopAnalytics(const std::string& service) : _journal("analytics_" + service + ".jsonl") {}

    void Report(std::string_view kind, std::string_view name, const AnalyticsParams& params) override {
        Json values = Json::object();
        for (const AnalyticsParam& param : params)
            std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
        _journal.Append({{"kind", kind}, {"name", name}, {"params", std::move(values)}});
    }

private:
    Journal _journal;
};

}  // namespace

std::unique_ptr<AnalyticsServices> MakeDesktopAnalytics() {
    auto services = std::make_unique<AnalyticsServices>();
    services->cloud = std::make_unique<DesktopAnalytics>("cloud");
    services->game = std::make_unique<DesktopAnalytics>("game");
    services->inGame = std::make_unique<DesktopAnalytics>("in_game");
    services->attribution = std::make_unique<DesktopAnalytics>("attribution");
    return services;
}
