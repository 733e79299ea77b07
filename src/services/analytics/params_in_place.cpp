/*
 * Fills a parameter list from the front, over the entries already in it. Each way of adding ends
 * in Next, which hands out the entry at _count and moves on; the caller then sets its value.
 */
#include "services/analytics/params_in_place.h"

#include "engine/core/format.h"

ParamsInPlace& ParamsInPlace::Add(std::string_view name, std::string_view text) {
    auto& value = Next(name).value;
    // A string already there keeps its memory through assign; a number has to be replaced by a new
    // string.
    if (auto* written = std::get_if<std::string>(&value))
        written->assign(text);
    else
        value.emplace<std::string>(text);
    return *this;
}

ParamsInPlace& ParamsInPlace::Add(std::string_view name, double number) {
    Next(name).value = number;
    return *this;
}

ParamsInPlace& ParamsInPlace::AddNumber(std::string_view name, int64_t number) {
    Next(name).value = number;
    return *this;
}

ParamsInPlace& ParamsInPlace::Add(const AnalyticsParam& param) {
    return std::visit([&](const auto& value) -> ParamsInPlace& { return Add(param.name, value); }, param.value);
}

ParamsInPlace& ParamsInPlace::AddAsText(const AnalyticsParam& param) {
    if (const auto* text = std::get_if<std::string>(&param.value)) return Add(param.name, *text);
    return std::visit([&](const auto& value) -> ParamsInPlace& { return Add(param.name, ToText(value)); }, param.value);
}

AnalyticsParam& ParamsInPlace::Next(std::string_view name) {
    // The 0 is only a filler until the caller sets the value. Growth may move the list, so a
    // returned entry must not be held across another call.
    if (_count == _params.size()) _params.emplace_back(std::string(name), 0);
    AnalyticsParam& param = _params[_count++];
    param.name.assign(name);
    return param;
}
