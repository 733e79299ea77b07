#pragma once

#include "content/kit/ui.h"

class TutorialView;
struct HudLayers;

void AddUpgradePopup(const HudLayers& hud);

// A hidden overlay for a tutorial, with its dim and its tapping hand. `add` puts the view on the overlay's object.
Ref<GameObject> BuildTutorialOverlay(Ref<Transform> parent, std::string name,
                                     const std::function<Ref<TutorialView>(GameObject&)>& add);

// The level-up view, the tutorials' overlays and the gallery's entries.
void RegisterProgressionViews();
void RegisterProgressionGallery();
