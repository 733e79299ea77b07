#pragma once

#include "engine/core/event.h"
#include "engine/render/assets.h"
#include "engine/scene/transform.h"

class Button;
class CurrencyButtonView;
class Image;
class TextLabel;
namespace Statics {
struct Skin;
}

// One outfit in the skin shop's row: its picture, its condition, and the ways to get it, each a button of its own:
// the shop for a VIP outfit, its price, the rewarded ads watched towards it and the jewels that stand in for the rest.
// An owned outfit is selected by a tap.
class SkinForm : public Component {
public:
    Ref<Image> imgThumb;
    Ref<GameObject> objVip, objLock, objCond, objSelect, objCheck, objSelectFrame;
    Ref<TextLabel> txtCond, txtShop, txtRv;
    Ref<Button> btnSelect, btnShop, btnRv;
    // The price and the jewels for the remaining ads pay before they raise their events.
    Ref<CurrencyButtonView> btnCost, btnJewel;
    LINKS(imgThumb, objVip, objLock, objCond, objSelect, objCheck, objSelectFrame, txtCond, txtShop, txtRv, btnSelect,
          btnShop, btnRv, btnCost, btnJewel)

    // Raised by any cell's buttons.
    static Event<Ref<SkinForm>>& OnSelect();
    static Event<Ref<SkinForm>>& OnShop();
    static Event<Ref<SkinForm>>& OnCost();
    static Event<Ref<SkinForm>>& OnRv();
    static Event<Ref<SkinForm>>& OnJewel();

    const Statics::Skin* Data() const { return _data; }
    int menuIndex = 0;
    bool IsLock() const { return _isLock; }
    bool IsEquipped() const { return _isEquipped; }
    int JewelPrice() const { return _jewelPrice; }

    void Awake() override;
    void OnDisable() override { SetInfo(nullptr, {}); }

    void SetInfo(const Statics::Skin* data, SpritePtr thumbnail);
    void UpdateInfo();
    void SetEquip(bool value);

private:
    const Statics::Skin* _data = nullptr;
    bool _isLock = true, _isEquipped = false;
    int _jewelPrice = 0;
};
