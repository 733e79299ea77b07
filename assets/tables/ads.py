"""How often interstitial ads come, and what the announced ones offer."""

from .common import numbered

# For each play day, (how many ads, seconds before each). The last pair and the last day hold from then on.
PAUSES = {
    1: [(3, 420), (20, 360)],
    2: [(3, 360), (20, 300)],
    3: [(20, 300)],
}
# For each play day, the money that its first, second, ... announced ad offers; the last holds for the rest of the day.
# A restaurant earns more the longer it has been played, and a player of a later day plays a later restaurant, so the
# reward climbs through a day and starts higher on the next: from about half a minute of what the first restaurant
# earns once its cashier works to about a minute of what the middle restaurants earn.
POPUP_REWARDS = {
    1: [50, 100, 150, 200, 250, 300, 400, 500, 600, 700],
    2: [200, 300, 400, 500, 600, 700, 800, 900, 1000],
    3: [400, 550, 700, 850, 1000, 1200, 1400, 1600],
}

SCHEDULE = [{"day": day, "order": order, "count": count, "interval": interval}
            for day, steps in PAUSES.items() for order, (count, interval) in enumerate(steps, 1)]


def announced(day):
    """The day's rows, a row for each run of ads that wait as long and offer as much."""
    ads = [interval for count, interval in PAUSES[day] for _ in range(count)]
    rewards = POPUP_REWARDS[day]
    rows = []
    for position, interval in enumerate(ads):
        reward = rewards[min(position, len(rewards) - 1)]
        if rows and (rows[-1]["interval"], rows[-1]["reward_amount"]) == (interval, reward):
            rows[-1]["count"] += 1
        else:
            rows.append({"group": 1, "day": day, "order": len(rows) + 1, "count": 1, "interval": interval,
                         "reward_amount": reward})
    for row in rows:
        row["number_of_popup_shown"] = row["count"]
    return rows


TABLES = {
    "InterstitialDynamicInterval": SCHEDULE,
    "DISWPData": numbered(row for day in PAUSES for row in announced(day)),
}
