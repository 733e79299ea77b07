#pragma once

#include "engine/core/format.h"

// A value that remembers whether it has changed since it was last confirmed.
template <class T>
class BufferedValue {
public:
    explicit BufferedValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    bool IsChanged() const { return _isChanged; }
    void SetValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        _isChanged = true;
    }
    const T& Confirm() {
        _isChanged = false;
        return _value;
    }
    std::string ToString() const { return Format("{0}, {1}", _value, _isChanged); }

private:
    T _value;
    bool _isChanged = true;
};
