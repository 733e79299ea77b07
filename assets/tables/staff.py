"""The staff collection with its draws, and the staff room."""

from .common import Currency, Grade, Reward, numbered
from .stages import MAIN_STAGES

NAMES = """Ada Ben Cleo Dev Elsa Finn Gia Hugo Ida Jon Kit Lena Milo Nia Otto Pia Quinn Rosa Sam Tess Uma Vic Wren Xavi
    Yara Zed Alba Bo Cora Dex Edie Felix Greta Hal Iris Jude Kai Lola Max Nell Omar Posy Rafa Sage Theo Una Vera Wes
    Yuki Zara Arlo Bea Cyrus Dara Emil Faye Gus Hana Ivo Juno Koa Luca Mina Noor Olive Pax Remy Suki Tomas Willa
    Aurora Basil Celeste Dante Esme Florian Ginger Horatio Indigo Jasper""".split()

# Grade: (how many, speed, capacity, offline income).
GRADES = {
    Grade.Normal: (30, 2.2, 2, 2),
    Grade.Magic: (20, 2.5, 3, 4),
    Grade.Epic: (20, 2.8, 4, 7),
    Grade.Legend: (10, 3.2, 6, 12),
}
LEVELS = 9
# A staff room member's levels. Each raises one stat, in turn: speed, capacity, income.
ROOM_LEVELS = 30

# Percent of each grade in the packs New, Junior, Senior and Director.
PACK_CHANCES = [(80, 17, 3, 0), (55, 33, 10, 2), (25, 45, 24, 6), (0, 40, 45, 15)]
# (draws, the grade that is then guaranteed), taken in turn.
GUARANTEES = [(10, Grade.Magic), (20, Grade.Epic), (30, Grade.Epic), (50, Grade.Legend)]
# The eight places of a stage's formation; the fourth is the manager's. A star level of 1 is there from the start.
SLOT_PRICES = [(Currency.StarLevel, 1), (Currency.Money, 200), (Currency.AD, 2), (Currency.StarLevel, 2),
               (Currency.Money, 1000), (Currency.Jewel, 30), (Currency.StarLevel, 8), (Currency.AD, 5)]
# Who works in a staff room, and for what. The last one is the manager.
# Four are hired for money, so that a room that earns its way keeps up with an office's hired crew.
ROOM = [(Grade.Normal, Currency.Money, 0), (Grade.Normal, Currency.Money, 250), (Grade.Magic, Currency.Money, 600),
        (Grade.Magic, Currency.Money, 1200), (Grade.Magic, Currency.AD, 1), (Grade.Epic, Currency.Jewel, 30),
        (Grade.Legend, Currency.InApp, 1)]


def abilities(grade):
    _, speed, capacity, income = GRADES[grade]
    return {"grade_type": grade, "speed": speed, "capacity": capacity, "income": income}


def collection():
    names = iter(NAMES)
    for grade, (count, *_) in GRADES.items():
        for index in range(count):
            stage_id = index * len(MAIN_STAGES) // count
            yield {"id": 1000 * (grade - 1) + index + 1, "name": next(names), **abilities(grade),
                   "open_stage_id": stage_id, "stage_id": stage_id}


def collection_steps():
    for grade in Grade:
        for level in range(LEVELS):
            yield {"grade_type": grade, "level": level,
                   "needExp": 1 + (level + 1) * (level + 2) // 2,  # copies owned in all
                   "cost_type": Currency.Money, "cost_value": 100 * grade * (level + 1),
                   "increaseSpeedAmount": 0.1, "increaseCapacityAmount": level % 2, "increaseIncomeAmount": int(grade)}


def rooms():
    for stage in MAIN_STAGES:
        for index, (grade, currency, price) in enumerate(ROOM):
            if currency == Currency.Money and price > 0:
                price = stage.price(price)
            yield {"stage": stage.id + 1, "index": index + 1, "name": NAMES[stage.id * len(ROOM) + index],
                   **abilities(grade), "first_level": 0, "max_level": ROOM_LEVELS,
                   "unlock_cost_type": currency, "unlock_cost_value": price}


def room_steps():
    for grade in Grade:
        for level in range(ROOM_LEVELS):
            stat = level % 3
            # Dear enough that a level comes after the restaurant's next table, and worth it when it comes.
            yield {"grade_type": grade, "level": level, "speed": 0.35 if stat == 0 else 0,
                   "capacity": 2 if stat == 1 else 0, "income": int(grade) if stat == 2 else 0,
                   "cost_type_1": Currency.Money, "cost_value_1": 200 * grade * (level + 1),
                   "cost_type_2": Currency.Jewel, "cost_value_2": 5 + level // 3}


TABLES = {
    # Before StaffData, whose staff read their steps as they are made.
    "StaffUpgradeData": collection_steps(),
    "StaffData": collection(),
    # One, five, or one for an ad. Times are minutes.
    "StaffDrawData": numbered([
        {"draw_type": 1, "draw_value": 1, "cost_type": Currency.Jewel, "cost_value": 3},
        {"draw_type": 2, "draw_value": 5, "cost_type": Currency.Jewel, "cost_value": 14},
        {"draw_type": 3, "draw_value": 1, "cost_type": Currency.AD, "draw_limit": 3, "cool_time": 1440,
         "sub_cool_time": 30},
    ]),
    "StaffDrawProbabilityData": numbered(
        {"pack_grade_type": pack, "grade_type": grade, "probability": percent / 100}
        for pack, chances in enumerate(PACK_CHANCES, 1) for grade, percent in zip(Grade, chances)),
    "StaffRewardDrawData": numbered({"rewardCount": draws, "grade_type": grade} for draws, grade in GUARANTEES),
    "StaffSlotData": numbered({"cost_type": currency, "cost_value": price} for currency, price in SLOT_PRICES),
    "StaffRoomUpgradeData": numbered(room_steps()),
    "StaffRoomData": numbered(rooms()),
    "StaffRoomRewardData": numbered(
        {"stage": stage.id + 1, "order": 1, "need_count": len(ROOM), "reward_type": Reward.Jewel, "reward_value": 10}
        for stage in MAIN_STAGES),
}
