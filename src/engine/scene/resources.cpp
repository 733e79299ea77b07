/*
 * Builds templates and makes shared assets on demand from one Catalogue per run, which the
 * registering functions fill. A template is built under the inactive workbench and then moved to
 * its real parent; for Instantiate that move is what wakes it. Asynchronous requests are only
 * queued, then answered in the Input phase. Text files bypass the catalogue and are read from the
 * asset folder at each call.
 */
#include "engine/scene/resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"

namespace {

class Catalogue : public Object {
public:
    struct Asset {
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> made;
    };

    Catalogue() { Runtime::Current().On(Phase::Input).Add(this, &Catalogue::Answer); }

    // The inactive parent under which templates are built, so that nothing awakes before its links are filled.
    Ref<Transform> Workbench() {
        // Kept across scenes, since a scene change would otherwise destroy it with the other
        // roots.
        if (!_workbench) {
            _workbench = GameObject::Create("Workbench");
            _workbench->SetActive(false);
            DontDestroyOnLoad(_workbench);
        }
        return _workbench->transform;
    }

    std::map<std::string, Resources::TemplateBuilder, std::less<>> templates;
    // Order of first registration, which the map, sorted by path, does not keep.
    std::vector<std::string> templateOrder;
    std::map<std::type_index, std::map<std::string, Asset, std::less<>>> assets;
    std::vector<std::pair<Template, Callback<Template>>> requests;

private:
    void Answer() {
        // The list is emptied before the first callback runs, so a request made inside a callback
        // joins a fresh list and waits for the next Input phase.
        for (const auto& [wanted, done] : std::exchange(requests, {})) done(wanted);
    }

    Ref<GameObject> _workbench;
};

Ref<GameObject> BuildOnWorkbench(const std::string& path) {
    Catalogue& catalogue = PerRun<Catalogue>();
    const auto found = catalogue.templates.find(path);
    if (found == catalogue.templates.end()) throw std::invalid_argument("there is no template \"" + path + "\"");
    return found->second(catalogue.Workbench());
}

}  // namespace

Template::operator bool() const { return PerRun<Catalogue>().templates.contains(_path); }

Ref<GameObject> Template::Build(const Ref<Transform>& parent) const {
    const Ref<GameObject> object = BuildOnWorkbench(_path);
    // Must come before SetParent: a tree that is still active would awake on leaving the
    // workbench.
    object->SetActive(false);
    object->transform->SetParent(parent, false);
    return object;
}

Ref<GameObject> Template::Instantiate(const Ref<Transform>& parent) const {
    const Ref<GameObject> object = BuildOnWorkbench(_path);
    object->transform->SetParent(parent, false);
    return object;
}

void Resources::AddTemplate(std::string path, TemplateBuilder builder) {
    Catalogue& catalogue = PerRun<Catalogue>();
    // The second member is true only for a new path, so replacing a builder keeps the template's
    // place in templateOrder.
    if (catalogue.templates.insert_or_assign(path, std::move(builder)).second)
        catalogue.templateOrder.push_back(std::move(path));
}

std::vector<std::string> Resources::TemplatePaths() { return PerRun<Catalogue>().templateOrder; }

void Resources::LoadTemplateAsync(std::string path, Callback<Template> done) {
    PerRun<Catalogue>().requests.emplace_back(std::move(path), std::move(done));
}

void Resources::Untyped::Add(std::type_index type, std::string path, std::function<std::shared_ptr<void>()> make) {
    // Replacing an asset also clears the made one, so the next Load calls the new function, while
    // earlier holders keep the old asset alive.
    PerRun<Catalogue>().assets[type][std::move(path)] = {std::move(make), nullptr};
}

std::shared_ptr<void> Resources::Untyped::Load(std::type_index type, std::string_view path) {
    auto& assets = PerRun<Catalogue>().assets[type];
    const auto found = assets.find(path);
    if (found == assets.end()) return nullptr;
    Catalogue::Asset& asset = found->second;
    // A null result is not remembered, so make runs again at the next Load.
    if (!asset.made) asset.made = asset.make();
    return asset.made;
}

std::vector<std::string> Resources::Untyped::Paths(std::type_index type) {
    std::vector<std::string> paths;
    for (const auto& [path, asset] : PerRun<Catalogue>().assets[type]) paths.push_back(path);
    return paths;
}

std::filesystem::path Resources::AssetPath(std::string_view relativePath) {
    return Runtime::Current().Options().assetFolder / relativePath;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The first regular file wins: where only notes.json and notes.txt exist, "notes" gives
    // notes.json.
    for (const char* extension : {"", ".json", ".txt", ".bytes"}) {
        const std::filesystem::path file = AssetPath(path) += extension;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        std::ostringstream bytes;
        // An empty file leaves the stream empty and gives an empty string, not nullopt.
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        return std::move(bytes).str();
    }
    return std::nullopt;
}
