#pragma once

#include "data/streams/IStreamManager.h"
#include "data/uri/CURI.h"
#include "tests/support/Errors.h"
#include "tests/support/windows/ComTest.h"
#include "tests/support/windows/TempFolder.h"
#include "windows/files/CFileSystem.h"
#include "windows/support/WideText.h"
#include "windows/support/Win32Error.h"

namespace orlo::win32 {

/// A file system of its own and an empty folder, on a thread that has COM.
class LocalFileSystem : public ComTest {
protected:
    /// Others can neither write, move nor delete the file while the stream lives.
    static P<IInStream> hold(const IURI& file) { return openInStream(file, StreamShareMode::read); }

    /// Of the entry named so, whatever Windows would make of its name.
    DWORD attributesOf(std::wstring_view name) const
    {
        return GetFileAttributesW(WideText(L"\\\\?\\" + temp.path(name)).get());
    }
    void setAttributes(std::wstring_view name, DWORD attributes) const
    {
        ASSERT_TRUE(SetFileAttributesW(WideText(temp.path(name)).get(), attributes));
    }

    const P<CFileSystem> files = newObject<CFileSystem>();
    const TempFolder temp;
};

/// Makes a folder the current directory for a scope.
class CurrentFolder {
public:
    explicit CurrentFolder(const String& path)
    {
        GetCurrentDirectoryW(MAX_PATH, m_previous);
        SetCurrentDirectoryW(WideText(path).get());
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    ~CurrentFolder() { SetCurrentDirectoryW(m_previous); }

private:
    wchar_t m_previous[MAX_PATH]{};
};

} // namespace orlo::win32
