#pragma once

#include "engine/core/event.h"

template <class TValue>
class Observable;

// Tells the previous value and the new one.
template <class TValue>
class ObservableEngineEvent : public Event<TValue, TValue> {
public:
    explicit ObservableEngineEvent(Observable<TValue>& observable) : _observable(observable) {}

    // An immediate refresh reaches every listener, not only this one.
    void AddListener(Callback<TValue, TValue> call, bool willRefreshImmediately = false) {
        this->Add(std::move(call));
        if (willRefreshImmediately) _observable.OnValueChangedRefresh();
    }

private:
    Observable<TValue>& _observable;
};

// A value that announces its changes.
template <class TValue>
class Observable {
public:
    ObservableEngineEvent<TValue> OnValueChanged{*this};

    Observable() = default;
    Observable(const Observable&) = delete;
    virtual ~Observable() = default;

    const TValue& Value() const { return _currentValue; }
    void SetValue(const TValue& value) {
        if (value == _currentValue) return;
        _currentValue = OnValueChanging(_currentValue, value);
        OnValueChangedRefresh();
    }
    void OnValueChangedRefresh() { OnValueChanged.Raise(_previousValue, _currentValue); }

protected:
    // Decides what is stored.
    virtual TValue OnValueChanging(const TValue& previousValue, const TValue& newValue) {
        _previousValue = previousValue;
        return newValue;
    }

private:
    TValue _currentValue{}, _previousValue{};
};
