#pragma once

#include <cstdint>
#include <memory>

// The shared things that drawing is made of. Include this where only the pointers are needed.
class Material;
class Mesh;
class RenderTexture;
class Sprite;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<const Mesh>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

// Meshes and textures are numbered as they are made, so that what is ordered by them comes out in the same order in
// every run, whatever addresses they were given.
uint64_t NextAssetNumber();
