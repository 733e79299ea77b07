"""The player's upgrades that hold on all stages. Row n gives level n's values and the prices of leaving it."""

from .common import Currency, tidy


def upgrade_rows(top_level, capacity_step, speed_step, first_price, growth):
    for level in range(top_level + 1):
        price = first_price * (level + 1) ** growth
        row = {"level": level, "capacity": 4 + capacity_step * level, "speed": 4.0 + speed_step * level, "price": level}
        for ability, factor in {"capacity": 1, "speed": 1, "price": 2}.items():
            row[f"{ability}_cost"] = tidy(price * factor)
            row[f"{ability}_cost_type"] = Currency.Money
        yield row


TABLES = {
    "PlayerTotalUpgradeData": upgrade_rows(20, capacity_step=1, speed_step=0.1, first_price=60, growth=1.9),
    "PlayerTotalEventUpgradeData": upgrade_rows(5, capacity_step=3, speed_step=0.3, first_price=60, growth=1.5),
}
