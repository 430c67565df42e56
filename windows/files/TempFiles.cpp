#include "windows/files/TempFiles.h"

#include "core/errors/CError.h"
#include "core/errors/CInvalidArgError.h"
#include "data/filesystem/EntryURIs.h"
#include "data/filesystem/Messages.h"
#include "windows/files/EntryBeside.h"
#include "windows/files/FileOperations.h"
#include "windows/files/FileQueries.h"
#include "windows/files/LocalPath.h"
#include "windows/files/Names.h"
#include "windows/support/Handles.h"
#include "windows/support/Win32Error.h"
#include "windows/system/IPathes.h"

#include <utility>

namespace orlo::win32 {
namespace {

constexpr int kAttempts = 10000;

constexpr Message kNoUniqueFile{"orlo.CSystem.CreateUniqueFileFailed", "Error creating unique file name."};
constexpr Message kNoUniqueFolder{"orlo.CSystem.CreateUniqueFolderFailed", "Error creating unique folder name."};

P<IURI> folderURIOf(const std::wstring& path)
{
    if (path.empty())
        throwWin32Error(GetLastError());
    return pathToURI(fromWideText(withSeparator(path)));
}

DWORD tryCreateNewFile(const std::wstring& path)
{
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    return file ? NO_ERROR : GetLastError();
}

/// The parts of a new name, which may lead out of its folder by no separator, nor name a stream of another file by the
/// colon that marks one. Nor may the whole name be one that Windows' ordinary calls read as another: they drop a dot or
/// a blank at its end and take a device's name for the device, so that other programs could not open what was made.
/// The digits between the parts play no part in that.
void requireNameParts(const String& prefix, const String& suffix, const char* method)
{
    const IString::WideSet leadElsewhere(LR"(\/:)");
    for (const auto& [part, argument] : {std::pair{&prefix, L"prefix"}, std::pair{&suffix, L"suffix"}}) {
        if ((*part)->findFirstOf(leadElsewhere) != StringPos::npos)
            throw CInvalidArgError(argument, method);
    }
    if (!keepsItsSpelling(WideText(makeNumberedName(prefix, 0, suffix)).view()))
        throw CInvalidArgError(L"prefix and suffix", method);
}

bool parentExists(const IURI& folder)
{
    const P<IURI> parent = folder.getDirectoryURI();
    return !parent || folderExists(*parent);
}

/// The outermost of the folders on the way to `folder` that are missing, and that making it would make; none where
/// `folder` exists.
P<IURI> outermostMissing(const IURI& folder)
{
    P<IURI> missing;
    for (P<IURI> level = folder.clone(); level && !level->isRootPath() && !folderExists(*level);
         level = level->getDirectoryURI())
        missing = level;
    return missing;
}

} // namespace

P<IURI> getTempFolder()
{
    return folderURIOf(readPath([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); }));
}

P<IURI> getCurrentFolder()
{
    return folderURIOf(toFullPath(L"."));
}

P<IURI> TempFiles::createUniqueFile(const IURI& folder, const String& prefix, const String& suffix) const
{
    requireNameParts(prefix, suffix, "CSystem::createUniqueFile");
    const P<IURI> made = parentExists(folder) ? outermostMissing(folder) : nullptr;
    if (made)
        m_files.createFolder(folder, false);

    // Another name helps only where this one is taken, or is still held by a file that is being deleted.
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < kAttempts && (isTakenError(error) || error == ERROR_ACCESS_DENIED); ++attempt) {
        P<IURI> candidate = childURI(folder, makeRandomName(prefix, suffix));
        error = tryCreateNewFile(entryPathOf(*candidate));
        if (error == NO_ERROR)
            return candidate;
    }
    removeMade(folder, made);
    throwWin32Error(error, describe(kNoUniqueFile) + L" " + systemErrorText(error));
}

P<IURI> TempFiles::createUniqueFolder(const IURI& folder, const String& prefix, const String& suffix) const
{
    requireNameParts(prefix, suffix, "CSystem::createUniqueFolder");
    const P<IURI> made = outermostMissing(folder);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        P<IURI> candidate = childURI(folder, makeRandomName(prefix, suffix) + L"/");
        if (tryCreateNewFolder(*candidate))
            return candidate;
        // Another name helps only where this one is taken; not where the place cannot be made, nor the name.
        if (!fileExists(*candidate) && !folderExists(*candidate))
            break;
    }
    removeMade(folder, made);
    throw CError(describe(kNoUniqueFolder));
}

P<IURI> TempFiles::createTempFile(const String& prefix, const String& suffix)
{
    P<IURI> file = createUniqueFile(*getTempFolder(), prefix, suffix);
    // The caller may change its URI, and must not redirect the deletion by that.
    m_remembered.push_back(file->clone());
    return file;
}

void TempFiles::deleteTempFiles()
{
    for (const P<IURI>& file : m_remembered) {
        if (fileExists(*file))
            m_files.deleteFile(*file);
    }
    m_remembered.clear();
}

void TempFiles::removeMade(const IURI& folder, const P<IURI>& outermost) const
{
    if (!outermost)
        return;
    // Only empty folders go, so that nothing that another put there meanwhile is lost.
    P<IURI> level = folder.clone();
    for (bool isRemoved = true; isRemoved && level; level = level->getDirectoryURI()) {
        try {
            isRemoved = m_files.deleteFolder(*level) && !level->equals(*outermost);
        } catch (const CError&) {
            isRemoved = false;
        }
    }
}

bool TempFiles::tryCreateNewFolder(const IURI& folder) const
{
    try {
        m_files.createFolderWithParents(folder, true);
        return folderExists(folder);
    } catch (...) {
        return false;
    }
}

} // namespace orlo::win32
