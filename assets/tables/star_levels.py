"""Star levels: the experience that building earns, what each level unlocks, and the reward track beside them."""

from itertools import zip_longest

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

# A draw from the rookie pack, and one from the junior pack. Only the staff collection gives them.
ROOKIE_DRAW, JUNIOR_DRAW = Unlock.StaffDraw1, Unlock.StaffDraw1 + 1

# These stand for the next district, special district or structure of the stage, which open in order.
DISTRICT, SPECIAL_DISTRICT, STRUCTURE = Unlock.Region0UnLock, Unlock.Zone1Unlock, Unlock.NewStructure0

# One line for each level: (the stage's total experience that reaches it, its unlocks). The first line holds from the
# start; the last number only fills the bar. A level must be reachable with what the levels before it let one build.
FIRST_STAGE = [
    (0, []),
    (11, [DISTRICT]),  # door, machine, counter and two tables
    (19, [DISTRICT, Unlock.WorkerSpeedUp, ROOKIE_DRAW]),  # both offices and the third table
    (29, [DISTRICT, STRUCTURE, ROOKIE_DRAW]),  # drive-through, packaging table and an upgrade
    (38, [DISTRICT, Unlock.ShowSpecialOrder, Unlock.CleanBotUnlock]),  # a phone order needs the second machine
    # The quests count phone orders and tricky customers, which are all open by then.
    (48, [DISTRICT, Unlock.DisturbingCustomerUnlock, Unlock.WorkerChangeInAppearance0, Unlock.RollingQuestUnlock]),
    (58, [DISTRICT, Unlock.MapUnLock, Unlock.FastEat, Unlock.EventStageUnlock]),
    (69, [SPECIAL_DISTRICT, Unlock.NewVehicle, JUNIOR_DRAW]),
    (80, [STRUCTURE, Unlock.WorkerChangeInAppearance1, Unlock.WorkerCapacityUp]),
    (92, [Unlock.NewStage]),
    (104, None),
]
EVENT_STAGE = [
    (0, []),
    (11, [DISTRICT]),
    (19, [DISTRICT, Unlock.WorkerSpeedUp]),
    (28, [DISTRICT, Unlock.CleanBotUnlock]),
    (38, [DISTRICT, Unlock.FastEat, STRUCTURE]),
    (50, [Unlock.WorkerCapacityUp, STRUCTURE]),
    (62, [Unlock.NewStage]),
    (74, None),
]
# What comes with the districts of the later stages, in order.
DISTRICT_EXTRAS = [
    [],
    [Unlock.ShowSpecialOrder, Unlock.WorkerSpeedUp],
    [Unlock.CleanBotUnlock],
    [Unlock.DisturbingCustomerUnlock, STRUCTURE],
    [Unlock.WorkerChangeInAppearance0, Unlock.FastEat],
]


def later_stage(districts, specials, landmark, next_stage):
    """The ladder of a stage after the first, from the experience that each of these takes."""
    return sorted([
        (0, [Unlock.MapUnLock]),
        *((exp, [DISTRICT, *extras, ROOKIE_DRAW]) for exp, extras in zip_longest(districts, DISTRICT_EXTRAS, fillvalue=[])),
        (specials[0], [SPECIAL_DISTRICT, Unlock.NewVehicle, JUNIOR_DRAW]),
        *((exp, [SPECIAL_DISTRICT]) for exp in specials[1:]),
        (landmark, [STRUCTURE, Unlock.WorkerChangeInAppearance1, Unlock.WorkerCapacityUp]),
        (next_stage, [Unlock.NewStage]),
        (next_stage + 12, None),
    ])


# By stage id. Each number is at most what the stage file's flows have had built by then.
LADDERS = {
    0: FIRST_STAGE,
    1: later_stage([11, 19, 28, 37, 47, 58], [64], 76, 88),
    2: later_stage([11, 22, 30, 44, 57, 68], [74], 84, 95),
    3: later_stage([13, 27, 37, 45, 53], [67], 77, 88),
    4: later_stage([11, 22, 32, 47, 59, 73], [79], 89, 99),
    5: later_stage([11, 25, 36, 45, 57, 67, 74], [84, 99], 91, 109),
    6: later_stage([11, 25, 37, 51, 60, 70, 79], [87], 97, 108),
    7: later_stage([11, 26, 39, 52, 62, 70, 78, 86], [93, 108], 100, 116),
    8: later_stage([11, 26, 35, 42, 55, 66, 75, 85, 94], [100], 111, 123),
    9: later_stage([11, 26, 41, 55, 66, 77], [86, 101], 93, 111),
    1000: EVENT_STAGE,
}


def ladder(stage):
    return LADDERS[stage.id]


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
    """Three lanes: free, manager and CEO. Level 0 also holds the skin that buying the CEO lane gives at once."""
    for level in range(len(ladder(stage)) - 1):
        row = {"id": level_id(stage, level), "level": level}
        for lane, generosity in enumerate([1, 3, 6], 1):
            is_money = (level + lane) % 2 == 1
            row[f"battle_path_reward_type_{lane}"] = Reward.Money if is_money else Reward.Jewel
            row[f"battle_path_reward_value_{lane}"] = (
                stage.earnings(40 * (level + 1) * generosity) if is_money else (2 + level // 3) * generosity)
        if level == 0:
            row |= {"battle_path_ceo_reward_type": Reward.Skin19 + stage.id, "battle_path_ceo_reward_value": 1}
        yield row


TABLES = {
    "StarExpData": [{"type": kind, "exp": exp, "exp_rv": premium} for kind, (exp, premium) in EXPERIENCE.items()],
    "StarLevelData": [row for stage in STAGES for row in star_levels(stage)],
    "BattlePathData": [row for stage in MAIN_STAGES for row in reward_track(stage)],
}
