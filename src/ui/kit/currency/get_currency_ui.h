#pragma once

#include "engine/engine.h"
#include "statics/vocabulary/currency_type.h"

class TextLabel;

// A number in the world that rises and counts up to a gain, stays a moment and goes.
class GetCurrencyUI : public Component {
public:
    Ref<TextLabel> text;
    std::string getSymbolString = "+";
    ECurrencyType currencyType = ECurrencyType::Money;
    LINKS(text)

    // Takes the place of the show that is running.
    void Show(int value, float startPosY, float endPosY);

private:
    Routine Co_getCurrency(int value, float startPosY, float endPosY);

    RoutineHandle _curCoroutine;
};

// Holds one such number for each currency.
class GetCurrencyUIManager : public Component {
public:
    std::vector<Ref<GetCurrencyUI>> getCurrencyUIList;
    LINKS(getCurrencyUIList)

    void Awake() override;

    // Does nothing for a currency that has no label.
    static void ShowCurrencyUI(int value, ECurrencyType currencyType);
};
