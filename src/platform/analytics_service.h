#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// One named value of an event.
struct AnalyticsParam {
    std::string name;
    std::variant<std::string, int64_t, double> value;

    AnalyticsParam(std::string name, std::string_view text) : name(std::move(name)), value(std::string(text)) {}
    AnalyticsParam(std::string name, std::integral auto number) : name(std::move(name)), value(int64_t(number)) {}
    AnalyticsParam(std::string name, double number) : name(std::move(name)), value(number) {}
};

using AnalyticsParams = std::vector<AnalyticsParam>;

// An analytics or attribution service. Main thread only.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // `kind` is the service's own kind of report, such as "event", "design", "progression" or "ad".
    virtual void Report(std::string_view kind, std::string_view name, const AnalyticsParams& params = {}) = 0;

    void SetUserProperty(std::string_view name, std::string_view value) {
        Report("user_property", name, {{"value", value}});
    }
    void SetDefaultEventParameters(const AnalyticsParams& params) { Report("default_parameters", {}, params); }
};

struct AnalyticsServices {
    std::unique_ptr<AnalyticsService> cloud, game, inGame, attribution;
};
