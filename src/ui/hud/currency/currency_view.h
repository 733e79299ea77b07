#pragma once

#include <array>

#include "engine/ui/rect_transform.h"

enum class ECurrencyUIType { Money, EventMoney, Jewel, MaxMoney, Token };

// A column of the five currency counters, which closes the gaps of hidden ones.
class CurrencyView : public Component {
public:
    // By ECurrencyUIType.
    std::array<Ref<RectTransform>, 5> counters;
    LINKS(counters)
    Vec2 firstPosition{-10, -35.5f};
    float positionYGap = -44;

    const Ref<RectTransform>& Counter(ECurrencyUIType type) const { return counters[static_cast<size_t>(type)]; }
    void ActiveCurrency(ECurrencyUIType type) { Counter(type)->gameObject->SetActive(true); }
    void InActiveCurrency(ECurrencyUIType type) { Counter(type)->gameObject->SetActive(false); }
    bool IsActiveCurrecy(ECurrencyUIType type) const { return Counter(type)->gameObject->ActiveSelf(); }
    void Refresh();
};
