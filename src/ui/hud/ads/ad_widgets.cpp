/*
 * Decides whether an ad offer asks for jewels or for an ad, and draws buttons and world icons to
 * match. One test of the wallet against the price serves both views, which redraw when enabled and
 * when JewelChange fires. A separate component shifts its object while the time deal's button is
 * active.
 */
#include "ui/hud/ads/ad_widgets.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/session/wallet_set.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/integer_text.h"
#include "ui/kit/locale/locale_helper.h"

// Holding exactly the price is enough.
bool AdWidgets::CanPayWithJewels() { return Game().Wallets().Jewel() >= WalletSet::AD_JEWEL_USE_VALUE; }

void ADButtonView::Awake() {
    // Without useJewel the look does not depend on the wallet, so there is nothing to listen for.
    if (useJewel) Game().JewelChange.Add(this, &ADButtonView::Refresh);
}

void ADButtonView::Refresh() {
    const bool asksJewels = useJewel && AdWidgets::CanPayWithJewels();
    buttonImage->SetSprite(Hud().GetSprite(asksJewels ? ticketButtonImageKey : adButtonImageKey));
    iconImage->SetSprite(Hud().GetSprite(asksJewels ? ticketIconImageKey : adIconImageKey));
    if (!text) return;
    if (asksJewels)
        TMP_IntegerText::SetText(text, WalletSet::AD_JEWEL_USE_VALUE);
    else if (!textLocalKey.empty())
        LocaleHelper::Localize(text, textLocalKey);
}

void ADIconInGameView::Awake() { Game().JewelChange.Add(this, &ADIconInGameView::Refresh); }

void ADIconInGameView::Refresh() {
    const bool asksJewels = AdWidgets::CanPayWithJewels();
    iconImage->sprite = Hud().GetSprite(asksJewels ? SpriteId::JewelUI : SpriteId::Ad);
    adIcon->SetLocalScale(asksJewels ? JEWEL_SCALE : AD_SCALE);
    if (tag) tag->color = asksJewels ? jewelColor : adColor;
    if (adCaption) adCaption->SetActive(!asksJewels);
    if (asksJewels)
        TMP_IntegerText::SetText(text, WalletSet::AD_JEWEL_USE_VALUE);
    else
        text->SetText("FREE");
}

void ButtonPositionOffset::Update() {
    if (!timeDeal) return;
    const Vec3 wanted{0, timeDeal->ActiveSelf() ? TIME_DEAL_ON_Y : TIME_DEAL_OFF_Y, 0};
    // Polled each frame, but written only when the position differs.
    if (transform->LocalPosition() != wanted) transform->SetLocalPosition(wanted);
}
