/*
 * Shows a gain as a label that rises while its number counts up, then blanks it. The static entry
 * point finds labels in a per-run list that the manager's Awake fills, and each label of the
 * matching currency runs the show as a routine. Before that Awake the list is empty and a call
 * shows nothing.
 */
#include "ui/kit/currency/get_currency_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text_label.h"
#include "framework/gameplay/text_helper.h"

namespace {

constexpr float START_Y = -0.5f, END_Y = 0.5f;
constexpr float DELAY_SECONDS = 0.25f, RISE_SECONDS = 0.5f, STAY_SECONDS = 0.5f;

struct Labels {
    std::vector<Ref<GetCurrencyUI>> list;
};

}  // namespace

void GetCurrencyUI::Show(int value, float startPosY, float endPosY) {
    _curCoroutine.Stop();
    _curCoroutine = StartRoutine(Co_getCurrency(value, startPosY, endPosY));
}

Routine GetCurrencyUI::Co_getCurrency(int value, float startPosY, float endPosY) {
    co_await WaitForSeconds(DELAY_SECONDS);
    // Tweens that an earlier show may have left on this transform must end before the position is
    // reset, or they could move it on.
    Tweens::Kill(transform);
    transform->SetLocalPosition({0, startPosY, 0});
    Tweens::LocalMove(transform, Tweens::Y, endPosY, RISE_SECONDS);
    const auto write = [this](int count) { Common::Helper::SetCountText(count, text, getSymbolString); };
    co_await Tweens::Value(transform, 0, value, RISE_SECONDS, write).Finished();
    // A value of zero or less is blanked as soon as the count ends.
    if (value > 0) co_await WaitForSeconds(STAY_SECONDS);
    text->SetText({});
}

void GetCurrencyUIManager::Awake() { PerRun<Labels>().list = getCurrencyUIList; }

void GetCurrencyUIManager::ShowCurrencyUI(int value, ECurrencyType currencyType) {
    for (const Ref<GetCurrencyUI>& label : PerRun<Labels>().list)
        if (label && label->currencyType == currencyType) label->Show(value, START_Y, END_Y);
}
