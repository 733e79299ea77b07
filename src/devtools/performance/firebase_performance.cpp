#include "devtools/performance/firebase_performance.h"

#include "engine/core/log.h"

void FirebasePerformance::StartTrace(std::string_view) { NotBuiltYet("FirebasePerformance::StartTrace"); }

void FirebasePerformance::PutAttribute(std::string_view, std::string_view, std::string_view) {
    NotBuiltYet("FirebasePerformance::PutAttribute");
}

void FirebasePerformance::StopTrace(std::string_view) { NotBuiltYet("FirebasePerformance::StopTrace"); }
