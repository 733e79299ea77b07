/*
 * Grades the device twice and keeps both grades, with the maps behind them, in one shared state.
 * Initialize takes a model name and hardware figures, reads the banner interval, fills the maps
 * from the remote JSON or else the packaged one, then looks the model up and scores the hardware.
 * The maps have to be filled before ResolveEcpmTier runs, because it searches the Android map and
 * nothing else. ParseJson and ResolveDeviceTier can also be called on their own, and they then
 * overwrite the shared maps and the report.
 */
#include "devtools/performance/device_tier_config.h"

#include <algorithm>
#include <map>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/resources.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "statics/store/data_base.h"

namespace DeviceTierConfig {
namespace {

// The desktop's graphics: OpenGL ES 3.0, whose shader level is 35, and no reported graphics memory.
constexpr int DESKTOP_SHADER_LEVEL = 35, DESKTOP_GRAPHICS_MEMORY = 0;
// Inclusive: a remote interval of 5 is taken, while 4, zero or a negative number leaves the
// default in place.
constexpr int MIN_BANNER_INTERVAL = 5;

struct State {
    Tier ecpmTier = Tier::Unknown, deviceTier = Tier::Unknown;
    std::string detectedDevice, report;
    bool isInitialized = false;
    int bannerInterval = BANNER_INTERVAL_DEFAULT;
    FlatDict android, ios, iosName;
};

State& The() { return PerRun<State>(); }

// Changes ASCII letters only, whatever the locale. The bytes of accented letters in UTF-8 pass
// unchanged, so those letters match only in the same case.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), Lower);
    return lowered;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return Lowered(a) == Lowered(b); }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Lowered(text).find(Lowered(part)) != std::string::npos;
}

std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

// A repeated key replaces the value but keeps the first spelling and the first place in the list.
// The place matters, because ResolveEcpmTier takes the first partial match in stored order.
void Store(FlatDict& map, std::string key, std::string value) {
    const auto same =
        std::ranges::find_if(map, [&](const auto& entry) { return EqualsIgnoringCase(entry.first, key); });
    if (same != map.end()) {
        same->second = std::move(value);
    } else {
        map.emplace_back(std::move(key), std::move(value));
    }
}

// The next double quote at or after `from` that no backslash escapes.
size_t FindQuote(std::string_view text, size_t from) {
    // A quote at position 0 has no character before it, so that case is tested before text[at - 1]
    // is read.
    for (size_t at = text.find('"', from); at != std::string_view::npos; at = text.find('"', at + 1))
        if (at == 0 || text[at - 1] != '\\') return at;
    return std::string_view::npos;
}

// The objects at the top level by name. It needs no whole parser and never fails: it stops where the text stops
// making sense.
std::map<std::string, std::string_view> ExtractSections(std::string_view json) {
    // The values are views into `json`, braces included, so they last only as long as that text
    // does.
    std::map<std::string, std::string_view> sections;
    for (size_t at = 0; at < json.size();) {
        // Searching for the next quote also passes over the root's opening brace and the comma
        // after a finished section.
        const size_t open = json.find('"', at);
        if (open == std::string_view::npos) break;
        const size_t close = json.find('"', open + 1);
        if (close == std::string_view::npos) break;
        const size_t colon = json.find(':', close + 1);
        if (colon == std::string_view::npos) break;
        size_t value = colon + 1;
        while (value < json.size() && (json[value] == ' ' || json[value] == '\t' || json[value] == '\n' ||
                                       json[value] == '\r' || json[value] == ','))
            ++value;
        if (value < json.size() && json[value] == '{') {
            // Inner braces raise the depth, so a section ends at its own brace: in {"a":{}} the
            // depth runs 1, 2, 1, 0. `end` stops one past that brace, or at the end of a text that
            // is cut off.
            size_t end = value + 1;
            for (int depth = 1; end < json.size() && depth >= 1; ++end)
                depth += json[end] == '{' ? 1 : json[end] == '}' ? -1 : 0;
            sections[std::string(json.substr(open + 1, close - open - 1))] = json.substr(value, end - value);
            at = end;
            continue;
        }
        // A value that is no object is passed over up to the next comma, as with "version":3
        // before a section. Without a further comma the scan ends.
        const size_t comma = json.find(',', colon);
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    return sections;
}

// Only string values are read, and their escapes stay as they are.
FlatDict ParseFlatDict(std::string_view section) {
    FlatDict map;
    // Cutting off the two outer braces needs at least two characters; without this check the
    // length below would wrap around.
    if (section.size() < 2) return map;
    const std::string_view body = section.substr(1, section.size() - 2);
    for (size_t at = 0;;) {
        const size_t keyOpen = body.find('"', at);
        if (keyOpen == std::string_view::npos) break;
        const size_t keyClose = FindQuote(body, keyOpen + 1);
        if (keyClose == std::string_view::npos) break;
        const size_t colon = body.find(':', keyClose + 1);
        if (colon == std::string_view::npos) break;
        const size_t valueOpen = body.find('"', colon + 1);
        if (valueOpen == std::string_view::npos) break;
        const size_t valueClose = FindQuote(body, valueOpen + 1);
        if (valueClose == std::string_view::npos) break;
        Store(map, std::string(body.substr(keyOpen + 1, keyClose - keyOpen - 1)),
              std::string(body.substr(valueOpen + 1, valueClose - valueOpen - 1)));
        // Goes on past the closing quote, or it would be taken for the opening quote of the next
        // key.
        at = valueClose + 1;
    }
    return map;
}

// The codes are case-sensitive, unlike the keys: "p" gives Unknown, as does any other text not
// listed here.
Tier TierOfCode(std::string_view code) {
    if (code == "P") return Tier::Premium;
    if (code == "H") return Tier::High;
    if (code == "M") return Tier::Mid;
    if (code == "L") return Tier::Low;
    return Tier::Unknown;
}

// The first word is the maker and the rest is the model: "acme X 10" gives {"Acme", "X 10"}. With
// no space, or with one at the very front, the whole text serves as both, so "acme" gives {"Acme",
// "acme"}.
std::pair<std::string, std::string> SplitDeviceModel(std::string_view model) {
    const size_t space = model.find(' ');
    if (space == std::string_view::npos || space == 0) return {NormalizeManufacturer(model), std::string(model)};
    return {NormalizeManufacturer(model.substr(0, space)), std::string(Trimmed(model.substr(space + 1)))};
}

void ReadBannerInterval() {
    const std::optional<int> interval =
        ParseInt(Statics::DataBase::GetRemoteConfigValue(BANNER_INTERVAL_REMOTE_KEY).value_or(""));
    if (interval && *interval >= MIN_BANNER_INTERVAL) {
        The().bannerInterval = *interval;
    } else {
        Log::Warning("[DeviceTier] Banner interval Remote Config not found, using default: ");
    }
}

void ReadModelMap() {
    const std::string remote = Statics::DataBase::GetRemoteConfigValue(ECPM_REMOTE_KEY).value_or("");
    // Reads the map sizes at the moment of the call, so it has to come after ParseJson.
    const auto loaded = [](std::string_view format) {
        Log::Info(Format(format, The().android.size(), The().ios.size()));
    };
    // The texts "null" and "0" count as no value. Any other remote text is final: if nothing can
    // be read from it, the maps end up empty and the packaged map is not tried.
    if (!remote.empty() && remote != "null" && remote != "0") {
        ParseJson(remote);
        return loaded("[DeviceTier] Remote JSON loaded: Android={0}, iOS={1}");
    }
    Log::Warning("[DeviceTier] Remote Config value not found, fallback to local asset: DEVICE_TIER_ECPM_DATA");
    const std::optional<std::string> local = Resources::LoadText(LOCAL_MAP_PATH);
    if (!local) return Log::Warning("[DeviceTier] device_tier_map.json not found in Resources/DeviceTier/");
    ParseJson(*local);
    loaded("[DeviceTier] Local JSON loaded: Android={0}, iOS={1}");
}

// The bounds are inclusive: 7000 MB gives 2 points and 6999 MB gives 1.
int MemoryPoints(int megabytes) { return megabytes >= 11000 ? 3 : megabytes >= 7000 ? 2 : megabytes >= 3500 ? 1 : 0; }

// A size that was not reported gets 1 point, so it ranks above a reported 1500 MB, which gets 0.
int GraphicsPoints(int megabytes) {
    if (megabytes < 1) return 1;
    return megabytes >= 4000 ? 2 : megabytes >= 2000 ? 1 : 0;
}

}  // namespace

void Initialize() {
    // With these fixed graphics figures the graphics part is always 1 point and the shader part 0,
    // so here the tier depends on memory and cores alone.
    const DeviceFacts& facts = Platform::Current().device->Facts();
    Initialize(facts.model, {.memoryMegabytes = facts.memoryMegabytes,
                             .graphicsMemoryMegabytes = DESKTOP_GRAPHICS_MEMORY,
                             .graphicsShaderLevel = DESKTOP_SHADER_LEVEL,
                             .processorCount = facts.processorCount});
}

void Initialize(std::string_view deviceModel, const Hardware& hardware) {
    State& state = The();
    if (state.isInitialized) return;
    state.detectedDevice = std::string(deviceModel);
    ReadBannerInterval();
    ReadModelMap();
    state.ecpmTier = ResolveEcpmTier(state.detectedDevice);
    state.deviceTier = ResolveDeviceTier(hardware);
    Log::Info(
        Format("[DeviceTier] '{0}' → eCPM:{1} / Device:{2}", state.detectedDevice, state.ecpmTier, state.deviceTier));
    // Set last, so that if a step above throws, the next call starts over instead of returning
    // early.
    state.isInitialized = true;
}

Tier CurrentEcpmTier() { return The().ecpmTier; }
Tier CurrentDeviceTier() { return The().deviceTier; }
const std::string& DetectedDevice() { return The().detectedDevice; }
const std::string& DeviceTierReport() { return The().report; }
bool IsInitialized() { return The().isInitialized; }
int BannerInterval() { return The().bannerInterval; }
// Both maps are handed out by reference, and ParseJson clears and refills them in place. Copy an
// entry that must outlast the next parse.
const FlatDict& AndroidMap() { return The().android; }
const FlatDict& IosMap() { return The().ios; }

void ParseJson(std::string_view json) {
    State& state = The();
    // All three are cleared first, so a section that the new text lacks leaves its map empty
    // rather than holding old entries.
    state.android.clear();
    state.ios.clear();
    state.iosName.clear();
    if (json.empty()) return;
    const auto sections = ExtractSections(json);
    // Section names must match exactly, case included, although the keys inside them ignore case.
    for (const auto& [name, map] :
         {std::pair{"android", &state.android}, {"ios", &state.ios}, {"ios_name", &state.iosName}})
        if (const auto found = sections.find(name); found != sections.end()) *map = ParseFlatDict(found->second);
}

// Two passes, so that an exact key further down beats a partial one above it. With the keys
// "Acme|X1" and "Acme|X10", the device "acme X10" takes the second, though "X10" also contains
// "X1".
Tier ResolveEcpmTier(std::string_view deviceModel) {
    const auto [maker, model] = SplitDeviceModel(deviceModel);
    const FlatDict& android = The().android;
    const std::string exact = maker + "|" + model;
    for (const auto& [key, code] : android)
        if (EqualsIgnoringCase(key, exact)) return TierOfCode(code);
    // The maker must be equal, but either model may contain the other: "Acme|X1" matches "acme X1
    // Pro", and "Acme|X1 Pro" matches "acme X1". The first such key decides, even if its code
    // gives Unknown.
    for (const auto& [key, code] : android) {
        const size_t bar = key.find('|');
        // Only a key with exactly one bar divides into maker and model; other keys can match in
        // the exact pass alone.
        if (bar == std::string::npos || key.find('|', bar + 1) != std::string::npos) continue;
        const std::string_view keyMaker = std::string_view(key).substr(0, bar),
                               keyModel = std::string_view(key).substr(bar + 1);
        if (EqualsIgnoringCase(keyMaker, maker) &&
            (ContainsIgnoringCase(keyModel, model) || ContainsIgnoringCase(model, keyModel)))
            return TierOfCode(code);
    }
    return Tier::Unknown;
}

Tier ResolveDeviceTier(const Hardware& hardware) {
    const int memory = MemoryPoints(hardware.memoryMegabytes),
              graphics = GraphicsPoints(hardware.graphicsMemoryMegabytes);
    const int shader = hardware.graphicsShaderLevel >= 50 ? 1 : 0;
    // The point takes six cores on an iPhone and eight elsewhere.
    const int cores = hardware.processorCount > (hardware.isIPhone ? 5 : 7) ? 1 : 0;
    // Memory counts double and so gives up to 6 of the 10 possible points. With 8000 MB,
    // unreported graphics memory, shader level 35 and 8 cores the total is 1 + 4 + 0 + 1 = 6,
    // which is High; 12000 MB makes it 8, which is Premium.
    const int total = graphics + 2 * memory + shader + cores;
    const Tier tier = total > 6 ? Tier::Premium : total > 4 ? Tier::High : total > 2 ? Tier::Mid : Tier::Low;
    // Each figure is followed by its points in brackets. Those for memory are shown before
    // doubling, so ram:8000(2) adds 4 to the total.
    The().report = Format("ram:{0}({1}) gpuMem:{2}({3}) ", hardware.memoryMegabytes, memory,
                          hardware.graphicsMemoryMegabytes, graphics) +
                   Format("shader:{0}({1}) cores:{2}({3}) ", hardware.graphicsShaderLevel, shader,
                          hardware.processorCount, cores) +
                   Format("total:{0} tier:{1}", total, tier);
    return tier;
}

std::string NormalizeManufacturer(std::string_view maker) {
    const std::string lowered = Lowered(Trimmed(maker));
    // The keys have to be in lower case, because the maker is trimmed and lowered before the
    // lookup. The values hold spellings that title case would not always give.
    static const std::map<std::string, std::string, std::less<>> KNOWN = {
        {"motorola", "Motorola"}, {"lenovo", "Lenovo"}, {"at&t", "AT&T"}, {"att", "AT&T"},         {"tcl", "TCL"},
        {"samsung", "Samsung"},   {"google", "Google"}, {"onn", "ONN"},   {"t-mobile", "T-Mobile"}};
    if (const auto known = KNOWN.find(lowered); known != KNOWN.end()) return known->second;
    // Title case: each word's first letter in capitals.
    std::string title = lowered;
    // Only a space begins a new word, so "foo-bar baz" becomes "Foo-bar Baz".
    for (size_t i = 0; i < title.size(); ++i)
        if ((i == 0 || title[i - 1] == ' ') && title[i] >= 'a' && title[i] <= 'z')
            title[i] = static_cast<char>(title[i] - 'a' + 'A');
    return title;
}

}  // namespace DeviceTierConfig
