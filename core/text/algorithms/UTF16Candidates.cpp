#include "core/text/algorithms/UTF16Candidates.h"

#include "core/text/encodings/Surrogates.h"
#include "core/text/encodings/UTF16Codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace orlo {
namespace {

constexpr int kUnitSize = UTF16Codec::unitSize();

// Text is tested a stretch of places at a time, without a branch, which compilers turn into vector instructions; a
// stretch that passes is tested again a block at a time, for a mask with a bit for each place. Stretches are long
// enough to keep the branch behind them rare, and blocks short enough that a mask's lanes are no wider than units.
using Places = std::uint16_t;
constexpr int kBlockUnits = std::numeric_limits<Places>::digits;
constexpr int kBlockSize = kBlockUnits * kUnitSize;
constexpr int kStretchUnits = 2 * kBlockUnits;
constexpr int kStretchSize = kStretchUnits * kUnitSize;

constexpr std::array<Places, kBlockUnits> kPlaceBits = [] {
    std::array<Places, kBlockUnits> bits{};
    for (int place = 0; place < kBlockUnits; ++place)
        bits[place] = static_cast<Places>(1 << place);
    return bits;
}();

// The tests keep to lanes of units (isSurrogateUnit() and not isSurrogate()), and to masks rather than conditions,
// which compilers may leave as branches. They vectorise no reduction of bool.

Places allOrNone(bool condition)
{
    return static_cast<Places>(-static_cast<int>(condition));
}

Places whereSurrogate(char16_t unit)
{
    return allOrNone(isSurrogateUnit(unit));
}

/// The unit with which decoding begins the character.
char16_t firstUnitOf(char32_t character)
{
    return static_cast<char16_t>(character < kFirstPaired ? character : highSurrogateOf(character));
}

} // namespace

UTF16Candidates::UTF16Candidates(std::span<const char32_t> needle)
    : m_first(firstUnitOf(needle[0]))
    , m_secondSize(needle[0] >= kFirstPaired || needle.size() > 1 ? kUnitSize : 0)
    , m_second(needle[0] >= kFirstPaired ? static_cast<char16_t>(lowSurrogateOf(needle[0]))
                                         : firstUnitOf(needle[m_secondSize / kUnitSize]))
    // A needle whose characters up to the far one are not all in the basic plane meets the text only where surrogates
    // stand, which pass a stretch whatever the far unit is. Elsewhere characters and units are one.
    , m_farSize(static_cast<int>(std::min<std::size_t>(needle.size() - 1, kStretchUnits)) * kUnitSize)
    , m_far(firstUnitOf(needle[m_farSize / kUnitSize]))
{
}

const std::uint8_t* UTF16Candidates::findFrom(const std::uint8_t* at, const std::uint8_t* end) const
{
    // A stretch reads its far units, and its blocks the second unit behind their last place.
    const std::ptrdiff_t reach = kStretchSize + std::max(m_farSize, m_secondSize);
    for (; end - at >= reach; at += kStretchSize) {
        if (!mayBeginIn(at))
            continue;
        const std::uint32_t places = placesIn(at) | std::uint32_t{placesIn(at + kBlockSize)} << kBlockUnits;
        if (places != 0)
            return at + std::countr_zero(places) * kUnitSize;
    }
    for (; end - at >= m_secondSize + kUnitSize; at += kUnitSize) {
        if (mayBeginWith(loadUnit<char16_t>(at), loadUnit<char16_t>(at + m_secondSize)) != 0)
            return at;
    }
    return end;
}

/// All bits where the needle may begin at a place: its first unit, followed by its second, or by a surrogate that
/// decoding may skip.
inline Places UTF16Candidates::mayBeginWith(char16_t unit, char16_t second) const
{
    return allOrNone(unit == m_first) & (allOrNone(second == m_second) | whereSurrogate(second));
}

/// Where no surrogate stands, a needle's units are those of the text, so its first unit and its far one must both be
/// in place. A surrogate within the stretch's reach, which may be one that decoding skips, passes the stretch.
inline bool UTF16Candidates::mayBeginIn(const std::uint8_t* stretch) const
{
    Places passes = 0;
    for (int place = 0; place < kStretchSize; place += kUnitSize) {
        const char16_t unit = loadUnit<char16_t>(stretch + place);
        const char16_t far = loadUnit<char16_t>(stretch + place + m_farSize);
        passes |= allOrNone((unit == m_first) & (far == m_far)) | whereSurrogate(unit) | whereSurrogate(far);
    }
    return passes != 0;
}

/// The candidates of a block, a bit for each.
inline Places UTF16Candidates::placesIn(const std::uint8_t* block) const
{
    Places places = 0;
    for (int place = 0; place < kBlockUnits; ++place) {
        const std::uint8_t* const at = block + place * kUnitSize;
        places |= kPlaceBits[place] & mayBeginWith(loadUnit<char16_t>(at), loadUnit<char16_t>(at + m_secondSize));
    }
    return places;
}

} // namespace orlo
