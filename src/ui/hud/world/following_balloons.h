#pragma once

#include "engine/engine.h"
#include "statics/vocabulary/zone.h"

class FollowTarget;
class SpriteRenderer;
class SpriteStorage;
class TextLabel;

// A balloon that stays over someone or something while it is open.
class FollowingBalloon : public Component {
public:
    Ref<FollowTarget> followTarget;
    LINKS(followTarget)

    void Close() { gameObject->SetActive(false); }

protected:
    void ShowOver(const Ref<Transform>& target);
};

// What the next expansion needs, or that it is ready.
class ExpandConditionBalloonView : public FollowingBalloon {
public:
    std::shared_ptr<SpriteStorage> storage;
    Ref<SpriteRenderer> topCircle, upper, lockImage, conditionImage;
    Ref<TextLabel> topText, conditionText;
    Ref<GameObject> GO_ConditionBackGround;
    Ref<Transform> conditionTransform;
    LINKS_WITH(FollowingBalloon, storage, topCircle, upper, lockImage, conditionImage, topText, conditionText,
               GO_ConditionBackGround, conditionTransform)

    void Open(bool locked, const Ref<Transform>& target, int stageId, Zone zone);
    void Refresh(bool locked, int stageId, Zone zone);
};

// The star level that a district needs.
class ZoneLockBalloonView : public FollowingBalloon {
public:
    Ref<TextLabel> TMP_LEVEL;
    LINKS_WITH(FollowingBalloon, TMP_LEVEL)

    void Open(const Ref<Transform>& target, int level);
};

// The title and the line of a cut-scene's character.
class DirectionBalloonView : public FollowingBalloon {
public:
    Ref<TextLabel> TMP_Type, TMP_Talk;
    Ref<SpriteRenderer> upper;
    LINKS_WITH(FollowingBalloon, TMP_Type, TMP_Talk, upper)

    void Open(int type, const Ref<Transform>& target);
};
