/*
 * Tests how file types are looked up by extension or by file, how they are listed, and how they
 * are gathered into groups. Temporary keys below HKEY_CLASSES_ROOT supply a known type, and the
 * manager turns it into a name, an icon URI and an application. The manager keeps what it has
 * found, so several tests compare object identity, and those that need a fresh reading make a new
 * manager. Listing goes through a callback that can stop the scan early.
 */
#include "core/containers/Enumeration.h"
#include "core/text/NumberText.h"
#include "data/uri/CURI.h"
#include "tests/support/StartingLine.h"
#include "tests/support/Text.h"
#include "tests/support/windows/ComTest.h"
#include "tests/support/windows/TempRegistryKey.h"
#include "windows/icons/IIconFactory.h"
#include "windows/shell/CFileTypesManager.h"
#include "windows/shell/FileTypeGroups.h"
#include "windows/support/RegistryKey.h"

#include <algorithm>
#include <thread>

namespace orlo::win32 {
namespace {

// Joins the extensions in their listed order with nothing between them, as in ".au.mp3.wav", so
// one comparison checks both content and order.
String extensionsOf(const IFileType& type)
{
    String all;
    for (const String& extension : stringsOf(type.getExtensions()))
        all += extension;
    return all;
}

/// Registers the extension ".0type" with a document name. It sorts before those that other test programs add and
/// remove, which would shift it during a scan.
struct Association {
    // The default value of the extension's key names the document's key, whose own default value
    // is the name shown for the type. The body runs once both members exist, so the path of the
    // second can be used.
    Association()
    {
        extension.setText(L"", L"", document.path());
        document.setText(L"", L"", L"Test Document");
    }

    const TempRegistryKey extension{HKEY_CLASSES_ROOT, L".0type"};
    const TempRegistryKey document{HKEY_CLASSES_ROOT, L"orlo.TestDocument"};
};

/// Collects types until it has `limit` of them.
class CCollector final : public CObject, public virtual IFileTypeEnumCallback {
public:
    // Returning false ends the scan. With a limit of 2 the first type gives 1 < 2 and goes on, and
    // the second gives 2 < 2 and stops, so exactly two are kept.
    bool onFileType(IFileType* type, void* limit) override
    {
        types.emplace_back(type);
        return types.size() < *static_cast<std::size_t*>(limit);
    }

    std::vector<P<IFileType>> types;
};

class FileTypes : public ComTest {
protected:
    P<IFileType> typeOfFile(const String& uri) const { return manager->getFileTypeOfFile(*newObject<CURI>(uri)); }

    std::vector<P<IFileType>> walk(std::size_t limit = SIZE_MAX) const
    {
        const P<CCollector> collector = newObject<CCollector>();
        // The result tells whether the scan ran to its end. It must be false for a limit that was
        // reached; SIZE_MAX stands for no limit.
        EXPECT_EQ(manager->enumFileTypes(collector.get(), &limit), limit == SIZE_MAX);
        return collector->types;
    }

    const P<IFileTypesManager> manager = newObject<CFileTypesManager>();
};

TEST_F(FileTypes, DescribeARegisteredExtensionOnceForEverySpelling)
{
    // Asked before the type is registered: the same manager must find it afterwards, so a failed
    // lookup may not be remembered.
    EXPECT_FALSE(manager->getFileTypeOfExtension(L".0type"));

    const Association association;
    association.document.setText(L"shell\\open\\command", L"", L"\"C:\\windows\\notepad.exe\" \"%1\"");
    const P<IFileType> type = manager->getFileTypeOfExtension(L".0Type");
    ASSERT_TRUE(type);
    EXPECT_EQ(type->getName(), L"Test Document");
    // The type keeps the spelling it was first asked for, and later spellings return that same
    // object.
    EXPECT_EQ(extensionsOf(*type), L".0Type");
    EXPECT_EQ(type->getApplicationURI()->toString(), L"file:///C:/windows/notepad.exe");
    EXPECT_FALSE(type->getApplicationName()->isEmpty());
    EXPECT_EQ(manager->getFileTypeOfExtension(L".0TYPE"), type);
    EXPECT_EQ(typeOfFile(L"file:///C:/any.0type"), type);
}

TEST_F(FileTypes, TurnADefaultIconIntoAResourceURI)
{
    // Quotes of both kinds are dropped and the number after the comma is kept. A bare file name
    // stays as it is, a drive path gains a leading slash and %20 for its blank, and a network path
    // turns its server into the host.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"shell32.dll,-4", L"winresicon:shell32.dll,-4"},
        {L"\"C:\\My Files\\a.dll\",2", L"winresicon:/C:/My%20Files/a.dll,2"},
        {L"'C:\\a.ico'", L"winresicon:/C:/a.ico"},
        {L"\\\\server\\share\\a.dll,1", L"winresicon://server/share/a.dll,1"},
    };
    const Association association;
    for (const auto& [location, uri] : cases) {
        association.document.setText(L"DefaultIcon", L"", location);
        // A new manager for each case, as one that had already described ".0type" could answer
        // with the icon of the case before.
        EXPECT_EQ(newObject<CFileTypesManager>()->getFileTypeOfExtension(L".0type")->getIconURI()->toString(), uri);
    }
}

TEST_F(FileTypes, FallBackOnTheStandardIcons)
{
    const Association association;
    const P<IFileType> document = manager->getFileTypeOfExtension(L".0type");
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->getIconURI()->equals(*getIconFactory()->getStandardIconURI(StandardIconId::document)));
    EXPECT_FALSE(document->getApplicationURI());

    // Wine does not register programs, and the entry of Windows must stay.
    std::optional<TempRegistryKey> programs;
    // The key is made only where ".exe" has none. The optional stands outside the condition so
    // that the key lasts until the end of the test.
    if (!RegistryKey(HKEY_CLASSES_ROOT, L".exe"))
        programs.emplace(HKEY_CLASSES_ROOT, L".exe").setText(L"", L"", L"exefile");
    const P<IFileType> program = getFileTypesManager()->getFileTypeOfExtension(L".EXE");
    ASSERT_TRUE(program);
    EXPECT_TRUE(program->getIconURI()->equals(*getIconFactory()->getStandardIconURI(StandardIconId::application)));
}

TEST_F(FileTypes, BelongToSingleProgramsShortcutsAndFolders)
{
    // These types belong to one file or folder and not to an extension: another case of the same
    // path gives the same object, another name gives a different one. A folder, marked by its
    // final slash, has no extension.
    for (const auto& [ending, extension] : {std::pair{".EXE", ".exe"}, {".lnk", ".lnk"}, {"/", ""}}) {
        const P<IFileType> type = typeOfFile(String(L"file:///C:/one") + ending);
        ASSERT_TRUE(type) << ending;
        EXPECT_EQ(extensionsOf(*type), extension);
        EXPECT_TRUE(type->getIconURI()->isScheme(L"winsysicon"));
        EXPECT_EQ(typeOfFile(String(L"file:///c:/ONE") + ending), type);
        EXPECT_NE(typeOfFile(String(L"file:///C:/two") + ending), type);
    }
}

TEST_F(FileTypes, AreSharedByThreadsThatAskAtOnce)
{
    constexpr int kThreads = 4;
    constexpr int kFolders = 50;
    std::vector<P<IFileType>> answers[kThreads];
    StartingLine start(kThreads);
    {
        // The inner scope ends with the jthreads joining, so every answer is stored before the
        // vectors are read.
        std::vector<std::jthread> threads;
        for (auto& types : answers) {
            threads.emplace_back([&] {
                // COM is initialised per thread, so each thread needs its own pair of calls around
                // the lookups.
                CoInitialize(nullptr);
                start.arriveAndWait();
                for (int folder = 0; folder < kFolders; ++folder)
                    types.push_back(typeOfFile(L"file:///C:/" + int32ToString(folder) + L"/"));
                CoUninitialize();
            });
        }
    }
    // Without this check, threads that all got null would also agree.
    ASSERT_TRUE(answers[0].back());
    // The lists compare by pointer, so equal lists mean shared objects. The count includes the
    // first list itself and therefore has to reach kThreads.
    EXPECT_EQ(std::ranges::count(answers, answers[0]), kThreads);
}

TEST_F(FileTypes, AreScannedUntilOneScanHasEnded)
{
    // This scan is stopped early and must not pass for a complete one, or the full walk below
    // would give two types.
    EXPECT_EQ(walk(2).size(), 2U);

    std::vector<P<IFileType>> all;
    {
        const Association association;
        // The registration exists only during this scan, which runs to its end.
        all = walk();
    }
    EXPECT_EQ(std::ranges::count_if(all, [](const auto& type) { return extensionsOf(*type) == L".0type"; }), 1);
    EXPECT_TRUE(std::ranges::all_of(all, [](const auto& type) { return extensionsOf(*type)->startsWithAt(L"."); }));
    // ".0type" is no longer registered, yet the list is the same: after one complete scan the
    // answer comes from what the manager kept.
    EXPECT_EQ(walk(), all);
    EXPECT_EQ(walk(1).size(), 1U);
    // Without a callback nothing can stop the listing, so it counts as complete.
    EXPECT_TRUE(manager->enumFileTypes(nullptr, nullptr));
}

TEST(FileTypeGroups, GatherExtensionsAndTheFirstRealIconByPerceivedType)
{
    const auto typeOf = [](const String& extension, int perceivedType, int image) {
        const P<CFileType> type = newObject<CFileType>();
        type->addExtension(extension);
        type->setPerceivedType(perceivedType);
        type->setImageIndex(image);
        return type;
    };
    // Image 0 of ".au" does not count as a real icon, so the audio group takes 5 from ".mp3", the
    // next in order. ".doc" forms no group, which leaves two, and audio comes before text although
    // ".txt" is listed first.
    const P<CFileType> types[] = {
        typeOf(L".txt", PERCEIVED_TYPE_TEXT, 9),  typeOf(L".au", PERCEIVED_TYPE_AUDIO, 0),
        typeOf(L".mp3", PERCEIVED_TYPE_AUDIO, 5), typeOf(L".doc", PERCEIVED_TYPE_DOCUMENT, 6),
        typeOf(L".wav", PERCEIVED_TYPE_AUDIO, 7),
    };
    const auto groups = buildFileTypeGroups(types);
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0]->getName(), L"Audio Files");
    EXPECT_EQ(extensionsOf(*groups[0]), L".au.mp3.wav");
    EXPECT_EQ(groups[0]->getIconURI()->toString(), L"winsysicon:5");
    EXPECT_TRUE(groups[0]->isGroup());
    EXPECT_EQ(groups[1]->getName(), L"Text Files");
    EXPECT_EQ(groups[1]->getPerceivedType(), PERCEIVED_TYPE_TEXT);
}

} // namespace
} // namespace orlo::win32
