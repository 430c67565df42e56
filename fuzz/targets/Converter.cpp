// Any format is converted or refused, how the input is cut into blocks changes no sample, and the output keeps time
// up to the end of the input.

#include "core/errors/CError.h"
#include "fuzz/Fuzz.h"
#include "lumo2_plugins/audio/CSampleRateConverter.h"

#include <algorithm>
#include <optional>

namespace orlo {
namespace {

using namespace lumo2::samplerateconverter;
using lumo2::audio::PcmFormat;

struct Conversion {
    PcmFormat from;
    PcmFormat to;
    int acmod;
};

PcmFormat consumeFormat(FuzzedDataProvider& input)
{
    // The odd offset reaches every kind of ratio, and the rates just out of range.
    const int rate = input.PickValueInArray({1'000, 8'000, 22'050, 44'100, 48'000, 192'000, 768'000});
    return {rate + input.ConsumeIntegralInRange(-3, 3), input.ConsumeIntegralInRange(-1, 9),
            input.ConsumeIntegralInRange(-1, 5)};
}

/// Nothing when the formats are refused.
std::optional<std::string> convert(const Conversion& conversion, std::string_view bytes, std::size_t blockSize)
{
    const auto& [from, to, acmod] = conversion;
    try {
        const auto converter =
            newObject<CSampleRateConverter>(from.sampleRate, from.channels, from.bytesPerSample, to.sampleRate,
                                            to.channels, to.bytesPerSample, nullptr, false);
        std::string output;
        for (std::size_t done = 0; done < bytes.size(); done += blockSize) {
            // A block of its own, so that reading beyond it is noticed.
            const std::string_view part = bytes.substr(done, blockSize);
            const std::vector<char> block(part.begin(), part.end());
            const bool isLast = done + blockSize >= bytes.size();
            const auto chunk = isLast ? converter->processLast(block.data(), static_cast<int>(block.size()), acmod)
                                      : converter->process(block.data(), static_cast<int>(block.size()), acmod);
            const auto* samples = reinterpret_cast<const char*>(chunk->getData());
            output.append(samples, samples + chunk->getSize());
        }
        return output;
    } catch (const CError&) {
        return std::nullopt;
    }
}

/// The output has every frame that begins before the input ends.
void checkDuration(const Conversion& conversion, const std::string& input, const std::string& output)
{
    const std::int64_t inputFrames = std::ssize(input) / conversion.from.getBytesPerFrame();
    const std::int64_t outputFrames = std::ssize(output) / conversion.to.getBytesPerFrame();
    const std::int64_t sourceRate = conversion.from.sampleRate;
    require(outputFrames == (inputFrames * conversion.to.sampleRate + sourceRate - 1) / sourceRate);
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const Conversion conversion{consumeFormat(input), consumeFormat(input), input.ConsumeIntegralInRange(-1, 8)};
    const int blockSize = std::max(conversion.from.getBytesPerFrame(), 1) * input.ConsumeIntegralInRange(1, 64);

    // Repeated, so that a short input fills the filter too.
    const int repeats = input.ConsumeIntegralInRange(1, 32);
    const std::string period = input.ConsumeBytesAsString(256);
    std::string bytes;
    for (int i = 0; i < repeats; ++i)
        bytes += period;

    const std::optional<std::string> output = convert(conversion, bytes, bytes.size());
    if (!output || bytes.empty())
        return;
    require(convert(conversion, bytes, static_cast<std::size_t>(blockSize)) == output);
    checkDuration(conversion, bytes, *output);
}

} // namespace orlo
