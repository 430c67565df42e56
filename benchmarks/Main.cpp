// Times every case under Google Benchmark, whose options it takes, and ends with two Markdown tables. Each row names
// the processor that the program was built for, so that the tables of two builds can be put together.

#include "benchmarks/Case.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <benchmark/benchmark.h>

namespace benchmarks {
namespace {

/// Keeps each work's fastest repetition, the one that the rest of the machine disturbed least.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double time = run.GetAdjustedCPUTime();
            double& best = m_milliseconds.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }

    /// Prints both times of each case that ran, and the second divided by the first.
    void printTable(const char* heading, const std::vector<Case>& cases) const
    {
        std::printf("\n%s\n|---|---|---:|---:|---:|\n", heading);
        for (const Case& each : cases) {
            const auto first = m_milliseconds.find(each.name + "/first");
            const auto second = m_milliseconds.find(each.name + "/second");
            if (first != m_milliseconds.end() && second != m_milliseconds.end())
                std::printf("| %s | %s | %.3f ms | %.3f ms | %.2f |\n", each.name.c_str(), BENCHMARK_BUILD,
                            first->second, second->second, second->second / first->second);
        }
    }

private:
    std::map<std::string, double> m_milliseconds;
};

void registerWork(const std::string& name, const Work& work)
{
    const auto repeat = [&work](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state)
            work();
    };
    benchmark::RegisterBenchmark(name.c_str(), repeat)->Unit(benchmark::kMillisecond);
}

void measure(const char* heading, const std::vector<Case>& cases)
{
    for (const Case& each : cases) {
        registerWork(each.name + "/first", each.first);
        registerWork(each.name + "/second", each.second);
    }
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::ClearRegisteredBenchmarks();
    times.printTable(heading, cases);
}

} // namespace
} // namespace benchmarks

int main(int count, char** arguments)
{
    using namespace benchmarks;

    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments))
        return 1;

    measure("| case | build | 1 MB | 10 MB | growth |", growths());
    measure("| case | build | ours | peer | speed-up |", comparisons());
}
