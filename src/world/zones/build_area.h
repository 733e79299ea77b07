#pragma once

#include <algorithm>

#include "statics/vocabulary/star_level_types.h"
#include "statics/vocabulary/zone.h"
#include "world/player/guide/stage_guide.h"
#include "world/zones/pay_area.h"

class Animator;
struct StageObjects;

// A place in the funnel of a stage's first purchases.
class ISetableFunnel {
public:
    virtual ~ISetableFunnel() = default;
    virtual void SetStep(int step) = 0;
};

// A pad that stands in for a hidden facility and reveals it once it is paid for. To keep one off the floor, switch its
// own object off.
class BuildArea : public PayArea, public ISetableFunnel {
public:
    // Its flag "Create" plays the facility's entrance.
    Ref<Animator> appearAnimator;
    // The facility stands from the start.
    bool isCreated = false;
    LINKS_WITH(PayArea, appearAnimator)

    // The facility is built while this object is switched on. Flow steps check it.
    virtual Ref<GameObject> Facility() const = 0;
    bool IsBuilt() const;

    void InitPrice() override;
    void SetPrice(const CostMap& cost) override;
    void CreateForCheat() override;

    void SetStep(int step) override { _funnelStep = step; }
    int GetFunnelStep() const { return _funnelStep; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

protected:
    bool AcceptsPlayer() const override { return !IsBuilt(); }
    void OnPlayerStill() override;
    void OnLastUnitTaken(ItemType type) override;
    void OnLastUnitLanded(ItemType type) override;

    virtual GaugeLayout ChooseGaugeLayout() const;
    virtual bool OffersAd() const;
    virtual void RefreshSigns() { ShowSigns(OffersAd()); }
    // None earns no experience.
    virtual EStarLevelFacilityType ExpType() const { return EStarLevelFacilityType::Other; }

    // The facility has just been paid for, by any means. Whatever must be saved together with that belongs here.
    virtual void OnBought() {}
    // Puts the facility into play and takes the pad away, without a show. Loading does only this.
    virtual void Install();
    // The show that follows a purchase.
    virtual void Build();
    // When the camera arrives at the new facility, or at once if it stays.
    virtual void OnPresented() {}

    // Builds as the reward of an ad.
    void BuildForFree();
    // Installs the facility with its sound, entrance and effect, and counts it towards the stage's progress.
    void Unveil();
    // Sends the camera there and back, if it follows the player.
    void Present(const Ref<Transform>& target);
    void PlayEntrance(bool animated);
    // For a facility that appears under the player, and must not react before its presentation is over.
    void SetFacilityTrigger(bool enabled);

    // The zone of the stage whose list of this kind holds the pad.
    template <class List>
    int StageZone(List StageObjects::* list) const {
        const auto& pads = SecondZone().*list;
        return std::ranges::any_of(pads, [this](const auto& pad) { return pad == this; }) ? 1 : 0;
    }

    template <class T>
    static void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& entry) {
        if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
    }

    // These act only on the first stage, while its build guide stands at that step.
    static void HideGuideAt(GuideStep step);
    static void ShowGuideAt(GuideStep step);
    // Hides the step and moves on; the next one is shown later.
    static bool PassGuideStep(GuideStep step);

    // The facility is in play; one that something else switched on is installed on the next frame.
    bool _isInstalled = false;

private:
    static const StageObjects& SecondZone();

    void WatchAd();

    int _funnelStep = -1;
};
