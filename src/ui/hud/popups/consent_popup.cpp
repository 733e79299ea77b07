/*
 * Shows the reward box only while the first-consent flag is unset, and fills in the amount before
 * opening.
 */
#include "ui/hud/popups/consent_popup.h"

#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "ui/kit/integer_text.h"

void ConsentPopup::Open(int value) {
    rewardBox->SetActive(!OneTimeFlags::BrightDataAgreeFirst.IsSet());
    TMP_IntegerText::SetText(rewardAmount, WalletSet::BRIGHT_DATA_JEWEL_COUNT);
    HostedPopup::Open(value);
}
