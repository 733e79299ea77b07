"""The quests of the event stage and of the real-prize event, and the rotating quests."""

from .common import Reward, enum, numbered
from .stages import FIRST_EVENT_STAGE

Goal = enum("Goal", SellFirst=1000, SellSecond=1001, SellThird=1002, SellPackage=1003, BuildTable=1100, Level=1200)
Picture = enum("Picture", Zerazo=1, Table=5, Progress=6, Hotdog=7, PineappleJuice=8, Icecream=9, HawaiiPackage=10)

# Goal: (text key, picture). The foods are the event stage's, in its order.
GOALS = {
    Goal.SellFirst: ("QCN_E_SELL", Picture.Hotdog),
    Goal.SellSecond: ("QCN_E_SELL", Picture.PineappleJuice),
    Goal.SellThird: ("QCN_E_SELL", Picture.Icecream),
    Goal.SellPackage: ("QCN_E_PACKAGE_SELL", Picture.HawaiiPackage),
    Goal.BuildTable: ("QCN_E_CREATE_TABLE", Picture.Table),
    Goal.Level: ("QCN_E_PROGRESS", Picture.Progress),
}

# (goal, how many, reward, amount). Money is counted in third timed rewards (shop.py).
EVENT_QUESTS = [
    (Goal.SellFirst, 20, Reward.Money, 0.5),
    (Goal.BuildTable, 3, Reward.Jewel, 3),
    (Goal.SellSecond, 40, Reward.Money, 1),
    (Goal.Level, 3, Reward.Jewel, 5),
    (Goal.SellPackage, 15, Reward.Money, 1.5),
    (Goal.SellThird, 60, Reward.Jewel, 8),
    (Goal.BuildTable, 6, Reward.Money, 2),
    (Goal.Level, 6, Reward.Skin16, 1),
]

# Phone orders, streamers, callers, sleepers and VIPs, each in three tiers of (how many, minutes allowed, reward).
# Money is paid into the main wallet as it stands, whatever the stage's money unit.
ROLLING_KINDS = range(1, 6)
ROLLING_TIERS = [(1, 10, Reward.Jewel, 2), (2, 15, Reward.Money, 600), (3, 20, Reward.Token, 3)]
ROLLING_QUESTS = numbered(
    {"quest_type": kind, "tier": tier, "locale_key": f"ROLLING_QUEST_TITLE_{kind}", "target_value": count,
     "time_value": 60 * minutes, "reward_type": reward, "reward_value": amount}
    for tier, (count, minutes, reward, amount) in enumerate(ROLLING_TIERS, 1) for kind in ROLLING_KINDS)

TABLES = {
    "QuestCondition": [{"id": goal, "name_key": key} for goal, (key, _) in GOALS.items()],
    "QuestForEventStage": numbered(
        {"stage_id": FIRST_EVENT_STAGE, "order": order, "condition": goal, "target_value": count,
         "quest_Image_type": GOALS[goal][1], "reward_type": reward, "reward_value_multiple": float(amount)}
        for order, (goal, count, reward, amount) in enumerate(EVENT_QUESTS, 1)),
    "RealEventQuestCondition": [{"id": Goal.SellFirst, "name_key": "QCN_E_SELL"}],
    "RealEventQuest": numbered([
        {"type": 1, "order": 1, "condition": Goal.SellFirst, "target_value": 500, "quest_Image_type": Picture.Zerazo,
         "reward_type": Reward.RealTicket, "reward_value": 1}]),
    "RollingQuestData": ROLLING_QUESTS,
    "RollingQuestList": numbered(({"quest_type": quest["id"]} for quest in ROLLING_QUESTS), first=0),
}
