#pragma once

#include "engine/engine.h"
#include "engine/render/assets.h"

class CanvasGroup;
class Image;
class RectTransform;

// One flying icon.
class CurrencyParticle : public Component {
public:
    Ref<RectTransform> rectTransform;
    Ref<Image> icon;
    Ref<CanvasGroup> group;
    LINKS(rectTransform, icon, group)

    // While a play owns it.
    bool isUsed = false;

    // Parks it out of sight, free for the next play.
    void Init();
};

// Shows a gain: icons burst out of a point, fan out, and fly into a counter. It only animates; the caller books the
// gain.
class CurrencyEffector : public Component {
public:
    // Hears the shortest and the longest flight time as the icons set off for the counter.
    using OnPlayAbsorb = Callback<float, float>;

    struct Spread {
        float minDistance = 30, maxDistance = 130;
        float minTimeLength = 0.2f, maxTimeLength = 0.45f;
        float startScale = 0.7f, endScale = 0.7f;
        float finishWaitTime = 0;
        Curve moveCurve, scaleCurve;
        Ref<RectTransform> centerPoint;
    };
    struct Absorb {
        float minTimeLength = 0.3f, maxTimeLength = 0.7f;
        float endScale = 1;
        Curve moveCurve, scaleCurve;
        Ref<RectTransform> centerPoint;
    };

    bool autoInitOnStart = false;
    int particleCount = 100;
    bool autoGenerate = true;
    int autoGenerateCount = 50, autoGenerateMaxCount = 300;
    // Makes one icon under the given parent.
    std::function<Ref<CurrencyParticle>(Ref<Transform>)> particleOrigin;
    Spread spread;
    Absorb absorb;
    LINKS(particleOrigin, spread.moveCurve, spread.scaleCurve, spread.centerPoint, absorb.moveCurve, absorb.scaleCurve,
          absorb.centerPoint)

    // Raised for each icon that lands.
    Event<> OnAbsorbParticle;

    void Start() override;
    void OnDisable() override { HideAllParticle(); }

    void Init();
    // A play that can show nothing calls both callbacks at once. One that is cut short calls no more.
    void Play(int count, OnPlayAbsorb onPlayAbsorb = {}, Callback<> onFinishAbsorb = {},
              Ref<Transform> spreadPoint = {});
    // Without a sprite, the icons keep their picture and size.
    void Play(SpritePtr iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb = {},
              Callback<> onFinishAbsorb = {}, Ref<Transform> spreadPoint = {});
    // In the canvas's world, which for an overlay is the screen.
    void SetSpreadPoint_FromUI(Vec3 position);
    void SetAbsorbPoint_FromUI(Vec3 position);
    void HideAllParticle();

    const std::vector<Ref<CurrencyParticle>>& Particles() const { return _particleList; }

protected:
    // Called as a play begins, unless a target was set for it by hand.
    virtual void AimAtTarget() {}

private:
    struct SpreadInfo {
        Ref<CurrencyParticle> particle;
        Vec2 spreadEndPoint{0}, absorbEndPoint{0};
        float spreadTimeLength = 0, absorbDist = 0;
    };
    struct Leg {
        Vec2 end;
        float seconds, startScale, endScale;
        const Curve &moveCurve, &scaleCurve;
    };

    void GeneratePartial(int count);
    void TakeFreeParticles(std::vector<SpreadInfo>& infos, int count);
    Vec2 Calc_WorldToAnchoredPos(const Ref<RectTransform>& target) const;
    std::vector<SpreadInfo> Calc_PlayInfos(const SpritePtr& iconSprite, Vec2 iconSize, int count);
    Routine RunPlay(std::vector<SpreadInfo> infos, OnPlayAbsorb onPlayAbsorb, Callback<> onFinishAbsorb);
    Routine Fly(Ref<CurrencyParticle> particle, Leg leg);
    Routine FlyHome(SpreadInfo info, float seconds);

    std::vector<Ref<CurrencyParticle>> _particleList;
    size_t _lastUsedPartialIndex = 0;
    bool _isAimed = false;
    // Its own, so that a show never changes how a game turns out.
    RandomGenerator _random;
};
