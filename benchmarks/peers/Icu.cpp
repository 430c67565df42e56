/*
 * ICU's side of the comparisons: UTF-8 is converted within the timing in one work, and ahead of it
 * in the search.
 */
#include "benchmarks/peers/Peers.h"

#include <benchmark/benchmark.h>
#include <unicode/unistr.h>

namespace benchmarks::peers {

using icu::UnicodeString;

Work toUTF16(const std::string& text)
{
    return [=] { benchmark::DoNotOptimize(UnicodeString::fromUTF8(text)); };
}

Work find(const std::string& text, const std::string& needle)
{
    // Both strings are converted in the capture, leaving only indexOf to time.
    return [wideText = UnicodeString::fromUTF8(text), wideNeedle = UnicodeString::fromUTF8(needle)] {
        benchmark::DoNotOptimize(wideText.indexOf(wideNeedle));
    };
}

} // namespace benchmarks::peers
