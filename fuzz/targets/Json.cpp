// Any bytes give a tree or a stated error, the same from a text as from a stream, and printing then parsing keeps it.

#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CParseError.h"
#include "core/object/Cast.h"
#include "core/text/StringConversions.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/CJsonParser.h"
#include "data/json/CJsonParserError.h"
#include "data/json/CJsonPrinter.h"
#include "data/streams/CStringInStream.h"
#include "data/variants/CVariantArray.h"
#include "data/variants/CVariantMap.h"
#include "data/variants/ScalarVariants.h"
#include "fuzz/Fuzz.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orlo {
namespace {

/// Doubles are printed with six digits.
constexpr double kTolerance = 1e-5;

P<IVariant> parse(auto& source)
{
    try {
        return newObject<CJsonParser>()->parse(source);
    } catch (const CJsonParserError&) {
    } catch (const CParseError&) {
    } catch (const CEndOfStreamError&) {
    }
    return {};
}

/// A double that is printed without a point comes back as an integer.
std::optional<double> numberOf(const P<IVariant>& value)
{
    if (const auto* integer = cast<CVariantInt64>(value))
        return static_cast<double>(integer->getValue());
    const auto* number = cast<CVariantDouble>(value);
    return number ? std::optional(number->getValue()) : std::nullopt;
}

bool isSame(const P<IVariant>& original, const P<IVariant>& copy)
{
    if (!original || !copy)
        return !original && !copy;
    if (const auto* number = cast<CVariantDouble>(original))
        return std::abs(numberOf(copy).value_or(NAN) - number->getValue()) <= kTolerance * std::abs(number->getValue());

    const IVariant& left = *original;
    const IVariant& right = *copy;
    if (typeid(left) != typeid(right))
        return false;
    if (const auto* array = cast<CVariantArray>(original))
        return std::ranges::equal(array->getElements(), cast<CVariantArray>(copy)->getElements(), isSame);
    if (const auto* map = cast<CVariantMap>(original)) {
        return std::ranges::equal(map->getEntries(), cast<CVariantMap>(copy)->getEntries(), [](auto& one, auto& other) {
            return one.first == other.first && isSame(one.second, other.second);
        });
    }
    return left.toString() == right.toString();
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const String text = toWCharString(fromUTF8Bytes(input.ConsumeRemainingBytesAsString()));
    const P<IVariant> tree = parse(text);
    require(isSame(tree, parse(*newObject<CStringInStream>(static_cast<const wchar_t*>(text->getData())))));

    for (const JsonLayout layout : {JsonLayout::compact, JsonLayout::pretty}) {
        const String printed = newObject<CJsonPrinter>(layout)->printValue(tree.get());
        require(isSame(tree, parse(printed)));
    }
}

} // namespace orlo
