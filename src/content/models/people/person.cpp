/*
 * Puts together a person who can be animated: a tree of named transforms, one skinned mesh over
 * six of them, a separate hat, anchors for things held or worn, and an animator. The clips find
 * their parts by name, so the names given in AddPerson must match those used in PersonGraph. The
 * order of the pieces in Jointed must match the order of the bones in AddPerson.
 */
#include "content/models/people/person.h"

#include "content/kit/meshes.h"
#include "content/kit/shapes.h"
#include "content/models/people/person_clips.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"

namespace {

Model HeldPhone() {
    // The screen is 0.056 thick against the body's 0.05, so it stands out by 0.003 on both faces.
    return Model{RoundedBox({0.05f, 0.28f, 0.16f}, palette::INK, 0.025f),
                 Box({0.056f, 0.21f, 0.12f}, palette::SKY).Up(0.04f)}
        .Up(-0.26f);
}

// Each part is asked for with only what shapes it, so that people who dress alike share it. In the order of the bones.
MeshPtr Jointed(const PersonLook& look, MeshPtr head) {
    const MeshPtr torso = MeshOf(
        TorsoModel, {.clothes = look.clothes, .top = look.top, .accent = look.accent, .trousers = look.trousers});
    const MeshPtr arm = MeshOf(ArmModel, {.clothes = look.clothes, .top = look.top, .skin = look.skin});
    // LegModel reads the skin only under a dress. Other legs are asked for by trousers alone, so a
    // change of skin or hat doesn't call for a new leg.
    const MeshPtr leg = MeshOf(LegModel, look.clothes == Clothes::Dress ? look : PersonLook{.trousers = look.trousers});
    // Torso, head, left arm, right arm, left leg, right leg. One arm and one leg serve both sides,
    // as AddLimb mirrors the joints and not the meshes.
    return Mesh::Create({.pieces = {torso, std::move(head), arm, arm, leg, leg}});
}

Ref<MeshRenderer> AddLimb(const Ref<Transform>& body, std::string name, Vec3 joint, float side, float spread) {
    // `side` is 1 for the right and -1 for the left, and flips both the joint's x and the spread.
    // The mesh is null because the skinned outfit draws the limb.
    const Ref<MeshRenderer> limb = AddModel(body, std::move(name), nullptr, {joint.x * side, joint.y, joint.z});
    limb->transform->SetLocalEulerAngles({0, 0, spread * side});
    return limb;
}

}  // namespace

MeshPtr OutfitMesh(const PersonLook& look) { return Jointed(look, MeshOf(HeadModel, look)); }
MeshPtr OutfitWithHatMesh(const PersonLook& look) { return Jointed(look, MeshOf(HeadWithHatModel, look)); }

MeshPtr HatMesh(const PersonLook& look) {
    return look.hat == Hat::None ? nullptr : MeshOf(HatModel, look.hat, look.hatColor, look.accent, look.brimReach);
}

PersonParts AddPerson(const Ref<Transform>& parent, const PersonLook& look, std::string name) {
    PersonParts person{.root = AddAnchor(parent, std::move(name))};
    const Ref<MeshRenderer> torso = AddModel(person.root, "Body", nullptr, HIPS);
    const Ref<Transform> body = torso->transform;
    const Ref<MeshRenderer> head = AddModel(body, "Head", nullptr, NECK);
    const Ref<MeshRenderer> rightArm = AddLimb(body, "ArmR", SHOULDER, 1, ARM_SPREAD);

    person.outfit = body->gameObject->AddComponent<SkinnedMeshRenderer>();
    person.outfit->bones = {torso,
                            head,
                            AddLimb(body, "ArmL", SHOULDER, -1, ARM_SPREAD),
                            rightArm,
                            AddLimb(body, "LegL", LEG_JOINT, -1, 0),
                            AddLimb(body, "LegR", LEG_JOINT, 1, 0)};
    person.outfit->SetSharedMesh(OutfitMesh(look));
    // Added even when HatMesh gives null, so that a bare-headed person still has a renderer to
    // take a hat later.
    person.hat = AddModel(head->transform, "Hat", HatMesh(look));

    // Hung from the root, so a carried stack doesn't bob or lean with the body, as the back and
    // hand anchors do.
    person.carryAnchor = AddAnchor(person.root, "CarryAnchor", CARRY_POINT);
    person.back = AddAnchor(body, "Back", {0, 0.25f, -0.22f});
    person.rightHand = AddAnchor(rightArm->transform, "Hand", HAND);
    // Starts hidden. The clip for the Phone flag shows it by this name.
    AddModel(person.rightHand, "HeldPhone", MeshOf(HeldPhone))->gameObject->SetActive(false);
    AddShadow(person.root, {0.45f, 0, 0.45f}, 1);

    person.animator = person.root->gameObject->AddComponent<Animator>();
    person.animator->SetGraph(AnimatorGraph::Shared(PersonGraph));
    // A guest in line or a worker at the till before the chef is drawn round him: the silhouette of a figure behind
    // them took their own colours, and purple guests swallowed it.
    for (const Ref<MeshRenderer>& part : person.root->gameObject->GetComponentsInChildren<MeshRenderer>(true))
        part->givesWay = true;
    return person;
}
