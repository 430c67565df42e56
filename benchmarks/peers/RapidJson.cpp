#include "benchmarks/peers/Peers.h"

#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace benchmarks::peers {
namespace {

constexpr unsigned kParseFlags = rapidjson::kParseFullPrecisionFlag;

/// A document parsed in place keeps pointing into the text that it was parsed from.
struct ParsedText {
    std::string text;
    rapidjson::Document document;
};

void parseInto(ParsedText& parsed, const std::string& text)
{
    parsed.text = text;
    parsed.document.ParseInsitu<kParseFlags>(parsed.text.data());
    if (parsed.document.HasParseError())
        throw std::runtime_error("RapidJSON did not parse the text");
}

Work parse(const std::string& text)
{
    return [=] {
        // A fresh document, as the others make one: reusing it would keep its allocator's memory.
        ParsedText parsed;
        parseInto(parsed, text);
        benchmark::DoNotOptimize(parsed.document.MemberCount());
    };
}

Work print(const std::string& text)
{
    auto parsed = std::make_shared<ParsedText>();
    parseInto(*parsed, text);
    return [parsed] {
        rapidjson::StringBuffer out;
        rapidjson::Writer<rapidjson::StringBuffer> writer(out);
        parsed->document.Accept(writer);
        benchmark::DoNotOptimize(out.GetString());
    };
}

} // namespace

const JsonPeer kRapidJson{"rapidjson", parse, print};

} // namespace benchmarks::peers
