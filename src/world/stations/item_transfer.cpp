/*
 * Moves items between stacks and carriers one at a time. An item is taken off one list, thrown
 * with a callback, and belongs to the next list only once the landing code pushes it there. `Hang`
 * is the common reset on which both the throw and the landing build, so it comes first in each.
 * `TransferPace` keeps the rhythm and the sound of such a run.
 */
#include "world/stations/item_transfer.h"

#include "app/haptics/taptic.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "ui/kit/audio/sound_manager.h"
#include "world/player/items/item.h"

namespace {

constexpr float LONGEST_TRANSFER = 0.5f, LONGEST_STEP = 0.1f;
constexpr float SLIDE_SECONDS = 0.5f;
// The share of its way that a thrown item leaves to the slide.
constexpr float SLIDE_SHARE = 0.1f;

}  // namespace

// Twenty items wait 0.5 / 20 = 0.025 s each; three would wait 0.167 s, so the limit of 0.1 s
// applies. Both counts are divisors, hence the minimum of 1.
TransferPace::TransferPace(int count, int pacedCount)
    : _count(std::max(count, 1)), _interval(std::min(LONGEST_TRANSFER / std::max(pacedCount, 1), LONGEST_STEP)) {}

void TransferPace::Tick() {
    // With four items the pitch goes 1, 1.25, 1.5, 1.75. It stays at 2 if more items move than
    // were counted.
    Sounds().PlayFXOneShot(SoundId::GaugeFill, Clamp(1 + static_cast<float>(_moved++) / _count, 1, 2));
    Taptic::Light();
}

Routine TransferPace::Step() {
    // Unused time is kept for the next call. At an interval of 0.025 s, a frame of 0.06 s leaves
    // 0.035 s, so the next call returns at once.
    while (_accumulated <= _interval) {
        _accumulated += Time::SmoothDelta();
        co_await NextFrame();
    }
    _accumulated -= _interval;
}

namespace Transfer {

float HeightOf(const ItemList& items) {
    float height = 0;
    for (const Ref<Item>& item : items)
        if (item) height += item->ItemSizeY();
    return height;
}

Ref<Item> TakeTop(ItemList& items) {
    // Entries whose item is gone are thrown away on the way down, so the list can shrink by more
    // than one.
    while (!items.empty()) {
        const Ref<Item> top = items.back();
        items.pop_back();
        if (top) return top;
    }
    return {};
}

void DropMissing(ItemList& items) {
    std::erase_if(items, [](const Ref<Item>& item) { return !item || !item->gameObject->ActiveSelf(); });
}

void Hang(Item& item, const Ref<Transform>& anchor) {
    // A tween from an earlier move would go on writing to the transform under its new parent.
    Tweens::Kill(item.transform);
    item.transform->SetParent(anchor);
    item.transform->SetLocalScale(1);
}

void Throw(Item& item, Vec3 target, Landing landed, float seconds) {
    Hang(item, {});
    item.CancelParabola();
    item.Parabola(target, seconds, ARC_HEIGHT, std::move(landed));
}

Vec3 AimAtStack(const Item& item, const Transform& anchor, float height) {
    const Vec3 base = anchor.Position();
    // The first item goes straight to the anchor. On a higher stack, one that comes from 2 units
    // away is aimed 0.2 units short, and `SlideToMiddle` closes that gap.
    const Vec3 shortfall = height > 0 ? (item.transform->Position() - base) * SLIDE_SHARE : Vec::ZERO;
    return base + WithY(shortfall, height);
}

void SlideToMiddle(Item& item) {
    // Only x and z are tweened, which leaves y free for `Lay` to set during the slide.
    Tweens::LocalMove(item.transform, Tweens::X, 0, SLIDE_SECONDS);
    Tweens::LocalMove(item.transform, Tweens::Z, 0, SLIDE_SECONDS);
}

void LandOnStack(const Ref<Item>& item, const Ref<Transform>& anchor, ItemList& stack) {
    Hang(*item, anchor);
    // Must follow `Hang`, which would kill the slide.
    SlideToMiddle(*item);
    stack.push_back(item);
}

int ShownInStack(const Item& item) {
    constexpr float ROUNDING = 1e-3f;
    // An item 0.3 high shows 6 times. `ROUNDING` keeps a quotient just under 6 from being cut to
    // 5, and an item without height from dividing by zero.
    return std::max(1, static_cast<int>(SHOWN_STACK_HEIGHT / std::max(item.ItemSizeY(), ROUNDING) + ROUNDING));
}

float StackHeight(const Item& item, int index) {
    // Where 6 are shown, index 5 and all above it rest at five item heights.
    return item.ItemSizeY() * static_cast<float>(std::min(index, ShownInStack(item) - 1));
}

void Lay(const ItemList& stack, int index, float yaw) {
    if (index < 0 || index >= Count(stack) || !stack[index]) return;
    const Ref<Transform> item = stack[index]->transform;
    const Vec3 footing = Tweens::IsTweening(item) ? item->LocalPosition() : Vec::ZERO;
    item->SetLocalPosition(WithY(footing, StackHeight(*stack[index], index)));
    item->SetLocalRotation(Euler(0, yaw, 0));
    item->SetLocalScale(index < ShownInStack(*stack[index]) ? 1 : 0);
}

}  // namespace Transfer
