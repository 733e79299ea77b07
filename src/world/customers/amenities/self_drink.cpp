/*
 * Serves guests at the points of a drink bar and keeps count of the cups poured at each. UseDrink
 * walks a guest through the pause, the balloon, the fee and the item, then lets the guest go.
 * UseDrinkAfter counts the cup and holds the point a little longer, until the next guest may have
 * it. Refill sets the count back to zero, and DrinkRefresh derives the slide, text, cups and sign
 * from that count.
 */
#include "world/customers/amenities/self_drink.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/object_pool_manager.h"
#include "framework/motion/anim_hash.h"
#include "world/customers/customer.h"
#include "world/customers/customer_movement.h"
#include "world/customers/lists.h"
#include "world/player/items/item.h"

namespace {

constexpr float TURN_SECONDS = 0.1f, STEP_UP_SECONDS = 0.5f, PUT_DOWN_SECONDS = 0.1f, VACATE_SECONDS = 1;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr Vec3 BALLOON_OFFSET{0, 2.2f, 0};

}  // namespace

void SelfDrink::Init() {
    isDrinkUsed.assign(SpotCount(), false);
    isRefill.assign(SpotCount(), false);
    useCount.assign(SpotCount(), 0);
    _kioskBalloon.assign(SpotCount(), {});
    // The vectors have to be sized first, because DrinkRefresh reads the use counts.
    for (int index = 0; index < SpotCount(); ++index) {
        drinkSlide.at(index)->SetLocalScale(1);
        DrinkRefresh(index);
    }
}

void SelfDrink::OnDisable() {
    for (int index = 0; index < SpotCount(); ++index) ReturnBalloon(index);
}

void SelfDrink::ReturnBalloon(int index) {
    // Emptying the slot as the balloon is taken means that a second call for the same point does
    // nothing.
    const Ref<Transform> balloon = std::exchange(_kioskBalloon.at(index), {});
    if (balloon && Singletons::objectPoolManager()) Pools().PushToPoolKioskBalloon(balloon);
}

void SelfDrink::UseSelfDrink(const Ref<Customer>& customer, int index) { StartRoutine(UseDrink(customer, index)); }

Routine SelfDrink::UseDrink(Ref<Customer> customer, int index) {
    // Read once here, so the balloon appears above the place where the guest stood on arrival.
    const Vec3 position = customer->transform->Position();
    customer->navAgent->SetEnabled(false);
    Tweens::LookAt(customer->transform, WithY(refillSign.at(index)->transform->Position(), position.y), TURN_SECONDS);
    co_await WaitForSeconds(STEP_UP_SECONDS);

    isDrinkUsed[index] = true;
    _kioskBalloon[index] = Pools().PopFromPoolKioskBalloon(position + BALLOON_OFFSET);
    _kioskBalloon[index]->gameObject->SetActive(true);
    customer->animator->SetBool(AnimHash::Kiosk, true);
    co_await WaitForSeconds(DRINK_TIME);

    ReturnBalloon(index);
    customer->animator->SetBool(AnimHash::Kiosk, false);
    co_await WaitForSeconds(PUT_DOWN_SECONDS);

    // Runs apart from the guest, who leaves now while the point stays taken for another second.
    StartRoutine(UseDrinkAfter(index));
    Charge(PRICE_RATE, /*withDecorationBonus=*/true);
    customer->TakeItem(Pools().PopFromPool<Item>(itemType));
    customer->movement->Exit(true);
}

Routine SelfDrink::UseDrinkAfter(int index) {
    // A point that is already spent isn't counted again, which keeps the count at 3 or below.
    if (!IsSpent(index)) {
        ++useCount[index];
        DrinkRefresh(index);
    }
    co_await WaitForSeconds(VACATE_SECONDS);
    isDrinkUsed[index] = false;
}

void SelfDrink::Refill(int index) {
    useCount.at(index) = 0;
    DrinkRefresh(index);
}

void SelfDrink::DrinkRefresh(int index) {
    // The count records cups poured, so what remains is the difference. After one use 2 remain:
    // the slide shrinks to two thirds, the text reads "2 / 3", cups 0 and 1 show and the sign is
    // hidden. After three uses nothing remains and the sign appears.
    const int remaining = std::max(MAX_USE_COUNT - useCount.at(index), 0);
    // Ends a slide still in motion, which would otherwise compete with the new one over the same
    // scale.
    Tweens::Kill(drinkSlide.at(index));
    // The cast comes before the division, as 2 / 3 in integers would be 0.
    Tweens::Scale(drinkSlide[index], Tweens::X, static_cast<float>(remaining) / MAX_USE_COUNT, SLIDE_SECONDS)
        .Eased(Ease::Linear);
    drinkSlideText.at(index)->SetText(Format("{0} / {1}", remaining, MAX_USE_COUNT));
    const std::vector<Ref<GameObject>>& cups = refillCups.at(index);
    for (int cup = 0; cup < Lists::Count(cups); ++cup) cups[cup]->SetActive(cup < remaining);
    refillSign.at(index)->SetActive(IsSpent(index));
}
