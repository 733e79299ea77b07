/*
 * Pairs an icon with a label for a gain; Init fills both and records the type, and Open and Close
 * only switch the object on and off.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/scene/transform.h"
#include "statics/vocabulary/currency_type.h"

class Image;
class TextLabel;

// One gained amount, in the colour of its currency.
class CurrencyRewardView : public Component {
public:
    static constexpr const char* PATH = "UI/CurrencyRewardView";
    static constexpr Color TEXT_MONEY_COLOR{0.5333334f, 1, 0}, TEXT_JEWEL_COLOR{0.937255f, 0.03921569f, 1};
    // Token and jewel gains share a text colour, so only the icon tells them apart.
    static constexpr Color TEXT_TOKEN_COLOR = TEXT_JEWEL_COLOR;

    Ref<TextLabel> currencyText;
    Ref<Image> currencyImage;
    LINKS(currencyText, currencyImage)

    void Init(ECurrencyType type, int value);
    void Refresh(ECurrencyType type, int value);
    void Open() { gameObject->SetActive(true); }
    void Close() { gameObject->SetActive(false); }
    ECurrencyType CurrencyType() const { return _currencyType; }

private:
    // Stays Unknown until Init.
    ECurrencyType _currencyType = ECurrencyType::Unknown;
};
