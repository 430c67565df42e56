/*
 * Checks how folders, unique files and temporary files come into being, mostly through the system
 * object and on a real disk. The fixture points the TMP variable at the test's own folder, so
 * temporary files land where the tests can list them. Unique names consist of a prefix, eight
 * hexadecimal digits from the shared random number generator and a suffix. Tests either seed that
 * generator to know the digits or blot them out before comparing. Many tests compare the folder
 * before and after a refusal, since a refused call must not leave half of its work behind.
 */
#include "core/errors/CFileNotFoundError.h"
#include "core/errors/CInvalidArgError.h"
#include "data/filesystem/IFileSystemManager.h"
#include "data/values/CMersenneTwisterRandomNumberGenerator.h"
#include "tests/support/CFakeFileSystem.h"
#include "tests/windows/files/AwkwardNames.h"
#include "tests/windows/files/LocalFileSystem.h"
#include "windows/system/ISystem.h"

namespace orlo::win32 {
namespace {

class Creation : public LocalFileSystem {
protected:
    // The tests that use this count on there being no drive B:.
    static P<IURI> onMissingDrive(const char* path) { return newObject<CURI>(String("file:///B:/") + path); }

    /// The test's own folder counts as the temporary one for a scope.
    void SetUp() override
    {
        // The old folder must be read before the variable changes. GetTempPathW looks at TMP
        // first, so setting this one variable is enough.
        GetTempPathW(MAX_PATH, m_realTemp);
        SetEnvironmentVariableW(L"TMP", WideText(temp.path()).get());
    }
    void TearDown() override { SetEnvironmentVariableW(L"TMP", m_realTemp); }

    /// With "N" for each random number.
    std::string contents() const
    {
        std::string text = temp.contents();
        // "p-D091BB5C.txt" becomes "p-N.txt". Stepping on by 2 passes the "p-" just found, without
        // which the search would find it again for ever.
        for (std::size_t at = 0; (at = text.find("p-", at)) != std::string::npos; at += 2) {
            if (text.substr(at + 2, 8).find_first_not_of("0123456789ABCDEF") == std::string::npos)
                text.replace(at + 2, 8, "N");
        }
        return text;
    }

    ISystem& system = *getSystem();

private:
    wchar_t m_realTemp[MAX_PATH]{};
};

TEST_F(Creation, CreatesFoldersOfAwkwardNamesWithTheirParents)
{
    for (const std::wstring& name : awkwardNames()) {
        EXPECT_FALSE(system.folderExists(*temp.uri(L"a/" + name)));
        EXPECT_TRUE(system.createFolder(*temp.uri(L"a/" + name), true));
        // This name ends in a slash and the one above does not; both must give a folder.
        system.createFolderWithParents(*temp.uri(L"b/" + name + L"/"), true);

        EXPECT_TRUE(temp.exists(L"a/" + name) && temp.exists(L"b/" + name));
        EXPECT_TRUE(system.folderExists(*temp.uri(L"a/" + name + L"/")));
        EXPECT_FALSE(system.fileExists(*temp.uri(L"a/" + name)));
    }
}

TEST_F(Creation, AcceptsAnExistingFolderUnlessToldNotTo)
{
    const P<IURI> folder = temp.makeFolder(L"a/");

    // With `false` an existing folder counts as success and the answer is still true; with `true`
    // the same folder is an error.
    EXPECT_TRUE(system.createFolder(*folder, false));
    EXPECT_EQ(descriptionOf<CError>([&] { system.createFolderWithParents(*folder, true); }),
              "Error creating the folder '" + folder->toString() + "' (" + systemErrorText(ERROR_ALREADY_EXISTS)
                  + ").");
}

TEST_F(Creation, FailsWhereAFileIsInTheWay)
{
    temp.write(L"file");
    // The final slash must not hide that the entry is a file.
    for (const wchar_t* name : {L"file", L"file/"}) {
        EXPECT_FALSE(system.folderExists(*temp.uri(name)));
        EXPECT_EQ(descriptionOf<CError>([&] { system.createFolder(*temp.uri(name), false); }),
                  "Error creating the folder '" + temp.uri(name)->toString() + "' - given uri is not a folder.");
    }
    // Here the file stands one level higher, so the message carries Windows' own reason. It names
    // the folder with a final slash, although the caller gave none.
    EXPECT_EQ(descriptionOf<CError>([&] { system.createFolder(*temp.uri(L"file/sub"), false); }),
              "Error creating the folder '" + temp.uri(L"file/sub/")->toString() + "' ("
                  + systemErrorText(ERROR_PATH_NOT_FOUND) + ").");
}

TEST_F(Creation, GivesUpBelowARootThatDoesNotExist)
{
    const CURI nowhere(String("nowhere:/a/b/"));

    // The three calls give up differently: a root that is missing answers false, a scheme without
    // a file system is passed over in silence, and a unique name, which has to be returned,
    // throws.
    EXPECT_FALSE(system.createFolder(*onMissingDrive(""), false));
    system.createFolderWithParents(nowhere, true);
    EXPECT_EQ(descriptionOf<CError>([&] { system.createUniqueFolder(nowhere, "", ""); }),
              "Error creating unique folder name.");
    EXPECT_THROW(system.createUniqueFolder(*onMissingDrive("a/"), "", ""), CError);
}

TEST_F(Creation, RefusesAURIWithoutAPath)
{
    // None of these has a path: the second has only an empty host, the third only a query. Each
    // level has to refuse them by itself, as each can be called directly.
    for (const char* text : {"file:", "file://", "file:?q"}) {
        EXPECT_THROW(system.createFolder(CURI(String(text)), false), CError) << text;
        EXPECT_THROW(files->createFolder(CURI(String(text)), false), CError) << text;
        EXPECT_THROW(getFileSystemManager()->createFolder(CURI(String(text)), false), CError) << text;
        EXPECT_FALSE(system.folderExists(CURI(String(text)))) << text;
    }
}

TEST_F(Creation, CreatesFoldersNamedAsTheyAreSpelt)
{
    temp.makeFolder(L"dd/");
    // Read the ordinary way, the first two would be the existing "dd" and the third a device.
    for (const wchar_t* name : {L"dd./", L"dd /", L"NUL/"}) {
        EXPECT_FALSE(system.folderExists(*temp.uri(name)));
    }
    // A device's name is refused with an extension behind it and as a parent level too.
    EXPECT_THROW(system.createFolder(*temp.uri(L"NUL/"), false), CError);
    EXPECT_THROW(system.createFolder(*temp.uri(L"dd/com1.txt"), false), CError);
    EXPECT_THROW(system.createFolder(*temp.uri(L"aux/sub/"), false), CError);
    EXPECT_TRUE(system.createFolder(*temp.uri(L"dd./sub./"), true));
    // One that came from elsewhere may hold others.
    temp.makeFolder(L"con/");
    EXPECT_TRUE(system.createFolder(*temp.uri(L"con/sub/"), true));
    // "dd./" comes before "dd/" because a dot sorts before a slash.
    EXPECT_EQ(temp.contents(), "con/ con/sub/ dd./ dd./sub./ dd/");
}

TEST_F(Creation, CreatesMissingLevelsOfAnotherSchemeFromTheTop)
{
    const MountedFake fake(*getFileSystemManager(), "fake");
    system.createFolderWithParents(*fake->uri("/a/b/c/"), true);
    EXPECT_EQ(fake->contents(), "a/ a/b/ a/b/c/");
}

TEST_F(Creation, MakesUniqueFilesInsideTheFolderAndOneMissingLevel)
{
    // The prefix is plain text, not part of a URI: "%41" must not turn into "A", nor "#" begin a
    // fragment.
    const P<IURI> first = system.createUniqueFile(*temp.uri(L"new/"), "#%41 p-", ".txt");
    // Even without its final slash the URI means the folder, so the second file lands inside "new"
    // and not beside it.
    const P<IURI> second = system.createUniqueFile(*temp.uri(L"new"), "#%41 p-", ".txt");

    EXPECT_TRUE(system.fileExists(*first) && system.fileExists(*second));
    // One missing level is made on the way, two are not.
    EXPECT_EQ(descriptionOf<CFileNotFoundError>([&] { system.createUniqueFile(*temp.uri(L"two/levels/"), "", ""); }),
              "Error creating unique file name. " + systemErrorText(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(contents(), "new/ new/#%41 p-N.txt= new/#%41 p-N.txt=");
}

TEST_F(Creation, RefusesAPrefixOrSuffixThatWouldLeadOutOfTheFolder)
{
    temp.makeFolder(L"a/b/");
    const P<IURI> folder = temp.uri(L"a/b/in/");
    // From "a/b/in/" the first prefix would lead up to "a/escaped". The last two pairs hold a
    // colon, which on NTFS would name a stream of a file instead of a file.
    for (const auto& [prefix, suffix] :
         {std::pair{"..\\..\\escaped", ".txt"}, {"../", ""}, {"", "\\x"}, {"", "/x"}, {"a:", ""}, {"", "::$DATA"}}) {
        EXPECT_THROW(system.createUniqueFile(*folder, prefix, suffix), CInvalidArgError) << prefix << suffix;
        EXPECT_THROW(system.createUniqueFolder(*folder, prefix, suffix), CInvalidArgError) << prefix << suffix;
    }
    // Even "in/" is missing, so the name is checked before the folder is made.
    EXPECT_EQ(temp.contents(), "a/ a/b/");
}

TEST_F(Creation, RefusesANameThatWindowsOrdinaryCallsWouldReadAsAnother)
{
    temp.write(L"in/kept", "kept");
    const std::string before = temp.listing();
    // The digits go between the two parts. "x" and "." give a name whose final dot Windows drops,
    // while "nul." gives "nul." and eight digits, which is read as the device despite its
    // extension.
    const std::pair<const char*, const char*> misread[] = {
        {"x", "."},    {"x", " . "}, {"x", "..."},         {"", " "},
        {"", ".txt "}, {"nul.", ""}, {"Aux .", ".tar.gz"}, {"com1.", "x"},
    };
    for (const auto& [prefix, suffix] : misread) {
        // One folder exists and the other does not, so a folder made too early would show in the
        // listing.
        for (const wchar_t* folder : {L"in/", L"missing/"}) {
            EXPECT_THROW(system.createUniqueFile(*temp.uri(folder), prefix, suffix), CInvalidArgError)
                << prefix << '|' << suffix;
            EXPECT_THROW(system.createUniqueFolder(*temp.uri(folder), prefix, suffix), CInvalidArgError)
                << prefix << '|' << suffix;
        }
        EXPECT_THROW(system.createTempFile(prefix, suffix), CInvalidArgError) << prefix << '|' << suffix;
        EXPECT_THROW(system.createTempFolder(prefix, suffix), CInvalidArgError) << prefix << '|' << suffix;
    }
    EXPECT_EQ(temp.listing(), before);

    // A dot or a blank inside the name, and a device's name with more behind it, are the names they spell.
    getRandomNumberGenerator()->seed(5489);
    for (const auto& [prefix, suffix] : {std::pair{"a. p-", ". b"}, {"con-p-", ".txt"}}) {
        const P<IURI> file = system.createUniqueFile(*temp.uri(L"made/"), prefix, suffix);
        EXPECT_TRUE(system.fileExists(*file)) << prefix << '|' << suffix;
        EXPECT_TRUE(system.folderExists(*system.createUniqueFolder(*temp.uri(L"made/"), prefix, suffix)));
    }
    EXPECT_EQ(contents(), "in/ in/kept=kept made/ made/a. p-N. b/ made/a. p-N. b= made/con-p-N.txt/ made/con-p-N.txt=");
}

TEST_F(Creation, LeavesNoFolderMadeForAUniqueNameThatCannotBeMade)
{
    temp.write(L"in/kept", "kept");
    const std::string before = temp.listing();
    // Windows takes none of these characters in a name, nor a name past 255 characters.
    for (const std::string& prefix : {std::string("*"), std::string("a<"), std::string("|"), std::string(250, 'p')}) {
        // The folders differ in what has to be made first: one level at the top, one inside an
        // existing folder, or two. Whatever was made must be gone again, while "in/" and its file
        // stay.
        for (const wchar_t* folder : {L"missing/", L"in/new/", L"in/two/levels/"}) {
            EXPECT_THROW(system.createUniqueFile(*temp.uri(folder), prefix.c_str(), ""), CError) << prefix;
            EXPECT_THROW(system.createUniqueFolder(*temp.uri(folder), prefix.c_str(), ""), CError) << prefix;
            EXPECT_EQ(temp.listing(), before) << utf8(String(folder)) << ' ' << prefix;
        }
    }
}

TEST_F(Creation, PassesOverAUniqueNameThatIsTaken)
{
    for (int round = 0; round < 2; ++round) {
        getRandomNumberGenerator()->seed(5489);
        system.createUniqueFile(*temp.uri(L"files/"), "", "");
        // Both rounds start from the same seed, so the second draws D091BB5C again, finds it taken
        // and goes on to 22AE9EF6. Files and folders are each seeded anew to get the same pair.
        getRandomNumberGenerator()->seed(5489);
        EXPECT_TRUE(system.createUniqueFolder(*temp.uri(L"folders/"), "", "")->isFolderPath());
    }
    EXPECT_EQ(temp.contents(), "files/ files/22AE9EF6= files/D091BB5C= folders/ folders/22AE9EF6/ folders/D091BB5C/");
}

TEST_F(Creation, DeletesTheTemporaryFilesItMadeAndNothingElse)
{
    EXPECT_EQ(system.getTempFolder()->toString(), temp.uri()->toString());
    // A temporary file that its user has already deleted must not trouble the clean-up below.
    system.deleteFile(*system.createTempFile("gone", ""));
    const P<IURI> file = system.createTempFile("p-", ".tmp");
    system.createTempFolder("p-", ".dir");

    system.deleteTempFiles();
    // The clean-up takes files only; the temporary folder stays.
    EXPECT_EQ(contents(), "p-N.dir/");

    // The same name now belongs to a file that the system did not make. The first clean-up must
    // have forgotten the name, or the second would delete this one.
    temp.write(WideText(file->getName()).view());
    system.deleteTempFiles();
    EXPECT_TRUE(system.fileExists(*file));
}

TEST_F(Creation, NamesTheCurrentDirectoryAsAFolder)
{
    const CurrentFolder current(temp.path());
    EXPECT_EQ(system.getAbsolutePath()->toString(), temp.uri()->toString());
}

} // namespace
} // namespace orlo::win32
