/*
 * Shows one outfit in the skin room, with a single picture on its lock for the way to get it.
 * SetInfo binds the row and draws what is fixed, the grade's background and the bonus, then
 * UpdateInfo draws what depends on ownership. Being worn and being previewed are marked by
 * separate frames, so a cell can show both.
 */
#include "features/shop/skin/skin_room_form.h"

#include "engine/core/runtime.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/shop/skin/skin_purchase.h"
#include "features/shop/skin/skin_room_view.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "game/game_manager.h"
#include "game/session/remote_switches.h"
#include "statics/shop/skin.h"
#include "world/player/skins/skin_manager.h"

namespace {

struct CellEvents : Object {
    Event<Ref<SkinRoomForm>> select;
};

template <class T>
const T* ByNumber(const std::vector<T>& list, int number) {
    // Numbers count from 1: in a list of 3, number 1 gives the first entry and 3 the last, while 0
    // and 4 give null, which callers take as nothing to show or change.
    return number >= 1 && number <= std::ssize(list) ? &list[number - 1] : nullptr;
}

}  // namespace

Event<Ref<SkinRoomForm>>& SkinRoomForm::OnSelect() { return PerRun<CellEvents>().select; }

SpritePtr SkinRoomForm::AbilityIcon(ESkinAbilityType type, const std::vector<SpritePtr>& icons) {
    const SpritePtr* icon = ByNumber(icons, ToInt(type));
    if (!icon) return nullptr;
    // A price bonus prefers the profit sprite and falls back to the list's icon. The list must
    // still hold an entry for the type, or the check above has already returned null.
    const SpritePtr rise = type == ESkinAbilityType::SinglePriceUp ? Common::Helper::GetProfitSprite() : nullptr;
    return rise ? rise : *icon;
}

void SkinRoomForm::Awake() {
    btnSelect->onClick.Clear();
    btnSelect->onClick.Add(this, [this] { OnSelect().Raise(this); });
}

void SkinRoomForm::SetInfo(const Statics::Skin* data, SpritePtr thumbnail) {
    _data = data;
    imgThumb->SetSprite(std::move(thumbnail));
    // With a null row only the picture changes, and UpdateInfo returns early as well.
    if (!data) return;
    objVip->SetActive(data->vip);
    if (const SpritePtr* background = ByNumber(assetSkinBackground, data->grade)) imgPnl->SetSprite(*background);
    if (!assetSkinLockColor.empty()) imgLock->color = assetSkinLockColor.front();
    ShowUnlockAbility();
    UpdateInfo();
}

// Where owned outfits add up, the first bonus that it adds.
void SkinRoomForm::ShowUnlockAbility() {
    const bool counts = Game().Switches().abSkinRoom == SkinManager::COLLECTION_BONUSES && _data->HasUnlockAbility();
    // Entries without a type or with a value of 0 are passed over, so the box never shows an empty
    // bonus.
    const auto first = std::ranges::find_if(_data->unlockAbilityData, [](const auto& entry) {
        return entry.first != ESkinAbilityType::None && entry.second != 0;
    });
    const bool shown = counts && first != _data->unlockAbilityData.end();
    imgAbilityBox->gameObject->SetActive(shown);
    if (!shown) return;
    const auto [type, value] = *first;
    if (const Color* color = ByNumber(assetAbilityGradeColor, _data->grade)) imgAbilityBox->color = *color;
    if (const SpritePtr icon = AbilityIcon(type, assetUnlockAbilityIcon)) imgAbilityIcon->SetSprite(icon);
    txtAbility->SetText(Common::Helper::GetOffsetSkinData(value, type));
}

void SkinRoomForm::UpdateInfo() {
    if (!_data) return;
    _isLock = !SkinPurchase::IsOwned(*_data);
    objLock->SetActive(_isLock);
    const bool awaits = _data->battle_path || _data->eating_challenge || _data->renovation ||
                        _data->cost_stage != Statics::Skin::NO_STAGE;
    objLockBackground->SetActive(_isLock && awaits);
    // An owned outfit's lock is hidden, so its picture may stay as it was.
    if (_isLock) imgLock->SetSprite(WayOfGetting(awaits));
}

SpritePtr SkinRoomForm::WayOfGetting(bool awaits) const {
    // The order decides when several ways apply: a condition or VIP comes first, then the free
    // outfit, then ads, then the currency. An outfit with both ads and a jewel price shows the ad
    // picture.
    if (awaits || _data->vip) return spriteLock;
    if (_data->Index() == SkinRoomView::FREE_SKIN_ID && spriteFree) return spriteFree;
    if (_data->cost_rv > 0 && spriteAd) return spriteAd;
    switch (_data->CostType()) {
        case ECurrencyType::Money: {
            // Paid from the wallet that its row names, which is the stage played's unless it names another.
            const SpritePtr money =
                Common::Helper::GetMoneySprite(EMoneyType::Basic, 0, false, _data->MoneyIndex(Game().CurMoneyIndex()));
            // The wallet's own sprite is preferred, then the general money one, then the plain
            // lock, so a missing picture still leaves something to show.
            return money ? money : spriteMoney ? spriteMoney : spriteLock;
        }
        case ECurrencyType::Jewel: return spriteJewel ? spriteJewel : spriteLock;
        case ECurrencyType::Token: return spriteToken ? spriteToken : spriteLock;
        default: return spriteLock;
    }
}

void SkinRoomForm::SetEquip(bool value) {
    _isEquipped = value;
    objEquip->SetActive(value);
    objEquipFrame->SetActive(value);
}

void SkinRoomForm::SetPreview(bool value) { objSelectFrame->SetActive(value); }
