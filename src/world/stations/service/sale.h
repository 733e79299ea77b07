// The steps of serving a customer on foot, which every selling station shares.
#pragma once

#include "world/stations/item_transfer.h"
#include "world/stations/service/order.h"

class Customer;
class FoodStore;
class MoneyArea;

// Front first.
using CustomerLine = std::vector<Ref<Customer>>;

// One seller's turn at one customer.
class Sale {
public:
    // How an item is turned when anybody but the player hands it over.
    static constexpr float STAFF_YAW = 180;

    // Hears what was left of the order when the item that has just landed set off. Each item keeps a copy, so one that
    // holds no more than a station and a number is copied without allocating.
    using Landing = Callback<Ref<Customer>, const FoodOrder&>;
    // A station's method as a landing of that size.
    template <auto METHOD, class Station>
    static Landing LandingOf(Station* station) {
        return {station,
                [station](Ref<Customer> customer, const FoodOrder& rest) { (station->*METHOD)(customer, rest); }};
    }

    Sale(const Ref<Customer>& customer, Landing landed);

    // The front customer, if it has an open order.
    static Ref<Customer> OrderingCustomer(const CustomerLine& line);
    static bool HasStockFor(const FoodStore& store, const Customer& customer);
    // Puts the price of the customer's order, with the price boost, on the pile.
    static void Charge(const Ref<Customer>& customer, MoneyArea& pile);
    // Waits a moment after the payment, and lets the customer walk again.
    static Routine Release(Ref<Customer> customer);

    bool IsOpen() const;
    bool Wants(ItemType type) const;
    // The slot of the last ordered food that is in stock, or None.
    EFoodType NextFood(const FoodStore& store) const;
    // A seller's pause between two items, which is shorter for a VIP.
    float Pause(float seconds) const;
    // Counts the stack's top item off the order and throws it into the customer's hands.
    void HandOver(ItemList& stack, float yaw = 0);
    void HandOver(FoodStore& store, EFoodType type, float yaw = 0);

private:
    Ref<Customer> _customer;
    Landing _landed;
    float _carriedHeight;
};
