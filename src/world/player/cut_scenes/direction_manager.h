#pragma once

#include <array>
#include <memory>

#include "engine/core/event.h"
#include "framework/gameplay/pool_kinds.h"
#include "framework/lifetime/mono_singleton.h"
#include "game/singletons.h"

class DirectionCharacter;
class DirectionView;
class Timeline;
class TimelinePlayer;

// Stages the short scenes in which a special character has a word with the player.
class DirectionManager : public MonoSingleton<DirectionManager> {
public:
    // The signal with which a timeline ends the scene.
    static constexpr const char* END_SIGNAL = "EndDirection";

    Ref<TimelinePlayer> director;
    // For the phone-order characters, and for those who walk up. Each pauses once, for the player's answer.
    std::array<std::shared_ptr<const Timeline>, 2> timelines;
    Ref<DirectionView> view;
    LINKS(director, timelines, view)

    void Awake() override;

    // From the request, while the scene waits for a free screen, until its end.
    bool IsDirecting() const { return _requests > 0; }
    // From the scene's start, as its bars come, until its end.
    bool IsOnStage() const { return _isOnStage; }
    void Play(DirectionCharacterType type, const Ref<Transform>& balloonTarget, Callback<> endAction);
    // The estate agent's scene.
    void Play(Callback<> endAction) { Play(DirectionCharacterType::EstateAgent, {}, std::move(endAction)); }
    void EndDirection();

private:
    bool IsSpecialOrder() const;
    Routine CheckPlay(DirectionCharacterType type, Ref<Transform> balloonTarget, Callback<> endAction);
    void WalkUp();
    void Arrive(const Ref<Transform>& target);
    void OnPlayButton();
    void WalkAway();
    Routine WaitAfterEndDirection();
    Routine AnswerAWalkOn();
    static constexpr const char* WALK_ON_ROUTINE = "AnswerAWalkOn";

    // Scenes that wait or run, and whether one runs.
    int _requests = 0;
    bool _isOnStage = false;
    DirectionCharacterType _type = DirectionCharacterType::Player;
    Ref<DirectionCharacter> _character;
    Callback<> _endAction;
};
