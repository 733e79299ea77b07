#pragma once

#include "engine/core/color.h"
#include "engine/scene/transform.h"

// The app's three scenes in their order, and the build settings that they start with.
void RegisterScenes();

void BuildLoaderScene(Ref<Transform> root);
void BuildGameScene(Ref<Transform> root);

// The loading screen's first colour. The first scene shows it too, so that nothing flashes.
inline constexpr Color SPLASH_COLOR = Color::Hex(0xFFF4DC);
