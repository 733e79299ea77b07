#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/render/assets.h"
#include "engine/scene/transform.h"
#include "statics/vocabulary/ability_type.h"

class Button;
class Image;
class TextLabel;
namespace Statics {
struct Skin;
}

// One outfit in the skin room's grid: its picture on the panel of its grade, marks for the worn, looked-at, locked and
// VIP outfits, and, where owned outfits add up, the bonus that it adds. A tap selects it.
class SkinRoomForm : public Component {
public:
    // By grade - 1.
    std::vector<SpritePtr> assetSkinBackground;
    std::vector<Color> assetSkinLockColor, assetAbilityGradeColor;
    // By ability type - 1.
    std::vector<SpritePtr> assetUnlockAbilityIcon;
    // What the lock shows of how a locked outfit is had: a lock where it only comes with a stage or as a prize, else
    // the rewarded ad or the currency of its price, and a gift on the outfit that the room gives away.
    SpritePtr spriteLock, spriteAd, spriteMoney, spriteJewel, spriteToken, spriteFree;
    Ref<Image> imgPnl, imgThumb, imgLock, imgAbilityBox, imgAbilityIcon;
    Ref<GameObject> objSelectFrame, objVip, objLock, objLockBackground, objEquip, objEquipFrame;
    Ref<TextLabel> txtAbility;
    Ref<Button> btnSelect;
    LINKS(assetSkinBackground, assetSkinLockColor, assetAbilityGradeColor, assetUnlockAbilityIcon, spriteLock, imgPnl,
          imgThumb, imgLock, imgAbilityBox, imgAbilityIcon, objSelectFrame, objVip, objLock, objLockBackground,
          objEquip, objEquipFrame, txtAbility, btnSelect)

    // Raised by any cell's tap.
    static Event<Ref<SkinRoomForm>>& OnSelect();
    // The picture of a bonus that owning an outfit adds, from `icons` by the ability's number: a rise in prices shows
    // the money of the stage played, which it raises. Empty for a number that `icons` lacks.
    static SpritePtr AbilityIcon(ESkinAbilityType type, const std::vector<SpritePtr>& icons);

    const Statics::Skin* Data() const { return _data; }
    int menuIndex = 0;
    bool IsLock() const { return _isLock; }
    bool IsEquipped() const { return _isEquipped; }

    void Awake() override;
    // Back in the pool, it forgets its outfit.
    void OnDisable() override { SetInfo(nullptr, {}); }

    void SetInfo(const Statics::Skin* data, SpritePtr thumbnail);
    void UpdateInfo();
    void SetEquip(bool value);
    void SetPreview(bool value);

private:
    void ShowUnlockAbility();
    SpritePtr WayOfGetting(bool awaits) const;

    const Statics::Skin* _data = nullptr;
    bool _isLock = true, _isEquipped = false;
};
