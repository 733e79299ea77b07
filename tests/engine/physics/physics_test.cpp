/*
 * Checks which colliders touch, who hears of it and what a ray hits. Colliders are moved by their
 * transforms; stepping the engine then finds the contacts and calls the trigger hooks, which test
 * components write down as short strings, so that one comparison covers both what was heard and in
 * which order. The shape tests skip the steps and ask the colliders for their solids directly.
 */
#include "engine/physics/physics.h"

#include "support/engine/engine_test.h"

namespace {

// Logs + and a name on entering, - and a name on leaving, so that "+A-A+B" reads as a visit to A
// and then one to B.
class Listener : public Component {
public:
    std::string heard;
    int stays = 0;
    // Starts as an empty lambda, since calling a std::function that holds nothing throws.
    std::function<void()> onEnter = [] {};

    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.Name();
        onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard += "-" + other.Name(); }
};

class Colliders : public EngineTest {
protected:
    // The members declared below are already made when this body runs. The player starts well away
    // from the origin, where the tests put their zones.
    Colliders() {
        player->isVisitor = true;
        player->center = Vec::UP;
        player->transform->SetPosition({-10, 0, 0});
    }

    Ref<BoxCollider> Zone(std::string name, Vec3 at) {
        const auto zone = Spawn<BoxCollider>(std::move(name));
        zone->isTrigger = true;
        zone->size = {2, 1, 2};
        zone->transform->SetPosition(at);
        return zone;
    }
    void StandAt(Vec3 point) {
        player->transform->SetPosition(point);
        Step(3);
    }

    Ref<CapsuleCollider> player = Spawn<CapsuleCollider>("Player");
    Ref<Listener> playerEars = player->gameObject->AddComponent<Listener>();
};

TEST_F(Colliders, BothSidesHearOfAVisitAndExitsComeFirst) {
    const auto ears = Zone("A", Vec::ZERO)->gameObject->AddComponent<Listener>();
    Zone("B", {4, 0, 0});
    Spawn<SphereCollider>("Bystander");

    StandAt(Vec::ZERO);
    // One jump both ends the visit to A and begins that to B; the exit must be told first.
    StandAt({4, 0, 0});

    EXPECT_EQ(ears->heard, "+Player-Player");
    EXPECT_GT(ears->stays, 0);
    EXPECT_EQ(playerEars->heard, "+A-A+B");
}

// Who hears stays is found once for an object, and again when its components change.
TEST_F(Colliders, StaysReachListenersThatCameDuringTheVisit) {
    const auto zone = Zone("A", Vec::ZERO);
    StandAt(Vec::ZERO);
    const auto ears = zone->gameObject->AddComponent<Listener>();
    Step(2);
    EXPECT_GT(ears->stays, 0);
    // Nothing steps between this reading and the new listener, so from here on both must count the
    // same stays.
    const int before = ears->stays;
    const auto later = zone->gameObject->AddComponent<Listener>();
    Step(3);
    EXPECT_GT(later->stays, 0);
    EXPECT_EQ(later->stays, ears->stays - before);
}

TEST_F(Colliders, DisablingSendsNoExitAndEnablingEntersAfresh) {
    const auto zone = Zone("A", Vec::ZERO);
    StandAt(Vec::ZERO);
    // Off and on again without a step between: the visit is forgotten all the same, so the player
    // hears a second +A and no -A. Destroying the zone is just as quiet.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    Step(3);
    Destroy(zone->gameObject);
    Step(3);

    EXPECT_EQ(playerEars->heard, "+A+A");
}

TEST_F(Colliders, AHookMayDisableAnotherZoneAndThrow) {
    const auto first = Zone("A", Vec::ZERO);
    const auto second = Zone("B", Vec::ZERO);
    first->gameObject->AddComponent<Listener>()->onEnter = [&] {
        // B goes before its own contact has been told, so the player must not hear of it. The
        // throw is logged once and does not keep the player from hearing of A.
        second->gameObject->SetActive(false);
        throw std::runtime_error("jammed");
    };

    StandAt(Vec::ZERO);

    EXPECT_EQ(playerEars->heard, "+A");
    EXPECT_EQ(log.TakeErrors("jammed"), 1);
}

// Names every enter and exit as "+listener:other" or "-listener:other".
class Recorder : public Component {
public:
    // Belongs to the test. The recorders share one list, so it also shows their order among each
    // other.
    std::vector<std::string>* log = nullptr;

    void OnTriggerEnter(Collider& other) override { log->push_back("+" + Name() + ":" + other.Name()); }
    void OnTriggerExit(Collider& other) override { log->push_back("-" + Name() + ":" + other.Name()); }
};

// A crowd of every size, some of them both triggers and visitors, against every trigger tried with every visitor in the
// order in which they were enabled: the same contacts, in the same order.
TEST_F(Colliders, ACrowdMeetsWhatItTouchesInTheOrderThatEveryPairWouldGive) {
    player->SetEnabled(false);
    uint32_t state = 7;
    const auto random = [&](float from, float to) {
        // The fixed seed and unsigned wrap-around give the same numbers on each run. The top 24
        // bits are used because a float holds that many exactly.
        state = state * 1664525u + 1013904223u;
        return from + (to - from) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<std::string> heard, expected;
    std::vector<Ref<Collider>> all;
    for (int i = 0; i < 70; ++i) {
        const std::string name = std::to_string(i);
        Ref<Collider> collider;
        if (i % 3 == 0) {
            const auto person = Spawn<CapsuleCollider>(name);
            person->radius = random(0.1f, i == 30 ? 9.f : 1.5f);
            collider = person;
        } else {
            const auto box = Spawn<BoxCollider>(name);
            box->size = i == 40 ? Vec3(60, 1, 60) : Vec3(random(0.2f, 6), 1, random(0.2f, 6));
            collider = box;
        }
        // The remainders mix the roles: 1 is only a trigger, 3 only a visitor, 0 and 7 are both,
        // and none is neither.
        collider->isVisitor = i % 3 == 0 || i % 7 == 0;
        collider->isTrigger = i % 3 != 0 || i % 4 == 0;
        collider->gameObject->AddComponent<Recorder>()->log = &heard;
        all.push_back(collider);
    }

    // Kept from round to round in the order of entering, which is also the order in which exits
    // are told.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> contacts;
    for (int round = 0; round < 4; ++round) {
        for (const Ref<Collider>& collider : all) {
            collider->transform->SetLocalPose({random(0, 30), 0, random(0, 30)}, Euler(0, random(0, 90), 0), Vec3(1));
        }
        std::vector<std::pair<Ref<Collider>, Ref<Collider>>> overlaps;
        for (const Ref<Collider>& trigger : all) {
            for (const Ref<Collider>& visitor : all) {
                // Two colliders that are both trigger and visitor would turn up twice, so a pair
                // is dropped when its mirror image is already listed: 0 and 7 meet once, with 0 as
                // the trigger.
                if (!trigger->isTrigger || !visitor->isVisitor || trigger == visitor ||
                    std::ranges::count(overlaps, std::pair(visitor, trigger)) > 0 ||
                    !trigger->ReachBounds().Overlaps(visitor->WorldBounds()) ||
                    !trigger->Touches(visitor->WorldSolid()))
                    continue;
                overlaps.emplace_back(trigger, visitor);
            }
        }
        // The trigger hears first, then the visitor.
        const auto tell = [&](char sign, const auto& contact) {
            expected.push_back(sign + contact.first->Name() + ":" + contact.second->Name());
            expected.push_back(sign + contact.second->Name() + ":" + contact.first->Name());
        };
        // Loops over a copy, because erasing from contacts would upset a loop over it.
        for (const auto& contact : std::vector(contacts)) {
            if (std::ranges::count(overlaps, contact) > 0) continue;
            std::erase(contacts, contact);
            tell('-', contact);
        }
        for (const auto& contact : overlaps) {
            if (std::ranges::count(contacts, contact) > 0) continue;
            contacts.push_back(contact);
            tell('+', contact);
        }
        Step(3);
        // Neither list is cleared between rounds, so one difference would fail the later rounds
        // too.
        ASSERT_EQ(heard, expected) << "round " << round;
        ASSERT_GT(overlaps.size(), 20u);
    }
}

TEST_F(Colliders, OverlapFollowsSizeTurnAndScale) {
    const auto zone = Zone("A", Vec::ZERO);
    zone->size = {4, 1, 1};
    zone->transform->SetLocalPose(Vec::ZERO, Euler(0, 45, 0), {2, 1, 1});
    const Vec3 along = zone->transform->Right(), across = zone->transform->Forward();
    // The box is 4 * 2 = 8 long and 1 wide. With a player radius of 0.5 it is reached up to 4.5
    // along and 1 across. At 4.4 along and 0.9 across, its corner is 0.4 off both ways, about
    // 0.57, and so out of reach.
    const std::pair<Vec3, bool> cases[] = {
        {along * 4.4f, true},
        {along * 4.6f, false},
        {across * 0.9f + along * 3.f, true},
        {across * 1.1f, false},
        {along * 4.4f + across * 0.9f, false},
        {Vec::UP * 0.6f, false},
    };
    for (const auto& [point, inside] : cases) {
        player->transform->SetPosition(point);
        EXPECT_EQ(player->WorldSolid().Touches(zone->WorldSolid()), inside) << point.x << " " << point.z;
    }
}

// The skin reaches as far on every side and round every corner: a box grown by as much would reach further across its
// corners.
TEST_F(Colliders, ARoundedBoxReachesItsRoundingFurtherAllRound) {
    const auto zone = Zone("A", Vec::ZERO);
    zone->rounding = 0.3f;
    // With a radius of 0.5, reach is 1.8 and corner is 0.8 / 1.414, about 0.57, so on the diagonal
    // the touch ends near 1.57 on both axes. A box grown by 0.3 would still be touched out to
    // about 1.65.
    const float reach = 1 + player->radius + zone->rounding,
                corner = (player->radius + zone->rounding) / glm::sqrt(2.f);
    const std::pair<Vec3, bool> cases[] = {
        {{reach - 0.05f, 0, 0}, true},
        {{0, 0, -reach + 0.05f}, true},
        {{reach + 0.05f, 0, 0}, false},
        {{1 + corner - 0.03f, 0, 1 + corner - 0.03f}, true},
        {{1 + corner + 0.03f, 0, 1 + corner + 0.03f}, false},
    };
    for (const auto& [point, inside] : cases) {
        player->transform->SetPosition(point);
        EXPECT_EQ(player->WorldSolid().Touches(zone->WorldSolid()), inside) << point.x << " " << point.z;
    }
}

// A solid is kept between asks with its bounds, and both must be made again whenever anything that they are made of
// changes: a pose of its own or of what it hangs from, its centre or a size of its shape.
TEST_F(Colliders, ASolidFollowsEveryChangeOfItsShapeAndOfWhatItHangsFrom) {
    const Ref<Transform> holder = GameObject::Create("Holder")->transform;
    const auto box = Zone("Box", Vec::ZERO);
    const auto capsule = Spawn<CapsuleCollider>("Capsule");
    const auto ball = Spawn<SphereCollider>("Ball");
    for (const Ref<Transform>& part : {box->transform, capsule->transform, ball->transform}) part->SetParent(holder);
    // What a collider made afresh from the same values gives.
    const auto made = [&](const Collider& kept) {
        // The fresh object hangs from nothing and takes the kept one's world pose. That works
        // because no part is turned against its holder, so the lossy scale describes it fully.
        const auto fresh = Spawn<BoxCollider>("Fresh");
        fresh->transform->SetPosition(kept.transform->Position());
        fresh->transform->SetRotation(kept.transform->Rotation());
        fresh->transform->SetLocalScale(kept.transform->LossyScale());
        Solid solid;
        if (const auto* asBox = dynamic_cast<const BoxCollider*>(&kept)) {
            fresh->center = asBox->center, fresh->size = asBox->size, fresh->rounding = asBox->rounding;
            solid = fresh->WorldSolid();
        } else if (const auto* asCapsule = dynamic_cast<const CapsuleCollider*>(&kept)) {
            const auto other = fresh->gameObject->AddComponent<CapsuleCollider>();
            other->center = asCapsule->center, other->radius = asCapsule->radius, other->height = asCapsule->height;
            solid = other->WorldSolid();
        } else {
            const auto other = fresh->gameObject->AddComponent<SphereCollider>();
            other->center = kept.center, other->radius = dynamic_cast<const SphereCollider&>(kept).radius;
            solid = other->WorldSolid();
        }
        Destroy(fresh->gameObject);
        return solid;
    };
    // Each change builds on those before it. The solids asked for after one change are what could
    // go stale at the next, and the first entry provides that start.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"as it was", [] {}},
        {"the holder moves", [&] { holder->SetPosition({1.5f, 0.25f, -2}); }},
        {"the holder turns and grows", [&] { holder->SetLocalPose(Vec3(1), Euler(10, 35, 0), {2, 1, 0.5f}); }},
        {"its own pose", [&] { box->transform->SetLocalPosition({0, 1, 0}), ball->transform->SetLocalScale(3); }},
        {"the centres", [&] { box->center = capsule->center = ball->center = {0.5f, -0.25f, 1}; }},
        {"the sizes", [&] { box->size = {3, 2, 1}, capsule->height = 4, ball->radius = 2; }},
        {"the rounding and the capsule's radius", [&] { box->rounding = 0.2f, capsule->radius = 0.1f; }},
        {"a zero's sign", [&] { box->center.x = -0.f, box->center.y = 0; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        for (const Collider* collider : std::initializer_list<const Collider*>{box.Get(), capsule.Get(), ball.Get()}) {
            const Solid kept = collider->WorldSolid(), wanted = made(*collider);
            // Bytes are compared, not values, so even -0 and 0 count as different.
            EXPECT_EQ(std::memcmp(&kept, &wanted, sizeof kept), 0) << what << ": " << collider->Name();
            const Bounds keptBounds = collider->WorldBounds(), wantedBounds = wanted.WorldBounds();
            EXPECT_EQ(std::memcmp(&keptBounds, &wantedBounds, sizeof keptBounds), 0)
                << what << ": " << collider->Name();
        }
    }
}

TEST_F(Colliders, ARayFindsTheFirstColliderThatItMaySee) {
    const auto box = Zone("Box", {0, 0, 10});
    const auto ball = Spawn<SphereCollider>("Ball");
    ball->transform->SetPosition({0, 0, 5});
    ball->gameObject->SetLayer(3);
    const auto nameHit = [](const Ray& ray, float distance = 100, uint32_t layers = Physics::ALL_LAYERS) {
        const auto hit = Physics::Raycast(ray, distance, layers);
        return hit ? hit->collider->Name() : "";
    };

    // The direction has length 2, yet the distance is in world units: the ball's near side is at 5
    // - 0.5 = 4.5, not 2.25.
    EXPECT_NEAR(Physics::Raycast({Vec::ZERO, {0, 0, 2}})->distance, 4.5f, 0.01f);
    EXPECT_EQ(nameHit({}, 4), "");
    // Mask 1 leaves out the ball's layer, so the ray goes on to the box, trigger though it is.
    EXPECT_EQ(nameHit({}, 100, 1), "Box");
    // 0.45 both ways is about 0.64 from the ball's middle, beyond its radius of 0.5.
    EXPECT_EQ(nameHit({{0.45f, 0.45f, 0}}), "Box") << "past the ball, through the corner of its bounds";
    EXPECT_EQ(nameHit({{0, 0, 5}}), "Box") << "from inside the ball";
    EXPECT_EQ(nameHit({{-10, 1.9f, -5}}), "Player");
    box->SetEnabled(false);
    EXPECT_EQ(nameHit({{0, 0, 7}}), "");
}

}  // namespace
