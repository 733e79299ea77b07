/*
 * Ties sprite names to recipes, which draw a tinted shape, picture a 3D model, or look up other
 * sprites by name and combine them. RegisterPictures runs the group functions first, then adds the
 * general aliases, the profit icons and the greyed variants. Recipes refer to each other only by
 * string, so a renamed entry must be changed wherever it is looked up. OrderSprites and
 * PortraitIcon serve callers elsewhere: the first looks up item sprites by these names, the second
 * turns a person's look into an icon.
 */
#include "content/pictures/catalogue.h"

#include <fmt/format.h>

#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/models/cars.h"
#include "content/models/facilities/dining.h"
#include "content/models/facilities/rooms.h"
#include "content/models/facilities/service.h"
#include "content/models/gadgets.h"
#include "content/models/items/currency.h"
#include "content/models/items/items.h"
#include "content/models/people/wardrobe.h"
#include "content/pictures/treasure.h"
#include "engine/render/sprite.h"
#include "statics/storages/sprite_ids.h"

using namespace palette;

namespace {

// A sprite that is another one, perhaps with a third on its corner.
struct Alias {
    // The members point at string literals, which live as long as the program, so a recipe may
    // keep a copy of the struct.
    const char* name;
    const char* picture;
    // Null means that the name simply yields the other sprite.
    const char* badge = nullptr;
};

// One row for Icon or Drawing: the name to register, the drawing to use and its colour. The table
// a row stands in decides its size and border.
struct TintedDrawing {
    const char* name;
    const char* drawing;
    Color tint;
};

// One grey for the boxes and the half circle, so that they match.
constexpr Color DULL = Mix(STEEL, SLATE, 0.4f);

// Several of these are also building blocks: "Icon/Up", "Icon/Speed" and "Lock" serve as badges or
// emblems further down. Two names may share a drawing, as "MaCafe" and "Icon/Shop" do with "shop"
// in different colours.
constexpr TintedDrawing ICONS[] = {
    {"Ad", "ad", PURPLE},
    {"Ticket", "ticket", CORAL},
    {"Lock", "lock", GOLD},
    {"Unlock", "unlock", LIME},
    {"Star", "star", GOLD},
    {"Clock", "clock", CORAL},
    {"MaCafe", "shop", RED},
    {"Icon/Speed", "bolt", YELLOW},
    {"Icon/Up", "arrow_up", LIME},
    {"Arrow_Left", "arrow_left", WHITE},
    {"Arrow_Right", "arrow_right", WHITE},
    {"Icon/Swap", "swap", YELLOW},
    {"Icon/Plus", "plus", LIME},
    {"Icon/Check", "check", LIME},
    {"Icon/Question", "question", WHITE},
    {"Icon/Heart", "heart", ROSE},
    {"Icon/Sleep", "sleep", SKY},
    {"Icon/Angry", "angry", CORAL},
    {"Icon/Smile", "smile", YELLOW},
    {"Icon/Phone", "phone", TEAL},
    {"Icon/Settings", "gear", SLATE},
    {"Icon/Sound", "speaker", ORANGE},
    {"Icon/SoundOff", "speaker_off", ORANGE},
    {"Icon/Vibration", "vibration", PURPLE},
    {"Icon/Language", "globe", BLUE},
    {"Icon/Crown", "crown", RED},
    {"Icon/Trophy", "trophy", GOLD},
    {"Icon/Map", "map", RED},
    {"Icon/Quest", "quest", ORANGE},
    {"Icon/Shop", "shop", BLUE},
    {"Icon/Parking", "parking", BLUE},
    {"Icon/Meal", "cutlery", ORANGE},
    {"Icon/Hammer", "hammer", OAK},
    {"Icon/Offer", "tag", ROSE},
    {"Icon/Night", "moon", YELLOW},
    {"Icon/Beach", "palm", GREEN},
    {"Icon/Sparkle", "sparkle", YELLOW},
    {"Icon/Draw", "staff_pack", PURPLE},
    {"Icon/Forbidden", "forbidden", RED},
    {"Icon/Video", "play", WHITE},
    {"Icon/Clips", "music", WHITE},
    {"Icon/Photos", "camera", WHITE},
    {"Icon/Share", "share", ROSE},
};

// Sliced backgrounds.
constexpr TintedDrawing TILES[] = {
    {"Box_Blue", "tile", BLUE},
    {"Box_BlueSky", "tile", SKY},
    {"Box_Gold", "tile", GOLD},
    {"Box_Gray", "tile", DULL},
    {"BattlePath/BG_Blue", "tile", SKY},
    {"BattlePath/BG_Gold", "tile", GOLD},
    {"BattlePath/BG_Rainbow", "tile_rainbow", WHITE},
    {"BattlePath/BG_Gray", "tile", DULL},
    {"BattlePath/BG_Title_Manager", "tile", ORANGE},
    {"BattlePath/BG_Title_Ceo", "tile", PURPLE},
    {"BattlePath/BG_Manager", "tile", Lighter(GOLD, 0.5f)},
    {"BattlePath/BG_Ceo", "tile", LILAC},
};

// Stretched as they are.
constexpr TintedDrawing SHAPES[] = {

    {"Floor_Ad_Gray", "tile_plain", SLATE},       {"Floor_Ad_Blue", "tile_plain", SKY},
    {"Floor_Ad_Pink", "tile_plain", PINK},        {"BattlePath/BG_Level_InActive", "disc", SLATE},
    {"BattlePath/BG_Level_Active", "disc", GOLD},
};

// Here the second name is the sprite to turn grey. It may itself be an alias: "JewelUIDisable"
// greys "JewelUI", which stands for "RewardJewel0". The loop that reads this table ignores badges.
constexpr Alias GREYED[] = {
    {"ADDisable", "Ad"},       {"TicketDisable", "Ticket"},   {"JewelUIDisable", "JewelUI"},
    {"TokenDisable", "Token"}, {"MoneyUIDisable", "MoneyUI"}, {"EventMoneyUIDisable", "EventMoneyUI"},
};

// Short names pinned to one particular item. Other aliases build on them, so pointing "Zerazo" at
// another item also changes the score and renovation icons that use it.
constexpr Alias FOOD_ALIASES[] = {
    {"Zerazo", "Item/Zerazo1"},   {"ZerazoPackage", "Item/Package1"}, {"Coke", "Item/Coke1"},
    {"Potato", "Item/Potato1"},   {"Donut", "Item/Zerazo6"},          {"Donut8", "Item/Zerazo8"},
    {"Donut10", "Item/Zerazo10"},
};

// Aliases may chain, and the chain has to end at a drawn picture: "Renovation/FoodPrice" leads to
// "Score/FoodSell", which is "Zerazo" with a "Money" badge, and those lead to "Item/Zerazo1" and
// "Money_0". Money names carry a money index and perhaps a size, so "StackMoney_0_2" is the
// largest pile of money 0.
constexpr Alias ALIASES[] = {
    {"Progress", "Star"},
    {"Skin16", "Skin/16"},
    {"EventStage0Reward", "Skin/16", "Icon/Sparkle"},
    {"StaffInGame", "Staff", "Icon/Plus"},
    {"Icon/Profit", "Icon/Profit_0"},
    {"Icon/PlayerUpgrade", "Icon/Player", "Icon/Up"},
    {"Money", "Money_0"},
    {"MoneyUI", "Money_0"},
    {"MoneyInGame", "MoneyRect_0"},
    {"MoneyPocket", "MoneyPocket_0_0"},
    {"MoneySkill", "MoneySkill_0"},
    {"MoneyBag", "MoneyPocket_0_1"},
    {"EventMoney", "Money_1000"},
    {"EventMoneyUI", "Money_1000"},
    {"EventMoneyInGame", "MoneyRect_1000"},
    {"EventMoneyPocket", "MoneyPocket_1000_0"},
    {"EventMoneySkill", "MoneySkill_1000"},
    {"Money_Stacks", "StackMoney_0_2"},
    {"JewelUI", "RewardJewel0"},
    {"Token", "RewardToken0"},

    {"Offer/PlayerSpeedBuff", "Icon/Player", "Icon/Speed"},
    {"Offer/PlayerCapacityBuff", "Icon/Player", "Icon/Capacity"},
    {"Offer/WorkerSpeedBuff", "Staff", "Icon/Speed"},
    {"Offer/WorkerCapacityBuff", "Staff", "Icon/Capacity"},
    {"Offer/FastEatBuff", "Icon/Meal", "Icon/Speed"},
    {"Offer/CleanBotTimePlus", "Icon/Robot", "Clock"},
    {"Offer/NoAds", "Icon/NoAds"},
    {"Offer/Lock", "Lock"},
    {"Offer/Unlock", "Unlock"},

    {"LevelUp/ZoneUnLock", "MaCafe", "Unlock"},
    {"LevelUp/RegionUnLock", "Table", "Unlock"},
    {"LevelUp/WorkerSpeedUp", "Offer/WorkerSpeedBuff"},
    {"LevelUp/WorkerCapacityUp", "Offer/WorkerCapacityBuff"},
    {"LevelUp/FastEat", "Offer/FastEatBuff"},
    {"LevelUp/WorkerChangeInAppearance", "Icon/Manager", "Icon/Sparkle"},
    {"LevelUp/NewStage", "Icon/Shop", "Icon/Plus"},
    {"LevelUp/NewStructure", "Icon/Machine", "Icon/Hammer"},
    {"LevelUp/StageBuffInWorldMap", "Icon/Map", "Icon/Up"},
    {"LevelUp/NewVehicle", "Icon/Car", "Icon/Plus"},
    {"LevelUp/Map", "Icon/Map"},
    {"LevelUp/CleanBot", "Icon/Robot"},
    {"LevelUp/DistarbingCustumer", "Icon/Customer", "Icon/Sleep"},
    {"LevelUp/EventStage", "Icon/Beach"},
    {"LevelUp/SpecialOrder", "Delivery", "Icon/Phone"},
    {"LevelUp/RealEvent", "Icon/Gift"},
    {"LevelUp/RollingQuest", "Icon/Quest"},
    {"LevelUp/StaffDraw", "Icon/Draw"},
    {"LevelUp/SalesChallenge", "Icon/Trophy"},
    {"LevelUp/RenovationStructure", "MaCafe", "Icon/Hammer"},

    {"BattlePath/Money", "StackMoney_0_0"},
    {"BattlePath/Money2", "StackMoney_0_1"},
    {"BattlePath/Money3", "StackMoney_0_2"},
    {"BattlePath/Jewel", "RewardJewel0"},
    {"BattlePath/Jewel2", "RewardJewel1"},
    {"BattlePath/Jewel3", "RewardJewel2"},
    {"BattlePath/Token", "RewardToken0"},
    {"BattlePath/Token2", "RewardToken1"},
    {"BattlePath/Token3", "RewardToken2"},

    {"RollingQuest/DELIVERY", "Delivery"},
    {"RollingQuest/STREAMER", "Streamer"},
    {"RollingQuest/TROUBLE_CALL", "Icon/Customer", "Icon/Phone"},
    {"RollingQuest/TROUBLE_SLEEP", "Icon/Customer", "Icon/Sleep"},
    {"RollingQuest/VIP", "Icon/Vip"},

    {"Score/TrashClean", "Icon/Trash"},
    {"Score/FoodMake", "Zerazo", "Icon/Plus"},
    {"Score/FoodSell", "Zerazo", "Money"},
    {"Score/PackageMake", "ZerazoPackage", "Icon/Plus"},
    {"Score/PackageSell", "ZerazoPackage", "Money"},
    {"Score/SpecialOrderComplete", "Delivery", "Icon/Check"},
    {"Score/TroubleCustomerClear", "Icon/Angry", "Icon/Check"},
    {"Score/RollingQuest", "Icon/Quest"},

    {"Renovation/CounterSellSpeed", "Icon/Counter", "Icon/Speed"},
    {"Renovation/MachineSpeed", "Icon/Machine", "Icon/Speed"},
    {"Renovation/MachineCapacity", "Icon/Machine", "Icon/Capacity"},
    {"Renovation/PackagingSpeed", "ZerazoPackage", "Icon/Speed"},
    {"Renovation/DriveThruSellSpeed", "Icon/Car", "Icon/Speed"},
    {"Renovation/DriveThruOrderCount", "Icon/Car", "ZerazoPackage"},
    {"Renovation/CleanBotSpeed", "Icon/Robot", "Icon/Speed"},
    {"Renovation/TableTip", "Table", "Money"},
    {"Renovation/TableEatSpeed", "Offer/FastEatBuff"},
    {"Renovation/StaffSpeed", "Offer/WorkerSpeedBuff"},
    {"Renovation/StaffCapacity", "Offer/WorkerCapacityBuff"},
    {"Renovation/OfflineRewardPlus", "Icon/Night", "Icon/Plus"},
    {"Renovation/OfflineRewardRate", "Icon/Night", "Money"},
    {"Renovation/FoodPrice", "Score/FoodSell"},
    {"Renovation/PackagePrice", "Score/PackageSell"},
    {"Renovation/VipCustomerPrice", "Icon/Vip", "Money"},
    {"Renovation/PhoneOrderPrice", "Delivery", "Money"},
    {"Renovation/TroubleCustomerPrice", "Icon/Angry", "Money"},
    {"Renovation/ToiletPrice", "Icon/Toilet", "Money"},
    {"Renovation/SelfServicePrice", "Coke", "Money"},
    {"Renovation/ParkingPrice", "Icon/Parking", "Money"},
    {"Renovation/QuestPrice", "Icon/Quest", "Money"},
    {"Renovation/Staff_SleepCustomer", "Staff", "Icon/Sleep"},
    {"Renovation/Staff_CallCustomer", "Staff", "Icon/Phone"},
    {"Renovation/Staff_TableCustomer", "Staff", "Icon/Meal"},
    {"Renovation/Staff_DeliveryCustomer", "Staff", "Item/TakeOutPackage"},
    {"Renovation/Staff_ToiletClean", "Staff", "Icon/Toilet"},
    {"Renovation/Staff_SelfService", "Staff", "Coke"},
    {"Renovation/Staff_Parking", "Staff", "Icon/Parking"},
    {"Renovation/RewardUpgrade_FloorAD", "Ad", "Icon/Up"},
    {"Renovation/RewardUpgrade_RollingOffer", "Icon/Offer", "Icon/Up"},
    {"Renovation/RewardUpgrade_Delivery", "Icon/Gift", "Icon/Up"},
    {"Renovation/RewardUpgrade_EatingChallenge", "Icon/Meal", "Icon/Up"},
    {"Renovation/RewardUpgrade_SalesChallenge", "Icon/Trophy", "Icon/Up"},
};

// The lookup is inside the recipe and not done while registering, so an alias may name a sprite
// that is registered later. "Icon/Profit" needs this, since "Icon/Profit_0" is added after the
// alias table.
void AddAlias(std::string name, std::string picture) {
    AddSprite(std::move(name), [picture = std::move(picture)] { return NamedSprite(picture); });
}

// Both parts of a badged alias are looked up when its recipe runs. The lambda copies the struct,
// so it does not depend on the reference that was passed in.
void AddAlias(const Alias& alias) {
    if (!alias.badge) return AddAlias(alias.name, alias.picture);
    AddSprite(alias.name, [alias] { return Badged(NamedSprite(alias.picture), NamedSprite(alias.badge)); });
}

// The lambda copies the model recipe and both angles, as the arguments are gone by the time a
// stored recipe runs. The default angles suit most things here; flat, long or upright ones pass
// their own.
void AddPhoto(std::string name, std::function<Model()> recipe, float pitch = 28, float yaw = 25) {
    AddSprite(std::move(name), [=] { return ModelIcon(recipe, pitch, yaw); });
}

// The look is captured by value because callers pass temporaries.
void AddPortrait(std::string name, const PersonLook& look) {
    AddSprite(std::move(name), [look] { return PortraitIcon(look); });
}

// The single place that spells an item's sprite name. Logos, postcards and order balloons look
// items up through it, so they follow a change of the prefix, but the alias tables write "Item/"
// out by hand.
std::string ItemName(ItemType type) { return "Item/" + EnumName(type); }

void RegisterDrawings() {
    // The width of the edge that stays unstretched when a tile is sliced. Being static, it needs
    // no capture in the recipe.
    static constexpr float TILE_BORDER = 28;
    for (const auto& icon : ICONS) AddSprite(icon.name, [icon] { return Icon(icon.drawing, icon.tint); });
    for (const auto& tile : TILES)
        AddSprite(tile.name, [tile] { return Drawing(tile.drawing, tile.tint, Vec2(ICON_SIZE), TILE_BORDER); });
    // No border is passed here, unlike for the tiles, so these have no sliced edge.
    for (const auto& shape : SHAPES)
        AddSprite(shape.name, [shape] { return Drawing(shape.drawing, shape.tint, Vec2(100)); });
    AddSprite("HalfCircle_Gray", [] { return Drawing("half_circle", DULL, {ICON_SIZE, ICON_SIZE / 2}); });
    AddSprite("HalfCircle_Green", [] { return Drawing("half_circle", GREEN, {ICON_SIZE, ICON_SIZE / 2}); });
    // The ad is shrunk to 0.7 while the sign keeps its full size, so the ring goes round the ad.
    AddSprite("Icon/NoAds", [] { return Collage({{NamedSprite("Ad"), 0.7f}, {NamedSprite("Icon/Forbidden")}}); });
}

// Gives each item a picture of its model. The camera pitch depends on the item's height: a dish
// 0.2 high is seen from 42 degrees, while one of exactly 0.25 already gets 22.
void RegisterItems() {
    using enum ItemType;
    for (ItemType type : EnumValues<ItemType>()) {
        // Total marks the end of the enum and has no model.
        if (type == Total) continue;
        // Flat dishes are seen from higher up.
        AddSprite(ItemName(type),
                  [type] { return ModelIcon([type] { return ItemModel(type); }, ItemSize(type).y < 0.25f ? 42 : 22); });
        // An item whose spelling is also a SpriteId gets that bare name too. Money is left out
        // because the alias table gives the name "Money" to "Money_0".
        if (type != Money && ParseEnum<SpriteId>(EnumName(type))) AddAlias(EnumName(type), ItemName(type));
    }
    for (const Alias& alias : FOOD_ALIASES) AddAlias(alias);
}

void RegisterThings() {
    AddPhoto(
        "Table",
        [] {
            // With no food on it, which would be one stage's: it stands for a table on every stage.
            return Model{TableModel({.grade = 1}, 2, Seating::Chairs),
                         SeatModel({.grade = 1}, Seating::Chairs).At(SeatPosition(2, 0) * 0.8f)};
        },
        22, 50);
    // The counter and the machine are squeezed in width only, which lets a long model fill more of
    // a square icon.
    AddPhoto("Icon/Counter", [] { return CounterModel({.grade = 1}).Scaled(0.6f, 1, 1); });
    AddPhoto("Icon/Machine", [] { return MachineModel({.grade = 1}, ItemType::Zerazo1).Scaled(0.8f, 1, 1); });
    AddPhoto("Icon/Trash", [] { return TrashBoxModel({}); });
    AddPhoto("Icon/Toilet", ToiletModel, 28, 35);
    AddPhoto("Icon/Car", [] { return DriveCarModel(1); }, 22, 38);
    AddPhoto("Icon/Robot", [] { return CleanerRobotModel(true); }, 14, 15);
    AddPhoto("Icon/Scooter", [] { return ScooterModel(BLUE); }, 20, 35);
    AddPhoto("Icon/Gift", [] { return GiftBox(RED, YELLOW); });
    AddPhoto("Icon/GiftOpen", [] { return OpenGiftBox(RED, YELLOW); });
    // Three boxes stacked, each raised by one box height and turned 9 degrees further than the one
    // below: 0, 9 and 18.
    AddPhoto(
        "Icon/Capacity",
        [] { return Each(3, [](int i) { return PackageBox(ThemeOf(3)).Yaw(i * 9.0f).Up(i * PACKAGE_SIZE.y); }); }, 18,
        30);
}

void RegisterPeople() {
    AddPortrait("Staff", wardrobe::Worker(ThemeOf(0), 0));
    AddPortrait("Delivery", wardrobe::Courier());
    AddPortrait("Streamer", wardrobe::Streamer());
    // The manager is a worker of the first theme at the highest level; levels count from 0, hence
    // the minus one.
    AddPortrait("Icon/Manager", wardrobe::Worker(ThemeOf(0), wardrobe::WORKER_LEVELS - 1));
    AddPortrait("Icon/Player", wardrobe::PlayerSkin(0));
    AddPortrait("Icon/Customer", wardrobe::Customer(0));
    AddPortrait("Icon/Vip", wardrobe::VipCustomer(2));
    // Skin ids count from 1 but the wardrobe counts from 0, so "Skin/1" shows PlayerSkin(0), the
    // same look as "Icon/Player".
    for (int id = 1; id <= wardrobe::PLAYER_SKINS; ++id) {
        AddPortrait(fmt::format("Skin/{}", id), wardrobe::PlayerSkin(id - 1));
        // Only skins that have an id of their own in BattlePathId get a battle path name.
        if (ParseEnum<BattlePathId>(fmt::format("Skin{}", id)))
            AddAlias(fmt::format("BattlePath/Skin{}", id), fmt::format("Skin/{}", id));
    }
}

// Sizes run from 0 to 2, as the heaps and piles in treasure expect. Reward money reuses the
// stacks: "RewardMoney1_2" is "StackMoney_1_2", so the money sprites must include every region and
// size paired here.
void RegisterRewards() {
    constexpr int SIZES = 3, REGIONS = 3;
    treasure::RegisterMoneySprites();
    AddSprite("Jewel_Stacks", treasure::JewelChest);
    for (int size = 0; size < SIZES; ++size) {
        AddSprite(fmt::format("RewardJewel{}", size), [size] { return treasure::Jewels(size); });
        AddSprite(fmt::format("RewardToken{}", size), [size] { return treasure::Tokens(size); });
        for (int region = 0; region < REGIONS; ++region)
            AddAlias(fmt::format("RewardMoney{}_{}", region, size), fmt::format("StackMoney_{}_{}", region, size));
    }
}

// Layers go from back to front: the ring, the emblem at 0.6 of the size and slightly off centre,
// then the ribbon across it.
SpritePtr Logo(Color ring, Color ribbon, SpritePtr emblem) {
    constexpr float LOGO_SIZE = 256;
    return Outlined(
        Collage({{Drawing("roundel", ring)}, {std::move(emblem), 0.6f, {0.5f, 0.56f}}, {Drawing("ribbon", ribbon)}},
                LOGO_SIZE));
}

// The shop stands a little left of the middle, and the signature food, smaller, overlaps its right
// side. Only the shop's colour and the food tell two stages apart.
SpritePtr Postcard(const Theme& theme) {
    return Collage({{Drawing("scenery", SKY)},
                    {Icon("shop", theme.primary), 0.62f, {0.45f, 0.42f}},
                    {NamedSprite(ItemName(theme.signature)), 0.46f, {0.72f, 0.28f}}});
}

void RegisterStages() {
    // The recipes below keep a reference to the theme, so Themes() must refer to storage that
    // outlives them. The flag and the stage name are locals of the loop and are copied instead.
    for (const Theme& theme : Themes()) {
        const bool isEvent = theme.stageId == EVENT_THEME_STAGE_ID;
        // Stage 2 gets "Stage2Logo", "Stage2Logo_256", "Stage2GrayLogo_256" and
        // "BattlePath/Stage2_Thumbnail".
        const std::string stage = isEvent ? "EventStage0" : fmt::format("Stage{}", theme.stageId);
        AddSprite(stage + "Logo", [&theme, isEvent] {
            return Logo(theme.primary, theme.accent, NamedSprite(isEvent ? "Icon/Beach" : ItemName(theme.signature)));
        });
        // The event has just a logo and a postcard, so the loop moves on before the other names
        // are made.
        if (isEvent) {
            AddSprite(stage + "_Postcard", [&theme] { return Postcard(theme); });
            continue;
        }
        AddAlias(stage + "Logo_256", stage + "Logo");
        AddSprite(stage + "GrayLogo_256", [stage] { return Greyed(NamedSprite(stage + "Logo")); });
        AddSprite("BattlePath/" + stage + "_Thumbnail", [&theme] { return Postcard(theme); });
    }
    AddSprite("StageComingsoon", [] { return Logo(SLATE, STEEL, NamedSprite("Icon/Question")); });
    AddSprite("StageLockLogo_256", [] { return Logo(SLATE, STEEL, NamedSprite("Lock")); });
}

}  // namespace

void RegisterPictures() {
    RegisterDrawings();
    RegisterItems();
    RegisterThings();
    RegisterPeople();
    RegisterRewards();
    RegisterStages();
    for (const Alias& alias : ALIASES) AddAlias(alias);
    // A price rise in each stage's own money.
    for (MoneyId id : EnumValues<MoneyId>()) {
        const std::string money = EnumName(id);
        // The underscore matters: it lets "Money_3" through but keeps out other styles, such as
        // "MoneyRect_0".
        if (!money.starts_with("Money_")) continue;
        // Dropping the five letters of "Money" leaves the underscore and the index, so "Money_3"
        // becomes "Icon/Profit_3".
        AddSprite("Icon/Profit" + money.substr(5),
                  [money] { return Badged(NamedSprite(money), NamedSprite("Icon/Up")); });
    }
    for (const Alias& alias : GREYED) AddSprite(alias.name, [alias] { return Greyed(NamedSprite(alias.picture)); });
}

// Staff thumbnails use this as well, which keeps all portraits at the same angle.
SpritePtr PortraitIcon(const PersonLook& look) {
    return ModelIcon([look] { return Portrait(look); }, 12, 14);
}

// A sprite's position in the result is its number in the balloon text, so the order of the list
// must not change. In zone 2 of stage 0 it gives money, signature food, package, second food and
// ExpandStagePackage1; any other zone or ordinary stage ends with TakeOutPackage. The event
// ignores the zone.
std::vector<SpritePtr> OrderSprites(int stageId, Zone zone) {
    using enum ItemType;
    const Theme& theme = ThemeOf(stageId);
    const bool isEvent = stageId == EVENT_THEME_STAGE_ID;
    // The event puts ice cream third, which moves its second food to the fourth place.
    const ItemType third = isEvent ? Icecream : theme.secondFood;
    const ItemType fourth = isEvent                                ? theme.secondFood
                            : zone == Zone::Zone_2 && stageId == 0 ? ExpandStagePackage1
                                                                   : TakeOutPackage;
    std::vector<SpritePtr> sprites;
    for (ItemType type : {Money, theme.signature, theme.package, third, fourth})
        sprites.push_back(NamedSprite(ItemName(type)));
    return sprites;
}
