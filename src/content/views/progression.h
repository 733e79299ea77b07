#pragma once

#include "content/kit/ui.h"

class TutorialView;
struct HudLayers;

void AddUpgradePopup(const HudLayers& hud);

// A hidden overlay for a tutorial, with its dim and its tapping hand. `add` puts the view on the overlay's object.
Ref<GameObject> BuildTutorialOverlay(Ref<Transform> parent, std::string name,
                                     const std::function<Ref<TutorialView>(GameObject&)>& add);

// Registers the overlay of a tutorial whose view needs nothing but the overlay's own parts. Registering it is what
// enables the tutorial.
template <class View>
void AddTutorialOverlay(const char* path, std::string name) {
    Resources::AddTemplate(path, [name = std::move(name)](Ref<Transform> parent) {
        return BuildTutorialOverlay(parent, name, [](GameObject& overlay) { return overlay.AddComponent<View>(); });
    });
}

// The level-up view, the tutorials' overlays and the gallery's entries.
void RegisterProgressionViews();
void RegisterProgressionGallery();
