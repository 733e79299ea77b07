#include "devtools/test_lab/test_lab_manager.h"

#include "engine/core/runtime.h"

TestLabManager& TestLabManager::Instance() { return PerRun<TestLabManager>(); }

bool TestLabManager::IsFirebaseTestLab() {
    NotBuiltYet("TestLabManager::IsFirebaseTestLab");
    return false;
}

bool TestLabManager::IsDisableAds() {
    NotBuiltYet("TestLabManager::IsDisableAds");
    return false;
}

void TestLabManager::Initialize() { NotBuiltYet("TestLabManager::Initialize"); }
