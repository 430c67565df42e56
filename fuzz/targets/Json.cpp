// Any bytes give a tree or a stated error, the same from a text as from a stream, and what is printed parses again.

#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CParseError.h"
#include "core/text/StringConversions.h"
#include "core/text/UTF8Bytes.h"
#include "data/json/CJsonParser.h"
#include "data/json/CJsonParserError.h"
#include "data/json/CJsonPrinter.h"
#include "data/streams/CStringInStream.h"
#include "fuzz/Fuzz.h"

namespace orlo {
namespace {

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

String print(const P<IVariant>& tree, JsonLayout layout = JsonLayout::compact)
{
    return newObject<CJsonPrinter>(layout)->printValue(tree.get());
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const String text = toWCharString(fromUTF8Bytes(input.ConsumeRemainingBytesAsString()));
    const P<IVariant> tree = parse(text);
    require(print(tree) == print(parse(*newObject<CStringInStream>(static_cast<const wchar_t*>(text->getData())))));
    if (!tree)
        return;

    // The first round trip rounds doubles to their six digits; from then on nothing may change.
    const String pretty = print(tree, JsonLayout::pretty);
    const P<IVariant> rounded = parse(pretty);
    require(rounded != nullptr);
    const String compact = print(rounded);
    require(print(parse(compact)) == compact);
    require(compact == print(tree) || print(tree)->find("-0") != StringPos::npos);
}

} // namespace orlo
