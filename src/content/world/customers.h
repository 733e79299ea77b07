#pragma once

#include "content/models/people/person.h"

class Customer;

// The pooled templates of walk-in customers, cars, garbage, goods and their gauges.
void RegisterCustomerContent();
void RegisterCustomerGallery();

// The customer spawner, and the managers of troubles and phone orders.
void AddCustomerManagers(const Ref<Transform>& root);

// Gives a customer of any kind its body, walker, tray and balloons, and fills those links.
PersonParts AddCustomerBody(const Ref<Customer>& customer, const PersonLook& look);
