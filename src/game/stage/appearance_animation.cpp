/*
 * Requests the appear animation on each enable, if an animator is set.
 */
#include "game/stage/appearance_animation.h"

#include "framework/gameplay/motion_helper.h"

void AppearanceAnimation::OnEnable() {
    if (appearAnimator) Common::Helper::CreateAnimation(appearAnimator, true);
}
