#pragma once

// One behaviour of an owner. A single instance serves every owner, so what it needs for each lives on the owner.
template <class T>
class State {
public:
    virtual void Enter(T& /*entity*/) const {}
    virtual void Excute(T& /*entity*/) const {}
    virtual void Exit(T& /*entity*/) const {}

protected:
    ~State() = default;
};

// Runs its owner's current state. It is a member of that owner.
template <class T>
class StateMachine {
public:
    explicit StateMachine(T& character) : _character(character) {}

    // Enters a state without leaving the one before.
    void SetCurrentState(const State<T>& state) {
        _currentState = &state;
        state.Enter(_character);
    }

    // Also from a state to itself.
    void ChangeState(const State<T>& newState) {
        if (_currentState) {
            _previousState = _currentState;
            _currentState->Exit(_character);
        }
        SetCurrentState(newState);
    }

    void Update() {
        if (_currentState) _currentState->Excute(_character);
    }

    const State<T>* GetCurrentState() const { return _currentState; }
    const State<T>* GetPrevState() const { return _previousState; }
    void SetPreviousState(const State<T>* state) { _previousState = state; }

private:
    T& _character;
    const State<T>* _currentState = nullptr;
    const State<T>* _previousState = nullptr;
};
