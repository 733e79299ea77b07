#pragma once

#include <vector>

#include "engine/render/assets.h"
#include "engine/scene/resources.h"
#include "features/shop/skin/skin_screen.h"
#include "statics/vocabulary/ability_type.h"
#include "statics/vocabulary/currency_type.h"

class ColumnLayout;
class CurrencyButtonView;
class GridLayout;
class Image;
class RectTransform;
class ScrollRect;
class SkinRoomForm;

// A row of the skin room's list of bonuses: the icon of one ability and what the owned outfits add to it.
class TotalAbilitySlot : public Component {
public:
    Ref<Image> imgAblityIcon;
    Ref<TextLabel> txtAbilityName, txtAbilityText;
    LINKS(imgAblityIcon, txtAbilityName, txtAbilityText)
};

// The skin room: a lit stage where the figure dances in the outfit looked at, over a grid of every outfit in four
// columns. One set of buttons under the stage acts on the outfit looked at: put it on, buy it, watch ads or pay jewels
// for it, see the VIP plans, or take the one free outfit. Where every owned outfit counts, the cells show what each
// adds, and a button under the stage lists the totals.
class SkinRoomView : public SkinScreen {
public:
    static constexpr int columnCount = 4;
    // The skin index of the outfit that the room gives away once, which its tutorial points at.
    static constexpr int FREE_SKIN_ID = 8;
    static constexpr float TOP_HEIGHT = 560, BOTTOM_HEIGHT = 160, BOTTOM_HEIGHT_WITHOUT_BANNER = 60;
    static constexpr Vec2 abilityTitleSize{350, 40}, abilitySize{350, 60};

    Template cellTemplate, abilitySlotTemplate;
    Ref<RectTransform> rtCanvas;
    Ref<ScrollRect> scrSkin;
    Ref<GridLayout> lytSkinContent;
    Ref<GameObject> objNote, objCondition, objSelect, objButtons, objAbilityButton, objAbilityPopup;
    std::vector<Ref<GameObject>> objAbliltyLine;
    std::vector<Ref<TextLabel>> txtAbliltyTitle, txtAblilty;
    Ref<TextLabel> txtCondition, txtShop, txtRv, txtAbilityPopupTitle;
    Ref<Button> btnEquip, btnFree, btnShop, btnRv, btnAbility, btnAbilityClose;
    Ref<CurrencyButtonView> btnCost, btnJewel;
    Ref<RectTransform> trAbilityPopup, rtAbilityPopupContent;
    // By ability type - 1.
    std::vector<SpritePtr> assetUnlockSkinAbilityIcon;
    LINKS_WITH(SkinScreen, cellTemplate, abilitySlotTemplate, rtCanvas, scrSkin, lytSkinContent, objNote, objCondition,
               objSelect, objButtons, objAbilityButton, objAbilityPopup, objAbliltyLine, txtAbliltyTitle, txtAblilty,
               txtCondition, txtShop, txtRv, txtAbilityPopupTitle, btnEquip, btnFree, btnShop, btnRv, btnAbility,
               btnAbilityClose, btnCost, btnJewel, trAbilityPopup, rtAbilityPopupContent, assetUnlockSkinAbilityIcon)

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetList();
    void OnSelect(Ref<SkinRoomForm> cell);
    // OnSelect without the tutorial's step.
    void SelectSkin(Ref<SkinRoomForm> cell);
    void OnEquip(Ref<SkinRoomForm> cell);
    void OnPrivew(Ref<SkinRoomForm> cell);
    void SkinButtonInit(Ref<SkinRoomForm> cell);
    void UpdateAll();
    void SkinUnlock(int id);

    void EquipSkin();
    void OnCost();
    void OnRv();
    void OnJewel();
    void OnFree();
    void OnShop();
    void AbilityPopupOpen();
    void AbilityPopupClose();
    void Close();

    // 1 is the top.
    float ScrollPosition(int index) const;
    void ScrollTo(int index);
    const std::vector<Ref<SkinRoomForm>>& SkinList() const { return _skinList; }
    Ref<SkinRoomForm> CurSkin() const { return _curSkin; }
    Ref<SkinRoomForm> Previewed() const;
    // The free outfit's cell while it is locked.
    Ref<SkinRoomForm> TutorialSkinRoomForm() const { return _tutorialSkinRoomForm; }
    Ref<Transform> BtnFree() const;

private:
    static constexpr float POPUP_SECONDS = 0.25f, POPUP_SPACING = 25;

    void Layout();
    void SortRows();
    void FillAbilityLines(const Statics::Skin* skin);
    void ClearAbilityLines();
    void FillAbilityPopup();
    // After an outfit was had by any way: it is worn in the room, and the screen catches up.
    void Unlocked(const Ref<SkinRoomForm>& cell, ECurrencyType paidWith);
    void Paid(const Ref<SkinRoomForm>& cell, ECurrencyType currency, int amount);

    std::vector<const Statics::Skin*> _skinDatas;
    std::vector<Ref<SkinRoomForm>> _pool, _skinList;
    std::vector<Ref<TotalAbilitySlot>> _slotPool;
    Ref<SkinRoomForm> _curSkin, _tutorialSkinRoomForm, _tempForm;
    int _curPreview = -1;
    bool _abilityPopupMoving = false;
};
