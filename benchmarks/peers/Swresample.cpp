/*
 * Resamples the noise with libswresample, as the peer of our own converter. The context and the
 * output buffer are prepared once and serve all rounds, and a negative result of the library
 * becomes an exception.
 */
#include "benchmarks/Inputs.h"
#include "benchmarks/peers/Peers.h"

#include <memory>
#include <stdexcept>

extern "C" {
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace benchmarks::peers {
namespace {

void check(int result)
{
    if (result < 0)
        throw std::runtime_error("libswresample failed");
}

/// A resampler with the parameters of ours.
std::shared_ptr<SwrContext> createResampler(int targetRate)
{
    constexpr int kFilterSize = 16;
    constexpr int kPhaseBits = 10;

    AVChannelLayout layout;
    av_channel_layout_default(&layout, kStereo);
    SwrContext* context = nullptr;
    check(swr_alloc_set_opts2(&context, &layout, AV_SAMPLE_FMT_S16, targetRate, &layout, AV_SAMPLE_FMT_S16, kCDRate, 0,
                              nullptr));
    // Owned before the options are set, so that a check that throws still frees the context.
    std::shared_ptr<SwrContext> owner(context, [](SwrContext* owned) { swr_free(&owned); });

    check(av_opt_set_int(context, "filter_size", kFilterSize, 0));
    check(av_opt_set_int(context, "phase_shift", kPhaseBits, 0));
    check(av_opt_set_int(context, "linear_interp", 0, 0));
    check(av_opt_set_int(context, "exact_rational", 0, 0));
    check(av_opt_set_double(context, "cutoff", 1.0, 0));
    check(av_opt_set_sample_fmt(context, "internal_sample_fmt", AV_SAMPLE_FMT_S16P, 0));
    // The options take effect here, so they must be set before.
    check(swr_init(context));
    return owner;
}

} // namespace

Work convert(const std::vector<std::int16_t>& samples, int targetRate)
{
    // Room for two seconds per channel, twice what one second of input yields: 96,000 frames at
    // 48,000 Hz.
    const int room = 2 * targetRate;
    std::vector<std::int16_t> output(static_cast<std::size_t>(room) * kStereo);
    return [=, resampler = createResampler(targetRate)]() mutable {
        auto* from = reinterpret_cast<const std::uint8_t*>(samples.data());
        auto* to = reinterpret_cast<std::uint8_t*>(output.data());
        // Both counts are per channel: 88,200 samples are 44,100 frames.
        check(swr_convert(resampler.get(), &to, room, &from, static_cast<int>(samples.size()) / kStereo));
    };
}

} // namespace benchmarks::peers
