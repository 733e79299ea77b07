/*
 * Picks the box model that a package shows and switches the placeholders for foods that it does
 * not hold.
 */
#include "world/stations/kitchen/package_item.h"

#include "engine/animation/animator.h"
#include "framework/motion/anim_hash.h"
#include "game/stage/stage_object_lists.h"

void PackageItem::OnEnable() {
    Item::OnEnable();
    CheckBoxObject();
}

void PackageItem::OnDisable() {
    // A package that is enabled again must not show the placeholders of its last use.
    SetPlaceholdersActive(false);
    Item::OnDisable();
}

void PackageItem::PlayOpenAnimation() {
    if (animator) animator->SetTrigger(AnimHash::IsAppear);
}

void PackageItem::PlayCloseAnimation() {
    if (animator) animator->SetTrigger(AnimHash::IsComplete);
}

void PackageItem::ShowPlaceholders(const Ref<Item>& item) {
    // The cast gives an empty reference for an item of another class, which the next line passes
    // over.
    const Ref<PackageItem> package = item.As<PackageItem>();
    if (package && package->isOpenPackage) package->SetPlaceholdersActive(true);
}

void PackageItem::CheckBoxObject() {
    // Without a game manager the stage cannot be asked, so the models stay as they are.
    if (!Singletons::gameManager()) return;
    // All three conditions must hold for index 1. With one box, or with three, index 0 shows
    // whatever the stage.
    const bool showsSecond = boxObjects.size() == 2 && IsPackage(itemType) && !Game().Objects().IsSingleFoodCarry();
    for (size_t i = 0; i < boxObjects.size(); ++i)
        if (boxObjects[i]) boxObjects[i]->SetActive(i == (showsSecond ? 1 : 0));
}

void PackageItem::SetPlaceholdersActive(bool active) {
    for (const Ref<GameObject>& placeholder : tempItems)
        if (placeholder) placeholder->SetActive(active);
}
