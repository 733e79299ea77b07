/*
 * Builds stage and world labels for the handlers and filters out empty texts. A label starts with
 * the stage's own type, or with the prefix from the settings if that is empty: type "bonus", id 3
 * and style "000" give "bonus_003".
 */
#include "services/analytics/handlers/event_handler.h"

#include "engine/core/format.h"
#include "services/analytics/analytics_settings.h"

std::string StageLabel(const AnalyticsStage& stage, std::string_view style) {
    return (stage.stageType.empty() ? AnalyticsV2Settings::Current().prefix_Stage : stage.stageType) + "_" +
           ToText(stage.stageId, style);
}

std::string WorldLabel(const AnalyticsStage& stage, std::string_view style) {
    if (!stage.worldId) return {};
    return (stage.worldType.empty() ? AnalyticsV2Settings::Current().prefix_World : stage.worldType) + "_" +
           ToText(*stage.worldId, style);
}

// A number counts as filled, even 0.
bool IsFilled(const AnalyticsParam& param) {
    const auto* text = std::get_if<std::string>(&param.value);
    return !text || !text->empty();
}

void AppendFilled(AnalyticsParams& to, const AnalyticsParams& params) {
    for (const AnalyticsParam& param : params)
        if (IsFilled(param)) to.push_back(param);
}
