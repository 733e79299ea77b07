// The vocabulary that views are written in. Each word adds one object under a parent and returns it for adjusting:
//
//     using namespace ui;
//     const Popup popup = PopupFrame(parent, "Offline", Key("Offline"), BLUE);
//     Icon(popup.body, "MoneyBag", 200);
//     view->amountText = Label(popup.body, "0", NUMBER).Named("Amount");
//     view->claimButton = TextButton(popup.body, Key("Claim"), "Btn_Green").Named("Claim");
//
// Lengths are canvas units, on a screen of at least 720 x 1280. Build under an inactive parent, as templates do.
// content/views/kit_samples.cpp shows the words in use.
#pragma once

#include "content/kit/sprites.h"
#include "content/kit/ui/controls.h"
#include "content/kit/ui/elements.h"
#include "content/kit/ui/popup.h"
#include "content/kit/ui/skin.h"
