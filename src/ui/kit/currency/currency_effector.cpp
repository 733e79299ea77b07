/*
 * Runs a burst of icons from a pool that grows on demand. Play aims, Calc_PlayInfos reserves free
 * icons and works out each one's path, and RunPlay sends them through two flights: out to the fan,
 * then home to the absorb point. An icon's isUsed is set when it is reserved and cleared by its
 * Init on landing, so that overlapping plays never share one. All flights are routines of this
 * component, which lets HideAllParticle end every play at once.
 */
#include "ui/kit/currency/currency_effector.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace {

constexpr Vec2 PARKED{100000, 0};
// From one icon of the fan to the next, in radians.
constexpr float MIN_ANGLE_STEP = 0.3141593f, MAX_ANGLE_STEP = 0.7068583f;

// The position is set in world space, then the local depth is flattened to 0, so that the marker
// stays in its parent's plane whatever depth the caller's point had.
void PlaceMarker(const Ref<RectTransform>& marker, Vec3 position) {
    if (!marker) return;
    marker->SetPosition(position);
    marker->SetLocalPosition(marker->LocalPosition() * Vec3(1, 1, 0));
}

}  // namespace

void CurrencyParticle::Init() {
    rectTransform->SetAnchoredPosition(PARKED);
    rectTransform->SetLocalScale(1);
    group->alpha = 0;
    isUsed = false;
}

void CurrencyEffector::Start() {
    if (autoInitOnStart) Init();
}

// Can be called again: it drops destroyed icons and makes only what is lacking. With 100 wanted
// and 98 left, it makes 2; with enough left, the count is zero or negative and it makes none.
void CurrencyEffector::Init() {
    std::erase_if(_particleList, [](const Ref<CurrencyParticle>& particle) { return !particle; });
    GeneratePartial(particleCount - static_cast<int>(_particleList.size()));
}

void CurrencyEffector::GeneratePartial(int count) {
    for (int i = 0; particleOrigin && i < count; ++i) _particleList.emplace_back(particleOrigin(transform))->Init();
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vec3 position) { PlaceMarker(spread.centerPoint, position); }

void CurrencyEffector::SetAbsorbPoint_FromUI(Vec3 position) {
    PlaceMarker(absorb.centerPoint, position);
    _isAimed = true;
}

void CurrencyEffector::HideAllParticle() {
    // Routines stop first, or a flight under way would move its icon again after it was parked.
    StopAllRoutines();
    for (const Ref<CurrencyParticle>& particle : _particleList)
        if (particle) particle->Init();
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, Callback<> onFinishAbsorb,
                            Ref<Transform> spreadPoint) {
    Play(nullptr, Vec2(0), count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
}

void CurrencyEffector::Play(SpritePtr iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            Callback<> onFinishAbsorb, Ref<Transform> spreadPoint) {
    std::vector<SpreadInfo> infos;
    if (IsActiveAndEnabled() && count > 0) {
        if (spreadPoint) SetSpreadPoint_FromUI(spreadPoint->Position());
        if (!_isAimed) AimAtTarget();
        // Cleared after AimAtTarget, since an override that aims through SetAbsorbPoint_FromUI
        // sets it again, and the next play would then keep the old target.
        _isAimed = false;
        infos = Calc_PlayInfos(iconSprite, iconSize, count);
    }
    if (infos.empty()) {
        // A caller that waits for the flight times, as CountUp does, gets zeros and can go on.
        onPlayAbsorb(0, 0);
        onFinishAbsorb();
        return;
    }
    StartRoutine(RunPlay(std::move(infos), std::move(onPlayAbsorb), std::move(onFinishAbsorb)));
}

Vec2 CurrencyEffector::Calc_WorldToAnchoredPos(const Ref<RectTransform>& target) const {
    if (!target) {
        Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
        return Vec2(0);
    }
    const Vec3 centre = target->TransformPoint(Vec3(target->LocalRect().Center(), 0));
    // Subtracting this rect's own centre gives a position for icons anchored there. If that centre
    // is at local (100, 50) and the target's at (150, 50), the result is (50, 0).
    return Vec2(transform->InverseTransformPoint(centre)) - RectOf(*this)->LocalRect().Center();
}

// Goes round the pool from the icon after the last one looked at, for one lap at most: with 5
// icons and the index at 3, it tries 4, 0, 1, 2, 3. An empty pool never reaches the modulo.
void CurrencyEffector::TakeFreeParticles(std::vector<SpreadInfo>& infos, int count) {
    for (size_t seen = 0; seen < _particleList.size() && std::ssize(infos) < count; ++seen) {
        _lastUsedPartialIndex = (_lastUsedPartialIndex + 1) % _particleList.size();
        const Ref<CurrencyParticle>& particle = _particleList[_lastUsedPartialIndex];
        if (particle && !std::exchange(particle->isUsed, true)) infos.push_back({particle});
    }
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Calc_PlayInfos(const SpritePtr& iconSprite, Vec2 iconSize,
                                                                           int count) {
    std::vector<SpreadInfo> infos;
    TakeFreeParticles(infos, count);
    const int room = autoGenerateMaxCount - static_cast<int>(_particleList.size());
    if (const int missing = std::min(count - static_cast<int>(infos.size()), room); missing > 0 && autoGenerate) {
        const int step = std::max(autoGenerateCount, 1);
        // Growth is rounded up to whole steps, then capped by the room left: 60 missing in steps
        // of 50 make 100, or 80 if only 80 fit. When the pool is full, the play goes on with fewer
        // icons.
        GeneratePartial(std::min((missing + step - 1) / step * step, room));
        TakeFreeParticles(infos, count);
    }

    const Vec2 centre = Calc_WorldToAnchoredPos(spread.centerPoint),
               target = Calc_WorldToAnchoredPos(absorb.centerPoint);
    float angle = _random.Range(0.f, 2 * PI);
    for (SpreadInfo& info : infos) {
        // Steps of 18 to 40.5 degrees keep neighbours apart; the fan closes its circle after 9 to
        // 20 icons and then goes round again.
        angle += _random.Range(MIN_ANGLE_STEP, MAX_ANGLE_STEP);
        // One draw sets both distance and time, so icons that go farther also take longer: 0.5
        // gives 80 units in 0.325 s with the default settings.
        const float reach = _random.Value();
        info.spreadTimeLength = Lerp(spread.minTimeLength, spread.maxTimeLength, reach);
        info.spreadEndPoint =
            centre + Lerp(spread.minDistance, spread.maxDistance, reach) * Vec2(std::cos(angle), std::sin(angle));
        info.absorbEndPoint = target;
        info.absorbDist = Distance(info.spreadEndPoint, target);

        info.particle->rectTransform->SetAnchoredPosition(centre);
        if (!iconSprite) continue;
        info.particle->icon->SetSprite(iconSprite);
        if (iconSize != Vec2(0)) info.particle->rectTransform->SetSize(iconSize);
    }
    return infos;
}

Routine CurrencyEffector::RunPlay(std::vector<SpreadInfo> infos, OnPlayAbsorb onPlayAbsorb, Callback<> onFinishAbsorb) {
    RoutineHandle slowest;
    // Needs at least one icon, which Play ensures. The value is copied from one of the infos, so
    // the exact comparison in the loop is sure to find a match.
    const float longestSpread = std::ranges::max(infos, {}, &SpreadInfo::spreadTimeLength).spreadTimeLength;
    for (const SpreadInfo& info : infos) {
        info.particle->group->alpha = 1;
        const RoutineHandle flight =
            StartRoutine(Fly(info.particle, {info.spreadEndPoint, info.spreadTimeLength, spread.startScale,
                                             spread.endScale, spread.moveCurve, spread.scaleCurve}));
        if (info.spreadTimeLength == longestSpread) slowest = flight;
    }
    co_await slowest;
    if (spread.finishWaitTime > 0) co_await WaitForSeconds(spread.finishWaitTime);

    const auto [nearest, farthest] = std::ranges::minmax(infos, {}, &SpreadInfo::absorbDist);
    const auto flightTime = [&](const SpreadInfo& info) {
        // Covers a single icon too, where there is no span to interpolate over. Otherwise
        // distances of 200, 300 and 400 give 0.3, 0.5 and 0.7 s with the default settings.
        if (nearest.absorbDist == farthest.absorbDist) return absorb.maxTimeLength;
        return Lerp(absorb.minTimeLength, absorb.maxTimeLength,
                    InverseLerp(nearest.absorbDist, farthest.absorbDist, info.absorbDist));
    };
    for (const SpreadInfo& info : infos) StartRoutine(FlyHome(info, flightTime(info)));
    onPlayAbsorb(flightTime(nearest), flightTime(farthest));
    if (absorb.maxTimeLength > 0) co_await WaitForSeconds(absorb.maxTimeLength);
    onFinishAbsorb();
}

Routine CurrencyEffector::Fly(Ref<CurrencyParticle> particle, Leg leg) {
    const Ref<RectTransform> rect = particle->rectTransform;
    // Starting from where the icon stands lets one routine serve both flights. The leg's curves
    // are references to this component's own, so they are read live during the flight.
    const Vec2 start = rect->AnchoredPosition();
    rect->SetLocalScale(leg.startScale);
    for (float elapsed = 0; elapsed < leg.seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        rect->SetAnchoredPosition(Lerp(start, leg.end, leg.moveCurve.Evaluate(elapsed / leg.seconds)));
        rect->SetLocalScale(Lerp(leg.startScale, leg.endScale, leg.scaleCurve.Evaluate(elapsed / leg.seconds)));
    }
}

Routine CurrencyEffector::FlyHome(SpreadInfo info, float seconds) {
    co_await Fly(info.particle,
                 {info.absorbEndPoint, seconds, spread.endScale, absorb.endScale, absorb.moveCurve, absorb.scaleCurve});
    // Parked and freed before the event, so that listeners find the icon ready for another play.
    info.particle->Init();
    OnAbsorbParticle.Raise();
}
