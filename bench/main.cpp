// Each counter of each benchmark is one figure, printed as "name value".
#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            for (const auto& [name, counter] : run.counters) fmt::print("{} {:g}\n", name, counter.value);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
