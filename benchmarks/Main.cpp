// Times every case under Google Benchmark, whose options it takes, and ends with two Markdown tables. Each row names
// the processor that the program was built for, so that the tables of two builds can be put together.
//
// One option is its own: --input_bytes=N sets the size of the text inputs, by default a megabyte. The program fails
// when the filter matches no case, when it takes one work of a case without the other, when a table would come out
// empty, or when the inputs do not fit in memory.

#include "benchmarks/Case.h"
#include "benchmarks/Inputs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <benchmark/benchmark.h>

namespace benchmarks {
namespace {

constexpr std::string_view kInputBytesOption = "--input_bytes=";
constexpr std::size_t kKilobyte = 1'000;
/// A growth case makes an input kGrowth times the size, whose length must still be a number.
constexpr std::size_t kMaxInputBytes = std::numeric_limits<std::size_t>::max() / kGrowth;

/// Why no table, or not the whole of one, can be printed.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

    /// Prints both times of each case that ran, and the second divided by the first. Throws TableError, having printed
    /// nothing, when a case ran by one work alone or none came to the table.
    void printTable(const std::string& heading, const std::vector<Case>& cases) const
    {
        std::vector<const Case*> rows;
        for (const Case& each : cases) {
            const bool hasFirst = m_milliseconds.contains(each.name + "/first");
            if (hasFirst != m_milliseconds.contains(each.name + "/second"))
                throw TableError("the filter takes one work of " + each.name + " without the other");
            if (hasFirst)
                rows.push_back(&each);
        }
        if (rows.empty())
            throw TableError("no repetition came to the table, as none does with --benchmark_report_aggregates_only");

        std::printf("\n%s\n|---|---|---:|---:|---:|\n", heading.c_str());
        for (const Case* each : rows) {
            const double first = m_milliseconds.at(each->name + "/first");
            const double second = m_milliseconds.at(each->name + "/second");
            std::printf("| %s | %s | %.3f ms | %.3f ms | %.2f |\n", each->name.c_str(), BENCHMARK_BUILD, first, second,
                        second / first);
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

/// Times the cases that the filter takes and prints their table. False when it takes none; what Google Benchmark says
/// of that replaces what `complaints` held.
bool measure(const std::string& heading, const std::vector<Case>& cases, std::ostringstream& complaints)
{
    complaints.str({});
    for (const Case& each : cases) {
        registerWork(each.name + "/first", each.first);
        registerWork(each.name + "/second", each.second);
    }
    BestTimes times;
    times.SetErrorStream(&complaints);
    const std::size_t count = benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::ClearRegisteredBenchmarks();
    if (count > 0)
        times.printTable(heading, cases);
    return count > 0;
}

std::string sizeText(std::size_t bytes)
{
    if (bytes % kMegabyte == 0)
        return std::to_string(bytes / kMegabyte) + " MB";
    if (bytes % kKilobyte == 0)
        return std::to_string(bytes / kKilobyte) + " kB";
    return std::to_string(bytes) + " bytes";
}

/// Takes every --input_bytes out of the arguments; the last one counts. Empty when one of their values, which `given`
/// then holds, is no number from 1 to kMaxInputBytes.
std::optional<std::size_t> takeInputBytes(int& count, char** arguments, std::string_view& given)
{
    std::optional<std::size_t> bytes = kMegabyte;
    char** const end = std::remove_if(arguments + 1, arguments + count, [&](const char* argument) {
        const std::string_view text(argument);
        if (!text.starts_with(kInputBytesOption))
            return false;
        if (!bytes)
            return true;
        const std::string_view value = text.substr(kInputBytesOption.size());
        std::size_t taken = 0;
        const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), taken);
        const bool isTaken =
            error == std::errc() && stop == value.data() + value.size() && taken > 0 && taken <= kMaxInputBytes;
        given = value;
        bytes = isTaken ? std::optional(taken) : std::nullopt;
        return true;
    });
    count = static_cast<int>(end - arguments);
    return bytes;
}

/// Says that the inputs for the size asked for do not fit, and answers the exit code.
int refuseAsTooLarge(const char* program, std::size_t inputBytes)
{
    std::fprintf(
        stderr, "%s: cannot take --input_bytes=%zu: its inputs, %zu bytes for the growth cases, do not fit in memory\n",
        program, inputBytes, kGrowth * inputBytes);
    return 1;
}

} // namespace
} // namespace benchmarks

int main(int count, char** arguments)
{
    using namespace benchmarks;

    benchmark::Initialize(&count, arguments);
    std::string_view given;
    const std::optional<std::size_t> inputBytes = takeInputBytes(count, arguments, given);
    if (!inputBytes) {
        std::fprintf(stderr, "%s: cannot take --input_bytes=%.*s: it takes a whole number of bytes from 1 to %zu\n",
                     arguments[0], static_cast<int>(given.size()), given.data(), kMaxInputBytes);
        return 1;
    }
    if (benchmark::ReportUnrecognizedArguments(count, arguments))
        return 1;

    std::ostringstream complaints;
    try {
        const std::string growthHeading =
            "| case | build | " + sizeText(*inputBytes) + " | " + sizeText(kGrowth * *inputBytes) + " | growth |";
        const bool hasGrowths = measure(growthHeading, growths(*inputBytes), complaints);
        const bool hasComparisons =
            measure("| case | build | ours | peer | speed-up |", comparisons(*inputBytes), complaints);
        if (!hasGrowths && !hasComparisons) {
            std::fputs(complaints.str().c_str(), stderr);
            return 1;
        }
    } catch (const TableError& error) {
        std::fprintf(stderr, "%s: %s\n", arguments[0], error.what());
        return 1;
    } catch (const std::bad_alloc&) {
        return refuseAsTooLarge(arguments[0], *inputBytes);
    } catch (const std::length_error&) {
        // Longer than a string of the build may be, as of a 32-bit one.
        return refuseAsTooLarge(arguments[0], *inputBytes);
    }
}
