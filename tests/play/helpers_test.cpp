// The pools and the helpers that know the game, in a running game.
#include "content/world/pools.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "framework/gameplay/currency_util.h"
#include "framework/gameplay/helper.h"
#include "framework/gameplay/object_pool_manager.h"
#include "statics/events/delivery_reward_data.h"
#include "statics/storages/sprite_storage.h"
#include "support/play.h"
#include "support/saves.h"

namespace {

class Helpers : public Play {
protected:
    static SpritePtr Picture(MoneyId id) { return Resources::Load<SpriteStorage>(SpriteStorage::PATH)->Get(id); }
};

// Such a kind would throw only when the game first asks for it, which may be hours in.
TEST_F(Helpers, EveryKindOfEveryPoolHasItsTemplate) {
    game.Launch();
    // Guests of the kiosk and the take-out table come from the pool of ordinary guests.
    const std::vector<std::string> neverTaken{PoolPath(OrderCustomerType::Kiosk),
                                              PoolPath(OrderCustomerType::TakeOutTable)};
    const std::vector<std::string> notBuiltYet{PoolPath(PoolFamily::Staff), PoolPath(UIPrefab::QuestFormView),
                                               PoolPath(UIPrefab::QuestFormViewForSkin)};

    for (int family = 0; family < ToInt(PoolFamily::Total); ++family) {
        for (const auto& [origin, initCount] : Pools().FamilyOf(PoolFamily(family)).objectData) {
            const std::string path = origin.Path();
            EXPECT_TRUE(origin || std::ranges::count(neverTaken, path) || std::ranges::count(notBuiltYet, path))
                << path;
        }
    }
}

TEST_F(Helpers, OnlyWhatTheStageNeedsIsMadeAheadOfUse) {
    game.Launch();

    for (const PoolKey kind : {PoolKey(ItemType::EmptyCup), PoolKey(ItemType::Zerazo1), PoolKey(ItemType::Package1),
                               PoolKey(CustomerType::Customer), PoolKey(CarType::Car01)})
        EXPECT_GT(Pools().FreeCount(kind), 0) << PoolPath(kind);
    EXPECT_EQ(Pools().FreeCount(ItemType::Zerazo2), 0);

    const int made = Pools().FreeCount(ItemType::Zerazo1);
    Pools().StageItemInit(0);
    EXPECT_EQ(Pools().FreeCount(ItemType::Zerazo1), made);
}

// The view asks for the bounds of the cars near the chef, and a car's model made then would hold up that frame; a kind
// that first comes hours in would also grow the heap then.
TEST_F(Helpers, ACarsModelIsMadeAheadOnceThePoolMakesTheCar) {
    game.Launch();
    std::vector<MeshPtr> models;
    for (const PoolKey kind : {PoolKey(CarType::Car01), PoolKey(CarType::Car05), PoolKey(CarVIPType::CarVIP01),
                               PoolKey(ParkingCarType::Car01)}) {
        const Ref<Transform> car = Pools().PopFromPool(kind, Vec::ZERO);
        models.push_back(car->Find("Model")->GetComponent<MeshRenderer>()->mesh);
    }
    game.RunFor(30);
    for (const MeshPtr& model : models) EXPECT_TRUE(model->IsMade());
}

TEST_F(Helpers, AnEffectTakenBackInMidPlayIsNotTakenFromItsNextUser) {
    constexpr ParticleType KIND = ParticleType::StaffUpgradeEffect;
    game.Launch();
    Helper::ParticlePlay(KIND, Vec::ZERO, {}, 2);
    game.Step();
    Pools().PushAll();

    const Ref<Transform> effect = Pools().PopFromPool(KIND, Vec::ZERO);
    EXPECT_EQ(effect->LocalScale(), Vec::ONE);
    const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>();
    particles->settings.loop = true;
    particles->Restart();
    game.RunFor(particles->Duration() + 1);

    EXPECT_TRUE(effect->gameObject->ActiveSelf());
    EXPECT_NE(Pools().PopFromPool(KIND, Vec::ZERO), effect);
}

TEST_F(Helpers, RewardsShowAndPayTheMoneyOfTheCurrentStage) {
    game.Launch(saves::OpenForBusiness().OnStage(1).WithMoney(10));

    for (const auto& [amount, id] : {std::pair(1000.f, MoneyId::StackMoney_3_0),
                                     {1000.5f, MoneyId::StackMoney_3_1},
                                     {2500.f, MoneyId::StackMoney_3_2}})
        EXPECT_EQ(CurrencyUtil::GetCurrencySprite(ERewardType::Money, amount, false), Picture(id)) << amount;
    EXPECT_EQ(Helper::GetMoneySprite(EMoneyType::OfflineInStore, 0, false, 1000), nullptr);

    Statics::DeliveryRewardData step;
    step.reward_type = ToInt(ERewardType::Money);
    EXPECT_EQ(step.GetIcon(false), Picture(MoneyId::StackMoney_3_0));
    EXPECT_EQ(step.GetTextIcon(), Picture(MoneyId::Money_3));

    CurrencyUtil::IncreaseCurrency(ERewardType::Money, 5, false);
    CurrencyUtil::IncreaseCurrency(ERewardType::Ticket, 100, false);
    EXPECT_EQ(game.Money(), 15);
}

}  // namespace
