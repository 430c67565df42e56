// Any bytes give a tree or a stated error, the same from UTF-8, from UTF-16 and from a stream. Printing it in either
// layout, as the UTF-8 bytes that a file holds, and parsing those keeps the tree.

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
#include "data/variants/VariantText.h"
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
            return compareVariantTexts(*one.first, *other.first) == 0 && isSame(one.second, other.second);
        });
    }
    // Unlike a string's own comparison, this one sees lone surrogates.
    return compareVariantTexts(*left.toString(), *right.toString()) == 0;
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const String bytes = fromUTF8Bytes(input.ConsumeRemainingBytesAsString());
    const String text = toWCharString(bytes);
    const P<IVariant> tree = parse(text);
    require(isSame(tree, parse(bytes)));
    require(isSame(tree, parse(*newObject<CStringInStream>(static_cast<const wchar_t*>(text->getData())))));

    for (const JsonLayout layout : {JsonLayout::compact, JsonLayout::pretty}) {
        const auto printer = newObject<CJsonPrinter>(layout);
        const std::string printed = toUTF8Bytes(printer->printValue(tree.get()));
        const String file = fromUTF8Bytes(printed);
        const P<IVariant> copy = parse(file);
        require(isSame(tree, copy));

        // A negative zero prints as -0 and comes back as the integer 0; after one round the text holds still.
        const std::string again = toUTF8Bytes(printer->printValue(copy.get()));
        const String againFile = fromUTF8Bytes(again);
        require(toUTF8Bytes(printer->printValue(parse(againFile).get())) == again);
    }
}

} // namespace orlo
