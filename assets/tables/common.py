"""The numbers of the game's enumerations (src/statics/vocabulary) and small helpers, for all table sources."""

from enum import IntEnum


def enum(name, **members):
    return IntEnum(name, members)


Currency = enum("Currency", Money=1, Jewel=2, Money_Event=4, AD=5, StarLevel=6, InApp=7, Token=8)
Cost = enum("Cost", Free=1, AD=2, Money=3, Jewel=4, InApp=5, Token=6)
Reward = enum("Reward", Money=1, Jewel=2, Token=4, Skin15=15, Skin16=16, Skin19=19, RealTicket=100,
              PlayerSpeedBuff=101, PlayerCapacityBuff=102, WorkerSpeedBuff=103, WorkerCapacityBuff=104,
              FastEatBuff=105, CleanBotTimePlus=106, NoAds=1001)
Ability = enum("Ability", Delay_Pixed=10, IncreaseSellPrice_Percent=20, IncreaseSellPrice_Point=21,
               MaxStackCount_Point=30, MoveSpeed_Percent=40)
# Only the foods that have an item and an icon of their own.
Food = enum("Food", Zerazo=1, Coke=2, Potato=3, Hotdog=4, Icecream=5, PineappleJuice=7, Coffee1=14, Frosty=15,
            AnimalFry=16, Coffee2=17, CarrotCake=18, Coffee3=19, Icecream2=20, Coffee4=21)
Unlock = enum("Unlock", WorkerSpeedUp=1, WorkerCapacityUp=2, FastEat=3, WorkerChangeInAppearance0=4,
              WorkerChangeInAppearance1=5, NewStage=6, ShowSpecialOrder=7, NewStructure0=8, NewVehicle=13,
              Zone1Unlock=14, Region0UnLock=16, MapUnLock=25, CleanBotUnlock=26, DisturbingCustomerUnlock=27,
              EventStageUnlock=28, RollingQuestUnlock=30, StaffDraw1=31, SalesChallengeOpen=35)
Grade = enum("Grade", Normal=1, Magic=2, Epic=3, Legend=4)


def numbered(rows, first=1):
    """Gives the rows consecutive ids."""
    return [{"id": number, **row} for number, row in enumerate(rows, first)]


def slots(type_column, value_column, pairs):
    """Spreads (type, value) pairs over numbered columns; "{}" in a column's name counts from 1."""
    row = {}
    for number, (kind, value) in enumerate(pairs, 1):
        row[type_column.format(number)] = kind
        row[value_column.format(number)] = value
    return row


def tidy(amount):
    """Rounds an amount of money to one that looks chosen: 35, 180, 1250, 12000."""
    unit = 5 if amount < 100 else 10 if amount < 1000 else 50 if amount < 10000 else 500
    return max(unit, round(amount / unit) * unit)
