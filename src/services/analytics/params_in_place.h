#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "platform/analytics_service.h"

// Writes an event's parameters over the list of the event before it, each name and text into the string that stood
// there: an event that is sent at every pickup of money then allocates nothing once its list has grown. The list holds
// exactly what was added once the writer is gone.
class ParamsInPlace {
public:
    explicit ParamsInPlace(AnalyticsParams& params) : _params(params) {}
    ~ParamsInPlace() { _params.erase(_params.begin() + static_cast<std::ptrdiff_t>(_count), _params.end()); }
    ParamsInPlace(const ParamsInPlace&) = delete;
    ParamsInPlace& operator=(const ParamsInPlace&) = delete;

    ParamsInPlace& Add(std::string_view name, std::string_view text);
    ParamsInPlace& Add(std::string_view name, const char* text) { return Add(name, std::string_view(text)); }
    ParamsInPlace& Add(std::string_view name, std::integral auto number) { return AddNumber(name, int64_t(number)); }
    ParamsInPlace& Add(std::string_view name, double number);
    ParamsInPlace& Add(const AnalyticsParam& param);
    // With its value as a text, as a service that takes only texts needs it.
    ParamsInPlace& AddAsText(const AnalyticsParam& param);

private:
    ParamsInPlace& AddNumber(std::string_view name, int64_t number);
    // The entry for the next parameter, under this name.
    AnalyticsParam& Next(std::string_view name);

    AnalyticsParams& _params;
    size_t _count = 0;
};
