#include "core/object/Cast.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

/// A key as its code points, lone surrogates included, and the ways in which it can be spelt.
struct Key {
    std::u32string points;
    std::vector<String> spellings;
};

bool isSurrogate(char32_t point)
{
    return point >= 0xD800 && point <= 0xDFFF;
}

String inUTF16(const std::u32string& points)
{
    std::vector<wchar_t> units;
    for (const char32_t point : points) {
        if (point >= 0x10000) {
            units.push_back(static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<wchar_t>(point));
        }
    }
    return String::fromWChars(units.data(), static_cast<int>(units.size()));
}

String inUTF8(const std::u32string& points)
{
    std::string bytes;
    for (const char32_t point : points) {
        if (point < 0x80) {
            bytes += static_cast<char>(point);
        } else if (point < 0x800) {
            bytes += static_cast<char>(0xC0 | point >> 6);
            bytes += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            bytes += static_cast<char>(0xE0 | point >> 12);
            bytes += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | point >> 18);
            bytes += static_cast<char>(0x80 | (point >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return String::fromUTF8(bytes.data(), static_cast<int>(bytes.size()));
}

/// Keys of up to three code points, spelt in UTF-16, and also in UTF-8, UTF-32 and Latin-1 where those can hold them.
std::vector<Key> keysFrom(std::mt19937& random, int count)
{
    const char32_t points[] = {'a',    'b',    'B',    0xE9,   0xFF,   0x100,   0xD7FF,  0xD800,
                               0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF};
    std::vector<Key> keys;
    std::map<std::u32string, bool> seen;
    while (std::ssize(keys) < count) {
        std::u32string text;
        for (auto length = random() % 4; length > 0; --length)
            text += points[random() % std::size(points)];
        // A high surrogate before a low one is a pair in UTF-16, not two lone surrogates.
        bool isPair = false;
        for (std::size_t at = 1; at < text.size(); ++at)
            isPair |= text[at - 1] >= 0xD800 && text[at - 1] <= 0xDBFF && text[at] >= 0xDC00 && text[at] <= 0xDFFF;
        if (isPair || seen[text])
            continue;
        seen[text] = true;

        Key key{text, {inUTF16(text)}};
        if (std::ranges::none_of(text, isSurrogate)) {
            key.spellings.push_back(inUTF8(text));
            key.spellings.push_back(String::fromUTF32(text.data(), static_cast<int>(text.size())));
        }
        if (std::ranges::all_of(text, [](char32_t point) { return point <= 0xFF; })) {
            std::string latin1(text.begin(), text.end());
            key.spellings.push_back(String::fromLatin1(latin1.data(), static_cast<int>(latin1.size())));
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

/// What the map must hold: for each key the string that first set it, and the last value.
using Model = std::map<std::u32string, std::pair<String, std::int64_t>>;

void expectSame(const CVariantMap& map, const Model& model, int step)
{
    ASSERT_EQ(map.getEntries().size(), model.size()) << step;
    auto expected = model.begin();
    for (const auto& [key, value] : map.getEntries()) {
        EXPECT_EQ(key.get(), expected->second.first.get()) << step;
        EXPECT_EQ(castOrThrow<CVariantInt64>(value)->getValue(), expected->second.second) << step;
        ++expected;
    }
}

// Keys in every encoding, lone surrogates among them, set, removed and read in a random order: the map keeps the order
// of code points, the first spelling of each key and its last value, as a sorted map of code points does.
TEST(VariantMap, AgreesWithASortedMapOfCodePointsOverRandomChanges)
{
    std::mt19937 random(20240611);
    const std::vector<Key> keys = keysFrom(random, 80);
    const auto map = newObject<CVariantMap>();
    Model model;
    for (int step = 0; step < 4000; ++step) {
        const Key& key = keys[random() % keys.size()];
        const String& spelling = key.spellings[random() % key.spellings.size()];
        switch (random() % 4) {
        case 0:
        case 1:
            map->setInt64(spelling, step);
            model.try_emplace(key.points, spelling, 0).first->second.second = step;
            break;
        case 2:
            map->remove(spelling);
            model.erase(key.points);
            break;
        default:
            const auto entry = model.find(key.points);
            EXPECT_EQ(map->has(spelling), entry != model.end()) << step;
            EXPECT_EQ(map->getInt64(spelling, -1), entry != model.end() ? entry->second.second : -1) << step;
        }
        if (step % 97 == 0)
            expectSame(*map, model, step);
    }
    expectSame(*map, model, -1);
}

// Entries given at once, short and long, with equal keys spelt differently, come out as if each were set in turn.
TEST(VariantMap, TakesEntriesAtOnceAsTheModelDoes)
{
    std::mt19937 random(7);
    const std::vector<Key> keys = keysFrom(random, 60);
    for (const int count : {0, 1, 2, 15, 16, 17, 32, 33, 40, 200}) {
        CVariantMap::Entries entries;
        Model model;
        for (int at = 0; at < count; ++at) {
            const Key& key = keys[random() % (count < 20 ? 8 : keys.size())];
            const String& spelling = key.spellings[random() % key.spellings.size()];
            entries.emplace_back(spelling, newObject<CVariantInt64>(at));
            model.try_emplace(key.points, spelling, 0).first->second.second = at;
        }
        expectSame(*newObject<CVariantMap>(std::move(entries)), model, count);
    }
}

} // namespace
} // namespace orlo
