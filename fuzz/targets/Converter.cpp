// Any format is converted or refused, and how the input is cut into blocks changes no sample.

#include "core/errors/CError.h"
#include "fuzz/Fuzz.h"
#include "lumo2_plugins/audio/CSampleRateConverter.h"

#include <algorithm>
#include <optional>

namespace orlo {
namespace {

using namespace lumo2::samplerateconverter;
using lumo2::audio::PcmFormat;

PcmFormat consumeFormat(FuzzedDataProvider& input)
{
    // The odd offset reaches every kind of ratio, and the rates just out of range.
    const int rate = input.PickValueInArray({1'000, 8'000, 22'050, 44'100, 48'000, 192'000, 768'000});
    return {rate + input.ConsumeIntegralInRange(-3, 3), input.ConsumeIntegralInRange(-1, 7),
            input.ConsumeIntegralInRange(-1, 5)};
}

/// Nothing when the formats are refused.
std::optional<std::string> convert(const PcmFormat& from, const PcmFormat& to, int acmod, std::string_view bytes,
                                   std::size_t blockSize)
{
    try {
        const auto converter =
            newObject<CSampleRateConverter>(from.sampleRate, from.channels, from.bytesPerSample, to.sampleRate,
                                            to.channels, to.bytesPerSample, nullptr, false);
        std::string output;
        for (std::size_t done = 0; done < bytes.size(); done += blockSize) {
            const std::string block(bytes.substr(done, blockSize));
            const auto chunk = converter->process(block.data(), static_cast<int>(block.size()), acmod);
            const auto* samples = reinterpret_cast<const char*>(chunk->getData());
            output.append(samples, samples + chunk->getSize());
        }
        return output;
    } catch (const CError&) {
        return std::nullopt;
    }
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const PcmFormat from = consumeFormat(input);
    const PcmFormat to = consumeFormat(input);
    const int acmod = input.ConsumeIntegralInRange(-1, 8);
    const auto blockSize =
        static_cast<std::size_t>(std::max(from.getBytesPerFrame(), 1) * input.ConsumeIntegralInRange(1, 64));
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    require(convert(from, to, acmod, bytes, blockSize) == convert(from, to, acmod, bytes, bytes.size()));
}

} // namespace orlo
