/*
 * Hands the object's animator to the shared helper, which also decides whether to animate.
 */
#include "world/upgrades/ditriction_animator_controller.h"

#include "engine/animation/animator.h"
#include "framework/gameplay/helper.h"

void DitrictionAnimatorController::OnEnable() {
    Helper::CreateAnimation(GetComponent<Animator>(), Helper::IsPlayCreateAnimation());
}
