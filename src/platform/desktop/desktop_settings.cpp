#include "platform/desktop/desktop_settings.h"

DesktopSettings DesktopSettings::Sealed() {
    return {.linkProgram = "true",
            .availableMegabytes = 8192,
            .deviceFacts = DeviceFacts{.uniqueId = "0123456789abcdef0123456789abcdef",
                                       .model = "Reference PC",
                                       .name = "reference",
                                       .platformName = "Linux",
                                       .operatingSystem = "Linux",
                                       .language = SystemLanguage::English,
                                       .country = "US",
                                       .processorType = "Reference CPU",
                                       .processorCount = 8,
                                       .processorMegahertz = 3000,
                                       .memoryMegabytes = 16384,
                                       .gpuName = "Reference GPU"}};
}
