#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/hud/popup_kind.h"

class Image;
class IapProductItemView;
class TextLabel;

// The popup of a manager pack: the managers that it hires, one for each of its restaurants, and its price. The back
// key closes it, and so does its cross.
class StaffPackPopupView : public Component {
public:
    // One restaurant's manager.
    struct Face {
        Ref<GameObject> root;
        Ref<Image> gradeBackground, thumbnail;
        Ref<TextLabel> name, restaurant;
        // Shown once this restaurant's manager works there.
        Ref<GameObject> hired;
    };

    EPopupView kind = EPopupView::STAFF_PACK_1;
    // The restaurants whose managers it hires: from `firstStage` up to, not including, `endStage`.
    int firstStage = 0, endStage = 0;
    Ref<IapProductItemView> cell;
    std::vector<Face> faces;
    LINKS(cell)

    void OnEnable() override;

    // What shows once the pack is bought.
    Ref<Transform> PurchasedMark() const;
    void Close();
};

// The manager packs' place in the shop, which only the staff room fills.
class ManagerPackShelf : public Component {
public:
    void OnEnable() override;
};
