/*
 * Keeps one flag, off until set, in the per-run storage that getter and setter share.
 */
#include "engine/core/runtime.h"
#include "framework/gameplay/motion_helper.h"

namespace {

struct CreateAnimationSwitch {
    bool isOn = false;
};

}  // namespace

bool Common::Helper::IsPlayCreateAnimation() { return PerRun<CreateAnimationSwitch>().isOn; }

void Common::Helper::SetIsPlayCreateAnimation(bool play) { PerRun<CreateAnimationSwitch>().isOn = play; }
