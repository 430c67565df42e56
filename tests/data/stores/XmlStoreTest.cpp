/*
 * Drives a value store kept as XML, where keys are elements and values are their attributes, over
 * one file in memory. Here a change saves the file at once, even when made through a key, so most
 * write failures strike the setter itself, and a flush matters after a save that failed or a file
 * that was lost. Files are compared byte for byte, and the expected text of a save begins with the
 * mark in kMark.
 */
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CInvalidObjectStateError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "core/errors/CParseError.h"
#include "data/stores/CXmlValueStore.h"
#include "tests/data/stores/FileStoreTest.h"
#include "tests/support/Errors.h"
#include "tests/support/Names.h"

#include <cmath>

namespace orlo {
namespace {

using namespace std::string_literals;
using enum ValueStoreMode;
using XmlStore = FileStoreTest<CXmlValueStore>;

// The UTF-8 byte order mark.
const std::string kMark = "\xEF\xBB\xBF";

// Builds elements nested in one another, the outermost being level 1: nested(2) gives
// <k><k></k></k>.
std::string nested(int levels)
{
    std::string text;
    for (int level = 0; level < 2 * levels; ++level)
        text += level < levels ? "<k>" : "</k>";
    return text;
}

TEST_F(XmlStore, WritesTheFileOnEveryChange)
{
    const P<IValueStore> store = open(read);
    EXPECT_EQ(store->openKey("missing", read), nullptr);
    store->deleteKey("missing");
    store->flush();
    EXPECT_EQ(readFile(), "");

    // A store opened with read still takes this change and saves it.
    store->setInt32("size", 5);
    EXPECT_EQ(readFile(), kMark + "<valuestore size=\"5\" />\n");

    const P<IValueStore> key = store->openKey("2nd item", readWrite);
    key->setDouble("third", 1.0 / 3);
    key->setBinary("bytes", "\1\2\3\4", 4);
    key->setString(L"é", "<&>");
    // An XML name can neither start with a digit nor hold a space, so the element is called by an
    // escaped name: __L__ goes before the leading digit and __32__ stands for the space, whose
    // code is 32. getKeyNames turns it back.
    EXPECT_EQ(readFile(),
              kMark
                  + "<valuestore size=\"5\">\n"
                    "\t<__L__2nd__32__item third=\"0.333333\" bytes=\"AQIDBA==\" é=\"&lt;&amp;&gt;\" />\n"
                    "</valuestore>\n");
    EXPECT_EQ(listOf(store->getKeyNames()), "2nd item;");
    EXPECT_EQ(key->loadBinary("bytes", nullptr)->getData()[3], 4);
}

TEST_F(XmlStore, KeepsTheOldFileWhenAWriteFails)
{
    const std::string old = "<r a='1'/>";
    // With the three bytes of the mark this is 21 bytes, so the writes fail at 0, 10 and 20.
    const std::string saved = kMark + "<r a=\"1\" b=\"2\" />\n";
    for (const std::uint64_t failAt : failuresIn(saved)) {
        const P<IValueStore> store = openWith(old);
        failWritesAt(failAt);
        EXPECT_THROW(store->setInt32("b", 2), CError) << failAt;
        EXPECT_EQ(readFile(), old) << failAt;
        EXPECT_EQ(fileCount(), 1) << failAt;

        failWritesAt(std::nullopt);
        // The setter threw, but the store kept "b", so a flush can save it later without setting
        // it again.
        store->flush();
        EXPECT_EQ(readFile(), saved) << failAt;
    }
}

// A flush writes exactly when the file may lack some of the store: one that every change has saved lacks nothing.
TEST_F(XmlStore, FlushesOnlyWhatTheFileLacks)
{
    const std::string file = "<r a='1'><k/></r>";
    const auto failsToFlush = [&](IValueStore& store) {
        // As every byte is refused, a flush throws exactly when it tries to write.
        failWritesAt(0);
        const bool failed = descriptionOf<CError>([&] { store.flush(); }) != "(nothing was thrown)";
        failWritesAt(std::nullopt);
        return failed;
    };

    const P<IValueStore> store = openWith(file);
    EXPECT_FALSE(failsToFlush(*store));
    store->openKey("k", readWrite)->setInt32("b", 2);
    EXPECT_FALSE(failsToFlush(*store));

    failWritesAt(0);
    EXPECT_THROW(store->setInt32("c", 3), CError);
    EXPECT_TRUE(failsToFlush(*store));
    store->flush();
    EXPECT_FALSE(failsToFlush(*store));

    // A file that is gone or broken lacks it all.
    removeFile();
    // Reloading without a file neither throws nor empties the store, which therefore has
    // everything to write again.
    store->reload();
    EXPECT_TRUE(failsToFlush(*store));
    writeFile("<r");
    EXPECT_THROW(store->reload(), CParseError);
    EXPECT_TRUE(failsToFlush(*store));
    store->flush();
    EXPECT_EQ(open()->getInt32("c", 0), 3);
}

TEST_F(XmlStore, KeepsTheRootOfAFileAndNothingAroundIt)
{
    // Setting "b" rewrites the file: the declaration and the note are dropped, while the root
    // keeps its name and both keys called "k" survive.
    openWith("<?xml version=\"1.0\"?><!-- note --><config a='1'><k/><k/></config>")->setString("b", "2");
    EXPECT_EQ(readFile(), kMark + "<config a=\"1\" b=\"2\">\n\t<k />\n\t<k />\n</config>\n");
    EXPECT_EQ(listOf(open()->getKeyNames()), "k;k;");
}

TEST_F(XmlStore, ReadsTextsStrictly)
{
    const P<IValueStore> store = openWith("<r empty='' bad='12x' upper='TRUE'/>");
    bool found = false;
    // An empty text counts as found and reads as 0, not as the default of 7. A malformed number
    // such as 12x throws instead of giving the default.
    EXPECT_EQ(store->getInt32("empty", 7, &found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(store->getDouble("missing", 1.0 / 3, &found), 1.0 / 3);
    EXPECT_FALSE(found);
    EXPECT_FALSE(store->getBool("upper", true));
    EXPECT_THROW(store->getInt64("bad", 0), CParseError);
    EXPECT_THROW(store->assignTo(*store), CMethodNotImplementedError);
}

TEST_F(XmlStore, RewritesAFileThatWasNotUTF8WithoutBreakingIt)
{
    // A lone 0xE9 is not UTF-8 and is read as code-page text, 233 is the code of é, and the last
    // text is marked as UTF-8 but ends in a lead byte with nothing after it, which is dropped.
    for (const std::string& text : {"<r a='caf\xE9' b='1'/>"s, "<r a='caf&#233;'/>"s, kMark + "<r a='café\xF0'/>"}) {
        openWith(text)->setInt32("c", 2);
        EXPECT_EQ(open()->getString("a", null), L"café") << text;
    }
}

TEST_F(XmlStore, DoesNotCutANameAtAZero)
{
    const P<IValueStore> store = openWith("<r a='1'><a/></r>");
    // Cut at the zero, this name would be "a", and the two deletions would remove the value and
    // the key of that name.
    const String name = String::fromLatin1("a\0b", 3);
    store->deleteValue(name);
    store->deleteKey(name);
    EXPECT_TRUE(store->hasValue("a") && store->hasKey("a"));
}

TEST_F(XmlStore, RefusesWhatTheFileCouldNotGiveBack)
{
    const P<IValueStore> store = openWith("<r/>");
    for (const char* name : {"", "a/b", "a=b", "a\tb", ".a", ":a", "<"}) {
        EXPECT_THROW(store->setString(name, "x"), CInvalidArgError) << name;
        EXPECT_THROW(store->openKey(name, readWrite), CInvalidArgError) << name;
    }
    EXPECT_THROW(store->setString("a", String::fromLatin1("x\0y", 3)), CInvalidArgError);
    EXPECT_THROW(store->setDouble("a", NAN), CInvalidArgError);
    // The file still has its first form, without a mark, so none of the refused calls saved
    // anything.
    EXPECT_EQ(readFile(), "<r/>");
    EXPECT_EQ(listOf(store->getValueNames()) + listOf(store->getKeyNames()), "");
}

TEST_F(XmlStore, KeepsWhatItHeldWhenTheFileIsBrokenOrGone)
{
    const P<IValueStore> store = openWith("<r a='1'/>");
    writeFile("<r>\n<k/>\n<k a=></r>");
    EXPECT_EQ(descriptionOf<CParseError>([&] { store->reload(); }), "XML Parse Error in file 'settings', line 3.");
    removeFile();
    store->reload();
    EXPECT_EQ(store->getInt32("a", 0), 1);
}

TEST_F(XmlStore, Nests512LevelsAndNoMore)
{
    P<IValueStore> key = openWith(nested(512));
    for (int level = 1; level < 512; ++level)
        key = key->openKey("k", read);
    EXPECT_THROW(key->openKey("k", readWrite), CInvalidArgError);

    EXPECT_THROW(openWith(nested(513)), CParseError);
    EXPECT_THROW(openWith(nested(100'000)), CParseError);
}

TEST_F(XmlStore, SeesTheDepthBehindEndTagsThatAreNone)
{
    // Each piece opens one level and holds a </k> that closes nothing, being inside a quoted
    // value, a comment, a CDATA section or a broken character reference. Counting end tags by
    // their look would find a depth of one where there are 100,000.
    for (const char* level : {"<k a='/></k>'>", "<k><!--></k>-->", "<k><![CDATA[></k>]]>", "<k>&#x</k>x;"}) {
        std::string text;
        for (int i = 0; i < 100'000; ++i)
            text += level;
        EXPECT_THROW(openWith(text), CParseError) << level;
    }
}

TEST_F(XmlStore, RefusesToUseAKeyThatIsGone)
{
    const P<IValueStore> store = openWith("<r><a><b/></a><c/></r>");
    const P<IValueStore> deleted = store->openKey("a", read)->openKey("b", read);
    const P<IValueStore> replaced = store->openKey("c", read);
    // Deleting "a" also ends the key "b" opened inside it, while the key for "c" stays usable.
    store->deleteKey("a");
    EXPECT_THROW(deleted->setInt32("x", 1), CInvalidObjectStateError);
    EXPECT_FALSE(replaced->hasValue("x"));
    // Reloading replaces all the elements, so a key opened before is gone even though the file
    // still has a "c".
    store->reload();
    EXPECT_THROW(replaced->hasValue("x"), CInvalidObjectStateError);
}

} // namespace
} // namespace orlo
