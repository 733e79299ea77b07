#pragma once

#include <any>
#include <map>
#include <memory>

#include "engine/core/format.h"
#include "engine/scene/transform.h"

namespace SimpleFSM {

// A state that belongs to one machine and can run routines on the machine's host.
template <class TKey>
class SimpleState {
public:
    using ChangeCallback = std::function<void(TKey, std::any)>;

    virtual ~SimpleState() = default;
    virtual TKey StateKey() const = 0;

    void Init(const Ref<Component>& coroutineOwner, ChangeCallback onChangeState, const std::any& initParam) {
        Release();
        _coroutineOwner = coroutineOwner;
        _onChangeState = std::move(onChangeState);
        OnInit(initParam);
    }
    void Release() {
        _coroutineOwner = nullptr;
        _onChangeState = nullptr;
        OnRelease();
    }
    virtual void Start(TKey /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void Finish(TKey /*nextStateKey*/) {}
    virtual void Update() {}

protected:
    virtual void OnInit(const std::any& /*initParam*/) {}
    virtual void OnRelease() {}

    void ChangeState(TKey key, std::any param = {}) {
        if (_onChangeState) _onChangeState(key, std::move(param));
    }
    RoutineHandle StartCoroutine(Routine routine) {
        return HasHost("StartCoroutine") ? _coroutineOwner->StartRoutine(std::move(routine)) : RoutineHandle{};
    }
    void SwapCoroutine(RoutineHandle& handle, Routine routine) {
        if (!HasHost("SwapCoroutine")) return;
        handle.Stop();
        handle = _coroutineOwner->StartRoutine(std::move(routine));
    }
    void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
    void ReleaseCoroutine(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

private:
    bool HasHost(std::string_view operation) const {
        if (!_coroutineOwner)
            Log::Error(Format("[SimpleFSM.SimpleState.{0}] 코루틴을 사용할 수 있는 상태가 아닙니다.", operation));
        return static_cast<bool>(_coroutineOwner);
    }

    Ref<Component> _coroutineOwner;
    ChangeCallback _onChangeState;
};

// Owns states under keys and switches between them. A request that it cannot meet is logged and changes nothing.
template <class TKey>
class SimpleStateMachine {
public:
    using StateSet = std::map<TKey, std::unique_ptr<SimpleState<TKey>>>;

    bool IsInited() const { return !_stateSet.empty(); }
    SimpleState<TKey>* CurrentState() const { return _currentState; }
    TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

    // No state runs until the first ChangeState.
    void Init(StateSet stateSet, const Ref<Component>& coroutineOwner, const std::any& initParam = {}) {
        Release();
        if (stateSet.empty()) return Fail("Init", "사용할 상태가 하나도 없습니다.");
        if (!coroutineOwner)
            return Fail("Init", "coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 수 있습니다.");
        _stateSet = std::move(stateSet);
        for (auto& [key, state] : _stateSet)
            if (state)
                state->Init(coroutineOwner, [this](TKey next, std::any param) { ChangeState(next, param); }, initParam);
    }

    void ChangeState(TKey key, const std::any& param = {}) {
        if (!IsInited()) return Fail("ChangeState", "사용할 상태가 하나도 없습니다.");
        const auto found = _stateSet.find(key);
        if (found == _stateSet.end())
            return Fail("ChangeState", Format("변경할 상태를 찾을 수 없습니다. 변경할 상태: {0}", key));
        if (!found->second) return Fail("ChangeState", Format("변경할 상태가 정상이 아닙니다. 변경할 상태: {0}", key));

        const TKey previousKey = CurrentStateKey();
        if (_currentState) _currentState->Finish(found->second->StateKey());
        _currentState = found->second.get();
        _currentState->Start(previousKey, param);
    }

    void Update() {
        if (_currentState) _currentState->Update();
    }

    // The running state gets no Finish.
    void Release() {
        _currentState = nullptr;
        for (auto& [key, state] : std::exchange(_stateSet, {}))
            if (state) state->Release();
    }

private:
    static void Fail(std::string_view operation, std::string_view text) {
        Log::Error(Format("[SimpleFSM.SimpleStateMachine.{0}] {1}", operation, text));
    }

    StateSet _stateSet;
    SimpleState<TKey>* _currentState = nullptr;
};

}  // namespace SimpleFSM
