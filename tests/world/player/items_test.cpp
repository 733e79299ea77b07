/*
 * Drives pooled items, effects and the joystick through a bare game with no stage loaded, so that
 * what is lent out and what comes back can be counted exactly. The fixture builds the pool manager
 * and the joystick, and the tests then pop instances from the pools, run the game for fixed times
 * and read positions, used counts and active flags. Instances stay lent until they are pushed
 * back, one at a time or all at once, and several tests turn on what happens to a holder whose
 * instance has gone back meanwhile.
 */
#include "content/kit/ui.h"
#include "content/world/player.h"
#include "content/world/player/guidance.h"
#include "content/world/pools.h"
#include "engine/render/particle_system.h"
#include "framework/gameplay/object_pool_manager.h"
#include "support/play.h"
#include "world/player/effects/particle_balloon.h"
#include "world/player/screen/joystick.h"
#include "world/stations/kitchen/package_item.h"

namespace {

// The shipped pools and joystick, without a stage.
class Pooled : public Play {
protected:
    void SetUp() override {
        game.LaunchWithoutScene();
        const Ref<GameObject> root = GameObject::Create("Managers");
        // Inactive while the managers are added under it, so that both become active together,
        // once they are complete.
        root->SetActive(false);
        AddPoolManager(root->transform);
        AddJoystick(root->transform);
        root->SetActive(true);
        game.Step(10);
    }

    static Ref<Item> Take(ItemType type = ItemType::Zerazo1) { return Pools().PopFromPool<Item>(type, Vec::ZERO); }
};

TEST_F(Pooled, AFlightArcsLandsAndMayGoOn) {
    const Ref<Item> item = Take();
    int landings = 0;
    item->Parabola({4, 0, 0}, 1, 0.5f, {item, [&](Ref<Item> landed) {
                                            ++landings;
                                            landed->Parabola({4, 0, 4}, 0, 1);
                                        }});
    // Asked for while the first flight is in the air. At 0.1 s long, it would land well within the
    // next half second if it were taken up.
    item->Parabola({-9, 0, 0}, 0.1f, 1, {item, [](Ref<Item>) { FAIL() << "a second flight is ignored"; }});

    game.RunFor(0.5f);
    // Half way through the flight of 1 s, the item is 2 up: 0.5 times the 4 that it covers.
    EXPECT_NEAR(item->transform->Position().y, 2, 0.05f);
    // 1.1 s in all, just past the landing. The flight begun from the callback lasts 0 s, so it is
    // over too, and having no callback it leaves the count at 1.
    game.RunFor(0.6f);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(item->transform->Position(), Vec3(4, 0, 4));
}

TEST_F(Pooled, FlightsThatEndOrAreCancelledDoNotHoldUpTheOthers) {
    std::vector<Ref<Item>> items;
    std::vector<int> landed;
    for (int i = 0; i < 5; ++i) {
        items.push_back(Take());
        items[i]->Parabola({1, 0, 0}, i == 1 ? 0 : 0.5f, 1,
                           {items[i], [&landed, i](Ref<Item>) { landed.push_back(i); }});
    }
    // Sent back in mid-flight, so its callback must not run: 2 is missing from the landings below.
    Pools().PushToPool(items[2]);

    game.Step();
    // Item 0 comes before the two flights that drop out, 3 and 4 after them. Equal positions show
    // that none was skipped or moved twice in this step.
    EXPECT_EQ(items[0]->transform->Position(), items[3]->transform->Position());
    EXPECT_EQ(items[0]->transform->Position(), items[4]->transform->Position());
    game.RunFor(1);
    std::ranges::sort(landed);
    EXPECT_EQ(landed, (std::vector{0, 1, 3, 4}));
}

TEST_F(Pooled, WhatIsReturnedTwiceIsHandedOutOnce) {
    const Ref<Item> item = Take();
    Pools().PushAll();
    Pools().PushToPool(item);

    // Had the second return been stored as well, both calls would hand out the same item.
    EXPECT_EQ(Take(), item);
    EXPECT_NE(Take(), item);
}

TEST_F(Pooled, APackageGoesBackWithItsContents) {
    const Ref<PackageItem> package = Take(ItemType::TakeOutPackage).As<PackageItem>();
    package->items = {Take(), {}, Take(), {}};

    Pools().PushToPool(package);

    EXPECT_EQ(Pools().UsedCount(ItemType::Zerazo1), 0);
    EXPECT_EQ(std::ranges::count(package->items, Ref<Item>()), 4);
}

TEST_F(Pooled, AStageSwitchSparesTheFamiliesThatOutliveStagesAndSurvivesDestroyedInstances) {
    const Ref<Transform> pile = Pools().PopFromPoolMoneyArea({1, 0, 2});
    EXPECT_FALSE(pile->gameObject->ActiveSelf());
    Destroy(Take()->gameObject);
    // Lets the destruction take effect while the pool still has the item lent out, so that
    // returning everything meets a dead instance.
    game.Step();

    Pools().PushAll();

    EXPECT_EQ(Pools().UsedCount(PoolFamily::MoneyArea), 1);
    EXPECT_TRUE(Take());
}

TEST_F(Pooled, ABalloonLeavesAloneAnEffectThatWasLentOn) {
    const Ref<ParticleBalloon> first = AddParticleBalloon({}, ParticleType::SleepEffect);
    const Ref<ParticleBalloon> second = AddParticleBalloon({}, ParticleType::SleepEffect);
    first->Play();
    first->Play();
    EXPECT_EQ(Pools().UsedCount(ParticleType::SleepEffect), 1);

    Pools().PushAll();
    // Takes up the effect that the first balloon has just lost. The first must notice that the
    // effect is no longer its own, or its stop would take it from the second.
    second->Play();
    first->Stop();

    EXPECT_TRUE(second->GetComponentInChildren<ParticleSystem>());
}

TEST_F(Pooled, EveryEffectEitherLoopsOrGoesBackByItself) {
    for (int kind = 0; kind < ToInt(ParticleType::Total); ++kind) {
        const Ref<Transform> effect = Pools().PopFromPool(static_cast<ParticleType>(kind), Vec::ZERO);
        // Long enough for every effect that does not loop to end and be switched off.
        game.RunFor(3);
        EXPECT_EQ(effect->gameObject->ActiveSelf(), effect->GetComponent<ParticleSystem>()->settings.loop)
            << effect->Name();
    }
}

TEST_F(Pooled, TheStickFollowsAFingerUntilItIsCleared) {
    game.FingerDown({200, 300});
    game.FingerMove({202, 300});
    EXPECT_TRUE(Stick().IsClear());
    game.FingerMove({500, 300});
    EXPECT_NEAR(Stick().Horizontal(), 1, 1e-4f);
    // The base has trailed the finger.
    game.FingerMove({300, 300});
    // 300 is still right of where the finger came down, at 200, yet it reads as left, since the
    // base has moved past it.
    EXPECT_LT(Stick().Horizontal(), -0.9f);

    Stick().Clear();
    game.FingerMove({100, 300});
    EXPECT_TRUE(Stick().IsClear());
}

TEST_F(Pooled, TheKeysPushTheStickUnlessItIsCovered) {
    InputFeed::KeyDown(Key::W);
    InputFeed::KeyDown(Key::Left);
    game.Step(2);
    // Two keys at once give a direction of length 1, not the longer sum of both.
    EXPECT_LT(Distance(Stick().Direction(), Normalized(Vec2(-1, 1))), 1e-4f);
    InputFeed::CancelAll();
    game.Step(2);
    EXPECT_TRUE(Stick().IsClear());

    ui::Dim(ui::ScreenCanvas(Ref<Transform>(), "Popup"));
    game.Step();
    InputFeed::KeyDown(Key::S);
    game.Step(2);
    EXPECT_TRUE(Stick().IsClear());
}

}  // namespace
