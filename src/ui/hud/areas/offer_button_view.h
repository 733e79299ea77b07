#pragma once

#include "features/shop/product.h"
#include "ui/hud/ui_manager.h"

class HudButton;
class TextLabel;

// The HUD's offer buttons, one for each family of packs. Each opens the latest offer of its family and counts down
// to its end.
class OfferButtonView : public Component {
public:
    NAMED_ENUM(EFamily, VIP, StarterPack, AdsFree, Premium, Jewel, DrawJunior, DrawSenior);

    struct FamilyButton {
        Ref<HudButton> button;
        Ref<GameObject> discount;
        Ref<TextLabel> discountText;

        explicit operator bool() const { return button && discount && discountText; }
    };

    std::array<FamilyButton, 7> buttons;
    LINKS(buttons)

    void OnEnable() override;
    void Start() override;

    // Products without a family are ignored.
    void Open(EProductName product);
    void Close(EProductName product);
    // The family button that shows this product's offer, if it shows.
    Ref<HudButton> ButtonOf(EProductName product) const;

private:
    void RefreshTime(int index);
    Routine CountDown();

    std::array<EProductName, 7> _shown{};
};
