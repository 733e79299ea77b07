/*
 * Registers sprite makers with the engine's resources and looks sprites up by name, logging those
 * that fail.
 */
#include "content/kit/sprites.h"

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/scene/resources.h"

void AddSprite(std::string name, std::function<SpritePtr()> make) {
    // SpritePtr points to const, which the resource type does not take.
    Resources::Add<Sprite>(std::move(name),
                           [make = std::move(make)] { return std::const_pointer_cast<Sprite>(make()); });
}

SpritePtr NamedSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    SpritePtr sprite = Resources::Load<Sprite>(name);
    if (!sprite) Log::Error(fmt::format("Unknown sprite \"{}\"", name));
    return sprite;
}
