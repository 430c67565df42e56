/*
 * Runs the shell functions of the system object on real files and shortcuts, using the shell's own
 * IL functions to build and compare lists. Lists and COM objects come back as raw pointers that
 * the caller owns, so the tests wrap them at once in List or through adopt. A null result is the
 * answer for a missing path, an unsupported interface or an unknown folder.
 */
#include "core/object/Cast.h"
#include "tests/support/Text.h"
#include "tests/support/windows/ComTest.h"
#include "tests/support/windows/TempFolder.h"
#include "windows/shell/CItemIDList.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/support/ComPtr.h"
#include "windows/support/WideText.h"
#include "windows/system/IWin32System.h"

#include <shlobj.h>

namespace orlo::win32 {
namespace {

using List = TaskMemory<ITEMIDLIST>;

class ShellOperations : public ComTest {
protected:
    List listOf(std::wstring_view name) const { return List(ILCreateFromPathW(WideText(temp.path(name)).get())); }

    // Takes over the reference that the call returned, so it is released with the ComPtr. The cast
    // from void works because every COM interface begins with the methods of IUnknown.
    static ComPtr<IUnknown> adopt(void* object) { return ComPtr<IUnknown>(static_cast<IUnknown*>(object)); }

    // A failed ASSERT leaves only this helper, so the calling test goes on without its shortcut.
    void makeShortcut(std::wstring_view name, std::wstring_view target) const
    {
        ComPtr<IShellLinkW> link;
        ComPtr<IPersistFile> file;
        ASSERT_EQ(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.put())), S_OK);
        ASSERT_EQ(link->SetPath(WideText(temp.path(target)).get()), S_OK);
        ASSERT_EQ(link->QueryInterface(IID_PPV_ARGS(file.put())), S_OK);
        ASSERT_EQ(file->Save(WideText(temp.path(name)).get(), TRUE), S_OK);
    }

    IWin32System& system = *castOrThrow<IWin32System>(getSystem());
    const TempFolder temp;
};

TEST_F(ShellOperations, CopyAndSplitLists)
{
    temp.write(L"folder/a.txt");
    const List file = listOf(L"folder/a.txt");
    EXPECT_TRUE(ILIsEqual(List(system.cloneItemIDList(file.get())).get(), file.get()));

    ITEMIDLIST* last = nullptr;
    // The parent is the return value and the last item comes through the pointer; both are
    // separate lists to be freed.
    const List parent(system.splitItemIDList(file.get(), &last));
    EXPECT_TRUE(ILIsEqual(parent.get(), listOf(L"folder").get()));
    EXPECT_EQ(ILGetSize(last), ILGetSize(ILFindLastID(file.get())));
    // A list of one item has the bare two-byte terminator as its parent. The pointer for the last
    // item may be null.
    EXPECT_EQ(ILGetSize(List(system.splitItemIDList(last, nullptr)).get()), 2U);
    system.freeShellMemory(last);
}

TEST_F(ShellOperations, BindTheEmptyListToTheDesktopItself)
{
    const ComPtr<IShellFolder> desktop(system.getDesktopShellFolder());
    ASSERT_TRUE(desktop);
    // Comparing addresses proves that the very same desktop object comes back, not just another
    // one like it.
    EXPECT_EQ(adopt(system.bindToFolder(getDesktopItemIDList()->getItemIDList(), IID_IShellFolder)).get(),
              desktop.get());
}

TEST_F(ShellOperations, HandOutTheLastItemOnlyWithItsParent)
{
    temp.write(L"a.txt");
    const List file = listOf(L"a.txt");
    ITEMIDLIST* last = nullptr;
    EXPECT_TRUE(adopt(system.bindToParentFolder(file.get(), IID_IShellFolder, &last)));
    // Wrapping the pointer frees the list at the end of this statement, so it dangles until the
    // next call sets it.
    EXPECT_EQ(ILGetSize(List(last).get()), ILGetSize(ILFindLastID(file.get())));

    EXPECT_FALSE(adopt(system.bindToParentFolder(file.get(), IID_IShellLinkW, &last)));
    // A failed call has to clear the pointer, or its caller could free the earlier list a second
    // time.
    EXPECT_EQ(last, nullptr);
    EXPECT_TRUE(adopt(system.getUIObjectOf(file.get(), IID_IDataObject, nullptr)));
}

TEST_F(ShellOperations, EndThePathOfAFolderWithABackslash)
{
    temp.write(L"folder/a.txt");
    EXPECT_EQ(system.getPathFromItemIDList(listOf(L"folder").get(), false), temp.path(L"folder/"));
    EXPECT_EQ(system.getPathFromItemIDList(listOf(L"folder/a.txt").get(), true), temp.path(L"folder/a.txt"));

    // The computer is purely virtual, so its path is a null string and its URI a null pointer.
    const P<CItemIDList> computer = getSpecialFolderItemIDList(CSIDL_DRIVES);
    EXPECT_TRUE(system.getPathFromItemIDList(computer->getItemIDList(), false)->isNull());
    EXPECT_FALSE(system.getURIFromItemIDList(computer->getItemIDList(), false));
}

TEST_F(ShellOperations, FollowAShortcutOnlyWhenAsked)
{
    const P<IURI> target = temp.write(L"target.txt");
    makeShortcut(L"link.lnk", L"target.txt");
    const List link = listOf(L"link.lnk");
    EXPECT_EQ(system.getURIFromItemIDList(link.get(), true)->toString(), target->toString());
    EXPECT_EQ(system.getPathFromItemIDList(link.get(), false), temp.path(L"link.lnk"));

    const List plain = listOf(L"target.txt");
    // The flag decides what an item that is no shortcut gives: nothing, or a list equal to its
    // own.
    EXPECT_FALSE(List(system.resolveShellLink(plain.get(), false)));
    EXPECT_TRUE(ILIsEqual(List(system.resolveShellLink(plain.get(), true)).get(), plain.get()));
}

TEST_F(ShellOperations, NameASpecialFolderByItsPathWhereItHasOne)
{
    EXPECT_EQ(system.getSpecialFolderURI(CSIDL_WINDOWS)->toString().toLower(), L"file:///c:/windows/");

    const P<IURI> computer = system.getSpecialFolderURI(CSIDL_DRIVES);
    EXPECT_TRUE(computer->isScheme(L"shellid"));
    EXPECT_TRUE(computer->isFolderPath());
    // This function stays with the shellid form even for a folder that has a path.
    EXPECT_TRUE(getSpecialFolderShellURI(CSIDL_WINDOWS)->isScheme(L"shellid"));

    constexpr int kNoSuchFolder = 0xFF;
    EXPECT_FALSE(system.getSpecialFolderURI(kNoSuchFolder));
    EXPECT_FALSE(getSpecialFolderShellURI(kNoSuchFolder));
}

} // namespace
} // namespace orlo::win32
