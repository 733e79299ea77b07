#include "platform/desktop/desktop_device.h"

#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "platform/app_info.h"
#include "platform/desktop/user_folders.h"

namespace {

constexpr int UNIQUE_ID_BYTES = 16;

// In the order of SystemLanguage, as far as a language code alone decides.
constexpr std::string_view LANGUAGE_CODES[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                               "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                               "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
                                               "ru", "hr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

// What follows the colon on the first line that begins with the label; without a label, the whole first line.
std::string ReadValue(const char* path, std::string_view label = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(label))
            return std::string(Trimmed(label.empty() ? line : line.substr(line.find(':') + 1)));
    }
    return {};
}

// The machine's id is confidential, so the game gets one of its own that is derived from it.
std::string UniqueId() {
    const std::string machineId = ReadValue("/etc/machine-id");
    if (machineId.empty()) return "n/a";
    const std::string seed = AppInfo::IDENTIFIER + machineId;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(seed.data()), seed.size(), digest);
    std::string id;
    for (int i = 0; i < UNIQUE_ID_BYTES; ++i) id += ToText(digest[i], "x2");
    return id;
}

int ProcessorMegahertz() {
    if (const auto kilohertz = ParseInt(ReadValue("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) {
        return *kilohertz / 1000;
    }
    return static_cast<int>(ParseFloat(ReadValue("/proc/cpuinfo", "cpu MHz")).value_or(0));
}

std::string_view UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    }
    return {};
}

std::string_view CountryOfLocale(std::string_view locale) {
    const size_t separator = locale.find('_');
    return separator == locale.npos ? "" : locale.substr(separator + 1, 2);
}

// Only the user's own data folder has a companion outside it: any other is meant to hold everything.
std::filesystem::path NoBackupFolder() {
    try {
        if (Runtime::Current().Options().dataFolder != UserDataFolder()) return {};
        create_directories(UserStateFolder());
        return UserStateFolder();
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace

DeviceFacts ReadDeviceFacts(std::string gpuName) {
    utsname system{};
    uname(&system);
    const std::string model = ReadValue("/sys/class/dmi/id/product_name");
    return {.uniqueId = UniqueId(),
            .model = model.empty() ? "PC" : model,
            .name = system.nodename,
            .platformName = "Linux",
            .operatingSystem = Format("{0} {1} {2}", system.sysname, system.release, system.machine),
            .language = LanguageOfLocale(UserLocale()),
            .country = std::string(CountryOfLocale(UserLocale())),
            .processorType = ReadValue("/proc/cpuinfo", "model name"),
            .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
            .processorMegahertz = ProcessorMegahertz(),
            .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
            .gpuName = std::move(gpuName),
            .noBackupFolder = NoBackupFolder()};
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;
    if (code == "hi") return SystemLanguage::Hindi;
    if (code == "zh") {
        const std::string_view country = CountryOfLocale(locale);
        const bool traditional = country == "TW" || country == "HK" || country == "MO";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    const auto found = std::ranges::find(LANGUAGE_CODES, code);
    return found == std::end(LANGUAGE_CODES) ? SystemLanguage::Unknown
                                             : static_cast<SystemLanguage>(found - LANGUAGE_CODES);
}
