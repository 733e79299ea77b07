// Each counter of each benchmark is one figure, printed as "name value". "bench --run RUN ..." is one of the
// whole-game runs that the benchmarks start as child processes.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <iostream>
#include <string_view>

#include "child_run.h"

namespace {

class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            for (const auto& [name, counter] : run.counters) fmt::print("{} {:g}\n", name, counter.value);
    }
};

int RunChild(int argc, char** argv) try {
    return RunGameRun(argv[2], {argv + 3, static_cast<size_t>(argc - 3)});
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "--run") return RunChild(argc, argv);
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter;
    return benchmark::RunSpecifiedBenchmarks(&reporter) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
