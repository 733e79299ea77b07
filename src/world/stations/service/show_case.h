#pragma once

#include "world/stations/service/sale.h"

// A small till with one kind of item, which only the player sells from. Whoever places it fills its stock and its line,
// and takes served customers out of the line.
class ShowCase : public Component {
public:
    Ref<MoneyArea> moneyArea;
    Ref<Transform> itemParent;
    ItemType itemType = ItemType::Zerazo1;
    LINKS(moneyArea, itemParent)

    CustomerLine customerList;
    ItemList getItems;
    bool isPlayerEnter = false;

    void OnDisable() override { getItems.clear(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetItemCount(int count);
    void ItemReposition();

private:
    void RestartSelling();
    Routine FoodSell();
    void OnItemLanded(Ref<Customer> customer, const FoodOrder& rest);
    Routine GetFoodPrice(Ref<Customer> customer);
};
