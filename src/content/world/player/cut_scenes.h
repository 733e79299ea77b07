#pragma once

#include "engine/core/ref.h"

class Transform;

// The pooled special characters.
void RegisterDirectionCharacters();

// The manager of their scenes, with its timelines and its view.
void AddDirectionManager(const Ref<Transform>& root);
