// What game code reaches by resource path: templates, shared assets and text files.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <typeindex>

#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

// A link to the template at a resource path.
class Template {
public:
    Template() = default;
    Template(std::string path) : _path(std::move(path)) {}
    Template(const char* path) : _path(path) {}

    const std::string& Path() const { return _path; }
    // Whether a template is registered at the path.
    explicit operator bool() const;
    bool operator==(const Template&) const = default;

    // Builds the tree and leaves it inactive, so that it can be walked or adjusted. Throws for an unknown path.
    Ref<GameObject> Build(const Ref<Transform>& parent = {}) const;
    // Builds the tree and activates it, unless the template is stored inactive.
    Ref<GameObject> Instantiate(const Ref<Transform>& parent = {}) const;
    template <class T>
    Ref<T> Instantiate(const Ref<Transform>& parent = {}) const {
        return Instantiate(parent)->GetComponent<T>();
    }

private:
    std::string _path;
};

namespace Resources {

// Builds one object under the given inactive parent and returns it. Any function that builds part of a scene has this
// shape, so templates nest by calling each other. A template that deactivates its root is stored inactive.
using TemplateBuilder = std::function<Ref<GameObject>(Ref<Transform> parent)>;

void AddTemplate(std::string path, TemplateBuilder builder);
// In the order in which they were added.
std::vector<std::string> TemplatePaths();
// Answers on the next frame; the template is false when the path is unknown.
void LoadTemplateAsync(std::string path, Callback<Template> done);

namespace Untyped {
void Add(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> Load(std::type_index type, std::string_view path);
std::vector<std::string> Paths(std::type_index type);
}  // namespace Untyped

// An asset is made when it is first loaded, and shared for the rest of the run. Each type has its own paths; adding a
// path again replaces it.
template <class T>
void Add(std::string path, std::function<std::shared_ptr<T>()> make) {
    Untyped::Add(typeid(T), std::move(path),
                 [make = std::move(make)] { return std::const_pointer_cast<std::remove_const_t<T>>(make()); });
}

// Null for an unknown path.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Untyped::Load(typeid(T), path));
}

// The settings asset of a type, loaded once a run, or the type's defaults where no asset has the path.
template <class T>
const T& LoadOrDefault(std::string_view path) {
    struct Held {
        std::shared_ptr<T> asset;
        bool isLoaded = false;
    };
    static const T DEFAULTS;
    Held& held = PerRun<Held>();
    if (!std::exchange(held.isLoaded, true)) held.asset = Load<T>(path);
    return held.asset ? *held.asset : DEFAULTS;
}

template <class T>
std::vector<std::string> Paths() {
    return Untyped::Paths(typeid(T));
}

// Where a file of the asset folder lies.
std::filesystem::path AssetPath(std::string_view relativePath);
// The bytes of the asset file at the path as given, or with ".json", ".txt" or ".bytes" added.
std::optional<std::string> LoadText(std::string_view path);

}  // namespace Resources
