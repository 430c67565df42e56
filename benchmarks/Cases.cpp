/*
 * Prepares the works that are timed: one set runs an operation of ours and a peer's on the same
 * input, the other runs one operation of ours on two sizes of input. Each helper takes raw UTF-8
 * bytes or samples, does the untimed preparation at once and returns a closure that holds the
 * prepared objects. What stands inside the closure's body is what a round costs, so moving a step
 * across that border changes the figure. Results go to DoNotOptimize, since the compiler could
 * otherwise drop work whose result is unused.
 */
#include "benchmarks/Case.h"
#include "benchmarks/Inputs.h"
#include "benchmarks/peers/Peers.h"
#include "core/memory/CMemoryBlock.h"
#include "core/text/StringConversions.h"
#include "data/json/CJsonParser.h"
#include "data/json/CJsonPrinter.h"
#include "data/streams/CMemoryIOStream.h"
#include "data/text/CTextFileReader.h"
#include "data/uri/CURI.h"
#include "lumo2_plugins/audio/CSampleRateConverter.h"

#include <benchmark/benchmark.h>

namespace benchmarks {
namespace {

using namespace orlo;
using benchmark::DoNotOptimize;

/// Its beginning is common in the prose, and its whole is absent.
constexpr char kAbsentNeedle[] = "needle in a haystack";

/// One word in twelve of the prose.
constexpr char kCommonNeedle[] = "needle";

String fromUTF8(const std::string& bytes)
{
    return String::fromUTF8(bytes.data(), static_cast<int>(bytes.size()));
}

// The converter is made once and serves every round, so its set-up is not timed. The size goes to
// it in bytes: 88,200 samples of 2 bytes make 176,400.
Work convert(const std::vector<std::int16_t>& samples, int targetRate)
{
    using namespace lumo2::samplerateconverter;
    constexpr int kWidth = sizeof(std::int16_t);
    const auto converter =
        newObject<CSampleRateConverter>(kCDRate, kStereo, kWidth, targetRate, kStereo, kWidth, nullptr, false);
    return [=] {
        DoNotOptimize(converter->process(samples.data(), static_cast<int>(samples.size()) * kWidth, kAnyAcmod));
    };
}

Work parseJson(const std::string& bytes)
{
    // The conversion to a String happens in the capture, outside the timing; each round makes a
    // new parser for the same text.
    return [text = fromUTF8(bytes)] { DoNotOptimize(newObject<CJsonParser>()->parse(text)); };
}

Work printJson(const std::string& bytes)
{
    // The tree is parsed once, in the capture, so that a round covers the printer and not the
    // parser.
    return [tree = newObject<CJsonParser>()->parse(fromUTF8(bytes))] {
        DoNotOptimize(newObject<CJsonPrinter>(JsonLayout::compact)->printValue(tree.get()));
    };
}

/// From raw bytes, as the text-file reader and the peer convert them.
String wideFromUTF8(const std::string& bytes)
{
    return String::wideFromUTF8(bytes.data(), static_cast<int>(bytes.size()));
}

Work toUTF16(const std::string& bytes)
{
    return [=] { DoNotOptimize(wideFromUTF8(bytes)); };
}

/// Both sides search UTF-16 for a needle in UTF-16, made beforehand.
Work find(const std::string& bytes)
{
    return [text = wideFromUTF8(bytes), needle = wideFromUTF8(kAbsentNeedle)] { DoNotOptimize(text->find(*needle)); };
}

/// Every occurrence in turn, each search going on from the previous match.
Work findAll(const std::string& bytes)
{
    return [text = wideFromUTF8(bytes), needle = wideFromUTF8(kCommonNeedle)] {
        // The next search starts one position past the start of the match; from the start itself
        // it would find the same match again and never end.
        for (StringPos at = text->find(*needle); at != StringPos::npos;
             at = text->find(*needle, text->movePosition(at, 1)))
            DoNotOptimize(at);
    };
}

Work findLast(const std::string& bytes)
{
    return [text = fromUTF8(bytes)] { DoNotOptimize(text->findLast(kAbsentNeedle)); };
}

Work replaceAll(const std::string& bytes)
{
    return [text = fromUTF8(bytes)] { DoNotOptimize(text.replaceAll("needle", "laser")); };
}

Work escapeURI(const std::string& bytes)
{
    return [text = fromUTF8(bytes)] { DoNotOptimize(CURI::escape(text, CURI::kPathCharacters)); };
}

Work parseURI(const std::string& bytes)
{
    // Each line end of the prose becomes a dot segment and a folder that the next segment steps
    // out of again, so "again.\nthe" turns into "again././skipped/../the".
    const String path = fromUTF8(bytes).replaceAll("\n", "/./skipped/../");
    const String escaped = CURI::escapeNonASCII(CURI::escape(path, CURI::kPathCharacters));
    return [text = "file:///" + escaped] { DoNotOptimize(newObject<CURI>(text)); };
}

Work readLines(const std::string& bytes)
{
    return [block = newObject<CMemoryBlock>(static_cast<int>(bytes.size()), bytes.data())] {
        // Stream and reader are made anew in each round, because a reader that has come to the end
        // has no more lines to give.
        const auto reader = newObject<CTextFileReader>(newObject<CMemoryIOStream>(block), DefaultEncoding::utf8);
        while (reader->hasMoreLines())
            DoNotOptimize(reader->readLine());
    };
}

} // namespace

std::vector<Case> comparisons(std::size_t inputBytes)
{
    const std::vector<std::int16_t> noise = makeNoise();
    const std::string settings = makeSettings(inputBytes);
    const std::string prose = makeProse(inputBytes);
    const std::string supplementaryProse = makeSupplementaryProse(inputBytes);
    const auto conversion = [&](int rate) {
        return Case{"convert-" + std::to_string(rate), convert(noise, rate), peers::convert(noise, rate)};
    };
    // The noise lasts one second whatever inputBytes is, so these three cases do not change with
    // the option.
    std::vector<Case> cases{conversion(48'000), conversion(96'000), conversion(22'050)};
    for (const peers::JsonPeer* peer : {&peers::kPoco, &peers::kRapidJson, &peers::kNlohmannJson}) {
        cases.push_back({"json-parse-" + std::string(peer->name), parseJson(settings), peer->parse(settings)});
        cases.push_back({"json-print-" + std::string(peer->name), printJson(settings), peer->print(settings)});
    }
    cases.push_back({"utf8-to-utf16", toUTF16(prose), peers::toUTF16(prose)});
    cases.push_back({"find", find(prose), peers::find(prose, kAbsentNeedle)});
    cases.push_back({"find-supplementary", find(supplementaryProse), peers::find(supplementaryProse, kAbsentNeedle)});
    return cases;
}

std::vector<Case> growths(std::size_t inputBytes)
{
    // A megabyte and more are too large for the nearer caches. With one size inside them, the ratio would measure the
    // cache.
    const auto growth = [=](const std::string& name, auto prepare, auto makeInput) {
        // From 1,000,000 bytes the second input grows to about 10,000,000, so a linear operation
        // gives a ratio near 10 and a quadratic one near 100. The made input is gone once the case
        // is built, so a work must hold all that it needs. The caller keeps inputBytes small
        // enough for the product not to overflow.
        return Case{name, prepare(makeInput(inputBytes)), prepare(makeInput(kGrowth * inputBytes))};
    };
    return {
        growth("json-parse", parseJson, makeSettings), growth("json-print", printJson, makeSettings),
        growth("uri-escape", escapeURI, makeProse),    growth("uri-parse", parseURI, makeProse),
        growth("replace-all", replaceAll, makeProse),  growth("find-last", findLast, makeProse),
        growth("read-lines", readLines, makeProse),    growth("find-all", findAll, makeSupplementaryProse),
    };
}

} // namespace benchmarks
