/*
 * Feeds hand-written item ID list bytes through the list class and through the shellid: URI
 * conversions, then compares the bytes that come out. In the literals each item starts with a
 * two-byte size, low byte first, that counts itself, and a size of zero ends the list. The tests
 * keep apart a null list, which has no bytes, and the desktop, which is a terminator alone.
 */
#include "core/errors/CParseError.h"
#include "core/errors/CURIFormatError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "data/uri/CURI.h"
#include "tests/support/Text.h"
#include "windows/shell/CItemIDList.h"
#include "windows/shell/ShellURI.h"

#include <vector>

#include <gtest/gtest.h>
#include <shlobj.h>

namespace orlo::win32 {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kEmpty = {0, 0};
// The size 4 covers its own two bytes, so this item's content is 14 1F.
const Bytes kFirst = {4, 0, 0x14, 0x1F, 0, 0};
const Bytes kSecond = {5, 0, 0x00, 0xAB, 0xCD, 0, 0};
const Bytes kBoth = {4, 0, 0x14, 0x1F, 5, 0, 0x00, 0xAB, 0xCD, 0, 0};

P<CItemIDList> listOf(const Bytes& bytes)
{
    return newObject<CItemIDList>(reinterpret_cast<const ITEMIDLIST*>(bytes.data()), true);
}

/// With the terminator; none for a null list.
Bytes bytesOf(const P<CItemIDList>& list)
{
    // A null list gives a size of 0, so both ends of the range are the same null pointer and the
    // result is empty.
    const auto* start = reinterpret_cast<const std::uint8_t*>(list->getItemIDList());
    return {start, start + ILGetSize(list->getItemIDList())};
}

P<CItemIDList> decode(const String& text)
{
    return shellURIToItemIDList(*newObject<CURI>(text));
}

TEST(ItemIDList, GrowsAndShrinksByWholeItems)
{
    const P<CItemIDList> list = newObject<CItemIDList>();
    EXPECT_FALSE(list->removeLastItem());
    EXPECT_TRUE(list->isNull());
    EXPECT_FALSE(list->isDesktop());

    // The pointer leads into a list with two items, yet only the four bytes that the first one's
    // size covers may be taken.
    list->appendItem(listOf(kBoth)->getFirstItem());
    EXPECT_EQ(bytesOf(list), kFirst);
    list->appendList(*listOf(kSecond));
    list->appendList(*newObject<CItemIDList>());
    EXPECT_EQ(bytesOf(list), kBoth);

    EXPECT_TRUE(list->removeLastItem());
    EXPECT_EQ(bytesOf(list), kFirst);
    EXPECT_TRUE(list->removeLastItem());
    // Removing the last item leaves the terminator, so the list is now the desktop and not null
    // again.
    EXPECT_FALSE(list->removeLastItem());
    EXPECT_TRUE(list->isDesktop());
}

TEST(ItemIDList, MayBeItsOwnArgument)
{
    P<CItemIDList> list = listOf(kFirst);
    const CItemIDList& same = *list;
    *list = same;
    list->appendList(same);
    EXPECT_EQ(bytesOf(list), (Bytes{4, 0, 0x14, 0x1F, 4, 0, 0x14, 0x1F, 0, 0}));

    P<CItemIDList> last;
    // The variable that receives the parent is also the one that holds the list being split, so
    // the list must be read completely before the variable is assigned.
    list->split(list, last);
    EXPECT_EQ(bytesOf(list), kFirst);
    EXPECT_EQ(bytesOf(last), kFirst);
}

TEST(ItemIDList, SplitsOffItsLastItem)
{
    P<CItemIDList> parent;
    P<CItemIDList> last;
    listOf(kBoth)->split(parent, last);
    EXPECT_EQ(bytesOf(parent), kFirst);
    EXPECT_EQ(bytesOf(last), kSecond);

    listOf(kFirst)->split(parent, last);
    EXPECT_TRUE(parent->isDesktop());
    EXPECT_EQ(bytesOf(last), kFirst);

    listOf(kEmpty)->split(parent, last);
    EXPECT_FALSE(parent);
    EXPECT_TRUE(last->isDesktop());

    newObject<CItemIDList>()->split(parent, last);
    EXPECT_FALSE(parent);
    EXPECT_TRUE(last->isNull());
}

TEST(ShellURI, SpellsEachItemAsASegment)
{
    EXPECT_EQ(itemIDListToShellURI(*listOf(kBoth), false)->toString(), L"shellid:/141f/00abcd");
    EXPECT_EQ(itemIDListToShellURI(*listOf(kBoth), true)->toString(), L"shellid:/141f/00abcd/");
    EXPECT_EQ(itemIDListToShellURI(*listOf(kEmpty), true)->toString(), L"shellid:/");
    EXPECT_EQ(itemIDListToShellURI(*newObject<CItemIDList>(), false)->toString(), L"shellid:/");
}

TEST(ShellURI, ReadsSegmentsAsItems)
{
    // An odd last digit is dropped, a single closing slash adds nothing, and an empty segment
    // between slashes is an item of size 2 without content.
    const std::pair<const char*, Bytes> cases[] = {
        {"shellid:/141f/00abcd", kBoth},
        {"SHELLID:/141F/00ABCD/", kBoth},
        {"shellid:/141f7", kFirst},
        {"shellid:/", {}},
        {"shellid:/ab//cd", {3, 0, 0xAB, 2, 0, 3, 0, 0xCD, 0, 0}},
        {"shellid:/ab//", {3, 0, 0xAB, 2, 0, 0, 0}},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(bytesOf(decode(text)), bytes) << text;
}

// The shell reads an item as what its kind holds, such as the 16-byte class id of a root item, whatever its size.
TEST(ShellURI, HandsOverZerosBehindEveryList)
{
    constexpr std::size_t kRootItemSize = 20;
    IMalloc* allocator = nullptr;
    ASSERT_EQ(CoGetMalloc(1, &allocator), S_OK);
    for (const char* text : {"shellid:/1f/", "shellid:/1f", "shellid:/141f/00ab", "shellid:/ab//"}) {
        const P<CItemIDList> list = decode(text);
        const auto* start = reinterpret_cast<const std::uint8_t*>(list->getItemIDList());
        const std::size_t size = ILGetSize(list->getItemIDList());
        // The block must be known to reach this far before the next check reads behind the list.
        ASSERT_GE(allocator->GetSize(const_cast<ITEMIDLIST*>(list->getItemIDList())), size + kRootItemSize) << text;
        EXPECT_EQ(Bytes(start + size - 2, start + size + kRootItemSize), Bytes(kRootItemSize + 2, 0)) << text;
    }
}

TEST(ShellURI, RefusesWhatIsNoList)
{
    EXPECT_THROW(decode("file:///C:/"), CURITypeNotSupportedError);
    EXPECT_THROW(decode("shellid:"), CURIFormatError);
    EXPECT_THROW(decode("shellid:ab"), CURIFormatError);
    EXPECT_THROW(decode("shellid:/zz"), CParseError);
}

TEST(ShellURI, RefusesAnItemTooLongForItsSizeField)
{
    // The 16-bit size counts its own two bytes, which leaves 65533 bytes of content, or 131066
    // digits. One byte more would make the size 65536, which wraps to 0 and would read as the
    // terminator.
    const std::string longest = "shellid:/" + std::string(2 * (0xFFFF - 2), '7');
    EXPECT_EQ(decode(longest.c_str())->getFirstItem()->mkid.cb, 0xFFFF);
    EXPECT_THROW(decode((longest + "77").c_str()), CURIFormatError);
}

} // namespace
} // namespace orlo::win32
