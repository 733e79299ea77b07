"""The eleven restaurants. Their prices are in stage_objects.py, their star levels in star_levels.py."""

from dataclasses import dataclass

from .common import Food, numbered, tidy

FIRST_EVENT_STAGE = 1000
FIRST_ITEM_PRICE = 5


@dataclass(frozen=True)
class Stage:
    id: int
    name: str  # for logs; players see the text "Cafe_Name<id>"
    wallet: int
    item_price: int  # what one item sells for before any upgrade
    length: float  # how much longer than the first stage it takes to pay for the same things
    foods: tuple  # of the first zone
    second_zone_food: int = 0
    camera_angle: int = 45

    @property
    def is_event(self):
        return self.id >= FIRST_EVENT_STAGE

    def key(self, name):
        return f"Stage_{self.id + 1}_{name}"

    def earnings(self, amount):
        """The sum that is earned here as quickly as `amount` is on the first stage."""
        return tidy(amount * self.item_price / FIRST_ITEM_PRICE)

    def price(self, amount):
        """What a thing that costs `amount` on the first stage costs here."""
        return self.earnings(amount * self.length)


# A main stage sells one food in each zone. Food.Zerazo is the stage's own signature dish; stages 2, 6 and 8 have none.
# The wallets 0, 1 and 2 belong to the first stage of each region, as older saves expect.
STAGES = [
    Stage(0, "Corner Burger", 0, 5, 1.0, (Food.Zerazo,), Food.Coffee1),
    Stage(1, "Highway Diner", 3, 6, 1.15, (Food.Zerazo,), Food.Frosty),
    Stage(2, "Starlight Stop", 4, 6, 1.3, (Food.AnimalFry,), Food.Coke),
    Stage(3, "Petit Soleil", 1, 7, 1.4, (Food.Zerazo,), Food.Coffee2),
    Stage(4, "Cafe Lavande", 5, 7, 1.5, (Food.Zerazo,), Food.Potato, camera_angle=135),
    Stage(5, "Bistro Bleu", 6, 8, 1.6, (Food.Zerazo,), Food.Coffee3),
    Stage(6, "Copper Kettle", 2, 8, 1.7, (Food.Hotdog,), Food.Icecream2),
    Stage(7, "Foggy Corner", 7, 9, 1.8, (Food.Zerazo,), Food.Icecream, camera_angle=135),
    Stage(8, "Clocktower Tea Room", 8, 9, 1.9, (Food.CarrotCake,), Food.Coffee4),
    Stage(9, "Golden Crown", 9, 10, 2.0, (Food.Zerazo,), Food.PineappleJuice),
    Stage(1000, "Coconut Cove", 1000, 6, 1.0, (Food.Hotdog, Food.PineappleJuice, Food.Icecream)),
]
MAIN_STAGES = [stage for stage in STAGES if not stage.is_event]


def zone_keys(stage, name):
    zones = [name] if stage.is_event else [name, f"Expand_{name}"]
    return "&".join(map(stage.key, zones))


def stage_row(stage):
    return {
        "stage_id": stage.id,
        "stage_name": stage.name,
        "event_stage": stage.is_event,
        "money_index": stage.wallet,
        "money_unit": 1,
        "camera_angle": stage.camera_angle,
        **{f"food_type_{slot}": food for slot, food in enumerate(stage.foods, 1)},
        "food_type_4": stage.second_zone_food,
        "zone_item_price_data_key": zone_keys(stage, "Zerazo_Price"),
        "zone_package_price_data_key": zone_keys(stage, "ZerazoPackage_Price"),
        # Away from the stage, it earns one item's price every ten seconds; bought steps add to that.
        "offline_reward": 1.0,
        "offline_reward_plus": stage.item_price,
        "offline_reward_plus_step": 1,
        "offline_reward_plus_max": stage.item_price,
        "offline_reward_plus_key": stage.key("OfflinePlus"),
        "offline_reward_price_start": stage.price(300),
        "offline_reward_price_step": stage.price(200),
    }


TABLES = {"StageData": numbered(map(stage_row, STAGES))}
