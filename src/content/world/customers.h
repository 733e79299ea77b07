#pragma once

#include "content/models/people/person.h"
#include "framework/gameplay/pool_kinds.h"

class Customer;
class GameObject;

// The pooled templates of walk-in customers, cars, garbage, goods and their gauges.
void RegisterCustomerContent();
void RegisterCustomerGallery();

// The customer spawner, and the managers of troubles and phone orders.
void AddCustomerManagers(const Ref<Transform>& root);

// A hidden bubble over a head. The effect plays with it, unless it is Total.
Ref<GameObject> AddMood(const Ref<Transform>& parent, std::string_view icon, ParticleType effect);
// Gives a customer of any kind its body, walker, tray and balloons, and fills those links.
PersonParts AddCustomerBody(const Ref<Customer>& customer, const PersonLook& look);
// A famous guest who poses on a roped-off carpet, RED_CARPET_SIZE large, and orders nothing.
void BuildCelebrity(const Ref<Transform>& parent, int look);
