/*
 * Mixes clips into one pose and writes it to the objects. Bind maps each track to a slot, and
 * clips that move the same property of the same object share that slot. For each pose, BeginPose
 * resets the slots to rest, Add applies clips in order, and WritePose blends fades and writes what
 * changed.
 */
#include "engine/animation/rig.h"

#include <algorithm>

namespace {

Ref<Transform> FindPart(const GameObject& root, std::string_view part) {
    if (part.empty()) return root.transform;
    const Ref<Transform> byPath = root.transform->Find(part);
    return byPath ? byPath : root.transform->FindDeep(part);
}

}  // namespace

Rig::Binding Rig::Bind(GameObject& root, const Clip& clip) {
    Binding binding;
    binding.reserve(clip.Tracks().size());
    for (const Clip::Track& track : clip.Tracks()) binding.push_back(SlotFor(root, track));
    return binding;
}

int Rig::SlotFor(GameObject& root, const Clip::Track& track) {
    const Ref<Transform> part = FindPart(root, track.part);
    const Ref<Object> holder = part ? track.property->holderOn(*part->gameObject) : nullptr;
    // The caller still stores this marker, because entry i of a binding has to belong to track i
    // of its clip.
    if (!holder) return NO_SLOT;

    const auto known = std::ranges::find_if(
        _slots, [&](const Slot& slot) { return slot.holder == holder && slot.property == track.property; });
    if (known != _slots.end()) return static_cast<int>(known - _slots.begin());
    // The rest value is read only when a slot is first made. Reading it again for a later clip
    // could take a half-played pose for the rest pose.
    _slots.push_back({holder, track.property, track.property->read(*holder).lanes});
    return static_cast<int>(_slots.size()) - 1;
}

void Rig::StartFade(const Binding& binding, float seconds) {
    for (const int index : binding) {
        if (index == NO_SLOT) continue;
        Slot& slot = _slots[index];
        // `shown` includes any unfinished fade, so interrupting one does not make the part jump.
        slot.fadeFrom = slot.shown;
        slot.fadeSeconds = slot.fadeLeft = seconds;
        slot.stale = true;
    }
}

void Rig::BeginPose() {
    for (Slot& slot : _slots) slot.wanted = slot.rest;
}

void Rig::Add(const Clip& clip, const Binding& binding, float time, bool additive) {
    for (size_t i = 0; i < binding.size(); ++i) {
        if (binding[i] == NO_SLOT) continue;
        const Clip::Track& track = clip.Tracks()[i];
        Slot& slot = _slots[binding[i]];
        // With rest 1 and a lower layer at 1.5, an offset of 0.2 gives 1.7 when additive and 1.2
        // otherwise.
        const Vec4 base = additive ? slot.wanted : slot.rest;
        const Vec4 sample = track.Sample(time);
        switch (track.mode) {
            case Clip::Mode::Absolute: slot.wanted = sample; break;
            case Clip::Mode::Offset: slot.wanted = base + sample; break;
            case Clip::Mode::Factor: slot.wanted = base * sample; break;
        }
    }
}

void Rig::WritePose(float elapsedSeconds) {
    _fading = false;
    // By index: activating a part runs its hooks, which may bind further clips.
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        Vec4 value = slot.wanted;
        slot.fadeLeft = std::max(slot.fadeLeft - elapsedSeconds, 0.0f);
        if (slot.fadeLeft > 0) {
            _fading = true;
            // The share left runs from 1 down to 0: 0.05 s into a fade of 0.2 s it is 0.75 before
            // easing. A fade of 0 s never gets here, so nothing is divided by zero.
            value += (slot.fadeFrom - value) * Easing(Ease::InOutQuad)(slot.fadeLeft / slot.fadeSeconds);
        }
        if (value == slot.shown && !slot.stale) continue;
        // The slot is updated before the write, whose hooks may add slots and so leave this
        // reference dangling.
        slot.shown = value;
        slot.stale = false;
        if (Object* holder = slot.holder.Get()) slot.property->write(*holder, value);
    }
}
