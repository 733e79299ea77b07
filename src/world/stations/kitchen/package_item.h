#pragma once

#include <array>

#include "world/player/items/item.h"

class Animator;

// A box of four foods. The packaging table's tray is one too, and opens and closes.
class PackageItem : public Item {
public:
    static constexpr int PACKAGING_MAX_STEP = 4;

    // Optional.
    Ref<Animator> animator;
    // One shows. Of exactly two, the second is for stages with several foods.
    std::vector<Ref<GameObject>> boxObjects;
    // An open package shows its contents: the real foods, or placeholders where it has none.
    bool isOpenPackage = false;
    std::array<Ref<GameObject>, PACKAGING_MAX_STEP> tempItems;
    std::array<Ref<Item>, PACKAGING_MAX_STEP> items;
    LINKS(boxObjects)

    void OnEnable() override;
    void OnDisable() override;
    void PlayOpenAnimation() override;
    void PlayCloseAnimation() override;

    // Fills a package that comes from a save. Does nothing for any other item, or for a closed package.
    static void ShowPlaceholders(const Ref<Item>& item);

private:
    void CheckBoxObject();
    void SetPlaceholdersActive(bool active);
};
