#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/render/assets.h"
#include "engine/scene/transform.h"

class Button;
class Image;
class ParticleSystem;
class StaffInst;
class StaffView;
class TextLabel;

// One card of the staff screen's grid: a staff's grade, picture, name and level, and whether it is owned, placed,
// new, ready to level up or not yet to be had. Its buttons tell the screen, which does the rest.
class StaffForm : public Component {
public:
    Ref<Image> _imgGrade, _imgGradeBackground, _imgThumb;
    Ref<GameObject> _objLock, _objSelectFrame, _objUnequip, _objEquip, _objEquipFrame, _objClosed, _objManagerBadge;
    Ref<Image> _imgEquipStageLogo, _imgOpenStageLogo;
    Ref<TextLabel> _txtName, _txtLevel;
    Ref<GameObject> _objLevel, _objNewStaffNotice, _objUpgradeNotice;
    Ref<RectTransform> _trUpgradeNotice;
    Ref<ParticleSystem> _ptcStaffUpgrade;
    Ref<Button> _btnSelect, _btnEquip, _btnUnequip, _btnInfo;
    LINKS(_imgGrade, _imgGradeBackground, _imgThumb, _objLock, _objSelectFrame, _objUnequip, _objEquip, _objEquipFrame,
          _objClosed, _txtName, _txtLevel, _objLevel, _objNewStaffNotice, _objUpgradeNotice, _btnSelect, _btnEquip,
          _btnUnequip, _btnInfo)

    // Shared by all cards; the staff screen listens.
    static Event<Ref<StaffForm>>& OnSelect();
    static Event<Ref<StaffForm>>& OnEquip();
    static Event<Ref<StaffForm>>& OnUnequip();
    static Event<Ref<StaffForm>>& OnInfo();

    void Awake() override;

    const std::shared_ptr<StaffInst>& Data() const { return _data; }
    bool IsEquipped() const { return _isEquipped; }
    const Ref<Button>& BtnInfo() const { return _btnInfo; }
    const Ref<Button>& BtnSelect() const { return _btnSelect; }

    // Null clears the card for the pool.
    void SetInfo(std::shared_ptr<StaffInst> staff, SpritePtr thumbnail);
    void UpdateInfo();
    void SetSelect(bool selected);
    void SetEquip(bool equipped);
    void LevelUp();

    SpritePtr GetThumbnail() const;
    SpritePtr GetGradeSprite() const;
    SpritePtr GetGradeBackgroundSprite() const;

private:
    Ref<StaffView> Screen() const;
    bool IsNew() const;
    void ShowUpgradeNotice();
    void ShowUnequipMarker();

    std::shared_ptr<StaffInst> _data;
    bool _isEquipped = false;
};

// A stage's logo, in colour or grey; null for a stage without one.
SpritePtr StaffStageLogo(int stageId, bool isGray = false);
// "Lv.3", or "Max" at the top.
std::string StaffLevelText(const StaffInst& staff);
