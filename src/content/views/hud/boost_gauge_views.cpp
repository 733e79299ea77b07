/*
 * Builds the HUD's ring gauges for the timed boosts and ties them to the effects that fly into
 * them. AddBoostGauges makes one gauge per boost through AddBoostGauge and stores it in the
 * BoostGauges area. Where an effector is given, the new gauge also becomes its end point.
 */
#include "content/views/hud/hud_parts.h"
#include "features/boosts/boost_gauges.h"
#include "ui/hud/widgets/custome_currency_effector.h"

using namespace ui;

Widget<BoostGauge> AddBoostGauge(const HudLayers& hud, std::string name, std::string_view icon, Color color) {
    const auto gauge = Make<BoostGauge>(hud.leftIcons, std::move(name)).Size(108, 120).Hidden();
    const FillGauge ring = RingGauge(gauge, 100, color, 1);
    ring.root.Pin(Align::Top);
    Icon(ring.root, "Disc", 70).Tinted(CREAM).At(0, 0);
    const auto image = Icon(ring.root, icon, 62).At(0, 1);
    // The gauge with this icon path is the one that gets a profitIcon; for the others the field
    // stays unset.
    if (icon == "Icon/Profit") gauge->profitIcon = image;
    gauge->fill = ring.fill;
    gauge->timeText = TimePlate(gauge, "00:00");
    return gauge;
}

void AddBoostGauges(const HudLayers& hud) {
    UIManager& manager = *hud.manager;
    const auto add = [&](std::string name, std::string_view icon, Color color,
                         const Ref<CustomeCurrencyEffector>& effector = {}) {
        const auto gauge = AddBoostGauge(hud, std::move(name), icon, color);
        // Price up, ride trial and score buff pass no effector and skip this. An effector that the
        // manager has not set yet would be skipped as well, without a sign, so the effectors must
        // exist before this runs.
        if (effector) effector->AbsorbCenterPoint = gauge;
        return gauge;
    };
    BoostGauges& gauges = manager.Area<BoostGauges>();
    gauges.playerCapacityBoostGauge =
        add("PlayerCapacityBoost", "Icon/Capacity", ORANGE, manager.playerCapacityEffector);
    gauges.playerMoveSpeedBoostGauge =
        add("PlayerMoveSpeedBoost", "Icon/Speed", ORANGE, manager.playerMoveSpeedEffector);
    gauges.playerPriceUpBoostGauge = add("PlayerPriceUpBoost", "Icon/Profit", GREEN);
    gauges.workerCapacityBoostGauge =
        add("WorkerCapacityBoost", "Offer/WorkerCapacityBuff", TEAL, manager.workerCapacityEffector);
    gauges.workerMoveSpeedBoostGauge =
        add("WorkerMoveSpeedBoost", "Offer/WorkerSpeedBuff", TEAL, manager.workerMoveSpeedEffector);
    gauges.foodEatSpeedBoostGauge = add("FoodEatSpeedBoost", "Offer/FastEatBuff", YELLOW, manager.fastEatEffector);
    gauges.noAdsBoostGauge = add("NoAdsBoost", "Icon/NoAds", PINK, manager.noAdsEffector);
    gauges.segwayExperienceBoostGauge = add("RideTrial", "Icon/Scooter", BLUE);
    gauges.salesChallengeScoreBuffGauge = add("SalesScoreBuff", "Icon/Trophy", PURPLE);
}
