#pragma once

#include <list>
#include <map>
#include <typeindex>

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/render/assets.h"

class Camera;
class CurrencyEffector;
class Image;
class RectTransform;
class TextLabel;

// The part of a counting currency display that does not depend on the type of its value: the icons that fly in, and
// the bounce and the haptic as they land.
class CurrencyHUDEffects : public Component {
public:
    bool useAbsorbFx = true;
    // All three are optional.
    Ref<CurrencyEffector> fx;
    Ref<Image> icon;
    Ref<TextLabel> valueTMP;

    // An override must call this.
    void Awake() override;

    void SetAbsorbPoint_FromUI(Vec3 position);
    void SetSpreadPoint_FromUI(Vec3 position);
    void SetSpreadPoint_FromWorld(Vec3 worldPosition, const Camera& worldCamera, const RectTransform& canvasRect);
    void SetIcon(SpritePtr sprite);
    // What flies, in place of the counter's own icon.
    void SetFxInfo(SpritePtr sprite, Vec2 size);
    void ClearFxInfo() { SetFxInfo(nullptr, Vec2(0)); }
    void SetFxCountInfo(int min, int max, float countPerValue);

protected:
    // The least time between two bounces, and between two haptics.
    virtual float Interval_Anim() const { return 0.1f; }
    virtual float Interval_Haptic() const { return 0.1f; }
    virtual void PlayIconAnim();
    virtual void PlayHaptic() = 0;
    virtual void OnParticleLanded() {}

    // Flies the icons of a gain in, and moves `progress` from 0 towards 1 while they land.
    Routine CountUp(double gain, std::function<void(float progress)> show);
    void StopCounting();
    void ShowText(std::string_view text);

private:
    void OnAbsorbParticle();

    int _minFxMaxCountPerObtain = 1, _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    SpritePtr _fxIcon;
    Vec2 _fxSize{0};
    double _lastAnimAt = 0, _lastHapticAt = 0;
};

// Base of a currency counter that counts gains up and shows losses at once. Of the enabled counters of one class, only
// the one enabled last animates. Value is any whole-number type, including one of arbitrary size.
template <class Value>
class CurrencyHUD : public CurrencyHUDEffects {
public:
    using List = std::vector<Ref<CurrencyHUD>>;

    // An override must call these.
    void OnEnable() override {
        InfosOf(typeid(*this)).list.push_back(this);
        RegistEvent({this, [this](Value value) { RefreshAll(typeid(*this), value, false); }});
        Refresh(true);
    }
    void OnDisable() override {
        std::erase(InfosOf(typeid(*this)).list, this);
        UnregistEvent();
    }

    void Refresh(bool useSkipAnim) { Refresh(GetCurrencyValue_FromUserData(), useSkipAnim); }
    void Refresh(const Value& value, bool useSkipAnim) {
        if (useSkipAnim) {
            StopCounting();
            _obtainInfos.clear();
        }
        Value change = value - _value;
        for (const ObtainInfo& pending : _obtainInfos) change -= pending.target;

        if (change > 0 && !useSkipAnim && gameObject->ActiveInHierarchy()) {
            StartRoutine(Obtain(change));
        } else {
            _value += change;
            ApplyValue_ForUI();
        }
    }

    // Every counter of a class passes each change on, so a value that has just been sent is dropped unless forced.
    static void RefreshAll(std::type_index counterClass, const Value& value, bool force) {
        HUDInfos& infos = InfosOf(counterClass);
        if (!force && infos.lastRefreshFrame == Time::FrameCount() && infos.lastValue == value) return;
        infos.lastRefreshFrame = Time::FrameCount();
        infos.lastValue = value;
        for (const auto& counter : List(infos.list))
            if (counter) counter->Refresh(value, counter != GetFocusedHUD(counterClass));
    }
    // In the order in which they were enabled.
    static const List& GetHUDList(std::type_index counterClass) { return InfosOf(counterClass).list; }
    static Ref<CurrencyHUD> GetFocusedHUD(std::type_index counterClass) {
        const List& list = GetHUDList(counterClass);
        return list.empty() ? nullptr : list.back();
    }

protected:
    virtual Value GetCurrencyValue_FromUserData() = 0;
    // Subscribes the callback, which this counter owns, to the currency's changes.
    virtual void RegistEvent(Callback<Value> callback) = 0;
    virtual void UnregistEvent() = 0;
    virtual std::string ValueToString(const Value& value) const { return ToText(value); }
    virtual void OnValueShown(const Value& /*value*/) {}

private:
    static constexpr int BIG_INTEGER_CALC_FACTOR = 10000;

    struct ObtainInfo {
        Value current, target;
    };
    struct HUDInfos {
        int64_t lastRefreshFrame = -1;
        Value lastValue = 0;
        List list;
    };

    static HUDInfos& InfosOf(std::type_index counterClass) {
        return PerRun<std::map<std::type_index, HUDInfos>>()[counterClass];
    }

    static Value ShareOf(const Value& gain, float share) {
        if constexpr (std::integral<Value>)
            return Saturate<Value>(std::nearbyint(static_cast<long double>(gain) * share));
        else
            return gain * static_cast<int>(share * BIG_INTEGER_CALC_FACTOR) / BIG_INTEGER_CALC_FACTOR;
    }

    Routine Obtain(Value gain) {
        const auto pending = _obtainInfos.insert(_obtainInfos.end(), {0, gain});
        co_await CountUp(static_cast<double>(gain), [this, pending](float progress) {
            pending->current = ShareOf(pending->target, progress);
            ApplyValue_ForUI();
        });
        _value += gain;
        _obtainInfos.erase(pending);
        ApplyValue_ForUI();
    }

    void ApplyValue_ForUI() {
        Value shown = _value;
        for (const ObtainInfo& pending : _obtainInfos) shown += pending.current;
        if (shown < 0) shown = 0;
        ShowText(ValueToString(shown));
        OnValueShown(shown);
    }

    // Without the gains that are still counting.
    Value _value = 0;
    std::list<ObtainInfo> _obtainInfos;
};

using CurrencyHUDBase = CurrencyHUD<int>;
using CurrencyHUDBase_Long = CurrencyHUD<int64_t>;
