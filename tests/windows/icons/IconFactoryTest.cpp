/*
 * Loads icons through the icon factory by URI and checks their size, their pixels or the error
 * that comes back. Text goes through a CURI to tryLoadIcon, and pixelsOf reads the resulting icon
 * back from Windows, so two ways of naming an icon can be compared by their pictures. Further
 * tests turn pixels into URIs and back, and follow who owns a raw icon handle. Several tests use
 * the icons of the running Windows, but compare them with each other or by size and not with
 * stored pictures.
 */
#include "core/errors/CEndOfStreamError.h"
#include "core/errors/CParseError.h"
#include "core/object/Cast.h"
#include "core/text/NumberText.h"
#include "data/uri/CURI.h"
#include "tests/support/Errors.h"
#include "tests/support/windows/ComTest.h"
#include "tests/support/windows/TempFolder.h"
#include "windows/icons/CIcon.h"
#include "windows/icons/IIconFactory.h"
#include "windows/icons/IconURI.h"
#include "windows/icons/StandardIcons.h"
#include "windows/support/Handles.h"

#include <vector>

namespace orlo::win32 {
namespace {

using Pixels = std::vector<std::uint32_t>;

constexpr IconSize kSmall = {16, 16};
constexpr IconSize kLarge = {32, 32};

P<IIcon> load(const IURI& uri, IconSize size = kSmall)
{
    return getIconFactory()->tryLoadIcon(uri, size.width, size.height);
}

P<IIcon> load(const String& uri, IconSize size = kSmall)
{
    return load(*newObject<CURI>(uri), size);
}

/// From the top row down; none for no icon.
Pixels pixelsOf(const P<IIcon>& icon)
{
    ICONINFO info = {};
    // The null check comes first, as the cast needs an icon.
    if (!icon || !GetIconInfo(castOrThrow<IWin32Icon>(icon)->getHandle(), &info))
        return {};
    // GetIconInfo hands out new copies of both bitmaps, which the caller must delete; these two
    // handles do so.
    const BitmapHandle colours(info.hbmColor);
    const BitmapHandle mask(info.hbmMask);
    const auto [width, height] = icon->getSize();
    // The negative height asks for the top row first. At 32 bits a pixel the rows need no padding,
    // so width times height elements hold them exactly.
    BITMAPINFO format = {{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    Pixels pixels(width * height);
    const TUniqueHandle<HDC, DeleteDC> context(CreateCompatibleDC(nullptr));
    GetDIBits(context.get(), colours.get(), 0, height, pixels.data(), &format, DIB_RGB_COLORS);
    return pixels;
}

// The caller owns the icon it gets. With no colour bitmap, Windows takes a mask of double height,
// here 64 rows for an icon of 32, whose upper half is the AND mask and whose lower half is the XOR
// mask.
HICON createMonochromeIcon()
{
    const std::vector<BYTE> bothMasks(32 * 64 / 8);
    const BitmapHandle mask(CreateBitmap(32, 64, 1, 1, bothMasks.data()));
    ICONINFO icon = {TRUE, 0, 0, mask.get(), nullptr};
    // Windows copies the bitmap into the icon, so the mask can be deleted on return.
    return CreateIconIndirect(&icon);
}

// A handle that no longer names an icon gives an empty size. Tests also call this on live handles
// they go on using, so the check must not destroy them.
bool exists(HICON handle)
{
    return newObject<CIcon>(handle, false)->getSize() != IconSize{};
}

/// An icon file with one picture of 16 by 16 pixels of one colour.
std::string iconFileOf(std::uint32_t colour)
{
    // Header, pixels and mask: 40 + 1024 + 64 = 1128 bytes.
    constexpr std::uint16_t kPictureBytes = 40 + 16 * 16 * 4 + 16 * 4;
    // Written as 16-bit words, low byte first: 0x1010 holds the width and the height of 16, and
    // the size and offset take two words each. The 11 words make 22 bytes, which is the offset at
    // which the picture starts.
    constexpr std::uint16_t kDirectory[] = {0, 1, 1, 0x1010, 0, 1, 32, kPictureBytes, 0, 22, 0};
    // The height counts the rows of the colours and of the mask together, hence twice 16.
    constexpr BITMAPINFOHEADER kFormat = {40, 16, 2 * 16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const Pixels pixels(16 * 16, colour);
    std::string file(reinterpret_cast<const char*>(kDirectory), sizeof kDirectory);
    file.append(reinterpret_cast<const char*>(&kFormat), sizeof kFormat);
    file.append(reinterpret_cast<const char*>(pixels.data()), pixels.size() * 4);
    // The mask has one bit a pixel and rows padded to 4 bytes. Its zeros leave each pixel visible.
    return file.append(16 * 4, '\0');
}

using IconFactory = ComTest;

TEST_F(IconFactory, MakersSpellTheirSchemes)
{
    EXPECT_EQ(makeSystemIconURI(-7)->toString(), L"winsysicon:-7");
    // The blank is escaped and the number becomes the fragment. In the next case the server of a
    // network path becomes the host.
    EXPECT_EQ(makeIconFileURI(L"C:\\a b\\x.ico", -3)->toString(), L"iconfile:///C:/a%20b/x.ico#-3");
    EXPECT_EQ(makeIconFileURI(L"\\\\server\\share\\x.dll", 2)->toString(), L"iconfile://server/share/x.dll#2");
}

TEST_F(IconFactory, NamesStandardIconsByTheVersionOfWindows)
{
    // The version is passed in, so the expected names do not depend on the Windows that runs the
    // test.
    constexpr WindowsVersion kXP = {WindowsVersion::Line::nt, 5, 1};
    constexpr WindowsVersion kVista = {WindowsVersion::Line::nt, 6, 0};
    EXPECT_STREQ(getStandardIconText(StandardIconId{2}, kXP), L"winresicon:shell32.dll,-3");
    EXPECT_STREQ(getStandardIconText(StandardIconId{2}, kVista), L"winresicon:imageres.dll,-15");
    EXPECT_STREQ(getStandardIconText(StandardIconId::audioDisc, kVista), L"winresicon:imageres.dll,-61");
    EXPECT_STREQ(getStandardIconText(StandardIconId{12}, kVista), L"winresicon:explorer.exe,-101");
    // One below and one above the valid ids; both fall back to the same icon.
    for (const int id : {-1, 13})
        EXPECT_EQ(getIconFactory()->getStandardIconURI(StandardIconId{id})->toString(), L"winresicon:shell32,-1");
}

TEST_F(IconFactory, ExtractsTheSmallIconOfAModuleWhenEitherSideIs16)
{
    // Pairs of the size asked for and the size given. A request for 48 by 48 still gets 32 by 32.
    const std::pair<IconSize, IconSize> cases[] = {
        {{16, 32}, kSmall}, {{32, 16}, kSmall}, {kLarge, kLarge}, {{48, 48}, kLarge}};
    for (const auto& [asked, given] : cases)
        EXPECT_EQ(load(L"WinResIcon:shell32.dll,-4", asked)->getSize(), given);
}

TEST_F(IconFactory, FindsTheSameResourceUnderEveryName)
{
    // A negative number names a resource by its id, and one from 0 up counts the module's icons.
    const Pixels folder = pixelsOf(load(L"winresicon:shell32.dll,-4"));
    const Pixels first = pixelsOf(load(L"winresicon:shell32.dll,0"));
    // Two empty or equal pictures would let the comparisons below pass without proving anything.
    ASSERT_FALSE(folder.empty() || first.empty());
    EXPECT_NE(folder, first);

    // The scheme used next names a loaded module by its handle in decimal, in the place of the
    // host.
    const String module = int64ToString(reinterpret_cast<std::uintptr_t>(LoadLibraryW(L"shell32.dll")));
    EXPECT_EQ(pixelsOf(load(L"winModRes://" + module + L"/*4")), folder);
    EXPECT_EQ(pixelsOf(load(L"winresicon:/C:/windows/system32/shell32.dll,-4")), folder);
    EXPECT_EQ(pixelsOf(load(*makeIconFileURI(L"C:\\windows\\system32\\shell32.dll", -4))), folder);
    // A missing number, and one that cannot be read, count as 0.
    EXPECT_EQ(pixelsOf(load(L"winresicon:shell32.dll")), first);
    EXPECT_EQ(pixelsOf(load(L"winresicon:shell32.dll,x")), first);
}

TEST_F(IconFactory, LoadsAnIconFile)
{
    constexpr std::uint32_t kColour = 0xFF204080;
    const TempFolder temp;
    // The name is awkward on purpose: unescaped, "%41" would be read as "A" and "#" would begin
    // the fragment.
    const P<IURI> file = temp.write(L"a %41#.ico", iconFileOf(kColour));
    const String path = temp.path(L"a %41#.ico");
    // The file has a single picture, so a request for 32 by 32 gets the 16 by 16 one, unscaled,
    // whichever number is given.
    for (const P<IURI>& uri : {file, makeIconFileURI(path, -1), makeIconFileURI(path, 0)})
        EXPECT_EQ(pixelsOf(load(*uri, kLarge)), Pixels(16 * 16, kColour)) << utf8(uri->toString());
}

TEST_F(IconFactory, LoadsFromTheSystemsImageList)
{
    // The list gives small icons even when a large one is asked for.
    EXPECT_EQ(load(*makeSystemIconURI(0), kLarge)->getSize(), kSmall);
}

TEST_F(IconFactory, AnswersNullOrThrowsForAnIconThatIsNotThere)
{
    // Absent icons, files and modules, a zero handle and schemes that name no icon here all give
    // null without an exception.
    for (const char* uri : {"winsysicon:99999", "iconfile:///C:/absent.ico", "iconfile:///C:/absent.dll#1",
                            "winresicon:absent.dll,1", "winresicon:shell32.dll,-32000", "winModRes:///*1",
                            "winModRes://", "winHandle:/0", "file:///C:/absent.ico", "web://host/a.ico"})
        EXPECT_FALSE(load(uri)) << uri;
    // These have text where a number must stand, which is an error in the URI itself and therefore
    // throws.
    for (const char* uri : {"winsysicon:x", "winModRes://x/*1", "winHandle:/x"})
        EXPECT_THROW(load(uri), CParseError) << uri;
    // Unlike tryLoadIcon, loadIcon throws when there is no icon, and its message quotes the URI.
    EXPECT_EQ(descriptionOf<CError>([] { getIconFactory()->loadIcon(*makeSystemIconURI(-1), 16, 16); }),
              L"Error loading icon 'winsysicon:-1'.");
}

TEST_F(IconFactory, EmbedsAPictureInItsURI)
{
    // Width 1, height 1, and the bytes 33 22 11 FF.
    const Pixels pixel = {0xFF112233};
    // The second argument is the length of a row in bytes, so 4 means a width of one pixel.
    EXPECT_EQ(getIconFactory()->createIconURI(pixel.data(), 4, 1)->toString(),
              L"embeddedresourceicon:AQAAAAEAAAAzIhH/");

    // White makes runs of slashes, which a URI's path must keep.
    const Pixels picture = {0xFF000001, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000004, 0x80000005, 0xFF000006};
    const P<IIcon> icon = load(getIconFactory()->createIconURI(picture.data(), 12, 2)->toString());
    EXPECT_EQ(icon->getSize(), (IconSize{3, 2}));
    // The half-transparent pixel, 0x80000005, must come back unchanged like the opaque ones.
    EXPECT_EQ(pixelsOf(icon), picture);

    // This width makes the path begin with a slash, and the text outgrows the streams' buffers.
    const Pixels large(252 * 64, 0xFF102030);
    // The width 252 is the byte FC, whose upper six bits are all set, and Base64 writes those as a
    // slash. The pixels alone take 64,512 bytes.
    EXPECT_EQ(pixelsOf(load(getIconFactory()->createIconURI(large.data(), 252 * 4, 64)->toString())), large);
}

TEST_F(IconFactory, EmbedsRowsThatRunUpwardsOrEndInPadding)
{
    const Pixels topDown = {1, 2, 3, 4};
    const Pixels bottomUp = {3, 4, 1, 2};
    // Pixels as pairs of words, low word first, with a 9 as padding after each row of two. A row
    // thus takes 10 bytes, of which 8 count, and no 9 may reach the URI.
    const std::uint16_t padded[] = {1, 0, 2, 0, 9, 3, 0, 4, 0, 9};
    const String expected = getIconFactory()->createIconURI(topDown.data(), 8, 2)->toString();
    // The pointer names the top row, {1, 2}, which lies last in memory, and the negative length
    // steps back from it to {3, 4}.
    EXPECT_EQ(getIconFactory()->createIconURI(&bottomUp[2], -8, 2)->toString(), expected);
    EXPECT_EQ(getIconFactory()->createIconURI(padded, 10, 2)->toString(), expected);
}

// An impossible size gives null, while a possible size with too few bytes behind it throws as the
// end of the data.
TEST_F(IconFactory, TrustsNoSizeOfAnEmbeddedPicture)
{
    // 65536 by 65536, whose bytes count 0 in 32 bits; 2^32 - 1 by 1; 0 by 0.
    for (const char* text : {"AAABAAAAAQA", "/////wEAAAA", "AAAAAAAAAAA"})
        EXPECT_FALSE(load(*newObject<CURI>(kEmbeddedIconScheme, text))) << text;
    // Nothing; half a header; 1 by 1 with three bytes; 16384 by 16384 with none.
    for (const char* text : {"", "AQAAAA", "AQAAAAEAAAAzIhE", "AEAAAABAAAA"})
        EXPECT_THROW(load(*newObject<CURI>(kEmbeddedIconScheme, text)), CEndOfStreamError) << text;
}

TEST_F(IconFactory, PassesAHandleFromItsURIToTheFirstIconAlone)
{
    const HICON handle = createMonochromeIcon();
    P<IURI> uri = makeIconHandleURI(handle);
    EXPECT_EQ(uri->toString(), L"winHandle:/" + int64ToString(reinterpret_cast<std::uintptr_t>(handle)));
    // An icon loaded from a clone does not own the handle, and loading it leaves the ownership
    // with the original URI.
    EXPECT_FALSE(cast<IWin32Icon>(load(*uri->clone()))->ownsHandle());

    // The first load from the original takes the ownership over, so the second one gets an icon
    // that only refers to the handle.
    P<IIcon> owner = load(*uri);
    EXPECT_FALSE(cast<IWin32Icon>(load(*uri))->ownsHandle());
    // The URI no longer owns the handle, so its end must leave the icon usable. Only the end of
    // the owner destroys it.
    uri.reset();
    EXPECT_EQ(owner->getSize(), kLarge);
    owner.reset();
    EXPECT_FALSE(exists(handle));
}

TEST_F(IconFactory, DestroysTheHandleOfAURIThatWasNeverLoaded)
{
    const HICON handle = createMonochromeIcon();
    ASSERT_TRUE(exists(handle));
    // The returned URI is dropped at the end of this statement, and the handle it still owns goes
    // with it.
    makeIconHandleURI(handle);
    EXPECT_FALSE(exists(handle));
}

} // namespace
} // namespace orlo::win32
