/*
 * Loads the link record and cuts the host name out of the refund page's address.
 */
#include "app/social/social_links.h"

#include "engine/scene/resources.h"

const SocialLinks& SocialLinks::Current() { return Resources::LoadOrDefault<SocialLinks>(RESOURCE_PATH); }

std::string SocialLinks::RefundHost() const {
    const size_t scheme = refundPage.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    return refundPage.substr(start, refundPage.find('/', start) - start);
}
