/*
 * Exercises the shell namespace functions against the running shell, with files in a temporary
 * folder and with the virtual desktop and computer folders. Names become item ID lists, lists
 * become shellid: URIs, and those lead back to file URIs, file objects or cursors. Where the shell
 * can be asked directly, its answer serves as the expected value. Other tests pin down what comes
 * back for things that have no path, no size or no icon.
 */
#include "core/containers/Enumeration.h"
#include "core/errors/CInvalidObjectStateError.h"
#include "core/errors/CReadOnlyError.h"
#include "core/errors/CURITypeNotSupportedError.h"
#include "data/filesystem/IFileObjectCursor.h"
#include "data/uri/CURI.h"
#include "tests/support/Errors.h"
#include "tests/support/windows/ComTest.h"
#include "tests/support/windows/TempFolder.h"
#include "tests/support/windows/TempRegistryKey.h"
#include "windows/icons/IIconFactory.h"
#include "windows/shell/CShellFileObject.h"
#include "windows/shell/ShellNamespace.h"
#include "windows/shell/ShellURI.h"
#include "windows/shell/TaskMemory.h"
#include "windows/support/ComPtr.h"
#include "windows/support/WideText.h"

#include <map>

#include <shellapi.h>
#include <shlobj.h>

namespace orlo::win32 {
namespace {

// The size reported where none is known: before a cursor's first step, for a vanished file and for
// a virtual folder.
constexpr std::uint64_t kAllBits = ~std::uint64_t{0};

/// Whether the shell itself takes the URI's item for one of its special folders.
bool namesSpecialFolder(const String& uri, int csidl)
{
    ITEMIDLIST* found = nullptr;
    ComPtr<IShellFolder> desktop;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &found)) || FAILED(SHGetDesktopFolder(desktop.put())))
        return false;
    const TaskMemory<ITEMIDLIST> expected(found);
    // Both lists start at the desktop, so the desktop folder can compare them. Success alone does
    // not mean equality: the order is in the code part of the result, where 0 stands for equal.
    const HRESULT order = desktop->CompareIDs(0, shellURIToItemIDList(CURI(uri))->getItemIDList(), expected.get());
    return SUCCEEDED(order) && HRESULT_CODE(order) == 0;
}

/// The name under which the shell itself shows a special folder.
String displayNameOf(int csidl)
{
    ITEMIDLIST* found = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &found)))
        return null;
    const TaskMemory<ITEMIDLIST> list(found);
    SHFILEINFOW info{};
    // With SHGFI_PIDL the first argument is read as an item ID list and not as a path, hence the
    // cast.
    if (!SHGetFileInfoW(reinterpret_cast<const wchar_t*>(list.get()), 0, &info, sizeof info,
                        SHGFI_PIDL | SHGFI_DISPLAYNAME))
        return null;
    return String(info.szDisplayName);
}

class ShellNamespace : public ComTest {
protected:
    // A name that ends with a slash stands for a folder, and its URI then ends with a slash too.
    P<IURI> shellURIOf(std::wstring_view name) const
    {
        return itemIDListToShellURI(*itemIDListFromPath(temp.path(name)), name.ends_with(L'/'));
    }

    const TempFolder temp;
    const P<IURI> desktop = newObject<CURI>(String(L"shellid:/"));
    // A scheme that is neither file nor shellid, for the tests of refusal.
    const P<IURI> foreign = newObject<CURI>(String(L"web://host/folder/"));
    const P<IURI> computer = getSpecialFolderShellURI(CSIDL_DRIVES);
};

TEST_F(ShellNamespace, TakesAFileToAShellURIAndBack)
{
    // The first name holds characters that a URI must escape; its %41 would turn into an A if it
    // were decoded once too often. The second goes beyond ASCII and has a character that takes two
    // UTF-16 units.
    for (const wchar_t* name : {L"a b%41#.txt", L"\u00E9t\u00E9 \U0001F3B5/"}) {
        const P<IURI> file = std::wstring_view(name).ends_with(L'/') ? temp.makeFolder(name) : temp.write(name);
        const P<IURI> reparsed = newObject<CURI>(shellURIOf(name)->toString());
        EXPECT_EQ(toFileURI(*reparsed)->toString(), file->toString());
        EXPECT_EQ(getShellFileObject(*reparsed)->getURI()->toString(), file->toString());
        // A file URI is handed back as it is.
        EXPECT_EQ(toFileURI(*file), file);
    }
}

TEST_F(ShellNamespace, HasNoFileURIForWhatHasNoPath)
{
    // The desktop is the root of the namespace but still has a folder on disk, whereas the
    // computer has none.
    EXPECT_TRUE(toFileURI(*desktop)->getPath()->endsWith(L"/Desktop/"));
    EXPECT_EQ(descriptionOf<CError>([&] { toFileURI(*computer); }), L"The ITEMIDLIST does not refer to a path.");
    EXPECT_THROW(toFileURI(*foreign), CURITypeNotSupportedError);
    EXPECT_THROW(getShellPathURIs(*foreign), CURITypeNotSupportedError);
    EXPECT_THROW(getShellFileObject(*foreign), CURITypeNotSupportedError);
    EXPECT_THROW(createShellCursor(*foreign), CURITypeNotSupportedError);
}

TEST_F(ShellNamespace, ParsesAPathWithTheLongPrefixAndNamesOneThatItCannot)
{
    const P<IURI> file = temp.write(L"a.txt");
    const P<CItemIDList> list = itemIDListFromPath(L"\\\\?\\" + temp.path(L"a.txt"));
    EXPECT_EQ(uriFromItemIDList(*list, false)->toString(), file->toString());

    // The number is 0x80070002 as a signed value, the HRESULT form of ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(descriptionOf<CError>([&] { itemIDListFromPath(temp.path(L"absent")); }),
              L"Error obtaining ITEMIDLIST from path or name:" + temp.path(L"absent") + L" result:-2147024894");
}

TEST_F(ShellNamespace, ListsTheLevelsFromTheDesktopDownToAFolder)
{
    std::vector<String> levels;
    // Lower case makes the comparison independent of how the system spells its folder. The
    // computer's URI needs no such step, since its hex digits are written in lower case.
    for (const auto& uri : itemsOf<const IURI>(getShellPathURIs(*newObject<CURI>(String(L"file:///C:/windows/")))))
        levels.push_back(uri->toString().toLower());
    EXPECT_EQ(levels,
              (std::vector<String>{L"shellid:/", computer->toString(), L"file:///c:/", L"file:///c:/windows/"}));
}

TEST_F(ShellNamespace, ListsTheComputerAndThenTheNetworkFirstOnTheDesktop)
{
    // Wine lists the network only when it is registered, and then behind its other virtual folders.
    const TempRegistryKey network(HKEY_CURRENT_USER,
                                  LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\Desktop\NameSpace\)"
                                  L"{208D2C60-3AEA-1069-A2D7-08002B30309D}");
    // The entry has to exist before the cursor is created below, and it must last until the
    // listing is done.
    network.setText(L"", L"", L"Network");

    std::vector<String> uris;
    std::vector<String> names;
    for (const auto cursor = createShellCursor(*desktop); cursor->next();) {
        uris.push_back(cursor->getURI()->toString());
        names.push_back(cursor->getName());
    }
    // The checks below index the first two entries, so the test has to stop here if they are
    // missing.
    ASSERT_GT(uris.size(), 2U);
    EXPECT_TRUE(namesSpecialFolder(uris[0], CSIDL_DRIVES)) << utf8(uris[0]);
    // Shows that the comparison can tell two special folders apart, so that the match above means
    // something.
    EXPECT_FALSE(namesSpecialFolder(uris[0], CSIDL_NETWORK));
    // Wine gives the network a parsing name as though it were a path, so its name tells it.
    EXPECT_EQ(names[1], displayNameOf(CSIDL_NETWORK));
}

TEST_F(ShellNamespace, CountsABrowsableFolderAsAFile)
{
    // A browsable item is shown in place, as a document is, even though the shell can also list what it holds.
    const std::pair<std::uint32_t, bool> cases[] = {
        {SFGAO_FOLDER, true},
        {SFGAO_FOLDER | SFGAO_FILESYSTEM | SFGAO_HASSUBFOLDER, true},
        {SFGAO_FOLDER | SFGAO_BROWSABLE, false},
        {SFGAO_FOLDER | SFGAO_BROWSABLE | SFGAO_FILESYSTEM, false},
        {SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR, false},
        {0, false},
    };
    // SFGAO_FOLDER has to be set and SFGAO_BROWSABLE clear; the file system bits change nothing.
    for (const auto& [attributes, isFolder] : cases)
        EXPECT_EQ(marksFolder(attributes), isFolder) << std::hex << attributes;
}

TEST_F(ShellNamespace, ListsAFolderWithItsHiddenEntriesUnderEitherURI)
{
    const P<IURI> plain = temp.write(L"top/plain", "12345");
    const P<IURI> hidden = temp.write(L"top/hidden", "1");
    const P<IURI> inner = temp.write(L"top/sub/inner");
    SetFileAttributesW(WideText(temp.path(L"top/hidden")).get(), FILE_ATTRIBUTE_HIDDEN);

    // The file URI and the shellid: URI of the same folder must give the same entries, and the
    // entries have file URIs in both cases.
    for (const P<IURI>& folder : {temp.uri(L"top/"), shellURIOf(L"top/")}) {
        std::map<String, String> found;
        const auto cursor = createShellCursor(*folder);
        while (cursor->next()) {
            found[cursor->getName()] = cursor->getURI()->toString();
            EXPECT_EQ(cursor->getFlags(), cursor->getName() == L"hidden" ? IFileObject::kHidden : 0);
            if (cursor->isFile()) {
                // The contents were written with different lengths, 5 and 1, so a size taken from
                // the wrong entry shows up.
                EXPECT_EQ(cursor->getSize(), cursor->getName() == L"plain" ? 5U : 1U);
                continue;
            }
            // Only the folder "sub" gets here; its child cursor starts before its own first entry
            // and needs a step of its own.
            const auto child = cursor->createChildCursor();
            ASSERT_TRUE(child->next());
            EXPECT_EQ(child->getURI()->toString(), inner->toString());
        }
        // A cursor that has reached its end stays there when it is asked again.
        EXPECT_FALSE(cursor->next());
        // The map sorts by name, so the order in which the shell lists the entries does not
        // matter.
        EXPECT_EQ(found,
                  (std::map<String, String>{{L"hidden", hidden->toString()},
                                            {L"plain", plain->toString()},
                                            {L"sub", temp.uri(L"top/sub/")->toString()}}));
    }
}

TEST_F(ShellNamespace, GivesACursorThatIsSafeBeforeItsFirstStep)
{
    // The folder is empty, so no step ever succeeds. Without a current entry the getters give
    // their values for "unknown", while asking for a child cursor throws.
    const auto cursor = createShellCursor(*temp.uri());
    EXPECT_FALSE(cursor->getIconURI(false));
    EXPECT_EQ(cursor->getSize(), kAllBits);
    EXPECT_THROW(cursor->createChildCursor(), CInvalidObjectStateError);
    EXPECT_FALSE(cursor->next());
}

TEST_F(ShellNamespace, ChangesTheFileBehindAnItem)
{
    temp.write(L"a.txt");
    const P<IFileObject> item = getShellFileObject(*shellURIOf(L"a.txt"));
    EXPECT_GT(item->getLastWriteTime(), 0);

    // Times count microseconds from the start of 1900: the 25,567 days up to 1970 make
    // 2,208,988,800 seconds.
    constexpr std::int64_t kStartOf1970 = 2'208'988'800'000'000;
    item->setCreationTime(kStartOf1970);
    EXPECT_EQ(item->getCreationTime(), kStartOf1970);

    item->setFlags(IFileObject::kReadOnly);
    EXPECT_EQ(item->getFlags(), IFileObject::kReadOnly);
    // Asks the system itself, since the item could otherwise be repeating a flag that never
    // reached the disk.
    EXPECT_TRUE(GetFileAttributesW(WideText(temp.path(L"a.txt")).get()) & FILE_ATTRIBUTE_READONLY);
}

TEST_F(ShellNamespace, KnowsNoDetailsOfAFileThatHasVanished)
{
    temp.write(L"a.txt", "abc");
    // The item has to be made while the file exists, because a path that is absent cannot be
    // turned into a list. Its details are asked for only after the deletion, and then give the
    // values for "unknown" instead of throwing.
    const P<IFileObject> item = getShellFileObject(*shellURIOf(L"a.txt"));
    ASSERT_TRUE(DeleteFileW(WideText(temp.path(L"a.txt")).get()));
    EXPECT_EQ(item->getSize(), kAllBits);
    EXPECT_EQ(item->getLastAccessTime(), -1);
}

TEST_F(ShellNamespace, ShowsVirtualFoldersAsReadOnly)
{
    // The error message calls the desktop by a word of its own but names the computer by its URI.
    for (const auto& [uri, description] : {std::pair{desktop, String(L"desktop")}, {computer, computer->toString()}}) {
        const P<IFileObject> folder = getShellFileObject(*uri);
        EXPECT_EQ(folder->getURI()->toString(), uri->toString());
        EXPECT_TRUE(folder->isContainer() && folder->hasSubFolders() && folder->isFileSystemAncestor());
        EXPECT_FALSE(folder->getName()->isEmpty());
        EXPECT_EQ(folder->getSize(), kAllBits);
        EXPECT_EQ(folder->getCreationTime(), -1);
        EXPECT_TRUE(getIconFactory()->tryLoadIcon(*folder->getIconURI(false), 16, 16));
        EXPECT_THROW(folder->setCreationTime(0), CReadOnlyError);
        EXPECT_EQ(descriptionOf<CReadOnlyError>([&] { folder->setFlags(0); }),
                  L"The object (" + description + L") is read-only and cannot be changed.");
    }
}

TEST_F(ShellNamespace, FindsTheIconOfWhatExists)
{
    const P<IURI> fileIcon = getShellIconURI(*temp.write(L"a.txt"), false);
    const P<IURI> folderIcon = getShellIconURI(*temp.uri(), false);
    const P<IURI> driveIcon = getShellIconURI(*newObject<CURI>(String(L"file:///C:/")), false);
    ASSERT_TRUE(fileIcon && folderIcon && driveIcon);
    EXPECT_NE(fileIcon->toString(), folderIcon->toString());
    EXPECT_NE(driveIcon->toString(), folderIcon->toString());
    EXPECT_FALSE(getShellIconURI(*temp.uri(L"absent"), false));
    // A foreign scheme gives no icon here, whereas the conversions and the cursor throw for it.
    EXPECT_FALSE(getShellIconURI(*foreign, false));
}

TEST_F(ShellNamespace, TellsWhereAFolderKeepsItsIcon)
{
    temp.makeFolder(L"sub/");
    const auto folder = newObject<CShellFolder>(*itemIDListFromURI(*temp.uri()));
    // The list is relative to the folder that parsed the name, so it has to go back to that same
    // folder.
    const P<CItemIDList> item = folder->parseDisplayName(nullptr, L"sub");
    String file;
    int index = 0;
    ASSERT_TRUE(folder->getIconLocation(*item, false, file, index));
    EXPECT_TRUE(file->endsWithNoCase(L".dll"));
    EXPECT_FALSE(folder->getTypeName(*item)->isEmpty());
}

} // namespace
} // namespace orlo::win32
