#pragma once

#include <memory>
#include <string_view>

// The service that collects how long things take.
class PerformanceMonitor {
public:
    // One that is destroyed without having been stopped reports nothing.
    class Trace {
    public:
        virtual ~Trace() = default;

        virtual void Start() = 0;
        virtual void Stop() = 0;
        virtual void PutAttribute(std::string_view key, std::string_view value) = 0;
        virtual void IncrementMetric(std::string_view name, int value) = 0;
    };

    virtual ~PerformanceMonitor() = default;

    // Throws when monitoring is not available.
    virtual std::unique_ptr<Trace> NewTrace(std::string_view name) = 0;
};
