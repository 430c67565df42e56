// Any format with any values gives a text or a stated error, and the same in two encodings.

#include "core/errors/CInvalidArgError.h"
#include "core/errors/CInvalidObjectStateError.h"
#include "core/text/CStringFormat.h"
#include "core/text/StringConversions.h"
#include "fuzz/Fuzz.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace orlo {
namespace {

/// Widths from this many digits on are valid, but only take time and memory; those beyond an int are tested.
constexpr int kTooManyDigits = 5;

void push(CStringFormat& format, const String& pattern, FuzzedDataProvider& values)
{
    const bool mayBeWidth = pattern->find('*') != StringPos::npos;
    const auto number = mayBeWidth ? values.ConsumeIntegral<std::int16_t>() : values.ConsumeIntegral<std::int64_t>();
    const std::function<void()> pushes[] = {
        [&] { format.doInt(number, values.ConsumeBool()); },
        [&] { format.doDouble(std::bit_cast<double>(values.ConsumeIntegral<std::uint64_t>())); },
        [&] { format.doChar(static_cast<std::uint32_t>(mayBeWidth ? std::abs(number) : number)); },
        [&] { format.doString(String::fromUTF8(values.ConsumeRandomLengthString().c_str())); },
    };
    values.PickValueInArray(pushes)();
}

/// Null for a stated error.
String formatWith(const String& pattern, const std::vector<std::uint8_t>& bytes)
{
    try {
        CStringFormat format(pattern);
        for (FuzzedDataProvider values(bytes.data(), bytes.size()); values.remaining_bytes() > 0;)
            push(format, pattern, values);
        return format.getResult();
    } catch (const CInvalidArgError&) {
    } catch (const CInvalidObjectStateError&) {
    }
    return null;
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRandomLengthString();
    const auto isDigit = [](char byte, bool) { return byte >= '0' && byte <= '9'; };
    if (std::search_n(bytes.begin(), bytes.end(), kTooManyDigits, true, isDigit) != bytes.end())
        return;

    const String pattern = String::fromLatin1(bytes.data(), static_cast<int>(bytes.size()));
    const auto values = input.ConsumeRemainingBytes<std::uint8_t>();
    require(formatWith(pattern, values) == formatWith(toUTF8String(pattern), values));
    require(pattern->find('%') != StringPos::npos || formatWith(pattern, {}) == pattern);
}

} // namespace orlo
