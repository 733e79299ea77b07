"""Star levels: the experience that building earns, what each level unlocks, and the reward track beside them."""

from .common import Currency, Reward, Unlock
from .stages import MAIN_STAGES, STAGES

# Facility kind: (experience, experience for the premium type). Levels must lie further apart than any one award.
EXPERIENCE = {
    1: (3, 4),  # counter
    2: (4, 5),  # drive-through
    3: (3, 4),  # packaging table
    4: (3, 4),  # machine
    5: (2, 3),  # table
    6: (1, 1),  # door
    7: (3, 3),  # offices and amenities
    8: (1, 1),  # a player upgrade
    9: (1, 1),  # a worker upgrade
}

# These stand for the next district, special district or structure of the stage, which open in order.
DISTRICT, SPECIAL_DISTRICT, STRUCTURE = Unlock.Region0UnLock, Unlock.Zone1Unlock, Unlock.NewStructure0

# One line for each level: (the stage's total experience that reaches it, its unlocks). The first line holds from the
# start; the last number only fills the bar. A level must be reachable with what the levels before it let one build.
FIRST_STAGE = [
    (0, []),
    (11, [DISTRICT]),  # door, machine, counter and two tables
    (19, [DISTRICT, Unlock.WorkerSpeedUp]),  # both offices and the third table
    (29, [DISTRICT, Unlock.ShowSpecialOrder]),  # drive-through, packaging table and an upgrade
    (38, [DISTRICT, Unlock.CleanBotUnlock, STRUCTURE]),
    (48, [DISTRICT, Unlock.DisturbingCustomerUnlock, Unlock.WorkerChangeInAppearance0]),
    (58, [DISTRICT, Unlock.MapUnLock, Unlock.FastEat]),
    (69, [SPECIAL_DISTRICT, Unlock.NewVehicle]),
    (80, [STRUCTURE, Unlock.WorkerChangeInAppearance1, Unlock.WorkerCapacityUp]),
    (92, [Unlock.NewStage]),
    (104, None),
]
LATER_STAGE = [
    (0, [Unlock.MapUnLock]),
    (11, [DISTRICT]),
    (19, [DISTRICT, Unlock.ShowSpecialOrder, Unlock.WorkerSpeedUp]),
    (28, [DISTRICT, Unlock.CleanBotUnlock]),
    (37, [DISTRICT, Unlock.DisturbingCustomerUnlock, STRUCTURE]),
    (47, [DISTRICT, Unlock.WorkerChangeInAppearance0, Unlock.FastEat]),
    (58, [SPECIAL_DISTRICT, Unlock.NewVehicle]),
    (70, [STRUCTURE, Unlock.WorkerChangeInAppearance1, Unlock.WorkerCapacityUp]),
    (82, [Unlock.NewStage]),
    (94, None),
]
EVENT_STAGE = [
    (0, []),
    (11, [DISTRICT]),
    (19, [DISTRICT, Unlock.WorkerSpeedUp]),
    (28, [DISTRICT, Unlock.CleanBotUnlock]),
    (38, [DISTRICT, Unlock.FastEat]),
    (50, [Unlock.WorkerCapacityUp]),
    (62, [Unlock.NewStage]),
    (74, None),
]
# Stages that have a ladder of their own, by id.
LADDERS = {0: FIRST_STAGE, 1000: EVENT_STAGE}


def ladder(stage):
    return LADDERS.get(stage.id, LATER_STAGE)


def level_id(stage, level):
    return 1000 * (stage.id + 1) + level


def star_levels(stage):
    opened = dict.fromkeys([DISTRICT, SPECIAL_DISTRICT, STRUCTURE], 0)
    steps = ladder(stage)
    for level, ((_, unlocks), (completed_at, _)) in enumerate(zip(steps, steps[1:])):
        row = {"id": level_id(stage, level), "level": level, "exp": completed_at}
        if level > 0:
            row["currency_reward_type1"] = Currency.Money_Event if stage.is_event else Currency.Money
            row["currency_reward_value_1"] = stage.earnings(30 * level)
            row["currency_reward_type2"] = Currency.Jewel
            row["currency_reward_value_2"] = 2 + level // 3
        for slot, unlock in enumerate(unlocks, 1):
            row[f"reward_type_{slot}"] = unlock + opened.get(unlock, 0)
            if unlock in opened:
                opened[unlock] += 1
        yield row


def reward_track(stage):
    """Three lanes: free, manager and CEO. Level 0 also holds what buying a lane gives at once."""
    for level in range(len(ladder(stage)) - 1):
        row = {"id": level_id(stage, level), "level": level}
        for lane, generosity in enumerate([1, 3, 6], 1):
            is_money = (level + lane) % 2 == 1
            row[f"battle_path_reward_type_{lane}"] = Reward.Money if is_money else Reward.Jewel
            row[f"battle_path_reward_value_{lane}"] = (
                stage.earnings(40 * (level + 1) * generosity) if is_money else (2 + level // 3) * generosity)
        if level == 0:
            row |= {"battle_path_manager_reward_type": Reward.Jewel, "battle_path_manager_reward_value": 30,
                    "battle_path_ceo_reward_type": Reward.Skin19 + stage.id, "battle_path_ceo_reward_value": 1}
        yield row


TABLES = {
    "StarExpData": [{"type": kind, "exp": exp, "exp_rv": premium} for kind, (exp, premium) in EXPERIENCE.items()],
    "StarLevelData": [row for stage in STAGES for row in star_levels(stage)],
    "BattlePathData": [row for stage in MAIN_STAGES for row in reward_track(stage)],
}
