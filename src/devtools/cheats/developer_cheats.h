#pragma once

#include "engine/engine.h"

class Button;
class CheatMenu;

// The shortcuts of the developer panel. They exist only in a developer run, whose panel calls them.
namespace DeveloperCheats {

inline constexpr char KEY_INTERSTITIAL_SKIP[] = "ah_is_sk", KEY_REWARDED_SKIP[] = "ah_rv_sk",
                      KEY_CHEAT_DAY[] = "gm_fd_24_cheat";
inline constexpr int MONEY_UNITS = 10000, JEWELS = 100, TOKENS = 100;
inline constexpr int SALES_CHALLENGE_POINTS = 50, PRIZE_EVENT_SALES = 500;

void PlayMoneyCheat();
void PlayMoneyClearCheat();
void JewelCheat();
void TokenCheat();
void JewelClearCheat();
void TokenClearCheat();
// Builds the next unlock of the stage at once, without payment.
void CreateFlowObjectForCheat();
// Starts the stage afresh from twenty steps of the old zone progress, as an old save would be read.
void CreateAllFlowObjectForCheat();
// Opens the stage on the map and goes there.
void StageChangeCheat(int stageId);
void SetCheatDay();
// The data-sharing offers behave as on the next day.
void SetCheatBrightDataDate();
void NoAdCheat();
void NoRewardAdCheat();
// The interstitial pacing is shown on the panel, and not changed.
void InterstitialCheat();
void NoAdsABCheat();
void SetSegwayCheat();
// Fills the stage's star bar with the counter's premium experience.
void MaxLevelUpCheat();
// With the drawn staff only: a Legend for any grade but 0, which draws an Epic.
void DrawCheat(int grade);
// 3 or 5 staff.
void MultiDrawCheat(int drawCount);
void ResetRoulette_Cheat();
void SalesChallengeScoreCheat();
// Opens the sales challenge's period when it is closed, and closes it when it is open.
void SalesChallengeForceOpenCheat();
// 500 sales for the real-prize quests.
void CheatFullZerazo();
void CheatCheckCountry();

// What the panel's labels say about the two ad switches.
std::string NoAdsText();
std::string NoRVText();

// The menu of the game's cheats, with the built-in groups in front.
void ShowCheatMenu();
// Null until it was first shown.
CheatMenu* Menu();
// The panel or the menu is open over the world. Never outside a developer run.
bool IsOpen();

}  // namespace DeveloperCheats

// Shows and hides the developer panel; outside a developer run it hides itself.
class ToggleCheat : public Component {
public:
    Ref<Button> _btnSelf;
    Ref<GameObject> _cheatGo;
    // The panel's layer, above a tutorial's dim. While the panel is open the button rises to it, to close it again.
    int openOrder = 0;
    LINKS(_btnSelf)

    void Awake() override;
    void Start() override;
    void SetOpen(bool isOpen);
    bool IsOpen() const { return _cheatGo && _cheatGo->ActiveSelf(); }
};
