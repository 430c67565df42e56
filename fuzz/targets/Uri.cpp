// Every text is some URI; escaping loses nothing, normalising is final, and resolving undoes relativizing.

#include "core/containers/IEnum.h"
#include "core/text/StringConversions.h"
#include "core/text/UTF8Bytes.h"
#include "data/uri/CURI.h"
#include "fuzz/Fuzz.h"

namespace orlo {
namespace {

String normalized(String path)
{
    CURI::normalizePath(path);
    return path;
}

void checkComposing(const String& text)
{
    const CURI composed("web", L"/" + text, "host", "80", text, text, text);
    const CURI parsed(composed.toASCIIString());
    require(parsed.getHost() == "host" && parsed.getPath() == composed.getPath());
    require(parsed.getUserInfo() == text && parsed.getQuery() == text && parsed.getFragment() == text);
}

void checkRelativizing(const String& path, const String& folder)
{
    const CURI uri("web", L"/" + path, "host");
    const CURI base("web", L"/" + folder + "/", "host");
    CURI relative(uri);
    relative.relativize(base);

    // There is no way back from above the root, and a folder on the way to the base comes back with a final slash.
    const String asFolder = uri.getPath() + "/";
    const String back = CURI(base, relative).getPath();
    if (!base.getPath()->startsWithAt("/../"))
        require(back == uri.getPath() || (back == asFolder && base.getPath()->startsWithAt(asFolder)));
}

} // namespace

void fuzz(FuzzedDataProvider& input)
{
    const String text = toWCharString(fromUTF8Bytes(input.ConsumeRandomLengthString()));
    const String other = fromUTF8Bytes(input.ConsumeRemainingBytesAsString());

    require(CURI::unescape(CURI::escapeNonASCII(CURI::escape(text, CURI::kPathCharacters))) == text);
    require(normalized(normalized(text)) == normalized(text));
    checkComposing(text);
    checkRelativizing(text, other);

    CURI uri(text);
    require(uri.equals(*uri.clone()));
    require(CURI(toUTF8String(text)).toString() == uri.toString());
    uri.getQueryParameterNames();
    uri.getQueryParameter("a");
    // Escaped with its "&" and "=", any value comes back as it was, and so does any name.
    const String escaped = CURI::escape(text, L";:,/?@+$");
    require(CURI::findQueryParameter("a=" + escaped + "&a=x", "a") == text);
    require(CURI::findQueryParameter(escaped + "=2", text) == "2");
    require(CURI("web://h/d/f?a=" + escaped).getFolderURI()->getQueryParameter("a") == text);
    uri.getFolderURI();

    const CURI base(other);
    uri.resolve(base);
    uri.relativize(base);
}

} // namespace orlo
