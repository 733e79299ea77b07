#pragma once

#include <vector>

#include "engine/render/assets.h"
#include "engine/scene/resources.h"
#include "features/shop/skin/skin_screen.h"
#include "statics/vocabulary/ability_type.h"

class Image;
class RectTransform;
class RowLayout;
class ScrollRect;
class SkinForm;

// The skin shop's tab: every outfit as a cell of one row that snaps to its middle, where the figure dances in the
// outfit of the cell there and turns when dragged. Each locked cell offers its own ways to get it; an owned one is
// chosen by a tap.
class SkinView : public SkinScreen {
public:
    // Below this speed a fling gives way to the snap.
    static constexpr float RollingMin = 200, SecRolling = 0.3f;
    // The row's foot: above the banner's strip while ads are on, else near the screen's.
    static constexpr float LIST_BOTTOM = 150, LIST_BOTTOM_WITHOUT_BANNER = 40;

    Template cellTemplate;
    Ref<ScrollRect> scrSkin;
    Ref<RowLayout> lytSkinContent;
    Ref<GameObject> objNote;
    // The three lines of the ability note.
    std::vector<Ref<GameObject>> objNoteLine;
    std::vector<Ref<Image>> imgInfo;
    std::vector<Ref<TextLabel>> txtNote, txtNoteValue;
    // The labels of the ability types.
    SpritePtr assetLabelPink, assetLabelGreen, assetLabelBlue, assetLabelOrange, assetLabelPurple;
    LINKS_WITH(SkinScreen, cellTemplate, scrSkin, lytSkinContent, objNote, objNoteLine, imgInfo, txtNote, txtNoteValue,
               assetLabelPink, assetLabelGreen, assetLabelBlue, assetLabelOrange, assetLabelPurple)

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetList();
    void OnEquip(Ref<SkinForm> cell);
    void OnSelect(Ref<SkinForm> cell);
    void OnPrivew(Ref<SkinForm> cell);
    void OnShop(Ref<SkinForm> cell);
    void OnCost(Ref<SkinForm> cell);
    void OnRv(Ref<SkinForm> cell);
    void OnJewel(Ref<SkinForm> cell);
    void UpdateAll();
    void Close();

    // The cell at a normalised position, and the position of a cell.
    int ScrollIndex(float position) const;
    float ScrollPosition(int index) const;
    void ScrollTo(int index);
    const std::vector<Ref<SkinForm>>& SkinList() const { return _skinList; }
    Ref<SkinForm> CurSkin() const { return _curSkin; }
    int CurPreview() const { return _curPreview; }

private:
    void SortRows();
    void OnScroll();
    void Layout();
    SpritePtr LabelOf(ESkinAbilityType type) const;
    void Unlocked(const Ref<SkinForm>& cell);
    Routine Rolling();

    std::vector<const Statics::Skin*> _skinDatas;
    std::vector<Ref<SkinForm>> _pool, _skinList;
    Ref<SkinForm> _curSkin, _tempForm;
    int _curPreview = -1;
};
