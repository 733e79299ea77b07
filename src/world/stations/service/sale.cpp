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
    const std::vector<ItemType> ordered = _customer->GetFoodOrderType();
    for (const ItemType itemType : ordered | std::views::reverse) {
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

    const auto land = [customer = _customer, rest = _customer->CopyFoodOrder(), landed = _landed](Ref<Item> arrived) {
        landed(customer, rest);
        customer->TakeItem(arrived);
    };
    item->transform->SetRotation(Euler(0, yaw, 0));
    Transfer::Throw(*item, _customer->itemParent->Position() + Vec::UP * _carriedHeight, {_customer, land});
    _carriedHeight += item->ItemSizeY();
}

void Sale::HandOver(FoodStore& store, EFoodType type, float yaw) {
    HandOver(store.foodList.At(type), yaw);
    store.ItemReposition(type, store.StackCount(type) - 1);
}
