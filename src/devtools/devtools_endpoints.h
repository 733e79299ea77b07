#pragma once

#include <string>

// The outside services of the developer and test tools. All are empty in the shipped game, and then nothing is sent.
struct DevtoolsEndpoints {
    static constexpr char RESOURCE_PATH[] = "Varnholt/DevtoolsEndpoints";

    // The test lab's permission check, which the remote value TESTLAB_CHECK_URL may replace, and its metrics upload.
    std::string testLabCheckUrl, testLabMetricsUrl;
    // The makers' tester database, as a REST base address, and their tester web tool.
    std::string testerDatabaseUrl, testerWebToolUrl;
    // The team chat service: its bearer token, which is never logged or shown, and its three endpoints.
    std::string chatToken, chatMessageUrl, chatUploadUrl, chatCompleteUrl;

    // The record of the run, or these defaults without one.
    static const DevtoolsEndpoints& Current();
};
