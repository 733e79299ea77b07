#include "app/social/social_links.h"

#include "engine/core/runtime.h"
#include "engine/scene/resources.h"

namespace {

struct LoadedLinks {
    std::shared_ptr<SocialLinks> instance = Resources::Load<SocialLinks>(SocialLinks::RESOURCE_PATH);
};

}  // namespace

const SocialLinks& SocialLinks::Current() {
    static const SocialLinks DEFAULTS;
    const auto& instance = PerRun<LoadedLinks>().instance;
    return instance ? *instance : DEFAULTS;
}

std::string SocialLinks::RefundHost() const {
    const size_t scheme = refundPage.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    return refundPage.substr(start, refundPage.find('/', start) - start);
}
