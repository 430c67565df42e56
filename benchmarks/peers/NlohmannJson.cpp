/*
 * Gives the benchmarks nlohmann-json's parsing and compact printing, through a pair of functions
 * that return works.
 */
#include "benchmarks/peers/Peers.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

namespace benchmarks::peers {
namespace {

Work parse(const std::string& text)
{
    return [=] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); };
}

Work print(const std::string& text)
{
    // Parsed while preparing; dump without an indent prints compactly.
    return [tree = nlohmann::json::parse(text)] { benchmark::DoNotOptimize(tree.dump()); };
}

} // namespace

const JsonPeer kNlohmannJson{"nlohmann-json", parse, print};

} // namespace benchmarks::peers
