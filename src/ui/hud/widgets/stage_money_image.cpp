#include "ui/hud/widgets/stage_money_image.h"

#include "engine/ui/image.h"

void StageMoneyImage::OnEnable() {
    const SpritePtr money = isRise ? Common::Helper::GetProfitSprite() : Common::Helper::GetMoneySprite(type, kind);
    if (const Ref<Image> image = GetComponent<Image>(); image && money) image->SetSprite(money);
}
