#pragma once

#include <initializer_list>
#include <vector>

// A function of time through keys joined by cubic segments; flat before the first key and after the last.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };

    Curve() = default;
    // Keys are in rising order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Curve Linear(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);
    static Curve EaseInOut(float fromTime = 0, float fromValue = 0, float toTime = 1, float toValue = 1);
    // Passes through the keys without stopping at them: their slopes are taken from their neighbours.
    static Curve Through(std::initializer_list<Key> keys);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    explicit operator bool() const { return !_keys.empty(); }

private:
    std::vector<Key> _keys;
};
