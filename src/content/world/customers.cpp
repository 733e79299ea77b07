/*
 * Holds the recipes for guests, their cars, litter, goods and gauges, and registers them as
 * templates under their pool paths. A walk-in customer goes from BuildWalkIn through
 * AddCustomerBody to AddCarrierBody, which gives body, tray and agent; the celebrity stops at that
 * last step. The outfits come from one Wardrobe, shared by the customers of a run. Cars, garbage
 * and goods differ in little but model and kind, so RegisterFamily makes them all.
 */
#include "content/world/customers.h"

#include "content/kit/meshes.h"
#include "content/models/cars.h"
#include "content/models/items/items.h"
#include "content/models/people/wardrobe.h"
#include "content/models/places/halls.h"
#include "content/world/balloons.h"
#include "content/world/guest_kit.h"
#include "content/world/player.h"
#include "content/world/pools.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "ui/hud/world/kept_in_sight.h"
#include "ui/hud/world/object_gauge.h"
#include "world/customers/amenities/goods.h"
#include "world/customers/cars/car.h"
#include "world/customers/cars/car_movement.h"
#include "world/customers/customer_movement.h"
#include "world/customers/customer_normal.h"
#include "world/customers/customer_spawner.h"
#include "world/customers/customer_vip.h"
#include "world/customers/customer_vvip.h"
#include "world/customers/dining/garbage.h"
#include "world/customers/phone_orders/phone_order_manager.h"
#include "world/customers/phone_orders/phone_order_spawner.h"
#include "world/customers/trouble_manager.h"
#include "world/player/effects/particle_balloon.h"
#include "world/stations/service/order.h"

namespace {

constexpr float BODY_RADIUS = 0.3f;
constexpr Vec3 OVER_HEAD{0, PERSON_HEIGHT + 0.3f, 0};
constexpr float VIP_BALLOON_HEIGHT = 2.4f;
constexpr int OUTFIT_VARIANTS = 6, BEACH_LOOKS = 8, VIP_LOOKS = 3;

// Calls look with 0 to variants - 1 and keeps one mesh for each, in that order.
CustomerSkin Outfit(int variants, const std::function<PersonLook(int)>& look) {
    CustomerSkin outfit;
    for (int i = 0; i < variants; ++i) outfit.skinDatas.push_back({OutfitWithHatMesh(look(i)), {}});
    return outfit;
}

// Every customer wears the same few meshes, so they are put together once.
struct Wardrobe {
    // These initialisers run before the constructor's body, so base, beach and vip are complete
    // when the body adds byStage and gathers all the meshes.
    CustomerSkin base = Outfit(wardrobe::CUSTOMER_LOOKS, wardrobe::Customer);
    std::vector<CustomerSkin> byStage, beach{Outfit(BEACH_LOOKS, wardrobe::BeachCustomer)};
    std::vector<CustomerSkin> vip{Outfit(VIP_LOOKS, wardrobe::VipCustomer)};

    Wardrobe() {
        int wearer = 0;
        for (const wardrobe::Fashion& fashion : wardrobe::Fashions()) {
            byStage.push_back(Outfit(OUTFIT_VARIANTS, [&](int variant) {
                // The count of wearers runs on from one fashion to the next, so the first has
                // looks 1 to 6 and the second 7 to 12, and the fashions do not repeat the same
                // people. Of six variants, 0 and 3 keep the fashion's hat colour and the other
                // four match the hat to the top.
                PersonLook look = wardrobe::Customer(++wearer);
                look.hat = fashion.hat;
                // Half of all guests wear the first stage's fashion, and must not look like a team.
                look.hatColor = variant % 3 == 0 ? fashion.hatColor : look.top;
                look.clothes = fashion.clothes;
                return look;
            }));
        }
        // The faces, hats and clothes are made within the first second or two instead of when each comes in.
        std::vector<MeshPtr> meshes;
        AddMeshes(base, meshes);
        for (const std::vector<CustomerSkin>* outfits : {&byStage, &beach, &vip})
            for (const CustomerSkin& outfit : *outfits) AddMeshes(outfit, meshes);
        MakeAhead(meshes);
    }

    static void AddMeshes(const CustomerSkin& outfit, std::vector<MeshPtr>& meshes) {
        for (const CustomerSkinData& variant : outfit.skinDatas) meshes.push_back(variant.skinMesh);
    }
};

// Needs itemParent to be set. The tray hangs its own height below the hands, so the stacks, at the
// height of the hands, rest on top of it.
void AddTray(FoodCarrier& carrier) {
    const Ref<Transform> hands = carrier.itemParent;
    carrier.tray = AddModel(hands, "Tray", MeshOf(ServingTray, palette::CORAL), {0, -TRAY_HEIGHT, 0})->gameObject;
    const auto stack = [&](float x, float z) { return AddAnchor(hands, "Menu", {x, 0, z}); };
    carrier.menuParentForTwo = {stack(-0.23f, 0), stack(0.23f, 0)};
    carrier.menuParentForThree = {stack(0, 0.18f), stack(-0.27f, -0.14f), stack(0.27f, -0.14f)};
}

PersonParts AddCarrierBody(FoodCarrier& carrier, const PersonLook& look) {
    const PersonParts person = AddPerson(carrier.transform, look);
    carrier.animator = person.animator;
    carrier.itemParent = person.carryAnchor;
    // Comes after itemParent is linked, since AddTray hangs everything on it.
    AddTray(carrier);
    carrier.navAgent = carrier.gameObject->AddComponent<NavMeshAgent>();
    // The speed is copied once; a later change of carrier.speed has to be passed on to the agent.
    // The agent starts disabled.
    carrier.navAgent->speed = carrier.speed;
    carrier.navAgent->SetEnabled(false);
    return person;
}

// Look 0 is just a first outfit. skinRenderer is linked to the outfit's renderer, so that one of
// the customer's skins can replace the mesh later.
template <class Kind>
Ref<Kind> BuildWalkIn(const Ref<Transform>& parent, std::string name) {
    const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
    const Ref<Kind> customer = object->AddComponent<Kind>();
    customer->order = object->AddComponent<Order>();
    customer->skinRenderer = AddCustomerBody(customer, wardrobe::Customer(0)).outfit;
    return customer;
}

Ref<GameObject> BuildNormalCustomer(Ref<Transform> parent) {
    const auto customer = BuildWalkIn<CustomerNormal>(parent, "Customer");
    // The first customer of a run pays for putting the whole wardrobe together; later ones find it
    // ready.
    const Wardrobe& clothes = PerRun<Wardrobe>();
    customer->baseSkin = clothes.base;
    customer->customerSkin = clothes.byStage;
    customer->customerEventSkin = clothes.beach;
    return customer->gameObject;
}

Ref<GameObject> BuildVipCustomer(Ref<Transform> parent) {
    const auto customer = BuildWalkIn<CustomerVIP>(parent, "VIPCustomer");
    // One list serves both ordinary and event stages, so a VIP dresses the same in either.
    customer->customerSkin = customer->customerEventSkin = PerRun<Wardrobe>().vip;
    customer->balloon = BuildVipBalloon(customer->transform, Vec::UP * VIP_BALLOON_HEIGHT);
    return customer->gameObject;
}

// Car and movement are linked both ways. The footprint is the length and width on the ground, so
// it takes x and z and leaves out the height.
template <class Kind>
void FitOutCar(const Ref<Kind>& car) {
    car->movement = car->gameObject->template AddComponent<CarMovement>();
    car->movement->car = car;
    AddShadow(car->transform, CAR_SIZE);
    car->footprint = {CAR_SIZE.x, CAR_SIZE.z};
    // Decided at compile time, so the other kinds of car need no balloon member for this to
    // compile.
    if constexpr (std::is_same_v<Kind, CarVIP>) {
        car->isVIP = true;
        car->balloon = BuildVipBalloon(car->transform, Vec::UP * VIP_BALLOON_HEIGHT);
    }
}

// One template for each kind of a pool family: a model with a component that knows its kind.
template <class Thing, class Key>
void RegisterFamily(Key Thing::* keyField, Model (*recipe)(int)) {
    // The kinds run from 0 to Total - 1, so Total has to stay last in the enum and the values
    // without gaps. The same number picks the model, and the recipe must know all of them.
    for (int kind = 0; kind < ToInt(Key::Total); ++kind) {
        const auto key = static_cast<Key>(kind);
        Resources::AddTemplate(PoolPath(key), [=](Ref<Transform> parent) {
            const Ref<GameObject> object = GameObject::Create(EnumName(key), parent);
            AddModel(object->transform, "Model", MeshOf(recipe, kind));
            const Ref<Thing> thing = object->AddComponent<Thing>();
            (*thing).*keyField = key;
            // Garbage and goods skip this step. For cars it adds the shadow and perhaps a balloon,
            // so it stands before MakeAheadBelow, which is to find the object complete.
            if constexpr (std::derived_from<Thing, Car>) FitOutCar(thing);
            // The view keeps what stands near the chef clear of the HUD, and asks for its bounds.
            MakeAheadBelow(object);
            return object;
        });
    }
}

// The lambda keeps the bare pointer to the icon's name, so the text must live as long as the
// template, as the string literals passed below do. Position zero leaves the placing to whoever
// takes the gauge from the pool.
void RegisterGauge(ObjectGaugeType type, const char* icon, Color color) {
    Resources::AddTemplate(PoolPath(type), [=](Ref<Transform> parent) {
        return BuildObjectGauge(parent, Vec::ZERO, icon, color)->gameObject;
    });
}

}  // namespace

Ref<GameObject> AddMood(const Ref<Transform>& parent, std::string_view icon, ParticleType effect) {
    const Ref<GameObject> bubble = AddIconBubble(parent, "Mood", icon, OVER_HEAD);
    if (effect != ParticleType::Total) bubble->AddComponent<ParticleBalloon>()->type = effect;
    return bubble;
}

// Adds to the carrier's body what sets a customer apart: movement, a collider and the moods. The
// order and skinRenderer are not filled here; BuildWalkIn links those.
PersonParts AddCustomerBody(const Ref<Customer>& customer, const PersonLook& look) {
    const Ref<GameObject> object = customer->gameObject;
    const PersonParts person = AddCarrierBody(*customer, look);
    object->AddComponent<KeptInSight>();

    customer->movement = object->AddComponent<CustomerMovement>();
    customer->movement->customer = customer;

    // It opens doors.
    const auto body = object->AddComponent<CapsuleCollider>();
    body->isVisitor = true;
    // A ray aimed at something behind a guest is not stopped by the guest.
    body->catchesRays = false;
    body->radius = BODY_RADIUS;
    body->height = PERSON_HEIGHT;
    // Half the height up, so that the capsule stands on the ground and reaches from 0 to
    // PERSON_HEIGHT.
    body->center = Vec::UP * (PERSON_HEIGHT / 2);

    customer->sleepBalloon = AddMood(object->transform, "Icon/Sleep", ParticleType::SleepEffect);
    customer->angryBalloon = AddMood(object->transform, "Icon/Angry", ParticleType::AngryEffect);
    // Of these three only the smile brings an effect; Total leaves the other two as plain bubbles.
    customer->eatBalloon = {AddMood(object->transform, "Icon/Smile", ParticleType::SmileEffect),
                            AddMood(object->transform, "Icon/Heart", ParticleType::Total),
                            AddMood(object->transform, "Icon/Sparkle", ParticleType::Total)};
    customer->eatBoostParticle =
        AddParticleBalloon(object->transform, ParticleType::EatFireEffect, Vec::UP)->gameObject;
    // The mood bubbles come hidden, but this effect has to be switched off by hand.
    customer->eatBoostParticle->SetActive(false);
    return person;
}

// Uses AddCarrierBody alone, so there is no movement, collider, mood or order, and the agent stays
// disabled. The obstacle is as large as the carpet, so that walkers find their way round it and
// not just round the guest.
void BuildCelebrity(const Ref<Transform>& parent, int look) {
    const auto guest = GameObject::Create("Celebrity", parent)->AddComponent<CustomerVVIP>();
    AddCarrierBody(*guest, wardrobe::VipCustomer(look));
    AddModel(guest->transform, "Carpet", MeshOf(RedCarpetModel));
    guest->gameObject->AddComponent<NavMeshObstacle>()->SetSize(RED_CARPET_SIZE);
}

// Has to run before a template is asked for by its pool path. The two walk-in customers have
// recipes of their own, and the five families register one template for each kind.
void RegisterCustomerContent() {
    Resources::AddTemplate(PoolPath(CustomerType::Customer), BuildNormalCustomer);
    Resources::AddTemplate(PoolPath(CustomerVIPType::VIPCustomer), BuildVipCustomer);
    RegisterFamily(&CarNormal::carType, DriveCarModel);
    RegisterFamily(&CarVIP::carType, VipCarModel);
    RegisterFamily(&CarParking::carType, ParkingCarModel);
    RegisterFamily(&Garbage::garbageType, GarbageModel);
    RegisterFamily(&Goods::goodsType, GoodsModel);

    RegisterGauge(ObjectGaugeType::Trouble_Call, "Icon/Phone", palette::ORANGE);
    RegisterGauge(ObjectGaugeType::Trouble_Sleep, "Icon/Sleep", palette::ORANGE);
    RegisterGauge(ObjectGaugeType::Restroom, "Icon/Toilet", palette::SKY);
    RegisterGauge(ObjectGaugeType::SelfDrink, "Item/Coke2", palette::GREEN);
    RegisterGauge(ObjectGaugeType::Parking, "Icon/Parking", palette::SKY);
    RegisterGauge(ObjectGaugeType::Enforcement, "Icon/Car", palette::GREEN);
}

void AddCustomerManagers(const Ref<Transform>& root) {
    const Ref<GameObject> managers = GameObject::Create("Customers", root);
    managers->AddComponent<TroubleManager>();
    managers->AddComponent<CustomerSpawner>();
    managers->AddComponent<PhoneOrderManager>();
    managers->AddComponent<PhoneOrderSpawner>();
}
