"""Skins, decorations, the timed free rewards and the rolling offer."""

from .common import Cost, Currency, Reward, enum, numbered, slots
from .stages import FIRST_EVENT_STAGE, MAIN_STAGES

Perk = enum("Perk", PlayerSpeedUp=1, PlayerCapUp=2, SinglePriceUp=3, PackagePriceUp=4, StaffSpeedUp=5, StaffCapUp=6,
            StaffMore=7, MachineSpeedUp=8)
DecorationPerk = enum("DecorationPerk", SinglePriceUp=1, StaffMore=2)
NO_STAGE = CURRENT_WALLET = -1

# What a perk gives while its skin is worn, and what it adds to the collection when all owned skins count.
PERK_VALUES = {
    Perk.PlayerSpeedUp: (0.5, 0.1),
    Perk.PlayerCapUp: (3, 1),
    Perk.SinglePriceUp: (1, 1),
    Perk.PackagePriceUp: (5, 2),
    Perk.StaffSpeedUp: (0.4, 0.1),
    Perk.StaffCapUp: (1, 1),
    Perk.StaffMore: (1, 1),
    Perk.MachineSpeedUp: (0.2, 0.05),
}


def skin(*perks, stage=NO_STAGE, grade=1, **columns):
    return {
        "cost_stage": stage, "money_index": CURRENT_WALLET, "grade": grade,
        **slots("ability_type_0{}", "ability_value_0{}", [(perk, float(PERK_VALUES[perk][0])) for perk in perks]),
        **slots("unlock_ability_type_0{}", "unlock_ability_value_0{}",
                [(perk, float(PERK_VALUES[perk][1])) for perk in perks[:1]]),
        **columns,
    }


# The grades, which choose an outfit's panel in the skin room.
PLAIN, FOR_SALE, PRECIOUS, PREMIUM = 1, 2, 3, 4
# The skin room gives this one away, to show how an outfit is put on; elsewhere it is for sale.
FREE_OUTFIT_ID = 9


def uniform(stage):
    return skin(stage=stage.id)


def skins():
    """In id order, which saves and rewards rely on. The uniform of a stage has the id of its index + 1, but for the
    free outfit's place."""
    for stage in MAIN_STAGES[:FREE_OUTFIT_ID - 1]:
        yield uniform(stage)
    # 9: the free one. 10: the last stage's uniform.
    yield skin(Perk.PlayerCapUp, grade=FOR_SALE, cost_type=Currency.Money, cost_value=300)
    yield from (uniform(stage) for stage in MAIN_STAGES[FREE_OUTFIT_ID:])
    # 11-14: for sale; the second also for three ads, or jewels in place of those still to watch.
    yield skin(Perk.PlayerSpeedUp, grade=FOR_SALE, cost_type=Currency.Money, cost_value=2000)
    yield skin(Perk.PlayerCapUp, grade=FOR_SALE, cost_type=Currency.Money, cost_value=1500, cost_rv=3)
    yield skin(Perk.StaffSpeedUp, grade=PRECIOUS, cost_type=Currency.Jewel, cost_value=40)
    yield skin(Perk.SinglePriceUp, Perk.PlayerSpeedUp, grade=PRECIOUS, cost_type=Currency.Jewel, cost_value=90)
    # 15: the VIP subscription's. 16: the event stage's prize.
    yield skin(Perk.StaffMore, Perk.PlayerSpeedUp, Perk.PlayerCapUp, grade=PREMIUM, cost_type=Currency.InApp,
               vip=True)
    yield skin(Perk.PackagePriceUp, Perk.PlayerSpeedUp, grade=PRECIOUS, stage=FIRST_EVENT_STAGE)
    # 17, 18: for sale.
    yield skin(Perk.MachineSpeedUp, grade=FOR_SALE, cost_type=Currency.Money, cost_value=4000, cost_rv=5)
    yield skin(Perk.StaffCapUp, Perk.StaffSpeedUp, grade=PRECIOUS, cost_type=Currency.Jewel, cost_value=120)
    # 19-28: the CEO lane of each stage's reward track.
    perks = list(Perk)
    for stage in MAIN_STAGES:
        yield skin(perks[stage.id % len(perks)], perks[(stage.id + 3) % len(perks)], grade=PREMIUM, stage=stage.id,
                   battle_path=True)
    # 29: the uniform of the stage whose place the free outfit took.
    yield uniform(MAIN_STAGES[FREE_OUTFIT_ID - 1])
    # 30-32: for sale, the first for tokens or two ads, the second bringing a member of staff, the last for two ads.
    yield skin(Perk.StaffSpeedUp, grade=PRECIOUS, cost_type=Currency.Token, cost_value=30, cost_rv=2)
    yield skin(Perk.StaffMore, Perk.PackagePriceUp, grade=PRECIOUS, cost_type=Currency.Jewel, cost_value=250)
    yield skin(Perk.StaffCapUp, grade=FOR_SALE, cost_type=Currency.Money, cost_value=800, cost_rv=2)


# (seconds to wait, currency, amount on the first stage). The first is also what calming a troublemaker pays.
TIMED_REWARDS = [(0, Currency.Money, 60), (1200, Currency.Money, 200), (1800, Currency.Money, 400),
                 (3600, Currency.Jewel, 5)]

# Chains of (how it is paid, product, rewards), claimed in order. Buffs are counted in minutes.
OFFER_CHAINS = [
    [(Cost.Free, "", [(Reward.Money, 200)]),
     (Cost.AD, "", [(Reward.Jewel, 3), (Reward.PlayerSpeedBuff, 5)]),
     (Cost.Free, "", [(Reward.WorkerSpeedBuff, 5)]),
     (Cost.InApp, "s7gem25", [(Reward.Jewel, 30), (Reward.Money, 1000)]),
     (Cost.Free, "", [(Reward.Jewel, 5)]),
     (Cost.Free, "", [(Reward.Money, 600), (Reward.FastEatBuff, 10)])],
    [(Cost.Free, "", [(Reward.Money, 500)]),
     (Cost.AD, "", [(Reward.Jewel, 5), (Reward.PlayerCapacityBuff, 10)]),
     (Cost.Free, "", [(Reward.CleanBotTimePlus, 10)]),
     (Cost.InApp, "s7gem55", [(Reward.Jewel, 70), (Reward.Money, 3000), (Reward.WorkerCapacityBuff, 30)]),
     (Cost.Free, "", [(Reward.Jewel, 10)]),
     (Cost.Free, "", [(Reward.Money, 1500), (Reward.WorkerSpeedBuff, 15)])],
]

TABLES = {
    "Skin": numbered(skins()),
    # The first two stages sell a decoration; its id is the stage's number.
    "Decoration": numbered(
        {"decoration_id": number, "stage": number,
         **slots("ability_type_0{}", "ability_value_0{}", [(perk, 1.0) for perk in DecorationPerk])}
        for number in (1, 2)),
    "TimeRewardData": numbered({"order": order, "delay": delay, "type": currency}
                               for order, (delay, currency, _) in enumerate(TIMED_REWARDS, 1)),
    "TimeRewardAmountByStage": [
        {"order": order, "stage": stage.id + 1, "rewardtype": currency,
         "rewardamount": stage.earnings(amount) if currency == Currency.Money else amount}
        for order, (_, currency, amount) in enumerate(TIMED_REWARDS, 1) for stage in MAIN_STAGES],
    "RollingOfferData": numbered(
        {"group": group, "order": order, "offer_type": cost, "product_name": product,
         "discount_rate": 50 if product else 0, **slots("reward_type_0{}", "reward_value_0{}", rewards)}
        for group, chain in enumerate(OFFER_CHAINS, 1) for order, (cost, product, rewards) in enumerate(chain, 1)),
}
