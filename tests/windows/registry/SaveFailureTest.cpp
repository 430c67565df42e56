// A settings file on disk whose save fails part-way: the old file stays as it was, and nothing is left beside it.

#include "core/errors/CError.h"
#include "core/errors/CFileNotFoundError.h"
#include "core/text/FormatText.h"
#include "data/stores/CJsonValueStore.h"
#include "data/stores/CXmlValueStore.h"
#include "data/values/CMersenneTwisterRandomNumberGenerator.h"
#include "tests/support/StartingLine.h"
#include "tests/support/Text.h"
#include "tests/support/windows/FaultyFiles.h"
#include "tests/support/windows/TempFolder.h"

#include <functional>
#include <random>
#include <thread>

#include <gtest/gtest.h>

namespace orlo {
namespace {

// One kind of settings file: how to open it, its text before the test, and the exact bytes
// expected once b = 2 is saved, including the byte order mark that the XML store writes.
struct SavedFile {
    const wchar_t* name;
    std::function<P<IValueStore>(const IURI&)> open;
    std::string old;
    std::string saved;
};

TEST(SaveFailure, LeavesTheOldFileWholeAndReportsTheError)
{
    const SavedFile files[] = {
        {L"settings.xml", [](const IURI& uri) { return newObject<CXmlValueStore>(uri, ValueStoreMode::readWrite); },
         "<r a='1'/>", "\xEF\xBB\xBF<r a=\"1\" b=\"2\" />\n"},
        {L"settings.json", [](const IURI& uri) { return newObject<CJsonValueStore>(uri, ValueStoreMode::readWrite); },
         R"({"a":1})", "{\n\t\"a\": 1,\n\t\"b\": 2\n}"},
    };
    for (const SavedFile& file : files) {
        const std::uint64_t size = file.saved.size();
        // Fails at the first byte, half-way and at the last byte. The JSON text has 20 bytes, so
        // the writes fail at 0, 10 and 19.
        for (const std::uint64_t failAt : {std::uint64_t{0}, size / 2, size - 1}) {
            const TempFolder temp;
            FaultyFiles faulty;
            temp.write(L"neighbour", "n");
            // The store is opened while writes still work, so the failure can only strike the
            // save.
            const P<IValueStore> store = file.open(*FaultyFiles::faulty(*temp.write(file.name, file.old)));
            const std::string before = temp.contents();

            faulty.failWritesAt(failAt);
            EXPECT_THROW(
                {
                    store->setInt32("b", 2);
                    store->flush();
                },
                CError)
                << failAt;
            // The contents cover the whole folder, so a half-written file left beside the old one
            // would show up as well as a damaged old file.
            EXPECT_EQ(temp.contents(), before) << failAt;

            faulty.failWritesAt(std::nullopt);
            // Nothing is set again: the change whose save failed must still count as unsaved, or
            // this flush would write nothing.
            store->flush();
            EXPECT_EQ(temp.read(file.name), file.saved) << failAt;
            EXPECT_EQ(temp.contents(), "neighbour=n " + utf8(String::fromWChars(file.name)) + "=" + file.saved)
                << failAt;
        }
    }
}

TEST(SaveFailure, EmptiesNoFileThatBearsTheNameDrawnForTheNewOne)
{
    constexpr std::uint32_t kSeed = 14;
    // A generator with the same seed yields the same first draw, which foretells the name that the
    // save will try first. It is written as eight hexadecimal digits, padded with zeros.
    std::mt19937 sameDraws(kSeed);
    const std::string name = utf8(formatText("~%08X.tmp", static_cast<std::uint32_t>(sameDraws())));
    const TempFolder temp;
    temp.write(std::wstring(name.begin(), name.end()), "another's");
    const P<IValueStore> store =
        newObject<CJsonValueStore>(*temp.write(L"settings.json", "{}"), ValueStoreMode::readWrite);
    store->setInt32("a", 1);

    // Seeded right before the save, as any draw in between would move the sequence on and the
    // names would no longer meet.
    getRandomNumberGenerator()->seed(kSeed);
    store->flush();
    EXPECT_EQ(temp.contents(), "settings.json={\n\t\"a\": 1\n} " + name + "=another's");
}

TEST(SaveFailure, NamesTheFileThatCouldNotBeSaved)
{
    const TempFolder temp;
    const P<IURI> file = temp.uri(L"missing/settings.xml");
    const P<IValueStore> store = newObject<CXmlValueStore>(*file, ValueStoreMode::readWrite);

    try {
        // The folder "missing" does not exist, and the error already comes from setting the value,
        // without a flush.
        store->setInt32("a", 1);
        ADD_FAILURE() << "nothing was thrown";
    } catch (const CFileNotFoundError& error) {
        ASSERT_TRUE(error.getURI());
        EXPECT_EQ(error.getURI()->toString(), file->toString());
    }
}

TEST(SaveFailure, LeavesOneWholeFileWhenTwoStoresSaveItAtOnce)
{
    const TempFolder temp;
    const P<IURI> file = temp.write(L"settings.json", "{}");
    StartingLine start(2);
    const auto save = [&](int value) {
        const P<IValueStore> store = newObject<CJsonValueStore>(*file, ValueStoreMode::readWrite);
        // Thread 0 writes only "a" and thread 1 only "b", so a mixture of two saves can be
        // recognised.
        const std::string text(100'000, static_cast<char>('a' + value));
        // Each thread has opened its store by now, so the rounds of saving start together.
        start.arriveAndWait();
        for (int round = 0; round < 20; ++round) {
            try {
                store->setString("text", text.c_str());
                store->flush();
            } catch (const CError&) {
                // Windows may refuse to replace a file that the other thread is replacing; that costs nothing.
            }
        }
    };
    std::thread other(save, 0);
    save(1);
    other.join();

    const std::string saved = temp.contents();
    // The 9 skips the characters of "text": " up to the first one of the value.
    const std::string text = saved.substr(saved.find("\"text\": \"") + 9, 100'000);
    // Compared inside EXPECT_TRUE so that a failure does not print texts of 100,000 characters.
    EXPECT_TRUE(text == std::string(100'000, 'a') || text == std::string(100'000, 'b'));
    // The exact size also rules out a temporary file left in the folder and stray bytes after the
    // end of the JSON text.
    EXPECT_EQ(saved.size(), std::string("settings.json={\n\t\"text\": \"\"\n}").size() + 100'000);
}

} // namespace
} // namespace orlo
