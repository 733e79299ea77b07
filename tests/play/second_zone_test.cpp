// The first stage's second zone packs its own food and sells it at its own drive-through.
#include "game/stage/stage.h"
#include "game/stage/stage_object_lists.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/player/player.h"
#include "world/stations/drive_thru/drive_car_counter.h"
#include "world/stations/drive_thru/drive_car_counter_storage.h"
#include "world/stations/food_drop_zone.h"
#include "world/stations/kitchen/package_table.h"
#include "world/stations/kitchen/package_table_pickup.h"

namespace {

constexpr int PACKAGES = 3;

// The trigger of a station's that leads to it through this link.
template <class Zone, class Station, class Link>
Ref<Zone> ZoneOf(const Ref<Station>& station, Link Zone::* link) {
    // The link is a pointer to member, so one helper serves different trigger types. The first
    // match wins, and an empty Ref comes back when none leads to the station.
    for (const Ref<Zone>& zone : FindObjectsOfType<Zone>())
        if ((*zone).*link == station) return zone;
    return {};
}

int Carried(ItemType type) {
    return static_cast<int>(
        std::ranges::count(CurPlayer().getItems, type, [](const Ref<Item>& item) { return item->itemType; }));
}

// Follows the goods through every hand-over: coffee to the drop zone, packages from the table to
// the player, then to the window's storage and out to a car. Each wait must be met before the
// player moves on.
TEST_F(Play, TheCoffeeBarPacksItsCoffeeAndSellsItToItsOwnCars) {
    game.Launch(saves::AllBuilt());
    const StageObjectLists& objects = Game().Objects();
    const Ref<PackageTable> packing = objects.zonePackageTables[1].at(0);
    const Ref<DriveCarCounter> window = objects.zoneDriveCarCounters[1].at(0);
    // Both stations must deal in the same package, or the waits further down could not be met.
    ASSERT_EQ(packing->itemType, ItemType::ExpandStagePackage1);
    ASSERT_EQ(window->itemType, ItemType::ExpandStagePackage1);

    // Exactly enough coffee for three full packages.
    for (int i = 0; i < PACKAGES * PackageTable::PACKAGING_MAX_STEP; ++i) CurPlayer().CreateItem(ItemType::Coffee1);
    game.StandOn(ZoneOf(packing, &FoodDropZone::store));
    game.RunUntil([] { return CurPlayer().ItemCount() == 0; }, 20);
    game.StandOn(packing);
    game.RunUntil([&] { return std::ssize(packing->storageItems) == PACKAGES; }, 60);
    game.StandOn(ZoneOf(packing, &PackageTablePickup::packageTable));
    game.RunUntil([] { return Carried(ItemType::ExpandStagePackage1) == PACKAGES; }, 20);
    game.StandOn(window->storage);
    game.RunUntil([&] { return std::ssize(window->getItems) == PACKAGES; }, 20);

    game.StandOn(window);
    game.RunUntil([&] { return window->moneyArea->MoneyCountForData() > 0; }, 120);
    // Money alone could come from elsewhere; a package gone from the window shows that one was
    // sold.
    EXPECT_LT(std::ssize(window->getItems), PACKAGES);
}

}  // namespace
