/*
 * Registers scenes by index and switches between them in the Input phase. Load only records a
 * request; SceneDirector::Step later destroys the old roots, builds the new scene under an
 * inactive root, activates it and raises the loaded event. The shared SceneLoad carries progress
 * out to the caller and the permission to activate back in.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/scene_graph.h"

namespace {

class SceneDirector : public Object {
public:
    struct Scene {
        std::string name;
        Scenes::Builder builder;
    };

    SceneDirector() { Runtime::Current().On(Phase::Input).Add(this, &SceneDirector::Step); }

    std::vector<Scene> scenes;
    std::shared_ptr<SceneLoad> pending;
    int pendingIndex = -1, activeIndex = -1;
    Event<int> loaded;

private:
    void Step() {
        if (!pending) return;
        pending->progress = SceneLoad::READY;
        if (!pending->allowActivation) return;

        // Taken out before anything is built, so a Load called by a builder or hook becomes a new
        // request for a later frame.
        const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
        // Set before building, so objects that awake already see the new index.
        activeIndex = pendingIndex;
        PerRun<SceneGraph>().DestroyRoots(true);
        Scenes::Build(activeIndex)->SetActive(true);
        load->progress = 1;
        load->isDone = true;
        loaded.Raise(activeIndex);
    }
};

SceneDirector& Director() { return PerRun<SceneDirector>(); }

}  // namespace

void Scenes::Add(std::string name, Builder builder) {
    Director().scenes.push_back({std::move(name), std::move(builder)});
}

int Scenes::Count() { return static_cast<int>(Director().scenes.size()); }

int Scenes::IndexOf(std::string_view name) {
    // With duplicate names the lowest index wins.
    for (int index = 0; index < Count(); ++index)
        if (Director().scenes[index].name == name) return index;
    return -1;
}

Ref<GameObject> Scenes::Build(int index) {
    // An index out of range throws std::out_of_range, whereas Load logs an error.
    const SceneDirector::Scene& scene = Director().scenes.at(index);
    const Ref<GameObject> root = GameObject::Create(scene.name);
    // Inactive before the builder runs, so nothing awakes half built.
    root->SetActive(false);
    Guarded("Scene " + scene.name, [&] { scene.builder(root->transform); });
    return root;
}

std::shared_ptr<SceneLoad> Scenes::Load(int index) {
    if (index < 0 || index >= Count()) {
        Log::Error("There is no scene " + std::to_string(index));
        return nullptr;
    }
    // A second call before the change replaces the pending request, whose SceneLoad then never
    // becomes done.
    Director().pendingIndex = index;
    return Director().pending = std::make_shared<SceneLoad>();
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
    if (const int index = IndexOf(name); index >= 0) return Load(index);
    Log::Error("There is no scene \"" + std::string(name) + "\"");
    return nullptr;
}

int Scenes::ActiveIndex() { return Director().activeIndex; }

std::string Scenes::ActiveName() { return ActiveIndex() < 0 ? "" : Director().scenes[ActiveIndex()].name; }

Event<int>& Scenes::Loaded() { return Director().loaded; }

void DontDestroyOnLoad(const Ref<GameObject>& object) {
    // Only roots are tested for persistence, so the object must become one.
    object->transform->SetParent(nullptr);
    PerRun<SceneGraph>().Keep(*object);
}
