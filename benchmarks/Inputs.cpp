/*
 * Makes the inputs of the benchmarks from random numbers, as audio samples, prose or JSON. Each
 * generator starts from the default seed of std::mt19937, so repeated calls in one build give the
 * same input and their times can be compared. The texts grow by whole words or whole profiles
 * until they reach the size asked for, so they may end a little above it.
 */
#include "benchmarks/Inputs.h"

#include <algorithm>
#include <random>

namespace benchmarks {

std::vector<std::int16_t> makeNoise()
{
    std::mt19937 random;
    // Half of the 16-bit range, from -16384 to 16383, which leaves a resampler's filter room to
    // overshoot before it clips.
    std::uniform_int_distribution<std::int16_t> sample(INT16_MIN / 2, INT16_MAX / 2);
    std::vector<std::int16_t> samples(kCDRate * kStereo);
    std::ranges::generate(samples, [&] { return sample(random); });
    return samples;
}

namespace {

enum class Planes { basic, supplementary };

// Stops at the first word that reaches the size. The longest words have 8 bytes, so the text is at
// most 7 bytes too long; a size of 0 gives an empty text.
std::string writeProse(std::size_t size, Planes planes)
{
    constexpr unsigned kForeignEvery = 50;
    constexpr unsigned kSupplementaryEvery = 600;
    constexpr const char* kEnglish[] = {"the ",   "disc ",    "turns ", "and ", "a ",      "needle ",
                                        "finds ", "nothing ", "under ", "its ", "track, ", "again.\n"};
    constexpr const char* kForeign[] = {"café ", "Größe ", "20 € "};
    constexpr const char* kSupplementary[] = {"\U0001D11E ", "\U0001F3B5 ", "\U00010348 "};

    std::mt19937 random;
    // A plain remainder, unlike a standard distribution, picks the same words with every standard
    // library.
    const auto anyOf = [&](const auto& words) { return words[random() % std::size(words)]; };
    std::string text;
    while (text.size() < size) {
        // Only the supplementary planes draw a further number, so the basic text stays what it always was.
        if (planes == Planes::supplementary && random() % kSupplementaryEvery == 0)
            text += anyOf(kSupplementary);
        else
            text += random() % kForeignEvery == 0 ? anyOf(kForeign) : anyOf(kEnglish);
    }
    return text;
}

} // namespace

std::string makeProse(std::size_t size)
{
    return writeProse(size, Planes::basic);
}

std::string makeSupplementaryProse(std::size_t size)
{
    return writeProse(size, Planes::supplementary);
}

std::string makeSettings(std::size_t size)
{
    std::mt19937 random;
    const auto number = [&] { return std::to_string(random() % UINT16_MAX); };
    std::string text = "{";
    for (int profile = 0; text.size() < size; ++profile) {
        // The raw strings keep their backslashes, so the JSON holds escaped quotes and path
        // separators that a parser must resolve. The counter keeps the profile keys distinct.
        text += R"("profile)" + std::to_string(profile) + R"(": {"title": "Größe \"large\" no. )" + number()
            + R"(", "enabled": true, "parent": null, "gain": )" + number() + R"(.25, "window": {"left": )" + number()
            + R"(, "top": )" + number() + R"(, "font": {"face": "Sans Serif", "bold": false}}, "recent": [)"
            + R"("C:\\Music\\)" + number() + R"(.wav", "C:\\Music\\Live\\)" + number() + R"(.wav"], "bands": [)"
            + number() + ", " + number() + ", -" + number() + "]},\n";
    }
    // The last member has no comma after it, which makes the comma behind the last profile valid.
    // A size of 0 or 1 gives just {"version": 1}.
    return text + R"("version": 1})";
}

} // namespace benchmarks
