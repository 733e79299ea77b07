/*
 * Draws a gain by picking an icon and a text colour from the currency type, then handing the
 * amount to the shared count-text helper.
 */
#include "ui/hud/currency/currency_reward_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "statics/storages/sprite_storage.h"
#include "ui/hud/ui_manager.h"

void CurrencyRewardView::Init(ECurrencyType type, int value) {
    _currencyType = type;
    Refresh(type, value);
}

// Draws the type it is given without storing it, so CurrencyType() keeps reporting the one from
// Init.
void CurrencyRewardView::Refresh(ECurrencyType type, int value) {
    const auto show = [this](SpritePtr sprite, Color color) {
        currencyImage->SetSprite(std::move(sprite));
        currencyText->color = color;
    };
    // Whatever is neither Jewel nor Token, Unknown included, is drawn as offline money.
    if (type == ECurrencyType::Jewel)
        show(Hud().GetSprite(SpriteId::Jewel_Stacks), TEXT_JEWEL_COLOR);
    else if (type == ECurrencyType::Token)
        show(Hud().GetSprite(SpriteId::Token), TEXT_TOKEN_COLOR);
    else
        show(Common::Helper::GetMoneySprite(EMoneyType::Offline),
             Common::Helper::GetMoneyFigureColor(TEXT_MONEY_COLOR));
    Common::Helper::SetCountText(value, currencyText, "+");
}
