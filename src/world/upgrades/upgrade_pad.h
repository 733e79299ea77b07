#pragma once

#include <optional>
#include <vector>

#include "engine/physics/solid.h"
#include "services/analytics/analytics_vocabulary.h"
#include "statics/vocabulary/star_level_types.h"
#include "world/stations/graded_station.h"
#include "world/zones/pay_area.h"

class Camera;
class ObjectGauge;
class SpriteRenderer;
class UpgradeAdSpot;
class WorkedFloor;

NAMED_ENUM(EUpgradeObjectView, MACHINE, COUNTER, DRIVETHUCOUNTER, PACKAGETABLE, TABLE, Total);

// The pad on which a facility's next grade is paid for; what remains of that price is curCost. Paying raises the grade
// with type 0, and the upgrade popup then applies the type that the player chooses. Subclasses lead to the facility.
class UpgradePad : public PayArea {
public:
    // Types from this one on earn more experience.
    static constexpr int FIRST_PREMIUM_TYPE = 2;
    static constexpr float AD_OFFER_SECONDS = 15;

    // One thing that a type is good at.
    struct Ability {
        enum class Measure { Seconds, Count, Percent };
        std::string_view localeKey;
        Measure measure;
        // At the present grade, and as the facility was built.
        float value, base;
    };

    // The visible body, which is hidden while the facility is not built or a grade waits.
    Ref<GameObject> upgradeAreaObject;
    Ref<ObjectGauge> adTimerGauge;
    Ref<SpriteRenderer> upgradeIconRenderer, upgradeIconRenderer2;
    // Where the ad is taken, beside the pad; its object is adObject, and its gauge adSlide.
    Ref<UpgradeAdSpot> adSpot;
    LINKS_WITH(PayArea, upgradeAreaObject, adTimerGauge, upgradeIconRenderer, upgradeIconRenderer2, adSpot)
    // In metres along the floor towards the camera, of its look at the facility while the popup shows, which lifts the
    // facility clear of the popup.
    float previewLead = 2.1f;

    // A paid grade waits to be applied.
    bool isUpgrade = false;
    // The ad gauge has filled.
    bool adCharge = false;

    UpgradePad();

    // The facility.
    virtual EUpgradeObjectView Kind() const = 0;
    virtual Ref<Transform> FacilityTransform() const = 0;
    virtual int Grade() const = 0;
    virtual int CurType() const = 0;
    virtual const std::vector<StageTypeThumbnails>& Thumbnails() const = 0;
    virtual std::vector<Ability> Abilities(int type) const = 0;
    // Whether the present grade is the one that brings a worker.
    virtual bool IsEmployGrade() const { return false; }
    virtual void Preview(int type) = 0;
    bool HasTypeChoice() const { return Thumbnails().size() >= 2; }
    EStarLevelFacilityType ExpType() const;
    // What the type earns on top of the grade.
    int BonusExp(int type) const;

    // The price. It is empty at the top grade.
    std::span<const CostItem> FullCost() const override;
    // Loads the next grade's price, or retires the pad at the top grade.
    void PriceSetting();
    void SetPrice(const CostMap& cost) override;
    // A null picture leaves its icon as it is.
    void SetSprite(SpritePtr sprite1, SpritePtr sprite2);

    // Makes the paid grade final, in that type. With `focus` the pad comes back only after a visit of the camera.
    void Upgrade(int type, bool focus, bool enableSave);
    void ChangeType(int type);

    // Shows the spot of the rewarded ad beside the pad, or takes it away. The pad keeps its price either way.
    void ShowAdOffer(bool offered);
    // Offers the ad for a while, on a spot beside the pad where one is clear of everything else that the player stands
    // on: its time runs while the player can see the pad, and the offer ends once he holds the price. The spot neither
    // appears nor goes away under the player's feet.
    void ChangeADArea();
    // Where the spot would lie now, if anywhere: never under the guests who queue at a counter, as many as its line
    // holds.
    std::optional<Vec3> AdSpotPlace() const;
    // The spot's gauge has filled: jewels are taken in the ad's place, or the ad is shown.
    void OnAdCharged();
    // Whether an ad would help the player to it: he does not hold its price.
    bool IsWorthAnAd() const;
    void CreateForCheat() override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Reset() override { PriceSetting(); }

protected:
    virtual const std::vector<CostData>& LevelCost() const = 0;
    // Upgrades that the stage has granted and that are not applied yet.
    virtual int& UpgradeCount() = 0;
    virtual EWhereToUse WhereToUse() const = 0;
    virtual void RaiseFacility() = 0;
    // Shows and records a type of the present grade. A new grade forgets the types that were bought before.
    virtual void ApplyType(int type, bool isNewGrade) = 0;
    // An upgrade has been applied without a visit of the camera.
    virtual void OnUpgradedInPlace() {}

    bool AcceptsPlayer() const override { return !isUpgrade && upgradeAreaObject->ActiveInHierarchy(); }
    // The ad's gauge is the spot's.
    void OnPlayerLeft() override {}
    void OnLastUnitTaken(ItemType type) override;
    void OnLastUnitLanded(ItemType type) override;

private:
    bool IsOnSale() const;
    void Retire();
    void Withdraw();
    void PresentGrade(bool enableSave);
    void OpenPopup();
    void OfferNextGrade();
    void Report(EUpgradeCurrentType costType, int costValue) const;

    Routine ChangeADAreaCoroutine();
    // On the screen, with nothing over the world or holding the camera.
    bool IsInSight() const;
    // Of whatever else takes the player in, shown or not.
    static std::vector<Solid> OtherTriggers();
    // The places of the guests in each counter's line, as many as the stage lets queue.
    static std::vector<Solid> GuestsInLine();
    static Rect DrawnOnScreen(const Camera& camera, const Transform& root, bool asItWillShow);
    std::vector<Rect> OtherLabels(const Camera& camera) const;
    bool IsClearForTheSpot(const std::vector<Solid>& others, const WorkedFloor& worked, float fromTheMarks) const;
    void UpgradeReward();
};
