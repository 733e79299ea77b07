// The cars of every lane and car park of a finished stage, driven for minutes, never drive through one another.
#include "content/models/cars.h"
#include "engine/core/format.h"
#include "game/game_manager.h"
#include "game/stage/stage_object_lists.h"
#include "support/play.h"
#include "support/saves.h"
#include "world/customers/amenities/parking.h"
#include "world/customers/cars/car.h"
#include "world/customers/cars/car_movement.h"
#include "world/stations/drive_thru/drive_car_counter.h"

namespace {

// Bodies may touch this much, as two toy cars' rounded corners do.
constexpr float GRAZE = 0.05f;
// How long a car stands at a window before it has been served.
constexpr float SERVING_SECONDS = 1.5f;
constexpr float MINUTES = 4;

struct Body {
    Vec2 centre, along, across;
};

Body BodyOf(const Car& car) {
    const Vec3 forward = car.transform->Forward();
    const Vec2 along = glm::normalize(Vec2(forward.x, forward.z));
    return {Vec2(car.transform->Position().x, car.transform->Position().z), along, Vec2(-along.y, along.x)};
}

float Reach(const Body& body, Vec2 axis) {
    return (CAR_SIZE.z / 2 - GRAZE) * std::abs(glm::dot(body.along, axis)) +
           (CAR_SIZE.x / 2 - GRAZE) * std::abs(glm::dot(body.across, axis));
}

// Two rectangles overlap unless one of their four sides' directions separates them.
bool Overlap(const Body& a, const Body& b) {
    for (const Vec2& axis : {a.along, a.across, b.along, b.across})
        if (std::abs(glm::dot(b.centre - a.centre, axis)) > Reach(a, axis) + Reach(b, axis)) return false;
    return true;
}

std::string Describe(const Car& car) {
    const Vec3 at = car.transform->Position();
    return Format("{0} at ({1}, {2})", car.gameObject->Name(), at.x, at.z);
}

class Traffic : public Play, public testing::WithParamInterface<int> {
protected:
    Traffic() { game.frameSeconds = 1 / 30.f; }

    // Serves every car that waits at a window, and moves on every car that has had its time in the car park, so
    // that every car drives its whole way and the lanes stay busy.
    void KeepTrafficMoving() {
        for (const Ref<Car>& car : FindObjectsOfType<Car>()) {
            CarMovement& movement = *car->movement;
            if (car->IsParking() || !movement.inPathEnd || movement.outPathStart) continue;
            if ((_atWindow[car.Get()] += Time::Delta()) < SERVING_SECONDS) continue;
            _atWindow.erase(car.Get());
            ++served;
            car->curFoodOrder.Clear();
            movement.outPathStart = true;
        }
        if (const Ref<Parking>& lot = Game().Objects().parking; lot && lot->gameObject->ActiveInHierarchy())
            for (int spot = 0; spot < std::ssize(lot->isEnforcement); ++spot)
                if (lot->isEnforcement[spot]) {
                    lot->Enforce(spot);
                    ++parked;
                }
    }

    std::vector<std::string> Crashes() const {
        std::vector<std::string> crashes;
        const std::vector<Ref<Car>> cars = FindObjectsOfType<Car>();
        for (size_t i = 0; i < cars.size(); ++i)
            for (size_t j = i + 1; j < cars.size(); ++j)
                if (Overlap(BodyOf(*cars[i]), BodyOf(*cars[j])))
                    crashes.push_back(Describe(*cars[i]) + " and " + Describe(*cars[j]));
        return crashes;
    }

    int served = 0, parked = 0;

private:
    std::map<const Car*, float> _atWindow;
};

TEST_P(Traffic, CarsOfEveryLaneKeepClearOfOneAnother) {
    game.Launch(saves::AllBuilt().OnStage(GetParam()));
    ASSERT_EQ(Game().StageId(), GetParam());
    std::vector<std::string> crashes;
    game.afterFrame = [&] {
        KeepTrafficMoving();
        if (crashes.size() < 5)
            for (std::string& crash : Crashes()) crashes.push_back(Format("{0} s: {1}", Time::Now(), crash));
    };
    game.RunFor(MINUTES * 60);
    game.afterFrame = {};

    EXPECT_GE(served, 10);
    if (Game().Objects().parking) EXPECT_GE(parked, 5);
    EXPECT_THAT(crashes, testing::IsEmpty());
}

// Every main stage with a drive-through; the event stage's one lane meets no other.
INSTANTIATE_TEST_SUITE_P(Stages, Traffic, testing::Values(0, 1, 2, 4, 5, 6, 7, 8, 9),
                         [](const auto& info) { return Format("Stage{0}", info.param); });

}  // namespace
