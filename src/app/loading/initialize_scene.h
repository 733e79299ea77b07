#pragma once

#include "app/loading/loader.h"
#include "engine/scene/scenes.h"

// The first scene's whole work: it points the loader at the game scene and opens it.
class InitializeScene : public Component {
public:
    static constexpr int GAME_SCENE_INDEX = 2;

    void Awake() override {
        Loader::SetNextSceneIdx(GAME_SCENE_INDEX);
        Scenes::Load("Loader");
    }
};
