/*
 * Registers a pooled template for each item type and one for money piles. BuildItem makes the
 * object, lets AddItem choose the component and models that suit the type, and then fills in the
 * type and size that all items share. Money, donuts and packages have builders of their own, and
 * the rest are a mesh with a plain Item. Money piles are places on the floor and not items, so
 * they are built separately, and stages can also place them directly.
 */
#include "content/world/player/item_templates.h"

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/models/items/currency.h"
#include "content/models/items/food.h"
#include "content/models/items/items.h"
#include "content/models/theme.h"
#include "content/world/pad.h"
#include "content/world/player.h"
#include "content/world/pools.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/sprite_helper.h"
#include "statics/storages/material_storage.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "ui/hud/world/kept_in_sight.h"
#include "ui/hud/world/money_changer.h"
#include "world/player/items/currency_item.h"
#include "world/player/items/donut.h"
#include "world/player/items/money_area.h"
#include "world/stations/kitchen/package_item.h"
#include "world/stations/stack_mesh_visual.h"

namespace {

// White, for the wallet's material to colour.
Ref<Item> AddMoney(const Ref<GameObject>& object) {
    const Ref<StackMeshVisual> visual = object->AddComponent<StackMeshVisual>();
    visual->baseMesh = MeshOf(Banknotes, Color::WHITE);
    visual->layerMesh = MeshOf(BanknoteLayer, Color::WHITE);
    visual->layerMeshEvent = MeshOf(CoinLayer, Color::WHITE);
    // One renderer serves both the stack visual and the money changer, so mesh and material are
    // set on the same object. It starts with the base mesh, so that the money can be seen before
    // any layer is asked for.
    visual->meshFilter = object->AddComponent<MeshRenderer>();
    visual->meshFilter->mesh = visual->baseMesh;
    visual->meshFilter->SetSharedMaterial(
        Resources::Load<MaterialStorage>(MaterialStorage::PATH)->Get(MaterialId::Money_0));
    object->AddComponent<MoneyChangerForModel>()->meshRenderer = visual->meshFilter;

    const Ref<CurrencyItem> money = object->AddComponent<CurrencyItem>();
    money->stackMeshVisual = visual;
    return money;
}

Ref<Item> AddPackage(const Ref<GameObject>& object, ItemType type) {
    // Looks for the theme whose package this is. A package that belongs to no theme borrows the
    // signature food of theme 0 but gets no bag. Themes() has to return the same container at each
    // call, since the iterator is compared with the end from later calls.
    const auto owner = std::ranges::find(Themes(), type, &Theme::package);
    const Theme& theme = owner == Themes().end() ? ThemeOf(0) : *owner;
    const Ref<PackageItem> package = object->AddComponent<PackageItem>();
    package->boxObjects = {AddModel(object->transform, "Box", MeshOf(ItemModel, type))->gameObject};
    if (owner != Themes().end())
        package->boxObjects.push_back(AddModel(object->transform, "Bag", MeshOf(PackageBag, theme))->gameObject);
    // Place i belongs to content i, so PACKAGE_PLACES needs at least as many entries as tempItems.
    // The foods are built once and start hidden, so that filling the package can be a matter of
    // showing them.
    for (size_t i = 0; i < package->tempItems.size(); ++i) {
        package->tempItems[i] =
            AddModel(object->transform, "Content", MeshOf(ItemModel, theme.signature), PACKAGE_PLACES[i])->gameObject;
        package->tempItems[i]->transform->SetLocalScale(PACKED_FOOD_SCALE);
        package->tempItems[i]->SetActive(false);
    }
    return package;
}

Ref<Item> AddDonut(const Ref<GameObject>& object) {
    const Ref<Donut> donut = object->AddComponent<Donut>();
    for (const Color icing : {palette::PINK, palette::COCOA, palette::MINT, palette::LILAC})
        donut->donuts.push_back(AddModel(object->transform, "Icing", MeshOf(food::Donut, icing))->gameObject);
    return donut;
}

// The special types are sorted out first, and what falls through gets a plain Item. The builders
// return the base type, so that BuildItem can fill in the shared fields without knowing which one
// ran.
Ref<Item> AddItem(const Ref<GameObject>& object, ItemType type) {
    if (type == ItemType::Money) return AddMoney(object);
    if (type == ItemType::Zerazo6) return AddDonut(object);
    if (IsPackage(type)) return AddPackage(object, type);
    object->AddComponent<MeshRenderer>()->mesh = MeshOf(ItemModel, type);
    return object->AddComponent<Item>();
}

Ref<GameObject> BuildItem(const Ref<Transform>& parent, ItemType type) {
    const Ref<GameObject> object = GameObject::Create(EnumName(type), parent);
    const Ref<Item> item = AddItem(object, type);
    const Vec3 size = ItemSize(type);
    item->itemType = type;
    item->itemSizeX = size.x;
    item->itemSizeY = size.y;
    item->itemSizeZ = size.z;
    // What a guest carries or a table holds is watched by the guide.
    MakeAheadBelow(object);
    return object;
}

}  // namespace

Ref<MoneyArea> BuildMoneyPile(Ref<Transform> parent, Vec3 position, int startingMoney) {
    const Ref<GameObject> object = AddAnchor(parent, "MoneyPile", position)->gameObject;
    // Decided before the components are added, so that an empty pile stays asleep while it is put
    // together.
    object->SetActive(startingMoney > 0);
    const Ref<MoneyArea> pile = object->AddComponent<MoneyArea>();
    object->AddComponent<KeptInSight>()->isRead = true;
    pile->moneyCount = startingMoney;
    pile->boxCollider = object->AddComponent<BoxCollider>();
    pile->boxCollider->center = {0, 0.5f, 0};
    // As a trigger it notices the player without blocking his way, and rays pass through it to
    // what lies behind.
    pile->boxCollider->isTrigger = true;
    pile->boxCollider->catchesRays = false;
    // Its worth lies on the floor in front of it, as a pad's price does, and as that is read past the poles, chairs and
    // guests before it, but under the chef who walks past, and faded at his back.
    const Ref<Transform> face = AddPadFace(object->transform);
    face->gameObject->AddComponent<ClearOfThePlayer>()->liesUnderHim = true;
    pile->worthText = AddPadLabel(face, "Worth", {0, -1.05f}, {1.4f, 0.5f});
    // Hidden even when the pile starts with money: showing the worth is left to the code that
    // fills in the text.
    pile->worthText->gameObject->SetActive(false);
    return pile;
}

void RegisterItemTemplates() {
    for (const ItemType type : EnumValues<ItemType>())
        if (type != ItemType::Total)
            Resources::AddTemplate(PoolPath(type), [type](Ref<Transform> parent) { return BuildItem(parent, type); });
    // The pool passes just a parent, so a pooled pile takes the defaults: no offset and no money,
    // and therefore inactive.
    Resources::AddTemplate(PoolPath(PoolFamily::MoneyArea),
                           [](Ref<Transform> parent) { return BuildMoneyPile(parent)->gameObject; });
}
