/*
 * Writes a localised text on a label and remembers the key and arguments, so that a change of
 * language can write it again. The label's write count, stored with each entry, shows whether
 * someone else has written since; such entries are dropped.
 */
#include "ui/kit/locale/locale_helper.h"

#include <map>

#include "engine/core/runtime.h"
#include "engine/ui/text_label.h"
#include "framework/log/debug_logger.h"
#include "statics/locale.h"

namespace LocaleHelper {
namespace {

struct Info {
    std::string localeKey;
    std::vector<std::string> args;
    // The label's count of writes after ours. Any other count means that the text is no longer ours.
    uint32_t writeCount = 0;

    void ShowOn(TextLabel& label) {
        label.SetText(FormatList(Statics::ExtensionMethod::Locale(localeKey), args));
        // Read after SetText, so that our own write is included. If 5 is stored and the label
        // later reports 6, the entry has lapsed.
        writeCount = label.WriteCount();
    }
};

struct Registry {
    static constexpr size_t FIRST_SWEEP = 256;

    std::map<Ref<TextLabel>, Info> infos;
    size_t nextSweep = FIRST_SWEEP;

    void DropLapsed() {
        std::erase_if(infos, [](const auto& entry) {
            const auto& [label, info] = entry;
            return !label || label->WriteCount() != info.writeCount;
        });
        // Doubling keeps sweeps rare as the registry grows: 300 entries left put the next one at
        // 600, while 40 left put it at 256.
        nextSweep = std::max(FIRST_SWEEP, infos.size() * 2);
    }
};

}  // namespace

void LocalizeList(const Ref<TextLabel>& label, std::string_view key, std::vector<std::string> arguments) {
    if (!label) return;
    if (key.empty()) {
        DebugLogger::LogWarning("[LocaleHelper.Localize] key 가 null 이거나 empty 입니다.");
        return;
    }
    Info info{std::string(key), std::move(arguments)};
    info.ShowOn(*label);

    Registry& registry = PerRun<Registry>();
    registry.infos[label] = std::move(info);
    if (registry.infos.size() >= registry.nextSweep) registry.DropLapsed();
}

void OnChangeLanguage() {
    Registry& registry = PerRun<Registry>();
    // Must come first, as the loop dereferences each label and would overwrite texts that others
    // have written.
    registry.DropLapsed();
    for (auto& [label, info] : registry.infos) info.ShowOn(*label);
}

}  // namespace LocaleHelper
