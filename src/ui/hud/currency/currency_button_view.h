#pragma once

#include "engine/core/color.h"
#include "engine/scene/transform.h"
#include "services/analytics/analytics_vocabulary.h"
#include "statics/vocabulary/currency_type.h"

class Button;
class Image;
class TextLabel;

// The price button. It shows whether the player can pay, and on a press pays and then acts. A negative price reads
// "MAX" and cannot be paid.
class CurrencyButtonView : public Component {
public:
    enum class EOutlineType { NoneOutline, Outline, Outline2, Outline3 };

    Ref<Button> button;
    Ref<Image> icon, background;
    Ref<TextLabel> valueText;
    LINKS(button, icon, background, valueText)
    EOutlineType outlineType = EOutlineType::Outline2;
    EWhereToUse whereToUse = EWhereToUse::None;
    Color disabledTextColor{0.866f, 0.866f, 0.866f};
    // What a paid press raises when no action is set.
    Event<> onPaid;
    // Dead whatever the balance. Call Refresh after changing it.
    bool disableButton = false;

    // The first price, for a template; nothing is drawn until it is enabled.
    explicit CurrencyButtonView(ECurrencyType currencyType = ECurrencyType::Jewel, int needValue = 0)
        : _currencyType(currencyType), _currencyNeedValue(needValue) {}

    void OnEnable() override { Refresh(); }

    void Set(ECurrencyType currencyType, int needValue, Callback<> action);
    void SetCurrencyNeedValue(ECurrencyType currencyType, int needValue);
    // Which wallet pays a money price; -1 is the current one.
    void SetMoneyIndex(int moneyIndex);
    void Refresh();
    void OnButtonEvent();

    ECurrencyType CurrencyType() const { return _currencyType; }
    int NeedValue() const { return _currencyNeedValue; }
    // Whether a press would try to pay.
    bool IsEnable() const { return _isEnable; }

private:
    void Init();
    bool CanAfford() const;
    void ShowLook(bool lit);
    void RefreshText();
    bool Pay() const;
    void OfferMissingCurrency() const;
    void SendAnalytics() const;

    ECurrencyType _currencyType;
    int _currencyNeedValue;
    int _moneyIndex = -1;
    bool _isInit = false, _isEnable = false;
    Color _originalTextColor;
    Callback<> _action;
};
