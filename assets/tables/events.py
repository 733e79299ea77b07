"""The live events: sales challenge, delivery track and prize wheel. Buffs are counted in minutes, no-ads in days."""

from .common import Reward, enum, numbered, slots

Play = enum("Play", TrashClean=1, FoodMake=2, FoodSell=3, PackageMake=4, PackageSell=5, SpecialOrderComplete=6,
            TroubleCustomerClear=7, RollingQuest=8)

POINTS = {Play.TrashClean: 3, Play.FoodMake: 1, Play.FoodSell: 2, Play.PackageMake: 4, Play.PackageSell: 6,
          Play.SpecialOrderComplete: 60, Play.TroubleCustomerClear: 25, Play.RollingQuest: 100}
# One challenge for each line: the kinds of play that it counts.
CHALLENGES = [
    [Play.FoodMake, Play.FoodSell, Play.SpecialOrderComplete],
    [Play.PackageMake, Play.PackageSell, Play.RollingQuest],
    [Play.TrashClean, Play.FoodSell, Play.TroubleCustomerClear],
]
CHALLENGE_TYPE = 1
# (least score, most score, shortest pause, longest pause in seconds) of a rival's sales.
RIVALS = [(4, 12, 20, 40), (3, 10, 25, 50), (2, 8, 30, 60), (2, 6, 45, 90), (1, 4, 60, 120)]
# By rising score.
GAUGE = {
    200: [(Reward.Money, 200)],
    600: [(Reward.Jewel, 3), (Reward.PlayerSpeedBuff, 5)],
    1500: [(Reward.Money, 800), (Reward.WorkerSpeedBuff, 10)],
    3000: [(Reward.Jewel, 8), (Reward.FastEatBuff, 10)],
    6000: [(Reward.Jewel, 15), (Reward.Money, 2500), (Reward.CleanBotTimePlus, 15)],
}
# (jewels, money): the first three ranks, then the thirds of everyone else.
RANKS = [(50, 5000), (30, 3000), (20, 2000), (10, 1000), (5, 500), (2, 200)]

# One track for each season, in turn.
DELIVERY_TRACKS = [
    [(Reward.Money, 200), (Reward.PlayerSpeedBuff, 5), (Reward.Jewel, 3), (Reward.WorkerSpeedBuff, 10),
     (Reward.Money, 800), (Reward.CleanBotTimePlus, 10), (Reward.NoAds, 1), (Reward.Jewel, 20)],
    [(Reward.Money, 300), (Reward.PlayerCapacityBuff, 5), (Reward.Jewel, 3), (Reward.FastEatBuff, 10),
     (Reward.Money, 1000), (Reward.WorkerCapacityBuff, 10), (Reward.NoAds, 1), (Reward.Jewel, 20)],
]

# The free wheel and the special one, paid by an ad: (reward, amount, weight) round the wheel.
WHEELS = [
    [(Reward.Money, 150, 26), (Reward.Jewel, 2, 16), (Reward.PlayerSpeedBuff, 3, 14), (Reward.Money, 500, 10),
     (Reward.WorkerSpeedBuff, 5, 14), (Reward.Jewel, 10, 4), (Reward.FastEatBuff, 5, 14), (Reward.NoAds, 1, 2)],
    [(Reward.Money, 600, 24), (Reward.Jewel, 5, 16), (Reward.PlayerCapacityBuff, 10, 14), (Reward.Money, 2000, 10),
     (Reward.WorkerCapacityBuff, 10, 14), (Reward.Jewel, 30, 4), (Reward.CleanBotTimePlus, 10, 14),
     (Reward.NoAds, 3, 4)],
]
INSTEAD_OF_NO_ADS = {"order": -1, "reward_type": Reward.Jewel, "reward_value": 15, "weight": 3}


def challenge_rewards(pairs):
    return slots("reward{}_type", "reward{}_value", [(kind, float(amount)) for kind, amount in pairs])


def wheel_slots():
    for group, wheel in enumerate(WHEELS, 1):
        for order, (reward, amount, weight) in enumerate(wheel, 1):
            yield {"group_id": group, "order": order, "reward_type": reward, "reward_value": amount, "weight": weight}
        yield {"group_id": group, **INSTEAD_OF_NO_ADS}


TABLES = {
    "SalesChallengeData": numbered(
        {"category": category, "type": CHALLENGE_TYPE, "on_time": 720, "off_time": 720}
        for category in range(1, len(CHALLENGES) + 1)),
    "SalesChallengeGroupData": numbered(
        {"data_category": category, "get_score_type": kind}
        for category, kinds in enumerate(CHALLENGES, 1) for kind in kinds),
    "SalesChallengeScoreData": numbered({"get_type": kind, "get_value": points} for kind, points in POINTS.items()),
    "SalesChallengeGhostData": numbered(
        {"ghost_sale_min_value": least, "ghost_sale_max_value": most, "ghost_sale_interval_min": shortest,
         "ghost_sale_interval_max": longest} for least, most, shortest, longest in RIVALS),
    "SalesChallengeGaugeRewardData": numbered(
        {"data_type": CHALLENGE_TYPE, "order": order, "score": score, **challenge_rewards(rewards)}
        for order, (score, rewards) in enumerate(GAUGE.items(), 1)),
    "SalesChallengeRankRewardData": numbered(
        {"data_type": CHALLENGE_TYPE, "order": order,
         **challenge_rewards([(Reward.Jewel, jewels), (Reward.Money, money)])}
        for order, (jewels, money) in enumerate(RANKS, 1)),
    "DeliveryRewardData": numbered(
        {"group": group, "order": order, "reward_type": reward, "reward_value": amount}
        for group, track in enumerate(DELIVERY_TRACKS, 1) for order, (reward, amount) in enumerate(track, 1)),
    "RouletteData": numbered([
        {"group": 1, "roulette_type": 0, "cost_type": 0, "reward_group_id": 1},
        {"group": 1, "roulette_type": 1, "cost_type": 1, "cost_value": 1, "reward_group_id": 2},
    ]),
    "RouletteRewardData": numbered(wheel_slots()),
}
