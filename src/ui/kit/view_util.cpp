#include "ui/kit/view_util.h"

#include "engine/core/log.h"

SpritePtr ViewUtil::LoadIcon(ERewardType) {
    NotBuiltYet("ViewUtil::LoadIcon");
    return nullptr;
}
