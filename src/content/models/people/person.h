#pragma once

#include "content/models/people/person_look.h"
#include "engine/core/ref.h"
#include "engine/render/assets.h"

class Animator;
class MeshRenderer;
class SkinnedMeshRenderer;
class Transform;

inline constexpr float PERSON_HEIGHT = 1.7f;
// Where a carried stack begins.
inline constexpr Vec3 CARRY_POINT{0, 0.84f, 0.62f};

// The parts of a person that a template links to its components.
struct PersonParts {
    Ref<Transform> root;
    Ref<Animator> animator;
    Ref<SkinnedMeshRenderer> outfit;
    Ref<MeshRenderer> hat;
    Ref<Transform> carryAnchor;
    Ref<Transform> back;
    Ref<Transform> rightHand;
};

// Adds an animated person with a shadow, facing +z, who never hides a figure that shows through. person_clips.h lists
// what the animator understands.
PersonParts AddPerson(const Ref<Transform>& parent, const PersonLook& look, std::string name = "Model");

// For changing clothes: an outfit and its hat, which is null for none.
MeshPtr OutfitMesh(const PersonLook& look);
MeshPtr HatMesh(const PersonLook& look);
// Both in one, for those who change only their outfit. Build such a person from a look without a hat.
MeshPtr OutfitWithHatMesh(const PersonLook& look);
