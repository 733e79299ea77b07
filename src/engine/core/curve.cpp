/*
 * Builds keyed curves and evaluates them as cubic Hermite segments, each shaped by the values and
 * slopes of the two keys around the time.
 */
#include "engine/core/curve.h"

#include <algorithm>

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    return Through({{fromTime, fromValue}, {toTime, toValue}});
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    // The slopes stay 0, so the curve leaves and arrives flat.
    return {{fromTime, fromValue}, {toTime, toValue}};
}

Curve Curve::Through(std::initializer_list<Key> keys) {
    Curve curve(keys);
    std::vector<Key>& all = curve._keys;
    for (size_t i = 0; i < all.size(); ++i) {
        // An end key stands in for its missing neighbour; a lone key has no span and gets slope 0.
        const Key& before = all[i > 0 ? i - 1 : i];
        const Key& after = all[std::min(i + 1, all.size() - 1)];
        const float span = after.time - before.time;
        all[i].inSlope = all[i].outSlope = span > 0 ? (after.value - before.value) / span : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so the span below is above 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // From 0 to 1 with flat slopes, a quarter of the way gives 0.156.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outSlope) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inSlope);
}
