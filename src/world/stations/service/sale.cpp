#include "world/stations/service/sale.h"

#include <ranges>

#include "engine/navigation/nav_mesh_agent.h"
#include "features/boosts/boost_state.h"
#include "framework/gameplay/helper.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "world/player/items/item.h"
#include "world/player/items/money_area.h"
#include "world/stations/food_store.h"
#include "world/stations/service/counter_customer.h"

namespace {

constexpr float RELEASE_SECONDS = 0.1f;

// What an item on its way to a customer brings with it. These are kept from one hand-over to the next, so that a sale
// allocates nothing once as many items have been in the air at once.
struct Delivery {
    Ref<Item> item;
    Ref<Customer> customer;
    // What was left of the order when the item set off.
    FoodOrder rest;
    Sale::Landing landed;
    bool isLanding = false;
};

struct Deliveries {
    std::vector<std::unique_ptr<Delivery>> all;

    // The item's own, if its last flight was cut short, or else one whose item has landed or is gone: an item brings
    // one delivery at most, as a new throw ends its last flight.
    Delivery& For(const Ref<Item>& item) {
        Delivery* free = nullptr;
        for (const std::unique_ptr<Delivery>& delivery : all) {
            if (delivery->isLanding) continue;
            if (delivery->item == item) return *delivery;
            if (!free && (!delivery->item || !delivery->item->HasActiveParabola())) free = delivery.get();
        }
        return free ? *free : *all.emplace_back(std::make_unique<Delivery>());
    }

    Delivery* Of(const Ref<Item>& item) {
        for (const std::unique_ptr<Delivery>& delivery : all)
            if (!delivery->isLanding && delivery->item == item) return delivery.get();
        return nullptr;
    }
};

// Tells the seller what was left when the item set off, and puts it into the customer's hands.
void Land(Ref<Item> arrived) {
    Delivery* delivery = PerRun<Deliveries>().Of(arrived);
    if (!delivery) return;
    const Ref<Customer> customer = delivery->customer;
    delivery->isLanding = true;
    std::move(delivery->landed)(customer, delivery->rest);
    delivery->isLanding = false;
    delivery->item = {};
    customer->TakeItem(arrived);
}

}  // namespace

Sale::Sale(const Ref<Customer>& customer, Landing landed)
    : _customer(customer), _landed(std::move(landed)), _carriedHeight(Transfer::HeightOf(customer->getItems)) {}

Ref<Customer> Sale::OrderingCustomer(const CustomerLine& line) {
    return !line.empty() && line.front() && line.front()->HasAnyFoodOrder() ? line.front() : Ref<Customer>();
}

bool Sale::HasStockFor(const FoodStore& store, const Customer& customer) {
    return std::ranges::any_of(store.foodList, [&](const auto& entry) {
        return !entry.second.empty() && customer.GetFoodOrderCount(Helper::GetStageItemType(entry.first)) > 0;
    });
}

void Sale::Charge(const Ref<Customer>& customer, MoneyArea& pile) {
    pile.gameObject->SetActive(true);
    pile.AddMoneyCount(
        CeilToInt(Game().Boosts().CurPlayerPriceUpBoost() * customer.As<CounterCustomer>()->FoodPrice()));
}

Routine Sale::Release(Ref<Customer> customer) {
    co_await WaitForSeconds(RELEASE_SECONDS);
    customer->navAgent->SetEnabled(true);
}

bool Sale::IsOpen() const { return _customer && _customer->HasAnyFoodOrder(); }

bool Sale::Wants(ItemType type) const { return _customer && _customer->GetFoodOrderCount(type) > 0; }

EFoodType Sale::NextFood(const FoodStore& store) const {
    if (!IsOpen()) return EFoodType::None;
    for (const ItemType itemType : _customer->GetFoodOrderType() | std::views::reverse) {
        const EFoodType type = Helper::GetEFoodType(itemType);
        if (Wants(itemType) && store.StackCount(type) > 0) return type;
    }
    return EFoodType::None;
}

float Sale::Pause(float seconds) const {
    return _customer->type == ECustomerType::VIP ? seconds * BoostState::VipFoodSellTimeRate : seconds;
}

void Sale::HandOver(ItemList& stack, float yaw) {
    const Ref<Item> item = Transfer::TakeTop(stack);
    if (!item) return;
    const ItemType itemType = item->itemType;
    _customer->AddFoodOrderCount(itemType, -1);
    if (!Wants(itemType)) _customer->RemoveFoodOrder(itemType);
    AnalyticsForStageData::AddSellFoodCount(itemType);

    Delivery& delivery = PerRun<Deliveries>().For(item);
    delivery.item = item;
    delivery.customer = _customer;
    _customer->CopyFoodOrder(delivery.rest);
    delivery.landed = _landed;
    item->transform->SetRotation(Euler(0, yaw, 0));
    Transfer::Throw(*item, _customer->itemParent->Position() + Vec::UP * _carriedHeight, {_customer, &Land});
    _carriedHeight += item->ItemSizeY();
}

void Sale::HandOver(FoodStore& store, EFoodType type, float yaw) {
    HandOver(store.foodList.At(type), yaw);
    store.ItemReposition(type, store.StackCount(type) - 1);
}
