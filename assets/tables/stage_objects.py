"""What everything in a restaurant costs and what its grades do.

Prices are those of the first stage; Stage.price scales them for the others, OWN_PRICES replaces a few on one stage,
and EARLY_PRICES keeps a stage's first purchases at the first stage's prices in its own money. Every stage has a row for
every name, so a floor plan may use whichever it likes. Names with "Expand_" belong to the second zone, which the event
stage lacks.
"""

from .common import Ability, Currency, slots, tidy
from .stages import FIRST_EVENT_STAGE, STAGES

# The pile that every stage starts with, 180, builds exactly these, so building them costs the same everywhere.
OPENING = {"Door", "Table_1", "CoffeeMachine_1", "Counter"}

# The second balance, for the remote switch AB_BALANCE = 2, makes everything after the opening cheaper.
RELAXED_BALANCE = 0.75


def grades(**abilities):
    """Per ability, three grades of three types each. Type 2 is the premium one; grade 0 offers no choice."""
    kinds = [Ability[name] for name in abilities]
    return [[tuple(zip(kinds, values)) for values in zip(*grade)] for grade in zip(*abilities.values())]


def levels(ability, values):
    """The steps of one line of the player's or the workers' upgrades."""
    return [[((ability, value),) for value in values]]


# Delays are seconds for each item.
MACHINE = grades(Delay_Pixed=[(2.0,), (1.5, 1.7, 1.3), (1.0, 1.2, 0.8)],
                 MaxStackCount_Point=[(6,), (8, 10, 10), (12, 15, 16)])
COUNTER = grades(Delay_Pixed=[(1.3,), (1.0, 0.9, 0.7), (0.6, 0.5, 0.4)])
PACKAGE_TABLE = grades(Delay_Pixed=[(1.2,), (0.9, 1.0, 0.7), (0.5, 0.6, 0.4)],
                       MaxStackCount_Point=[(6,), (8, 10, 10), (12, 15, 16)])
DRIVE_THRU = grades(IncreaseSellPrice_Point=[(0,), (10, 12, 16), (25, 28, 36)])  # extra money from each car
TABLE = grades(Delay_Pixed=[(1.3,), (1.0, 1.15, 0.9), (0.7, 0.85, 0.6)],
               IncreaseSellPrice_Percent=[(0,), (20, 35, 50), (50, 70, 100)])  # raises the tip

# Name: (prices, abilities). A facility's prices build it and reach grades 1 and 2; an upgrade line's buy each step.
# The opening spends the starting pile, and until the second table the restaurant earns only from one table's guests,
# so the second table is cheap: the lesson of the first sale, two guests and a tip, pays for it.
FIRST_ZONE = {
    "Door": ([20], []),
    "Counter": ([60, 150, 700], COUNTER),
    "CoffeeMachine_1": ([60, 140, 600], MACHINE),
    "CoffeeMachine_2": ([220, 380, 800], MACHINE),
    "CoffeeMachine_3": ([550, 700, 1000], MACHINE),
    "DriveThru": ([160, 400, 900], DRIVE_THRU),
    "PackageTable": ([140, 350, 800], PACKAGE_TABLE),
    **{f"Table_{n}": ([tidy(base), tidy(120 + 1.1 * base), tidy(350 + 1.3 * base)], TABLE)
       for n, base in enumerate([40, 20, 90, 140, 190, 250, 310, 370, 430, 490, 550, 610, 670], 1)},
    "HR": ([70], []),
    "PlayerUpgrade": ([90], []),
    "Kiosk": ([450], []),
    "TakeOutTable": ([550], []),
    "RestRoom": ([600], []),
    "SelfDrink": ([600], []),
    "GoodsTable": ([500], []),
    "Parking": ([800], []),
    "SkinRoom": ([650], []),
    **{f"District_{n}": ([price], []) for n, price in enumerate([50, 110, 200, 300, 420, 550, 700, 850, 1000, 1200], 1)},
    "OfflinePlus": ([300], []),
    # Each step of the player's own lines costs about twice the one before, so that the second is still within reach of
    # a player who took the first for an ad.
    "PlayerMoveSpeed": ([50, 100, 190, 350, 600], levels(Ability.MoveSpeed_Percent, [4.0, 4.3, 4.6, 4.9, 5.2, 5.5])),
    "PlayerCapacity": ([40, 90, 180, 330, 560], levels(Ability.MaxStackCount_Point, [4, 6, 8, 11, 14, 17])),
    "PriceUp": ([120, 280, 550, 900, 1400], levels(Ability.IncreaseSellPrice_Point, [0, 1, 2, 3, 4, 5])),
    "WorkerMoveSpeed": ([60, 150, 300, 520, 850], levels(Ability.MoveSpeed_Percent, [2.2, 2.5, 2.8, 3.1, 3.4, 3.7])),
    "WorkerCapacity": ([60, 150, 300, 520, 850], levels(Ability.MaxStackCount_Point, [2, 3, 4, 5, 6, 8])),
    "WorkerEmployment": ([50, 160, 350, 650, 1100], []),
}

SECOND_ZONE = {
    "Expand_Stage": ([1200], []),  # the pad that opens the zone
    "Expand_Counter": ([400, 750, 1300], COUNTER),
    "Expand_CoffeeMachine_1": ([400, 700, 1200], MACHINE),
    "Expand_CoffeeMachine_2": ([700, 950, 1400], MACHINE),
    "Expand_CoffeeMachine_3": ([1000, 1250, 1600], MACHINE),
    "Expand_DriveThru": ([800, 1100, 1500], DRIVE_THRU),
    "Expand_PackageTable": ([700, 1000, 1400], PACKAGE_TABLE),
    **{f"Expand_Table_{n}": ([220 + 80 * n, 450 + 80 * n, 750 + 80 * n], TABLE) for n in range(1, 9)},
    "Expand_HR": ([450], []),
    "Expand_GoodsTable": ([650], []),
    "Expand_WorkerMoveSpeed": ([200, 350, 550, 800, 1100], FIRST_ZONE["WorkerMoveSpeed"][1]),
    "Expand_WorkerCapacity": ([200, 350, 550, 800, 1100], FIRST_ZONE["WorkerCapacity"][1]),
    "Expand_WorkerEmployment": ([250, 450, 750, 1100, 1500], []),
}

# Once a stage's cashier sells on his own, money comes in faster than a player who takes his time walks from pad to
# pad. From the second room to the kiosk each purchase costs more than the catalogue says, so that he spends what comes
# in rather than saving it up; the bot, which walks at once, still finishes the first stage within its 40 minutes.
AFTER_THE_CASHIER = {
    "District_2": [160],
    "Table_1": [40, 240, 450],
    "Table_3": [130, 220, 470],
    "DriveThru": [300, 450, 900],
    "PackageTable": [260, 450, 800],
    "CoffeeMachine_1": [60, 280, 600],
    "CoffeeMachine_2": [380, 450, 800],
    "District_3": [360],
    "District_4": [450],
    "Table_4": [260, 330, 600],
    "Table_5": [320, 400, 680],
    "Table_6": [380, 460, 750],
    "Kiosk": [600],
}

# Until the staff office a later stage earns only from its first two tables' guests, whom the player serves by hand
# with no helper: at the first stage's price, fourteen items, a player who takes his time saved for over three minutes
# for it after the first district.
LATER_STAFF_OFFICE = {"HR": [40]}
# Until the counter's first grade hires its cashier a new player sells every item himself at the till, and players by
# hand seated no helper at the staff office: at the first stage's prices in its own money a player who rests before
# each move waited three to four minutes for the manager's office, for the cashier after it and for the first machine's
# grade after that.
LATER_OPENING = LATER_STAFF_OFFICE | {"PlayerUpgrade": [60], "Counter": [60, 100, 700],
                                      "CoffeeMachine_1": [60, 100, 600]}
# What a stage builds much later than the first stage does costs about as much as what is bought beside it. Stage 8
# builds its drive-through and packing table after its seventh district, where everything else costs about 2,000.
BUILT_LATE = {8: {"DriveThru": [620, 880, 1200], "PackageTable": [580, 850, 1150]}}

# By stage id: prices in the first stage's money that replace the catalogue's on one stage, which Stage.price scales.
OWN_PRICES = {
    **{stage.id: LATER_OPENING for stage in STAGES if 0 < stage.id < FIRST_EVENT_STAGE},
    # Starlight Stop sells its third machine alone, after its fifth table: at 700 in its money a player who takes his
    # time, with a worker who sells at the till before the cashier, saved for three minutes for it.
    2: LATER_OPENING | {"CoffeeMachine_3": [350, 700, 1000]},
    # Petit Soleil sells its sofa table before its first district, while only two tables' guests pay: at the
    # catalogue's price a player who takes his time saved for almost four minutes for it.
    3: LATER_OPENING | {"Table_3": [40, 220, 470]},
    0: AFTER_THE_CASHIER,
    # Café Lavande keeps its second room and its third table at the first stage's prices in its own money, as
    # EARLY_PRICES says, and opens as the other later stages do: at the catalogue's staff office, manager's office and
    # cashier, and with its first machine's grade at the longer stage's price, a player who rests before each move
    # saved for over three and a half minutes for each in turn. Its second machine costs less than the first stage's,
    # scaled as the rest: at that price a player who takes his time waited over two and a half minutes for it after the
    # fourth table.
    4: {name: prices for name, prices in AFTER_THE_CASHIER.items() if name not in ("District_2", "Table_3")}
    | LATER_OPENING | {"CoffeeMachine_2": [330, 450, 800]},
    8: LATER_OPENING | BUILT_LATE[8],
}

# What every later main stage sells up to its second room, priced in the stage's own money as the first stage prices it
# rather than at the stage's length, and how many of each one's first prices are so. Until the cashier a new player
# sells every item by hand, and until the second table each guest orders one item: at the longer stage's prices a slow
# player waited three to six minutes for each of these.
# The manager's office, bought before the cashier, sells its first steps of speed and capacity then too: at the longer
# stage's prices a player who spent down to a few coins on the office saved for almost four minutes on Golden Crown for
# the first step of capacity, the cheapest thing left on sale.
EARLY = {"Table_2": 1, "District_1": 1, "HR": 1, "PlayerUpgrade": 1, "Table_3": 1, "Counter": 2, "District_2": 1,
         "PlayerMoveSpeed": 1, "PlayerCapacity": 1}
# After the cashier a new player who seats no helper earns about as fast as he did selling by hand, so what a later
# stage sells next, its first machine's grade, its fourth and fifth tables, its drive-through and the packing table
# that fills it, is priced in its own money too: at the longer stage's prices a player who rests before each move saved
# for four to five minutes for each, and on Highway Diner for over three for the packing table while a phone order took
# every trip and nothing was sold.
# Café Lavande's window on the lane keeps the longer stage's prices: it opens with the third room, when a player who
# rests before each move already reaches them within three minutes, and cheaper, its drive-through lay within the
# takings by the till as soon as it went on sale.
LATE_ON_THE_LANE = {4: {"DriveThru", "PackageTable"}}
AFTER_THE_LATER_CASHIER = {"CoffeeMachine_1": 2, "Table_4": 1, "Table_5": 1, "DriveThru": 1, "PackageTable": 1}
EARLY_PRICES = {stage.id: EARLY | {name: levels for name, levels in AFTER_THE_LATER_CASHIER.items()
                                   if name not in {*BUILT_LATE.get(stage.id, {}), *LATE_ON_THE_LANE.get(stage.id, ())}}
                for stage in STAGES if 0 < stage.id < FIRST_EVENT_STAGE}

# A package holds four items and sells for five.
PACKAGE_WORTH = 5
SECOND_ZONE_MARKUP = 3


def sale_prices(stage):
    zones = {"": stage.item_price}
    if not stage.is_event:
        zones["Expand_"] = stage.item_price + SECOND_ZONE_MARKUP
    for prefix, price in zones.items():
        yield f"{prefix}Zerazo_Price", [price], []
        yield f"{prefix}ZerazoPackage_Price", [price * PACKAGE_WORTH], []


def objects(stage, balance):
    """(name, prices, abilities) of everything on a stage."""
    catalogue = FIRST_ZONE if stage.is_event else FIRST_ZONE | SECOND_ZONE
    own_prices, early_prices = OWN_PRICES.get(stage.id, {}), EARLY_PRICES.get(stage.id, {})
    for name, (base_prices, abilities) in catalogue.items():
        base_prices = own_prices.get(name, base_prices)
        prices = [(stage.earnings if level < early_prices.get(name, 0) else stage.price)(price * balance)
                  for level, price in enumerate(base_prices)]
        if name in OPENING:
            prices[0] = base_prices[0]
        yield name, prices, abilities
    yield from sale_prices(stage)


class Groups(dict):
    """Numbers lists of values from 1; equal lists share a number."""

    def id_of(self, values):
        return self.setdefault(tuple(values), len(self) + 1)


def balance_tables(balance, object_rows, suffix, infix):
    """The cost and ability tables of one balance. Enters their group ids into the objects' rows."""
    costs, abilities = Groups(), Groups()
    for stage in STAGES:
        for name, prices, ability_grades in objects(stage, balance):
            row = object_rows.setdefault(stage.key(name), {"key": stage.key(name)})
            row[f"cost_group{infix}_id"] = costs.id_of(prices)
            for grade, steps in enumerate(ability_grades):
                row[f"ability_group{infix}_level{grade}_id"] = abilities.id_of(steps)
    return {
        f"StageObjectCostData{suffix}": [
            {"group_id": group, "level": level, "type_1": Currency.Money, "value_1": price}
            for prices, group in costs.items() for level, price in enumerate(prices)],
        f"StageObjectAbilityData{suffix}": [
            {"group_id": group, "type": step, **slots("type_{}", "value_{}", [(k, float(v)) for k, v in pairs])}
            for steps, group in abilities.items() for step, pairs in enumerate(steps)],
    }


def tables():
    rows = {}
    return {
        **balance_tables(1, rows, "", ""),
        **balance_tables(RELAXED_BALANCE, rows, "2", "_2"),
        "StageObjectData": rows.values(),
    }


TABLES = tables()
