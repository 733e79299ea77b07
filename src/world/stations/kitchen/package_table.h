#pragma once

#include "statics/tuning/station_tuning.h"
#include "world/stations/appearance_changer.h"
#include "world/stations/food_store.h"
#include "world/stations/kitchen/package_item.h"
#include "world/stations/player_pickup.h"
#include "world/stations/staffed_station.h"
#include "world/zones/area.h"

class PackageTableNode;

// Packs every four ingredients into a package. Its own trigger is where the player packs; its FoodStore side holds the
// ingredients.
class PackageTable : public Area, public StaffedStation, public FoodStore, public IChangeableAppearance {
public:
    static constexpr int PACKAGING_MAX_STEP = PackageItem::PACKAGING_MAX_STEP;

    Ref<PackageTableNode> node;
    Ref<AppearanceChanger> appearanceChanger;
    ItemType itemType = ItemType::Package1;
    // The base of the package stack, and the sign that it is full.
    Ref<Transform> itemsTransform;
    Ref<GameObject> maxItemObject;
    // The tray, the places on it, and the size of a food there.
    Ref<Transform> coffeeTrayTransform;
    Ref<Item> coffeeTray;
    std::array<Vec3, PACKAGING_MAX_STEP> trayPosition{
        {{-0.2f, 0, -0.22f}, {-0.2f, 0, 0.22f}, {0.25f, 0, -0.22f}, {0.25f, 0, 0.22f}}};
    float trayItemScale = 1;
    LINKS(node, appearanceChanger, itemsTransform, maxItemObject, coffeeTrayTransform, coffeeTray, gradeObjects,
          sellBoard, sellBoardAnimator, workerObject, workerAnimator)

    // The finished packages.
    ItemList storageItems;
    // The ingredients on the tray, and the place of the next.
    std::array<Ref<Item>, PACKAGING_MAX_STEP> tempItem;
    int packageStep = 0;

    // The player stands in the zone, and is at work in it.
    bool isPlayerPickUpWait = false, isPlayerPickUpEnter = false;
    bool isPlayerPackageWait = false, isPlayerPackageEnter = false;
    // The workers' claims, and whether they are at work.
    Ref<Worker> workerPackageTarget, workerItemTarget;
    bool workerPackagingEnter = false, workerItemPickupEnter = false;

    PackageTable();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void InitItemType(const FoodMap& foodTypes, ItemType packageType);
    void SetData(std::shared_ptr<PackageTableData> data);
    void ChangeAppearance(EFoodTypeFlag machineType, bool isMachineCreated) override;
    Ref<Transform> FoodParent(EFoodType type) const override;
    // A packer's seconds for one ingredient, and how many packages the table holds.
    float GetDelayLevel() const;
    float GetDelayLevel(int level, int type) const;
    float GetMaxValueLevel() const;
    float GetMaxValueLevel(int level, int type) const;

    // What a save keeps of a food: its stack and its share of the tray.
    int IngredientCount(EFoodType type) const;
    void SetIngredientCount(EFoodType type, int count) { FoodStore::SetItemCount(type, count); }
    // These two are about the packages.
    void SetItemCount(int count);
    void ItemReposition(int index);

    // A hired worker's shift, which makes at most one package. Start it on the table under this name.
    Routine WorkerPackagingOnce(Ref<Worker> worker);

    // How much more food the table needs for its next box to close, counting the food on its tray and on its stacks:
    // none while a box is ready or on its way, or enough food is there.
    int FoodShortOfABox() const;

    // For the pick-up zone.
    void StartPickUp();
    void StopPickUp();

protected:
    void StorageGuideSetting(EFoodType type) override;
    float PreferredStackLimit() const override { return GetMaxValueLevel(); }
    void OnPlayerStoreBegins() override;
    void OnPlayerStoreEnded() override;

private:
    bool IsFull() const;
    bool CanPack() const { return HasAnyFood() && !IsFull(); }
    bool IsPlayerPackingFirst() const;
    void ShowIfFull();
    EFoodType FullestStack() const;

    Routine BeginPackaging();
    Routine Packaging();
    void PackagingEnd();
    Routine WorkerPackaging();
    Routine PackOne(float delay);
    void OpenTray();
    Routine IngredientPackaging(EFoodType type);
    Routine PackageStorage();
    void EmptyTrayInto(PackageItem& package);
    void OnPackageLanded(Ref<Item> package);
    void Shelve(const Ref<Item>& package);
    Routine PickUp();
    void HandToPlayer(Item& item, float carriedHeight, Transfer::Landing take);

    std::shared_ptr<PackageTableData> _data = std::make_shared<PackageTableData>();
    PlayerPickup _pickup;
    bool _packagingOnce = false;
};
