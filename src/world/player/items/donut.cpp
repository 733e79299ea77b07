/*
 * Each enabling picks one model at random and hides the others.
 */
#include "world/player/items/donut.h"

#include "engine/core/random.h"

void Donut::OnEnable() {
    const Ref<GameObject> shown = Random::Pick(donuts);
    for (const Ref<GameObject>& donut : donuts) donut->SetActive(donut == shown);
}
