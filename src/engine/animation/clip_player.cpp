#include "engine/animation/clip_player.h"

#include "engine/core/runtime.h"

// The enabled clip players, in the order in which they were enabled.
class ClipPlayers : public Object {
public:
    ClipPlayers() { Runtime::Current().On(Phase::Animators).Add(this, &ClipPlayers::Step); }

    void Add(ClipPlayer& player) {
        if (!std::exchange(player._listed, true)) _players.emplace_back(player);
    }

private:
    void Step() {
        const float scaled = Time::Delta();
        const float unscaled = Time::UnscaledDelta();
        // Those that a signal enables join this very step, so they are never drawn without a pose.
        for (size_t i = 0; i < _players.size(); ++i) {
            ClipPlayer* player = _players[i].Get();
            if (!player || !player->IsActiveAndEnabled()) continue;
            Guarded(typeid(*player),
                    [&] { player->Advance((player->unscaledTime ? unscaled : scaled) * player->speed); });
        }
        std::erase_if(_players, [](const Ref<ClipPlayer>& player) {
            if (player) player->_listed = player->IsActiveAndEnabled();
            return !player || !player->_listed;
        });
    }

    std::vector<Ref<ClipPlayer>> _players;
};

void ClipPlayer::OnEnable() { PerRun<ClipPlayers>().Add(*this); }
