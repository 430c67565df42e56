/*
 * Unpacks run-length coded case tables into fixed arrays, from which the mappings are then read.
 * build() checks the sizes first, then fills the differences and both page lists, and sets the
 * count last. Since a count of zero maps every code point to itself, a failure part way leaves no
 * half-built mapping in use.
 */
#include "core/text/casing/UnicodeCaseTables.h"

#include "core/text/casing/UnicodeCaseData.h"

#include <algorithm>
#include <climits>

namespace orlo {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr unsigned kLongRunMark = 0x80;
constexpr unsigned kShortRunMark = 0xC0;
constexpr unsigned kLongestShortRun = 64;

unsigned takeBigEndian(Bytes& in, std::size_t width)
{
    unsigned value = 0;
    for (const std::uint8_t byte : in.first(width))
        value = value << CHAR_BIT | byte;
    in = in.subspan(width);
    return value;
}

/// Returns 0 when the prefix is cut short.
std::size_t takeRunLength(Bytes& in)
{
    // This byte is also the first byte of the value, so it is not taken.
    if (in.front() < kLongRunMark)
        return 1;
    // 0xC2 gives a run of 3; in the longer form, 0x80 0x05 gives 5 + 65 = 70.
    if (in.front() >= kShortRunMark)
        return takeBigEndian(in, 1) - kShortRunMark + 1;
    return in.size() < 2 ? 0 : takeBigEndian(in, 2) - (kLongRunMark << CHAR_BIT) + kLongestShortRun + 1;
}

template <class Value>
bool unpack(Bytes in, std::span<Value> out)
{
    while (!in.empty()) {
        const std::size_t run = takeRunLength(in);
        if (run == 0 || run > out.size() || in.size() < sizeof(Value))
            return false;
        std::ranges::fill(out.first(run), static_cast<Value>(takeBigEndian(in, sizeof(Value))));
        out = out.subspan(run);
    }
    return out.empty();
}

bool unpackPageNumbers(Bytes in, std::span<std::uint8_t> out, std::size_t pageCount)
{
    // map() uses these numbers as indices unchecked, so one at or past the page count fails the
    // build.
    return unpack(in, out) && std::ranges::all_of(out, [&](std::size_t page) { return page < pageCount; });
}

} // namespace

bool UnicodeCaseTables::build(const PackedCaseTables& packed)
{
    clear();
    const auto count = static_cast<std::size_t>(packed.codePointCount);
    const auto pages = static_cast<std::size_t>(packed.pageCount);
    // A negative count has become a huge one through the cast, so it fails here too.
    if (count > kMaxBlocks * kPageSize || pages > kMaxPages)
        return false;

    // Rounds up: 513 code points need 2 blocks.
    const std::size_t blocks = (count + kPageSize - 1) / kPageSize;
    const std::span deltas = std::span(m_deltas).first(pages * kPageSize);
    if (!unpack(packed.deltas, deltas)
        || !unpackPageNumbers(packed.lowerPages, std::span(m_lowerPages).first(blocks), pages)
        || !unpackPageNumbers(packed.upperPages, std::span(m_upperPages).first(blocks), pages))
        return false;

    // Bit 14 is the sign.
    for (std::int16_t& delta : deltas)
        delta = static_cast<std::int16_t>(static_cast<std::int16_t>(delta << 1) >> 1);
    m_count = static_cast<char32_t>(count);
    return true;
}

const UnicodeCaseTables& getUnicodeCaseTables()
{
    static constinit UnicodeCaseTables tables;
    // Initialising a local static runs build() once, even when several threads arrive together.
    [[maybe_unused]] static const bool built = tables.build(kUnicodeCaseData);
    return tables;
}

} // namespace orlo
