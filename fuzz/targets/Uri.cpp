// Every text is some URI; escaping loses nothing, normalising is final, and a URI's text names the same URI.

#include "core/containers/IEnum.h"
#include "core/text/StringConversions.h"
#include "core/text/UTF8Bytes.h"
#include "data/uri/CURI.h"
#include "fuzz/Fuzz.h"

namespace orlo {

void fuzz(FuzzedDataProvider& input)
{
    const String text = toWCharString(fromUTF8Bytes(input.ConsumeRandomLengthString()));
    const CURI base(fromUTF8Bytes(input.ConsumeRemainingBytesAsString()));

    require(CURI::unescape(CURI::escapeNonASCII(CURI::escape(text, CURI::kPathCharacters))) == text);

    String path = text;
    CURI::normalizePath(path);
    String again = path;
    CURI::normalizePath(again);
    require(again == path);

    CURI uri(text);
    require(uri.equals(*uri.clone()));
    require(CURI(toUTF8String(text)).toString() == uri.toString());
    uri.toASCIIString();
    uri.getQueryParameterNames();
    uri.getQueryParameter("a");
    uri.getFolderURI();

    uri.resolve(base);
    uri.relativize(base);
    uri.setQuery(text);
    require(uri.getQuery() == text);
}

} // namespace orlo
