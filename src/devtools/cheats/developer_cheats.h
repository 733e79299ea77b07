#pragma once

#include "engine/engine.h"

class Button;
class CheatMenu;

// The shortcuts of the developer panel. They exist only in a developer run, whose panel calls them.
namespace DeveloperCheats {

inline constexpr char KEY_INTERSTITIAL_SKIP[] = "ah_is_sk", KEY_REWARDED_SKIP[] = "ah_rv_sk",
                      KEY_CHEAT_DAY[] = "gm_fd_24_cheat";
inline constexpr int MONEY_UNITS = 10000, JEWELS = 100, TOKENS = 100;

void PlayMoneyCheat();
void PlayMoneyClearCheat();
void JewelCheat();
void TokenCheat();
void JewelClearCheat();
void TokenClearCheat();
// Builds the next unlock of the stage at once, without payment.
void CreateFlowObjectForCheat();
void SetCheatDay();
void NoAdCheat();
void NoRewardAdCheat();
void NoAdsABCheat();

// What the panel's labels say about the two ad switches.
std::string NoAdsText();
std::string NoRVText();

// The menu of the game's cheats, with the built-in groups in front.
void ShowCheatMenu();
// Null until it was first shown.
CheatMenu* Menu();

}  // namespace DeveloperCheats

// Shows and hides the developer panel; outside a developer run it hides itself.
class ToggleCheat : public Component {
public:
    Ref<Button> _btnSelf;
    Ref<GameObject> _cheatGo;
    LINKS(_btnSelf)

    void Awake() override;
    void Start() override;
};
