// Sprites by name. Game code gets the same ones from Resources::Load<Sprite>(name).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/assets.h"

// It is made when it is first asked for.
void AddSprite(std::string name, std::function<SpritePtr()> make);

// Null for an empty name. An unknown name logs an error, which the content check reports.
SpritePtr NamedSprite(std::string_view name);
