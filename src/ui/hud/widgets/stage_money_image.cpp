/*
 * Picks the sprite or text colour of the current stage's money whenever the object is enabled.
 */
#include "ui/hud/widgets/stage_money_image.h"

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

void StageMoneyImage::OnEnable() {
    const SpritePtr money = isRise ? Common::Helper::GetProfitSprite() : Common::Helper::GetMoneySprite(type, kind);
    if (const Ref<Image> image = GetComponent<Image>(); image && money) image->SetSprite(money);
}

void StageMoneyFigure::OnEnable() {
    const Ref<TextLabel> text = GetComponent<TextLabel>();
    if (!text) return;
    // Kept from the first time only, since later the text already holds a converted colour.
    if (!_firstWallets) _firstWallets = text->color;
    text->color = Common::Helper::GetMoneyFigureColor(*_firstWallets);
}
