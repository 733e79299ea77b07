/*
 * Gives a machine its data and reads the save key and the upgrade pictures from the same data.
 */
#include "world/stations/kitchen/coffee_machine_node.h"

#include <charconv>

namespace {

constexpr float EFFECT_AHEAD = 0.25f, EFFECT_SCALE = 2.5f;

}  // namespace

void CoffeeMachineNode::OnEnable() {
    // The data goes in first, so that whatever the base class sets off finds it in place of the
    // machine's default.
    coffeeMachine->SetData(coffeeMachineData);
    Node::OnEnable();
}

int CoffeeMachineNode::MachineNumber() const {
    const std::string_view name = coffeeMachineData->name;
    // A name ending in "_12" gives 12, and one ending in "_12b" or "_" gives -1, since the digits
    // must fill the whole rest. Without an underscore, `npos + 1` wraps to 0 and the whole name is
    // tried.
    const std::string_view digits = name.substr(name.rfind('_') + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc{} && end == digits.data() + digits.size() ? number : -1;
}

UpgradeSprite CoffeeMachineNode::NextUpgradeSprites() const {
    const std::vector<UpgradeSprite>& byGrade = coffeeMachineData->upgradeSprite;
    // The last entry serves any higher grade.
    return byGrade.empty() ? UpgradeSprite{} : byGrade[Clamp(grade, 0, static_cast<int>(byGrade.size()) - 1)];
}

void CoffeeMachineNode::PlayUpgradeEffect() const {
    const Ref<Transform> machine = coffeeMachine->transform;
    PlayUpgradeEffectAt(machine->Position() + machine->Forward() * EFFECT_AHEAD, EFFECT_SCALE);
}
