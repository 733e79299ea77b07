/*
 * Fills balloons with texts, colours and pictures and sets them over a target. Each Open writes
 * the content first and ends in ShowOver, which turns the object on and hands the target to the
 * follower. Refresh rewrites the expansion balloon's state alone, without showing or moving it.
 */
#include "ui/hud/world/following_balloons.h"

#include "engine/core/format.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_label.h"
#include "statics/storages/sprite_storage.h"
#include "ui/kit/integer_text.h"
#include "ui/kit/locale/locale_helper.h"
#include "world/player/camera/follow_target.h"
#include "world/upgrades/expand_condition_manager.h"

namespace {

constexpr Color LOCK_COLOR = Color::Hex(0x969696), UNLOCK_COLOR = Color::Hex(0x00B619);
constexpr Vec3 CONDITION_LOCK_POSITION{-1.35f, -1.05f, 0}, CONDITION_LOCK_SCALE{0.8f, 0.8f, 0};
constexpr Vec3 CONDITION_UNLOCK_POSITION{-1.35f, -0.95f, 0}, CONDITION_UNLOCK_SCALE{0.4f, 0.4f, 0};
constexpr Color PLAYER_COLOR = Color::Hex(0xFE4528), VISITOR_COLOR = Color::Hex(0x3159DE);

}  // namespace

void FollowingBalloon::ShowOver(const Ref<Transform>& target) {
    gameObject->SetActive(true);
    followTarget->ChangeTargetTransform(target);
    // Places it at once, by the follower's own offset, rather than leaving it where it last stood;
    // without a target the position is not touched here.
    if (target) transform->SetPosition(target->Position() + followTarget->offsetPosition);
}

void ExpandConditionBalloonView::Open(bool locked, const Ref<Transform>& target, int stageId, Zone zone) {
    LocaleHelper::Localize(topText, "NEW_STORE");
    Refresh(locked, stageId, zone);
    ShowOver(target);
}

// Both states set the same fields, so nothing of the former one stays when an open balloon turns
// from locked to ready or back. The stage and zone are read only while locked.
void ExpandConditionBalloonView::Refresh(bool locked, int stageId, Zone zone) {
    using namespace ExpandConditionManager;
    if (locked)
        LocaleHelper::Localize(conditionText, GetConditionLocaleKey(stageId, zone), GetConditionCount(stageId, zone));
    else
        LocaleHelper::Localize(conditionText, "EXPAND");
    conditionImage->sprite = storage->Get(locked ? GetTypeSpriteId(stageId, zone) : SpriteId::MaCafe);
    GO_ConditionBackGround->SetActive(locked);
    // Ready, the picture is half as large, 0.4 against 0.8, and stands 0.1 higher.
    conditionTransform->SetLocalPosition(locked ? CONDITION_LOCK_POSITION : CONDITION_UNLOCK_POSITION);
    conditionTransform->SetLocalScale(locked ? CONDITION_LOCK_SCALE : CONDITION_UNLOCK_SCALE);
    topCircle->sprite = storage->Get(locked ? SpriteId::HalfCircle_Gray : SpriteId::HalfCircle_Green);
    upper->color = locked ? LOCK_COLOR : UNLOCK_COLOR;
    lockImage->sprite = storage->Get(locked ? SpriteId::Lock : SpriteId::Unlock);
}

void ZoneLockBalloonView::Open(const Ref<Transform>& target, int level) {
    TMP_IntegerText::SetText(TMP_LEVEL, level);
    ShowOver(target);
}

void DirectionBalloonView::Open(int type, const Ref<Transform>& target) {
    upper->color = type == 0 ? PLAYER_COLOR : VISITOR_COLOR;
    // The type is part of both keys: type 1 reads DIRECTION_CHARACTER_1 and
    // DIRECTION_CHARACTER_1_TALK, in the visitor's colour like every type but 0.
    LocaleHelper::Localize(TMP_Type, Format("DIRECTION_CHARACTER_{0}", type));
    LocaleHelper::Localize(TMP_Talk, Format("DIRECTION_CHARACTER_{0}_TALK", type));
    ShowOver(target);
}
