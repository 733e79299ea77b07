/*
 * Sends stars from a place in the world to a screen point in two steps: each pooled star grows
 * while it scatters around its start, then shrinks while it flies to the target and returns to the
 * pool.
 */
#include "features/progression/star_creator.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/gameplay/object_pool_manager.h"
#include "world/player/camera/follow_camera.h"

namespace {

// A stage switch lets tweens of this id play out.
constexpr std::string_view TWEEN_ID = "MoneyEffect";
constexpr float BURST_RADIUS = 120, BURST_SCALE = 1.2f, BURST_SECONDS = 0.5f, SHRINK_SECONDS = 1;

}  // namespace

void StarCreator::Create(int count, Vec3 position, Vec3 targetPosition) {
    // The start point is projected through this camera.
    if (!Singletons::followCamera()) return;
    const Vec3 start(GameCamera().ChangeWorldToScreen(position), 0);
    for (int i = 0; i < count; ++i) {
        const Ref<Transform> star = Pools().PopFromPool(UIEffectType::Star, start);
        const auto flyHome = [star, targetPosition] {
            Tweens::Scale(star, 0, SHRINK_SECONDS).Eased(Ease::InQuart).Id(TWEEN_ID);
            Tweens::Move(star, targetPosition, MOVE_SECONDS).Id(TWEEN_ID).OnComplete(star, [star] {
                Pools().PushToPool(UIEffectType::Star, star);
            });
        };
        // The flight home takes 0.8 s and the shrinking 1 s, so a star can be back in the pool
        // with a tween unfinished; left alive, it would disturb the new burst.
        Tweens::Kill(star);
        const Vec3 scatter(Random::InsideUnitCircle() * BURST_RADIUS, 0);
        Tweens::LocalMove(star, star->LocalPosition() + scatter, BURST_SECONDS).Id(TWEEN_ID);
        Tweens::Scale(star, BURST_SCALE, BURST_SECONDS).From(0).Id(TWEEN_ID).OnComplete(star, flyHome);
    }
}
