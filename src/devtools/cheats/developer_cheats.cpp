#include "devtools/cheats/developer_cheats.h"

#include "app/build_setting.h"
#include "app/user/user.h"
#include "devtools/cheats/ad_test_ui.h"
#include "devtools/cheats/cheat_menu.h"
#include "devtools/samples/scroll_view_sample.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "features/shop/entitlements.h"
#include "game/game_manager.h"
#include "game/session/one_time_flags.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/singletons.h"
#include "game/stage/stage.h"
#include "game/stage/stage_records.h"
#include "save/save_keeper.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/areas/developer_labels.h"
#include "ui/hud/ui_manager.h"
#include "world/upgrades/upgrade_object_view.h"
#include "world/zones/pay_area.h"

namespace DeveloperCheats {

namespace {

NAMED_ENUM(ECheatGroup, Currency, Ads, Clock, Stage, Scenes);

bool Flip(std::string_view key) {
    const bool on = Preferences::GetInt(key) != 1;
    Preferences::SetInt(key, on ? 1 : 0);
    return on;
}

void RefreshAdLabels() {
    DeveloperLabels& labels = Hud().Labels();
    if (labels.cheatNoAdsText) labels.cheatNoAdsText->SetText(NoAdsText());
    if (labels.cheatNoRVText) labels.cheatNoRVText->SetText(NoRVText());
}

void RegisterGameCheats(CheatMenu& menu) {
    const std::string currency = EnumName(ECheatGroup::Currency), ads = EnumName(ECheatGroup::Ads),
                      clock = EnumName(ECheatGroup::Clock), stage = EnumName(ECheatGroup::Stage);
    menu.RegisterButton(currency, "Money", "money_unit x 10000", PlayMoneyCheat);
    menu.RegisterButton(currency, "Jewel +100", "", JewelCheat);
    menu.RegisterButton(currency, "Token +100", "", TokenCheat);
    menu.RegisterButton(currency, "Clear money", "", PlayMoneyClearCheat);
    menu.RegisterButton(currency, "Clear jewels", "", JewelClearCheat);
    menu.RegisterButton(currency, "Clear tokens", "", TokenClearCheat);
    menu.RegisterLabel(currency, "Wallets", "", [] {
        return Format("Money {0} | Jewel {1} | Token {2}", Game().Wallets().Money(), Game().Wallets().Jewel(),
                      Game().Wallets().Token());
    });
    menu.RegisterInputField(currency, "Set jewels", "The number of jewels to hold.", [](const std::string& text) {
        if (const auto jewels = ParseInt(text)) Game().Wallets().SetJewel(std::max(*jewels, 0));
    });
    menu.RegisterCheckBox(
        ads, "Skip interstitials", "Interstitials and the banner stay away.",
        [](bool on) {
            if (on != (Preferences::GetInt(KEY_INTERSTITIAL_SKIP) == 1)) NoAdCheat();
        },
        false);
    menu.RegisterCheckBox(
        ads, "Skip rewarded ads", "Rewards come without an ad.",
        [](bool on) {
            if (on != (Preferences::GetInt(KEY_REWARDED_SKIP) == 1)) NoRewardAdCheat();
        },
        false);
    menu.RegisterDropdown(
        ads, "No-ads test", "The value of the no-ads A/B test.", {"0", "1"},
        [](const std::string& value) { Game().Switches().abNoAds = value == "1" ? 1 : 0; }, Game().Switches().abNoAds,
        false);
    menu.RegisterButton(clock, "Next day", "Moves the game's clock a day ahead.", SetCheatDay);
    menu.RegisterLabel(clock, "Day shift", "", [] { return Format("Day {0}", OneTimeFlags::CheatDay()); });
    menu.RegisterButton(stage, "Build the next unlock", "Without payment.", CreateFlowObjectForCheat);
    const std::string scenes = EnumName(ECheatGroup::Scenes);
    // The menu steps aside for what it opens.
    const auto open = [&menu](std::string_view scene) {
        return [&menu, scene] {
            menu.Hide();
            Scenes::Load(scene);
        };
    };
    menu.RegisterButton(scenes, "Ad test scene", "The ad layer, tried by hand.", open(SampleAds::SCENE));
    menu.RegisterButton(scenes, "Ad test panel", "", [&menu] {
        menu.Hide();
        AdTestUI::Create();
    });
    menu.RegisterButton(scenes, "Scroll view sample", "A long list of three kinds of cells.",
                        open(ScrollViewSample::SCENE));
    menu.RegisterButton(scenes, "Back to the game", "Through the loader.", open("Loader"));
}

}  // namespace

void PlayMoneyCheat() {
    WalletSet& wallets = Game().Wallets();
    const int unit = Game().CurStageData() ? Game().CurStageData()->money_unit : 1;
    wallets.SetMoney(SaturatingAdd(wallets.Money(), SaturatingMultiply(unit, MONEY_UNITS)));
}

void PlayMoneyClearCheat() { Game().Wallets().SetMoney(0); }

void JewelCheat() { Game().Wallets().AddJewel(JEWELS); }

void TokenCheat() { Game().Wallets().SetToken(SaturatingAdd(Game().Wallets().Token(), TOKENS)); }

void JewelClearCheat() { Game().Wallets().SetJewel(0); }

void TokenClearCheat() { Game().Wallets().SetToken(0); }

void CreateFlowObjectForCheat() {
    if (Hud().upgradeObjectView && Hud().upgradeObjectView->IsActiveAnyone()) return;
    const std::vector<StageFlow>& flows = Game().curStage->stageFlows;
    const std::vector<int>& done = Game().CurInstanceData().stageFlowIndex;
    const auto complete = [](const Ref<GameObject>& object, bool onParent) {
        if (!object) return false;
        const Ref<PayArea> zone = onParent ? object->transform->Parent()->gameObject->GetComponent<PayArea>()
                                           : object->GetComponentInChildren<PayArea>(true);
        if (!zone || !zone->gameObject->ActiveInHierarchy()) return false;
        zone->CreateForCheat();
        return true;
    };
    const auto first = [](const std::vector<Ref<GameObject>>& objects) {
        return objects.empty() ? Ref<GameObject>() : objects.front();
    };
    for (size_t flow = 0; flow < flows.size(); ++flow) {
        const std::vector<Progress>& steps = flows[flow].progresses;
        const int index = flow < done.size() ? done[flow] : 0;
        if (steps.empty() || index >= static_cast<int>(steps.size())) continue;
        if (index < 1) {
            if (complete(first(steps.front().checkObjects), true)) return;
            continue;
        }
        const Progress& last = steps.at(index - 1);
        if (complete(first(last.createObjects), false) || complete(first(last.upgradeAreaObjects), false)) return;
    }
}

void SetCheatDay() {
    Preferences::SetInt(KEY_CHEAT_DAY, Preferences::GetInt(KEY_CHEAT_DAY) + 1);
    Hud().Labels().DayCheatInit(OneTimeFlags::CheatDay());
}

void NoAdCheat() {
    if (!BuildSetting::IS_DEV) return;
    const bool on = Flip(KEY_INTERSTITIAL_SKIP);
    Game().Purchases().PurchaseNoAds(on);
    RefreshAdLabels();
}

void NoRewardAdCheat() {
    if (!BuildSetting::IS_DEV) return;
    Flip(KEY_REWARDED_SKIP);
    RefreshAdLabels();
}

void NoAdsABCheat() { Game().Switches().abNoAds = (Game().Switches().abNoAds + 1) % 2; }

std::string NoAdsText() { return Preferences::GetInt(KEY_INTERSTITIAL_SKIP) == 1 ? "No Ads - Off" : "No Ads - On"; }
std::string NoRVText() { return Preferences::GetInt(KEY_REWARDED_SKIP) == 1 ? "No RV - Off" : "No RV - On"; }

namespace {

struct Registered {
    CheatMenu* menu = nullptr;
};

}  // namespace

void ShowCheatMenu() {
    CheatMenu*& menu = PerRun<Registered>().menu;
    if (!menu) RegisterGameCheats(*(menu = &CheatManager<ECheatGroup>::Instance()));
    menu->Show();
}

CheatMenu* Menu() { return PerRun<Registered>().menu; }

}  // namespace DeveloperCheats

void ToggleCheat::Awake() { gameObject->SetActive(BuildSetting::IS_DEV); }

void ToggleCheat::Start() {
    _btnSelf->onClick.Clear();
    if (!BuildSetting::IS_DEV) return;
    _btnSelf->onClick.Add(this, [this] {
        if (_cheatGo) _cheatGo->SetActive(!_cheatGo->ActiveSelf());
    });
}
