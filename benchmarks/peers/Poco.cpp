/*
 * Gives the benchmarks Poco's parsing and condensed printing, through a pair of functions that
 * return works.
 */
#include "benchmarks/peers/Peers.h"

#include <sstream>

#include <Poco/JSON/Parser.h>
#include <Poco/JSON/Stringifier.h>
#include <benchmark/benchmark.h>

namespace benchmarks::peers {
namespace {

Work parse(const std::string& text)
{
    return [=] { benchmark::DoNotOptimize(Poco::JSON::Parser().parse(text)); };
}

Work print(const std::string& text)
{
    return [tree = Poco::JSON::Parser().parse(text)] {
        std::ostringstream out;
        Poco::JSON::Stringifier::condense(tree, out);
        // Moving the stream lets str() hand over its buffer instead of timing a further copy.
        benchmark::DoNotOptimize(std::move(out).str());
    };
}

} // namespace

const JsonPeer kPoco{"poco", parse, print};

} // namespace benchmarks::peers
