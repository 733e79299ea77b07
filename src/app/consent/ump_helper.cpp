#include "app/consent/ump_helper.h"

#include "engine/core/log.h"

void UMPHelper::RunUMPProc(Callback<> done) {
    NotBuiltYet("UMPHelper::RunUMPProc");
    done();
}
