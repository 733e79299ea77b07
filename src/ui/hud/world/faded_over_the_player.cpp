/*
 * Sets the alpha of its object's canvas group in each LateUpdate: 0.3 while the piece's box on the
 * screen overlaps the chef's, else 1. An empty box for him counts as no overlap, so the piece is
 * then whole.
 */
#include "ui/hud/world/faded_over_the_player.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/world/clear_of_the_player.h"
#include "world/player/player.h"
#include "world/player/screen/world_cover.h"

void FadedOverThePlayer::LateUpdate() {
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>())
        group->alpha = LiesOver(*RectOf(*this), HimWhileSeen()) ? FADED_ALPHA : 1;
}

void FadedOverThePlayer::OnDisable() {
    // Otherwise a piece switched off while over him would keep its faded alpha.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->alpha = 1;
}

Rect FadedOverThePlayer::HimWhileSeen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Singletons::gameManager() || !Game().curPlayer || IsWorldCovered()) return {};
    return ClearOfThePlayer::PlayerOnScreen(*camera);
}

bool FadedOverThePlayer::LiesOver(const RectTransform& piece, const Rect& him) {
    if (him.width <= 0 || him.height <= 0) return false;
    const auto corners = piece.WorldCorners();
    // A turned piece counts by its upright bounding box, which is larger than itself.
    Vec2 low = corners[0], high = corners[0];
    for (const Vec3& corner : corners) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    return Rect::FromMinMax(low, high).Overlaps(him);
}
