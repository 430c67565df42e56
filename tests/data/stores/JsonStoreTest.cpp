/*
 * Drives a value store kept as a JSON object, with one file in memory standing behind it. The
 * tests put text into that file, open a store over it, work through the root or through keys
 * opened from it, and then compare the file's exact bytes or what a newly opened store reads.
 * Changes made through keys gather in the root's data and reach the file when the root is flushed,
 * so that is where write failures are provoked. A failure set with failWritesAt lasts until it is
 * cleared with nullopt, so tests that go on to save must clear it first.
 */
#include "core/errors/CFileAccessDeniedError.h"
#include "core/errors/CInvalidArgError.h"
#include "core/errors/CMethodNotImplementedError.h"
#include "core/errors/CParseError.h"
#include "core/text/StringConversions.h"
#include "data/stores/CJsonValueStore.h"
#include "tests/data/stores/FileStoreTest.h"
#include "tests/support/Errors.h"
#include "tests/support/Names.h"
#include "tests/support/StreamBytes.h"

#include <cmath>
#include <functional>

namespace orlo {
namespace {

using enum ValueStoreMode;
using JsonStore = FileStoreTest<CJsonValueStore>;

TEST_F(JsonStore, WritesTheFileOnlyWhenTheRootIsFlushed)
{
    const P<IValueStore> store = openWith(R"({"kept":[null]})");
    const P<IValueStore> key = store->openKey("key", readWrite);
    key->setString("text", L"é");
    store->setInt32("a", 5);
    // Flushing a key leaves the file as it was, although the root by now holds two unsaved
    // changes.
    key->flush();
    EXPECT_EQ(readFile(), R"({"kept":[null]})");

    store->flush();
    // Members come out sorted by name, not in the order they were made: "a" was set after "key"
    // was opened yet stands first, and "kept" precedes "key" because p sorts before y.
    EXPECT_EQ(readFile(), "{\n\t\"a\": 5,\n\t\"kept\": [\n\t\tnull\n\t],\n\t\"key\": {\n\t\t\"text\": \"é\"\n\t}\n}");
}

TEST_F(JsonStore, KeepsTheOldFileWhenAWriteFails)
{
    const std::string old = R"({"a":1})";
    // This text is 20 bytes long, so failuresIn gives the positions 0, 10 and 19.
    const std::string saved = "{\n\t\"a\": 1,\n\t\"b\": 2\n}";
    for (const std::uint64_t failAt : failuresIn(saved)) {
        // The round before ended with a successful save, so the old text has to be put back first.
        const P<IValueStore> store = openWith(old);
        store->setInt32("b", 2);
        failWritesAt(failAt);
        EXPECT_THROW(store->flush(), CError) << failAt;
        EXPECT_EQ(readFile(), old) << failAt;
        // A failed save must leave no second file behind, such as one that is half written.
        EXPECT_EQ(fileCount(), 1) << failAt;
        EXPECT_EQ(open()->getInt32("a", 0), 1) << failAt;

        // The failed flush must not have marked the store as saved: the same store, with no
        // further change, still has to write "b".
        failWritesAt(std::nullopt);
        store->flush();
        EXPECT_EQ(readFile(), saved) << failAt;
    }
}

// A flush writes exactly when the file may lack some of the store: as read, or once saved, the file holds it all.
TEST_F(JsonStore, FlushesOnlyWhatTheFileLacks)
{
    const std::string file = R"({"a":1,"k":{}})";
    const struct {
        const char* when;
        std::function<P<IValueStore>()> open;
        bool writes;
    } cases[] = {
        {"as read", [&] { return openWith(file); }, false},
        {"once saved",
         [&] {
             const P<IValueStore> store = openWith(file);
             store->setInt32("a", 2);
             store->flush();
             return store;
         },
         false},
        {"after a change",
         [&] {
             const P<IValueStore> store = openWith(file);
             // The store now lacks a member that the file has, which calls for a write as much as
             // a new member does.
             store->deleteValue("a");
             return store;
         },
         true},
        {"after changes that change nothing",
         [&] {
             // What counts is the content, not the number of calls: a missing value is deleted,
             // "a" is given the 1 it has, then goes to 3 and back to 1, which leaves the store
             // equal to the file.
             const P<IValueStore> store = openWith(file);
             store->deleteValue("missing");
             store->setInt32("a", 1);
             store->setInt32("a", 3);
             store->setInt32("a", 1);
             return store;
         },
         false},
        {"after a change through a key",
         [&] {
             const P<IValueStore> store = openWith(file);
             store->openKey("k", readWrite)->setBool("b", true);
             return store;
         },
         true},
        {"after a key was made",
         [&] {
             const P<IValueStore> store = openWith(file);
             // Opening a missing key with readWrite makes it, so this alone adds an empty object
             // that the file lacks.
             store->openKey("new", readWrite);
             return store;
         },
         true},
        {"with no file, holding nothing",
         [&] {
             // Earlier cases leave their file behind. Even an empty store must write here, since
             // there is no file at all.
             removeFile();
             return open();
         },
         true},
        {"with no file, holding a value",
         [&] {
             removeFile();
             const P<IValueStore> store = open();
             store->setBool("b", true);
             return store;
         },
         true},
        {"over an array", [&] { return openWith("[1]"); }, true},
        {"without reading",
         [&] {
             // A store opened with write alone starts without the file's content, so it must write
             // although nothing was changed.
             writeFile(file);
             return open(write);
         },
         true},
        {"after a reload that failed",
         [&] {
             const P<IValueStore> store = openWith(file);
             // The store keeps the members it read before, while the file is now a lone brace, so
             // the two differ without any change to the store.
             writeFile("{");
             EXPECT_THROW(store->reload(), CParseError);
             return store;
         },
         true},
    };
    for (const auto& [when, openStore, writes] : cases) {
        const P<IValueStore> store = openStore();
        // With writes failing from the first byte, a flush that writes throws and one that has
        // nothing to write returns, so the exception tells the two apart. It is set after
        // openStore, because the "once saved" case needs a flush that succeeds.
        failWritesAt(0);
        EXPECT_EQ(descriptionOf<CError>([&] { store->flush(); }) != "(nothing was thrown)", writes) << when;
        failWritesAt(std::nullopt);
    }
}

// A text that holds a surrogate as UTF-8 bytes must not make the file one that is read as code-page text.
TEST_F(JsonStore, SavesAFileThatReadsBackAsUTF8WhateverItsTextsHold)
{
    const P<IValueStore> store = open();
    store->setString("surrogate", String::fromUTF8("\xED\xA0\x80"));
    store->setString("text", L"\u00E9\u20AC");
    store->flush();
    EXPECT_EQ(readFile(), "{\n\t\"surrogate\": \"\\ud800\",\n\t\"text\": \"\xC3\xA9\xE2\x82\xAC\"\n}");

    const P<IValueStore> copy = open();
    EXPECT_EQ(copy->getString("text", null), L"\u00E9\u20AC");
    const String surrogate = toWCharString(copy->getString("surrogate", null));
    // One UTF-16 unit takes two bytes. The check must stop the test on failure, since the next
    // line reads that unit from the data.
    ASSERT_EQ(surrogate->getByteLength(), 2);
    EXPECT_EQ(*static_cast<const wchar_t*>(surrogate->getData()), 0xD800);
}

// A file in the store's own layout, with many keys of one order and more members than a short map has, is written back
// byte for byte: after opening, after a change that is undone, and after reloading.
TEST_F(JsonStore, WritesItsOwnFileBackUnchanged)
{
    std::string file = "{";
    // The numbers 10 to 49 all have two digits, so the keys sort by name in the order they are
    // written here, and so do id, name, on and ratio within each.
    for (int key = 10; key < 50; ++key) {
        const std::string number = std::to_string(key);
        file += std::string(key > 10 ? "," : "") + "\n\t\"k" + number + "\": {\n\t\t\"id\": " + number
            + ",\n\t\t\"name\": \"\u00E9" + number + "\",\n\t\t\"on\": true,\n\t\t\"ratio\": 0.5\n\t}";
    }
    file += "\n}";
    const P<IValueStore> store = openWith(file);
    store->flush();
    EXPECT_TRUE(readFile() == file);

    // Both changes are undone before the flush: the id goes from 20 to 7 and back, and "new" is
    // added and removed.
    store->openKey("k20", readWrite)->setInt64("id", 7);
    store->setString("new", "x");
    store->deleteValue("new");
    store->openKey("k20", readWrite)->setInt64("id", 20);
    store->flush();
    EXPECT_TRUE(readFile() == file);

    store->reload();
    store->flush();
    EXPECT_TRUE(readFile() == file);
    EXPECT_EQ(store->openKey("k49", read)->getString("name", null), L"\u00E949");
}

TEST_F(JsonStore, ReadsAFileWithoutAMarkAsUTF8WhereItCan)
{
    EXPECT_EQ(openWith("{\"a\":\"\xE2\x82\xAC\"}")->getString("a", null), L"€");
    // A lone 0x80 is a continuation byte with no lead byte, so the text is not valid UTF-8. It is
    // then read as code-page text, where 0x80 is the euro sign.
    EXPECT_EQ(openWith("{\"a\":\"\x80\"}")->getString("a", null), L"€");
    EXPECT_EQ(listOf(openWith("[1]")->getValueNames()), "");
}

TEST_F(JsonStore, GivesTheDefaultForAMemberOfAnotherKind)
{
    // 2147483648 is one more than an int32 can hold, so getInt32 gives its default while getDouble
    // gives the number. In the same way 0.5 is not cut to 0 for getInt64. Of the two strings only
    // the lower-case "true" reads as true; "TRUE" gives false even where the default is true.
    const P<IValueStore> store = openWith(R"({"big":2147483648,"half":0.5,"key":{},"no":"TRUE","yes":"true"})");
    EXPECT_EQ(store->getInt32("big", -1), -1);
    EXPECT_EQ(store->getDouble("big", -1), 2147483648.0);
    EXPECT_EQ(store->getInt64("half", -1), -1);
    EXPECT_TRUE(store->getBool("yes", false));
    EXPECT_FALSE(store->getBool("no", true));
    EXPECT_TRUE(store->getBool("big", true));
    EXPECT_FALSE(store->hasKey("yes"));
    EXPECT_EQ(listOf(store->getValueNames()), "big;half;key;no;yes;");
    EXPECT_EQ(listOf(store->getKeyNames()), "key;");
}

TEST_F(JsonStore, ChecksItsMode)
{
    const auto denial = [](auto action) { return descriptionOf<CFileAccessDeniedError>(action); };
    writeFile(R"({"a":1,"key":{}})");

    const P<IValueStore> reader = open(read);
    EXPECT_EQ(denial([&] { reader->setBool("a", true); }), "No write access");
    EXPECT_EQ(denial([&] { reader->openKey("new", readWrite); }), "No write access");
    EXPECT_EQ(denial([&] { reader->flush(); }), "No write access");
    EXPECT_EQ(denial([&] { reader->openKey("key", write); }), "No read access");

    const P<IValueStore> writer = open(write);
    EXPECT_EQ(denial([&] { writer->getInt32("a", 0); }), "No read access");
    // Unlike getInt32, hasValue does not throw without read access; it answers false although the
    // file holds "a".
    EXPECT_FALSE(writer->hasValue("a"));
}

TEST_F(JsonStore, RefusesWhatTheFileCouldNotGiveBack)
{
    const P<IValueStore> store = open();
    EXPECT_THROW(store->setDouble("a", INFINITY), CInvalidArgError);
    EXPECT_EQ(descriptionOf<CException>([&] { store->setBinary("a", "x", 1); }), "Not implemented");
    EXPECT_THROW(store->loadBinary("a", nullptr), CMethodNotImplementedError);

    P<IValueStore> key = store;
    // The root is level 1 and the loop opens 511 keys, so the last one lies at level 512, the
    // deepest allowed. The next openKey would make level 513.
    for (int level = 1; level < 512; ++level)
        key = key->openKey("k", readWrite);
    EXPECT_THROW(key->openKey("k", readWrite), CInvalidArgError);
    // A zero inside a text is accepted, and the length is passed because the literal would
    // otherwise seem to end at it. Opening the file again then shows that 512 levels can also be
    // read.
    key->setString("zero", String::fromLatin1("x\0y", 3));
    store->flush();
    EXPECT_TRUE(open()->hasKey("k"));
}

TEST_F(JsonStore, KeepsItsDataAndItsFileWhenReadingFails)
{
    const P<IValueStore> store = openWith(R"({"a":1})");
    writeFile("{");
    EXPECT_THROW(store->reload(), CParseError);
    EXPECT_THROW(store->load(*streamOf("{")), CParseError);
    // The flush replaces the broken file with the member kept from before, now in the store's own
    // layout.
    store->flush();
    EXPECT_EQ(readFile(), "{\n\t\"a\": 1\n}");
}

TEST_F(JsonStore, PartsFromItsFileWhenItLoadsAStream)
{
    const P<IValueStore> store = openWith("{}");
    store->load(*streamOf(R"({"b":true})"));
    // After loading from a stream the store no longer writes to the file it was opened on, so this
    // flush leaves the old "{}" in place.
    store->flush();
    EXPECT_EQ(readFile(), "{}");

    const auto target = newObject<CMemoryIOStream>();
    store->store(*target);
    EXPECT_EQ(contentOf(*target), "{\n\t\"b\": true\n}");
}

TEST_F(JsonStore, AssignsAllButArraysAndNullsEvenIntoItself)
{
    const P<IValueStore> store = openWith(R"({"a":[],"b":true,"d":0.5,"k":{"i":1},"n":null,"s":"x"})");
    // The target lies inside the source. The inner "k" must receive just the "i" that was there
    // before the copy, not the values being added around it.
    const P<IValueStore> copy = store->openKey("k", readWrite);
    store->assignTo(*copy);
    EXPECT_EQ(listOf(copy->getValueNames()), "b;d;i;k;s;");
    EXPECT_EQ(copy->getDouble("d", 0), 0.5);
    EXPECT_EQ(listOf(copy->openKey("k", read)->getValueNames()), "i;");
}

// A key that would lie deeper than a file can hold is refused before any value goes in.
TEST_F(JsonStore, AssignsNothingWhereAKeyWouldLieTooDeep)
{
    const auto source = newObject<CJsonValueStore>(newObject<CVariantMap>(), readWrite);
    source->load(*streamOf(R"({"a":1,"k":{"deeper":{}}})"));
    P<IValueStore> target = open();
    // The loop opens 510 keys below the root, so the target lies at level 511. The source's "k"
    // would fit at 512, but "deeper" would need 513.
    for (int level = 1; level < 511; ++level)
        target = target->openKey("t", readWrite);
    target->setString("a", "before");

    const String error = descriptionOf<CInvalidArgError>([&] { source->assignTo(*target); });
    EXPECT_NE(error->find("the key 'k/deeper'"), StringPos::npos) << utf8(error);
    // Although "a" would fit, it must keep its old text: the depth of the whole source is checked
    // before the first value is copied.
    EXPECT_EQ(listOf(target->getValueNames()), "a;");
    EXPECT_EQ(target->getString("a", null), "before");
}

} // namespace
} // namespace orlo

namespace orlo {
namespace {

// A target that may not be written refuses the copy before it changes: a key that it has already opens for writing
// through it, and must not take the key's values while a value beside it is then refused.
TEST_F(JsonStore, AssignsNothingIntoATargetWithoutWriteAccess)
{
    writeFile(R"({"k":{"x":"before"}})");
    const P<IValueStore> target = open(read);
    const auto source = newObject<CJsonValueStore>(newObject<CVariantMap>(), readWrite);
    source->openKey("k", readWrite)->setString("x", "copied");
    source->setInt32("z", 1);

    EXPECT_THROW(source->assignTo(*target), CError);
    EXPECT_EQ(target->openKey("k", read)->getString("x", null), "before");
}

// Flushing a store whose file is gone, or holds no object, writes the file that the store holds.
TEST_F(JsonStore, FlushWritesAFileThatIsGoneOrHoldsNoObject)
{
    const P<IValueStore> store = openWith(R"({"a":1})");
    // Nothing in the store has changed since it was read, so the flush has to find out for itself
    // that the file is gone.
    removeFile();
    store->flush();
    EXPECT_EQ(fileCount(), 1) << "the settings are nowhere on disk";

    openWith("[1]")->flush();
    EXPECT_TRUE(readFile().starts_with("{")) << readFile();
}

} // namespace
} // namespace orlo
