// The set of the draw's cinematic, and its manager in the game scene.
#pragma once

#include "engine/core/ref.h"

class Transform;

void AddDrawDirection(const Ref<Transform>& root);
// The set's pictures, and the gallery's pictures of each step and of each grade's card.
void RegisterDrawSet();
void RegisterDrawGallery();
