#include "benchmarks/Inputs.h"

#include <algorithm>
#include <random>

namespace benchmarks {

std::vector<std::int16_t> makeNoise()
{
    std::mt19937 random;
    std::uniform_int_distribution<std::int16_t> sample(INT16_MIN / 2, INT16_MAX / 2);
    std::vector<std::int16_t> samples(kCDRate * kStereo);
    std::ranges::generate(samples, [&] { return sample(random); });
    return samples;
}

std::string makeProse(std::size_t size)
{
    constexpr unsigned kForeignEvery = 50;
    constexpr const char* kEnglish[] = {"the ",   "disc ",    "turns ", "and ", "a ",      "needle ",
                                        "finds ", "nothing ", "under ", "its ", "track, ", "again.\n"};
    constexpr const char* kForeign[] = {"café ", "Größe ", "20 € "};

    std::mt19937 random;
    const auto anyOf = [&](const auto& words) { return words[random() % std::size(words)]; };
    std::string text;
    while (text.size() < size)
        text += random() % kForeignEvery == 0 ? anyOf(kForeign) : anyOf(kEnglish);
    return text;
}

std::string makeSettings(std::size_t size)
{
    std::mt19937 random;
    const auto number = [&] { return std::to_string(random() % UINT16_MAX); };
    std::string text = "{";
    for (int profile = 0; text.size() < size; ++profile) {
        text += R"("profile)" + std::to_string(profile) + R"(": {"title": "Größe \"large\" no. )" + number()
            + R"(", "enabled": true, "parent": null, "gain": )" + number() + R"(.25, "window": {"left": )" + number()
            + R"(, "top": )" + number() + R"(, "font": {"face": "Sans Serif", "bold": false}}, "recent": [)"
            + R"("C:\\Music\\)" + number() + R"(.wav", "C:\\Music\\Live\\)" + number() + R"(.wav"], "bands": [)"
            + number() + ", " + number() + ", -" + number() + "]},\n";
    }
    return text + R"("version": 1})";
}

} // namespace benchmarks
