/*
 * Checks how CURI splits a text into parts, builds one from parts, and copies, compares and
 * classifies the result. The table tests loop over cases and compare one-line summaries, which
 * tell a part that is present but empty ("host=") from one that is missing (left out). Parsing is
 * checked against parts written out by hand; the tests for composing and copying then lean on it
 * and compare all that two URIs report through stateOf.
 */
#include "core/errors/CParseError.h"
#include "core/text/ICharEncoding.h"
#include "data/uri/CURI.h"
#include "tests/data/uri/URIParts.h"
#include "tests/support/Errors.h"

#include <gtest/gtest.h>

namespace orlo {
namespace {

// The expected text is the summary that a test builds from the URI: its parts, its path pieces or
// its kind, each in a format of its own.
struct TextCase {
    const char* text;
    const char* expected;
};

TEST(URI, ParsesAnyTextAndGivesItBackUnchanged)
{
    // A port text that is empty or no number leaves the authority whole: "u@host:abc" reports
    // neither user, host nor port. Dots are resolved in the path, "/a/../b" giving "/b", though
    // toString keeps them. The host comes undecoded: "%41" stays as it is there, while the
    // authority shows "A".
    const TextCase cases[] = {
        {"web://ab@host:8080/a/b.txt?x=1#top",
         "scheme=web authority=ab@host:8080 user=ab host=host port=8080 path=/a/b.txt query=x=1 fragment=top"},
        {"", ""},
        {"?q", "query=q"},
        {"?#", "query= fragment="},
        {"#a?b#c", "fragment=a?b#c"},
        {"a/b:c", "path=a/b:c"},
        {"//host/p", "authority=host host=host path=/p"},
        {"urn:a?b#c", "scheme=urn path=a?b#c"},
        {":x", "scheme= path=x"},
        {"a:", "scheme=a path="},
        {"web://", "scheme=web authority= host="},
        {"web://h?q", "scheme=web authority=h host=h query=q"},
        {"file:///C:/x", "scheme=file authority= host= path=/C:/x"},
        {"web://[::1]:80/", "scheme=web authority=[::1]:80 host=[::1] port=80 path=/"},
        {"web://[::1]/", "scheme=web authority=[::1] host=[::1] path=/"},
        {"web://a:b@h", "scheme=web authority=a:b@h user=a:b host=h"},
        {"web://u@host:abc/", "scheme=web authority=u@host:abc path=/"},
        {"web://host:/", "scheme=web authority=host: path=/"},
        {"web://h/a/../b", "scheme=web authority=h host=h path=/b"},
        {"w://%40@%41/%3F?%23#%25", "scheme=w authority=@@A user=@ host=%41 path=/? query=# fragment=%"},
    };
    for (const auto& [text, parts] : cases) {
        const CURI uri(text);
        EXPECT_EQ(partsOf(uri), parts) << text;
        EXPECT_EQ(uri.toString(), text);
    }
}

TEST(URI, SplitsThePathAsItWasWritten)
{
    // The path is split before it is unescaped, so the "%2F" in "c%2Fd" does not divide the name.
    // The dots of "/a/../b" stay here, although getPath resolves them. A trailing slash makes the
    // last segment a name without file name or extension, but "a/", with no slash before that
    // segment, yields no pieces at all.
    const TextCase cases[] = {
        {"/dir/Track01.cda", "/dir/|Track01.cda|Track01.cda|.cda"},
        {"/d.x/sub.y/", "/d.x/|sub.y|-|-"},
        {"/d.x/plain", "/d.x/|plain|plain|-"},
        {"file.tar.gz", "-|file.tar.gz|file.tar.gz|.gz"},
        {".hidden", "-|.hidden|.hidden|.hidden"},
        {"/a/../b", "/a/../|b|b|-"},
        {"/a%20b/c%2Fd", "/a b/|c/d|c/d|-"},
        {"/a/", "/|a|-|-"},
        {"a/", "-|-|-|-"},
        {"/", "/|-|-|-"},
        {"?q", "-|-|-|-"},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(pathPiecesOf(CURI(text)), pieces) << text;
}

TEST(URI, APortBeyondAnIntHasItsTextButNoNumber)
{
    EXPECT_EQ(CURI("web://h:2147483647").getPort(), 2147483647);
    EXPECT_EQ(CURI("web://h").getPort(), -1);
    EXPECT_EQ(CURI("web://h:x").getPort(), -1);

    // 4294967376 is 2^32 + 80, so a parse that wrapped at 32 bits would report port 80. The number
    // is refused, but the port's text survives into the derived URI.
    const CURI wrapsToEighty("web://h:4294967376/a/b");
    EXPECT_EQ(wrapsToEighty.getPort(), -1);
    EXPECT_EQ(wrapsToEighty.getDirectoryURI()->toString(), "web://h:4294967376/a/");
}

TEST(URI, KeepsCharactersBeyondASCIIUnescaped)
{
    const CURI uri("web://h/%C3%A9%20%F0%9F%8E%B5");
    // Escapes of non-ASCII characters are undone even in the raw path, while "%20" stays escaped,
    // so toString differs here from the text that was parsed.
    EXPECT_EQ(uri.getRawPath(), L"/é%20🎵");
    EXPECT_EQ(uri.getPath(), L"/é 🎵");
    EXPECT_EQ(uri.toString(), L"web://h/é%20🎵");
    EXPECT_EQ(uri.toASCIIString(), "web://h/%C3%A9%20%F0%9F%8E%B5");
    // Texts compare equal across encodings, so the encoding needs a check of its own.
    EXPECT_EQ(uri.toUTF8String(), uri.toString());
    EXPECT_TRUE(uri.toUTF8String()->hasEncoding(kUTF8EncodingId));
}

TEST(URI, ComposesWhatItWouldParse)
{
    // After scheme and path come host, port, user, query and fragment. Null leaves a part out,
    // whereas the empty host of the "file" case still yields "//". A path behind a host gets a
    // leading slash, dots are resolved and a literal "%" is escaped: "/a/./b/../%41?" becomes
    // "/a/%2541%3F".
    const std::pair<CURI, const wchar_t*> cases[] = {
        {CURI("web", "a b", "host", null, null, "q=1&r"), L"web://host/a%20b?q=1&r"},
        {CURI("web", "/a/./b/../%41?", "h", "80", "u:/@", "?#", "f #"),
         L"web://u:%2F%40@h:80/a/%2541%3F?"
         L"?%23#f%20%23"},
        {CURI("file", "C:/x/", ""), L"file:///C:/x/"},
        {CURI(null, "a/b.c"), L"a/b.c"},
        {CURI(null, null), L""},
        {CURI(String::fromLatin1("w"), L"/€", L"ü€", null, String::fromLatin1("u")), L"w://u@ü€/€"},
    };
    for (const auto& [composed, text] : cases) {
        EXPECT_EQ(composed.toString(), text);
        // Composing must fill the raw and decoded parts just as parsing the finished text does,
        // not merely print the same.
        EXPECT_EQ(stateOf(composed), stateOf(CURI(text)));
    }
}

TEST(URI, ComposingRefusesAPortThatIsNoNumber)
{
    // A null port means none, but an empty one is refused like any other text that is no number.
    for (const char* port : {"x", "", "-1"})
        EXPECT_EQ(descriptionOf<CParseError>([&] { CURI("web", "/", "h", port); }), "Error parsing integer.") << port;
}

TEST(URI, CopiesAreCompleteAndIndependent)
{
    // The escaped blanks make raw and decoded forms differ, so a copy that lost either would show.
    CURI original("web://u%20@h:1/d%20/../n%20.e%20?q%20#f%20");
    const std::string state = stateOf(original);
    const P<IURI> clone = original.clone();
    // Starts as an opaque URI, so that leftovers of its old state would show after the assignment.
    CURI assigned("urn:other");
    assigned = *clone;
    const CURI fromPointer(&original);

    original.setQuery("changed");
    EXPECT_EQ(stateOf(*clone), state);
    EXPECT_EQ(stateOf(assigned), state);
    EXPECT_EQ(stateOf(fromPointer), state);
}

TEST(URI, ComparesTextsExactlyButSchemesAndExtensionsInAnyCase)
{
    const CURI uri("web://h/Track01.cda");
    EXPECT_TRUE(uri.equals(uri.clone().get()));
    EXPECT_FALSE(uri.equals(CURI("WEB://h/Track01.cda")));
    EXPECT_FALSE(uri.equals(nullptr));

    // The whole scheme must match, not just a prefix, and a missing scheme does not match an empty
    // text. A missing extension does match one, and an extension includes its dot, so "cda" fails.
    EXPECT_TRUE(uri.isScheme("WEB"));
    EXPECT_FALSE(uri.isScheme("we"));
    EXPECT_FALSE(CURI("a").isScheme(""));

    EXPECT_TRUE(uri.isExtension(".CDA"));
    EXPECT_FALSE(uri.isExtension("cda"));
    EXPECT_FALSE(uri.isExtension(""));
    EXPECT_TRUE(CURI("a").isExtension(""));
}

TEST(URI, TellsItsKind)
{
    const auto kindOf = [](const IURI& uri) {
        return std::string(uri.isEmpty() ? "empty " : "") + (uri.isRelative() ? "relative " : "")
            + (uri.isHierarchical() ? "" : "opaque ") + (uri.isFolderPath() ? "folder " : "")
            + (uri.isRootPath() ? "root " : "") + (uri.isInRootFolder() ? "inRoot " : "");
    };
    const TextCase cases[] = {
        {"", "empty relative "},      {"#f", "relative "},
        {"urn:a", "opaque "},         {"web://h/", "folder root inRoot "},
        {"web://h/f", "inRoot "},     {"web://h/a/f", ""},
        {"a/b/", "relative folder "},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(kindOf(CURI(text)), kind) << text;
    EXPECT_EQ(kindOf(CURI()), "empty relative ");
}

TEST(URI, GivesItsDirectoryAndItsFolder)
{
    const CURI file("web://u@h:1/a%20b/f.txt?q#f");
    // Only the file name is cut off; escapes, query and fragment stay.
    EXPECT_EQ(file.getDirectoryURI()->toString(), "web://u@h:1/a%20b/?q#f");
    EXPECT_EQ(file.getFolderURI()->toString(), "web://u@h:1/a%20b/?q#f");

    // The two differ when the path ends in a slash: the folder is then the URI itself, the
    // directory its parent.
    const CURI folder("web://h/a/b/");
    EXPECT_EQ(folder.getDirectoryURI()->toString(), "web://h/a/");
    EXPECT_EQ(folder.getFolderURI()->toString(), "web://h/a/b/");

    // An opaque URI has neither and gives a null pointer.
    EXPECT_FALSE(CURI("web:x").getDirectoryURI());
    EXPECT_FALSE(CURI("web:x").getFolderURI());
}

} // namespace
} // namespace orlo
