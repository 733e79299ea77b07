#include "platform/desktop/desktop_analytics.h"

#include "engine/io/json_writer.h"
#include "platform/desktop/journal.h"

namespace {

// A name that comes twice keeps its first place and takes its last value, as in a JSON object built in order.
const AnalyticsParam* ValueOf(const AnalyticsParams& params, size_t index) {
    const std::string& name = params[index].name;
    for (size_t earlier = 0; earlier < index; ++earlier)
        if (params[earlier].name == name) return nullptr;
    const AnalyticsParam* last = &params[index];
    for (size_t later = index + 1; later < params.size(); ++later)
        if (params[later].name == name) last = &params[later];
    return last;
}

void Write(JsonWriter& writer, const std::variant<std::string, int64_t, double>& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        writer.String(*text);
    else if (const auto* whole = std::get_if<int64_t>(&value))
        writer.Integer(*whole);
    else
        writer.Number(std::get<double>(value));
}

// A line for each report, written into the same text each time: events come with every pickup of money.
class DesktopAnalytics final : public AnalyticsService {
public:
    explicit DesktopAnalytics(const std::string& service) : _journal("analytics_" + service + ".jsonl") {}

    void Report(std::string_view kind, std::string_view name, const AnalyticsParams& params) override {
        JsonWriter writer(_entry);
        writer.BeginObject();
        writer.Key("kind");
        writer.String(kind);
        writer.Key("name");
        writer.String(name);
        writer.Key("params");
        writer.BeginObject();
        for (size_t i = 0; i < params.size(); ++i) {
            const AnalyticsParam* param = ValueOf(params, i);
            if (!param) continue;
            writer.Key(param->name);
            Write(writer, param->value);
        }
        writer.EndObject();
        writer.EndObject();
        _journal.AppendObject(_entry);
    }

private:
    Journal _journal;
    std::string _entry;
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
