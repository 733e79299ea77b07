#pragma once

#include "content/kit/ui.h"

class CustomeCurrencyEffector;
class StageProgressUI;
class StarProgressUI;
class UpdateTransparentPartShader;

// Icons of the named sprite that fly into `target`. Add it after what they are to fly over. With `isMoney` they show
// the current stage's money.
Ref<CustomeCurrencyEffector> BuildCurrencyEffector(ui::Parent parent, std::string name, std::string_view icon,
                                                   Ref<RectTransform> target, bool isMoney = false);
// 300 x 80.
ui::Widget<StarProgressUI> BuildStarBar(ui::Parent parent);
// 460 x 96.
ui::Widget<StageProgressUI> BuildStageBar(ui::Parent parent);

// The toast, the loading overlay and the focus overlay.
// A dimming of the whole canvas with one hole, through which taps pass; hidden until it is given a focus.
Ref<UpdateTransparentPartShader> BuildHoleDim(ui::Parent parent, std::string name);

void RegisterWidgets();
void RegisterWidgetGallery();
