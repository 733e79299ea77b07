/*
 * Names the pools that can be asked for and packs the choice into a family and a kind number. The
 * constructors of PoolKey are implicit, so a caller passes an enum value and its type selects the
 * family: CarType::Car03 becomes family Car, kind 2.
 */
#pragma once

#include "engine/core/enum.h"
#include "statics/vocabulary/garbage_type.h"
#include "statics/vocabulary/item_type.h"

// The keys of the world's pool families. Total is no kind.
NAMED_ENUM(GoodsType, Goods02, Goods03, Goods04, Goods05, Goods06, Goods07, Total);
// The position of a name is its index into the family's `objectData`, so inserting or reordering
// names without the data pairs them with the wrong templates.
NAMED_ENUM(ParticleType, DollorExplosion, ConfettiRain, BuildEffect, SellEffect, DeathEffect, CoinEffect, UpgradeEffect,
           CarSmokeEffect, SmileEffect, AngryEffect, SleepEffect, FootEffect1, FootEffect2, EatFireEffect, DollerEffect,
           ShineEffect, Touch, StaffUpgradeEffect, Total);
NAMED_ENUM(UIEffectType, Star, Total);
NAMED_ENUM(CarType, Car01, Car02, Car03, Car04, Car05, EventCar01, EventCar02, EventCar03, Total);
NAMED_ENUM(CarVIPType, CarVIP01, CarVIP02, Total);
// Shares its names with CarType; only the enum's type keeps the two pools apart.
NAMED_ENUM(ParkingCarType, Car01, Car02, Car03, Car04, Car05, Total);
NAMED_ENUM(CustomerType, Customer, Total);
NAMED_ENUM(CustomerVIPType, VIPCustomer, Total);
// Selects from the PhoneOrderCustomer family, whose name differs from this enum's.
NAMED_ENUM(OrderCustomerType, DeliveryCustomer, TableCustomer, Kiosk, TakeOutTable, Total);
NAMED_ENUM(WorldMapCustomerType, Customer, Total);
NAMED_ENUM(DirectionCharacterType, Player, EstateAgent, Delivery, Streamer, Total);
NAMED_ENUM(ObjectGaugeType, Trouble_Call, Trouble_Sleep, Restroom, SelfDrink, Parking, Enforcement, Total);
NAMED_ENUM(UIPrefab, QuestFormView, QuestFormViewForSkin, PhoneOrderFormView, Total);

// The number indexes the manager's arrays, which are sized by Total. PreWarmOrder walks from
// Particle up to Total, so a family placed before Particle is not filled by that walk.
NAMED_ENUM(PoolFamily, Item, Goods, Particle, UIEffect, Car, CarVIP, ParkingCar, Customer, CustomerVIP,
           PhoneOrderCustomer, WorldMapCustomer, Staff, DirectionCharacter, Garbage, GuideArrow, GuideArrowUI,
           ObjectGauge, KioskBalloon, UIPrefab, MoneyArea, Total);

// One pool: a kind of a keyed family, or a family that has a single pool.
struct PoolKey {
    PoolFamily family;
    // Index into the family's data; stays 0 for a single pool.
    int kind = 0;

    // Covers Staff, GuideArrow, GuideArrowUI, KioskBalloon and MoneyArea, which have no enum of
    // kinds. Given a keyed family, it selects kind 0.
    constexpr PoolKey(PoolFamily single) : family(single) {}
    constexpr PoolKey(ItemType type) : PoolKey(PoolFamily::Item, ToInt(type)) {}
    constexpr PoolKey(GoodsType type) : PoolKey(PoolFamily::Goods, ToInt(type)) {}
    constexpr PoolKey(ParticleType type) : PoolKey(PoolFamily::Particle, ToInt(type)) {}
    constexpr PoolKey(UIEffectType type) : PoolKey(PoolFamily::UIEffect, ToInt(type)) {}
    constexpr PoolKey(CarType type) : PoolKey(PoolFamily::Car, ToInt(type)) {}
    constexpr PoolKey(CarVIPType type) : PoolKey(PoolFamily::CarVIP, ToInt(type)) {}
    constexpr PoolKey(ParkingCarType type) : PoolKey(PoolFamily::ParkingCar, ToInt(type)) {}
    constexpr PoolKey(CustomerType type) : PoolKey(PoolFamily::Customer, ToInt(type)) {}
    constexpr PoolKey(CustomerVIPType type) : PoolKey(PoolFamily::CustomerVIP, ToInt(type)) {}
    constexpr PoolKey(OrderCustomerType type) : PoolKey(PoolFamily::PhoneOrderCustomer, ToInt(type)) {}
    constexpr PoolKey(WorldMapCustomerType type) : PoolKey(PoolFamily::WorldMapCustomer, ToInt(type)) {}
    constexpr PoolKey(DirectionCharacterType type) : PoolKey(PoolFamily::DirectionCharacter, ToInt(type)) {}
    constexpr PoolKey(GarbageType type) : PoolKey(PoolFamily::Garbage, ToInt(type)) {}
    constexpr PoolKey(ObjectGaugeType type) : PoolKey(PoolFamily::ObjectGauge, ToInt(type)) {}
    constexpr PoolKey(UIPrefab type) : PoolKey(PoolFamily::UIPrefab, ToInt(type)) {}
    // Serves loops over family numbers. The index is not checked here; DataOf gives null for one
    // outside the family's data.
    constexpr PoolKey(PoolFamily keyed, int index) : family(keyed), kind(index) {}
};
