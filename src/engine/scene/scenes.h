// The app's scenes. One is loaded at a time; loading the next destroys every object that was not asked to stay.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

class GameObject;
class Transform;

// A scene on its way in.
struct SceneLoad {
    static constexpr float READY = 0.9f;

    // While this is false the load stops at READY.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scenes {

// Builds the scene's objects under an inactive root, which is then activated.
using Builder = std::function<void(Ref<Transform> root)>;

// Scenes are numbered in the order in which they are added.
void Add(std::string name, Builder builder);
int Count();
// -1 for an unknown name.
int IndexOf(std::string_view name);
// Builds a scene's tree and leaves it inactive, for checks.
Ref<GameObject> Build(int index);

// The scene changes at the start of the next frame. An unknown one logs an error and gives null.
std::shared_ptr<SceneLoad> Load(int index);
std::shared_ptr<SceneLoad> Load(std::string_view name);

// -1 and "" before the first scene.
int ActiveIndex();
std::string ActiveName();
// Raised with the scene's index, after its objects have awoken and before they start.
Event<int>& Loaded();

}  // namespace Scenes

// Makes the object a root that outlives scenes.
void DontDestroyOnLoad(const Ref<GameObject>& object);
