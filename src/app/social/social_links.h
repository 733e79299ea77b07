#pragma once

#include <string>

// Where the game's social links lead. The game keeps no accounts of its own on any network, so the shipped values lead
// to reserved example domains.
struct SocialLinks {
    static constexpr char RESOURCE_PATH[] = "Varnholt/SocialLinks";

    std::string youtube = "https://video.example/@patchora";
    std::string tiktok = "https://clips.example/@patchora";
    std::string instagram = "https://photos.example/patchora";
    // The attribution service's share link: its host and its tracker token.
    std::string shareHost = "https://invite.example", shareToken = "patchora";
    std::string supportAddress = "support@patchora.example";
    std::string refundPage = "https://refunds.example/report-a-problem";

    // The shipped record, or these defaults without one.
    static const SocialLinks& Current();
    std::string ShareLink() const { return shareHost + "/" + shareToken; }
    // The refund page's host name, which the refund help names.
    std::string RefundHost() const;
};
