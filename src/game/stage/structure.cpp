/*
 * Shows and hides landmarks by switching their objects on or off, with confetti for those opened
 * during play.
 */
#include "game/stage/structure.h"

#include "framework/gameplay/helper.h"

void Structure::Open(bool isActiveParticle) {
    gameObject->SetActive(true);
    if (!isActiveParticle || !particlePosition) return;
    // Offsets are added to the position without regard to rotation.
    for (const Vec3& offset : particlePosition->empty() ? std::vector{Vec::UP} : *particlePosition)
        Helper::ParticlePlay(ParticleType::ConfettiRain, transform->Position() + offset, {}, particleSacle.x);
}

void StructuralController::Open(int index, bool isLoadReward) {
    // On a load reward, index 2 opens structures 0, 1 and 2; otherwise just 2. An index past the
    // end is harmless.
    for (int i = 0; i < std::ssize(structures); ++i)
        if (isLoadReward ? i <= index : i == index) structures[i]->Open(!isLoadReward);
}

Ref<Transform> StructuralController::GetTransform(int index) const {
    return index >= 0 && index < std::ssize(structures) ? structures[index]->transform : nullptr;
}

void StructuralController::Close() {
    for (const Ref<Structure>& structure : structures) structure->Close();
}
