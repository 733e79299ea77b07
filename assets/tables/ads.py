"""How often interstitial ads come."""

from .common import numbered

# For each play day, (how many ads, seconds before each). The last pair and the last day hold from then on.
PAUSES = {
    1: [(3, 420), (20, 360)],
    2: [(3, 360), (20, 300)],
    3: [(20, 300)],
}
POPUP_REWARD = 50  # money for sitting through an announced ad

SCHEDULE = [{"day": day, "order": order, "count": count, "interval": interval}
            for day, steps in PAUSES.items() for order, (count, interval) in enumerate(steps, 1)]

TABLES = {
    "InterstitialDynamicInterval": SCHEDULE,
    "DISWPData": numbered({"group": 1, **row, "number_of_popup_shown": row["count"],
                           "reward_amount": POPUP_REWARD * row["day"]} for row in SCHEDULE),
}
