#include "platform/desktop/start_up/desktop_performance_monitor.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/io/json.h"

namespace {

class DesktopTrace final : public PerformanceMonitor::Trace {
public:
    DesktopTrace(std::shared_ptr<Journal> journal, std::string_view name)
        : _journal(std::move(journal)), _entry{{"name", name}} {}

    void Start() override { _startTime = Time::RealNow(); }
    void Stop() override {
        _entry["seconds"] = Time::RealNow() - _startTime;
        _journal->Append(_entry);
    }
    void PutAttribute(std::string_view key, std::string_view value) override {
        _entry["attributes"][std::string(key)] = value;
    }
    void IncrementMetric(std::string_view name, int value) override {
        Json& metrics = _entry["metrics"];
        metrics[std::string(name)] = SaturatingAdd(JsonGet<int>(metrics, name), value);
    }

private:
    std::shared_ptr<Journal> _journal;
    Json _entry;
    double _startTime = 0;
};

}  // namespace

std::unique_ptr<PerformanceMonitor::Trace> DesktopPerformanceMonitor::NewTrace(std::string_view name) {
    return std::make_unique<DesktopTrace>(_journal, name);
}
