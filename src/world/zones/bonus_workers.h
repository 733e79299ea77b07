#pragma once

// The workers that the player has without hiring them. Skins and the decoration give at most one each.
struct BonusWorkers {
    int fromSkins = 0, fromDecoration = 0, fromProducts = 0;

    static BonusWorkers Current();
    int Total() const { return fromSkins + fromDecoration + fromProducts; }
};
