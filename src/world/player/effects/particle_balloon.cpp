/*
 * Borrows an effect from the pool on Play and gives it back on Stop. The loan number noted when
 * borrowing tells whether the effect is still this object's, so one that was lent on is neither
 * restarted nor returned from here.
 */
#include "world/player/effects/particle_balloon.h"

#include "engine/render/particle_system.h"
#include "framework/gameplay/object_pool_manager.h"

// The pools may have taken the effect back, and lent it to somebody else.
bool ParticleBalloon::IsBorrowing() const {
    return _particleTransform && Singletons::objectPoolManager() && Pools().LoanNumber(_particleTransform) == _loan;
}

void ParticleBalloon::Play() {
    if (!Singletons::objectPoolManager()) return;
    // While the loan holds, a second Play only restarts the effect, without borrowing another or
    // saving the changed orders over the original ones.
    if (!IsBorrowing()) {
        _particleTransform = Pools().PopFromPool(type, transform->TransformPoint(position));
        _loan = Pools().LoanNumber(_particleTransform);
        _particleTransform->SetParent(transform, false);
        _particleTransform->SetLocalPose(position, Euler(rotation), scale);
        _lentOrders.clear();
        if (sortingOrder)
            for (const Ref<ParticleSystem>& layer :
                 _particleTransform->gameObject->GetComponentsInChildren<ParticleSystem>(true)) {
                _lentOrders.push_back(layer->sortingOrder);
                layer->sortingOrder = *sortingOrder;
            }
    }
    _particleTransform->GetComponent<ParticleSystem>()->Restart();
}

void ParticleBalloon::Stop() {
    if (IsBorrowing()) {
        size_t at = 0;
        // Walks the layers as Play did, inactive ones included, so each order meets its own layer.
        // Without a sortingOrder the list is empty and nothing is restored.
        for (const Ref<ParticleSystem>& layer :
             _particleTransform->gameObject->GetComponentsInChildren<ParticleSystem>(true))
            if (at < _lentOrders.size()) layer->sortingOrder = _lentOrders[at++];
        Pools().PushToPool(type, _particleTransform);
    }
    _lentOrders.clear();
    _particleTransform = {};
}
