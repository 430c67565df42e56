#include "data/filesystem/IFileObjectCursor.h"
#include "discaccess/filesystem/IFileSystem.h"
#include "tests/support/windows/DriveTest.h"
#include "tests/support/windows/TempRegistryKey.h"
#include "windows/icons/IIconFactory.h"
#include "windows/shell/ShellNamespace.h"

#include <objbase.h>

namespace zorvpp {
namespace {

String textOf(const P<IURI>& icon)
{
    // Null becomes a word of its own, so a missing icon can be compared like any other.
    return icon ? icon->toString() : "none";
}

String standardIcon(int id)
{
    return textOf(orlo::getIconFactory()->getStandardIconURI(static_cast<orlo::StandardIconId>(id)));
}

/// Registers a file type, with an icon, for an extension that nothing else uses.
class DiscIcons : public DriveTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }

    DiscIcons()
    {
        // The extension names the document key, which holds the description and the icon that
        // expectRegisteredType looks for.
        extension.setText(L"", L"", document.path());
        document.setText(L"", L"", L"Disc Document");
        document.setText(L"DefaultIcon", L"", L"C:\\disc.ico");
        data.addFile("folder/a.zorvtype", 1);
    }

    static P<orlo::IFileObject> find(const String& root, const String& path, const std::wstring& items)
    {
        return discAt(root, items)->getFileSystem()->getFileObject(*uri(root + path));
    }

    static void expectRegisteredType(const orlo::IFileObject& file)
    {
        EXPECT_EQ(file.getTypeDescription(), "Disc Document");
        EXPECT_TRUE(textOf(file.getIconURI(false))->endsWith("disc.ico"));
    }

    const orlo::TempRegistryKey extension{HKEY_CLASSES_ROOT, L".zorvtype"};
    const orlo::TempRegistryKey document{HKEY_CLASSES_ROOT, L"zorv.Document"};
    const DiscImage data;
};

TEST_F(DiscIcons, OfARootComeFromTheShellUnlessTheDiscIsVirtual)
{
    const orlo::StandInDrives driveKnownToTheShell(L"C:|R:");
    const String shellIcon = textOf(orlo::win32::getShellIconURI(*uri("file:///C:/"), false));
    // Without this, a shell that gave no icon would let roots without icons pass, as both would
    // read "none".
    ASSERT_NE(shellIcon, "none");
    const P<IDrive> drive = newObject<CDrive>(0);
    const auto rootIcon = [&](const wchar_t* items) {
        insert(items, L"C:");
        // One drive object serves all three cases, so it must let go of the disc from the case
        // before.
        drive->releaseDisc();
        return textOf(drive->getFileSystem()->getFileObject(*drive->getRootURI())->getIconURI(false));
    };
    EXPECT_EQ(rootIcon(L""), shellIcon);
    EXPECT_EQ(rootIcon(L"blank"), shellIcon);
    EXPECT_EQ(rootIcon(L"blank*virtual"), standardIcon(10));
}

TEST_F(DiscIcons, OfAFileComeFromItsType)
{
    expectRegisteredType(*find("file:///R:/", "folder/a.zorvtype", data.items()));
    expectRegisteredType(*find("zorvppvirtualdisc:/", "folder/a.zorvtype", data.items() + L"*virtual"));
    expectRegisteredType(*find("zorvppdiscimage:/", "folder/a.zorvtype", data.items() + L"*virtual"));

    const DiscImage audio({{.sectors = 1}, {.sectors = 1}});
    expectRegisteredType(*find("zorvppdiscimage:/", "Track01.zorvtype", audio.items()));
}

TEST_F(DiscIcons, OfAFolderOnAVirtualDiscAreTheStandardOne)
{
    const P<orlo::IFileObject> folder = find("zorvppvirtualdisc:/", "folder/", data.items() + L"*virtual");
    EXPECT_EQ(textOf(folder->getIconURI(false)), standardIcon(4));
}

} // namespace
} // namespace zorvpp
