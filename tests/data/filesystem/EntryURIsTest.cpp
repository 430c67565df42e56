/*
 * Checks that childURI turns an entry's name into a URI from which the same name can be read back,
 * and that it refuses names for which this cannot work. The first test goes through text and a
 * second parse, since only that shows whether the escaping held.
 */
#include "core/errors/CFileError.h"
#include "data/filesystem/EntryURIs.h"
#include "data/uri/CURI.h"
#include "tests/support/Errors.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace orlo {
namespace {

TEST(EntryURIs, GivesANameAURIThatLeadsBackToItAndToNoOther)
{
    const P<IURI> folder = newObject<CURI>(String("fake:/in/"));
    // A percent sign in a name is an ordinary character. Left unescaped, "a%2Fb" would be read
    // back as "a/b", an entry inside another folder.
    for (const char* name : {"a%2Fb", "a%2Fb/", "%2E%2E", "50% #1?", "a%5Cb"}) {
        const P<IURI> child = childURI(*folder, name);
        const P<IURI> reread = newObject<CURI>(child->toString());
        EXPECT_EQ(reread->getPath(), "/in/" + String(name)) << name;
        EXPECT_TRUE(reread->isFolderPath() == String(name)->endsWith("/")) << name;
    }
}

TEST(EntryURIs, RefusesByNameAnEntryWhoseNameNoURICanHold)
{
    const P<IURI> folder = newObject<CURI>(String("fake:/in/"));
    // A surrogate without its partner, which a name on Windows may hold, would drop out: "a\uD800b" would become "ab".
    const std::vector<std::pair<std::u16string, const char*>> names = {{u"a\xD800"
                                                                        u"b",
                                                                        "a\\uD800b"},
                                                                       {u"\xDC00", "\\uDC00"},
                                                                       {u"a\xDBFF", "a\\uDBFF"},
                                                                       {u"\xDC00\xD800", "\\uDC00\\uD800"}};
    // The last row has two surrogates in the wrong order, which make no pair, so both are shown
    // escaped. The units are passed with their count, as wchar_t of the same size.
    for (const auto& [units, shown] : names) {
        const String name = String::fromWChars(reinterpret_cast<const wchar_t*>(units.data()), units.size());
        EXPECT_EQ(descriptionOf<CFileError>([&] { childURI(*folder, name); }),
                  "The entry '" + String(shown) + "' of 'fake:/in/' has a name that no URI can hold.");
    }
}

} // namespace
} // namespace orlo
