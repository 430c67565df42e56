/*
 * Builds, checks and removes the folder trees on which file operations are timed. A tree has
 * numbered folders with numbered files, and the first byte of each file is a mark that tells one
 * tree from another after a move. Creation and checking derive the paths from the same helpers, so
 * both must keep one naming scheme. Failed Windows calls end in exceptions that name the path and
 * the error code.
 */
#include "benchmarks/windows/Trees.h"

#include "windows/support/Handles.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>

namespace benchmarks {
namespace {

using orlo::win32::FileHandle;
using orlo::win32::FindHandle;

constexpr std::size_t kFileBytes = 500;

std::runtime_error errorAt(const char* what, const std::wstring& path)
{
    // A longer message is cut to fit the buffer.
    char text[512];
    std::snprintf(text, sizeof text, "%s '%ls'", what, path.c_str());
    return std::runtime_error(text);
}

/// Where a call failed, with its error code.
[[noreturn]] void failAt(const char* what, const std::wstring& path)
{
    // Read first, before building the message can change the thread's last error.
    const DWORD error = GetLastError();
    throw std::runtime_error(errorAt(what, path).what() + (" (error " + std::to_string(error) + ")"));
}

std::wstring numbered(const wchar_t* format, int number)
{
    wchar_t name[32];
    std::swprintf(name, std::size(name), format, number);
    return name;
}

void writeFile(const std::wstring& path, const std::string& content)
{
    // CREATE_NEW fails on a file that exists, so a tree is never written over another.
    const FileHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr)
        || written != content.size())
        failAt("cannot write the file", path);
}

char firstByteOf(const std::wstring& path)
{
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    char first = 0;
    DWORD read = 0;
    // Reading at the end of a file succeeds with 0 bytes, so the count is what turns an empty file
    // into a failure.
    if (!file || !ReadFile(file.get(), &first, 1, &read, nullptr) || read != 1)
        failAt("cannot read the file", path);
    return first;
}

std::wstring folderPath(const std::wstring& root, int folder)
{
    // Two digits are the least, not the most: folder 7 is d07 and folder 100 is d100, so names
    // stay distinct in larger trees.
    return root + numbered(L"\\d%02d", folder);
}

std::wstring filePath(const std::wstring& folder, int file)
{
    return folder + numbered(L"\\f%03d.txt", file);
}

} // namespace

void makeFolder(const std::wstring& path)
{
    if (!CreateDirectoryW(path.c_str(), nullptr))
        failAt("cannot make the folder", path);
}

void makeTree(const std::wstring& root, TreeShape shape, char mark)
{
    const std::string content = std::string(1, mark) + std::string(kFileBytes - 1, '-');
    makeFolder(root);
    for (int folder = 0; folder < shape.folders; ++folder) {
        const std::wstring path = folderPath(root, folder);
        makeFolder(path);
        for (int file = 0; file < shape.filesPerFolder; ++file)
            writeFile(filePath(path, file), content);
    }
}

// Compares the number of entries at both levels, but reads only the first file of each folder,
// which keeps the check short. A folder without files has no mark to check.
void requireTree(const std::wstring& root, TreeShape shape, char mark)
{
    if (namesIn(root).size() != static_cast<std::size_t>(shape.folders))
        throw errorAt("another number of folders is in", root);
    for (int folder = 0; folder < shape.folders; ++folder) {
        const std::wstring path = folderPath(root, folder);
        if (namesIn(path).size() != static_cast<std::size_t>(shape.filesPerFolder))
            throw errorAt("another number of files is in", path);
        if (shape.filesPerFolder > 0 && firstByteOf(filePath(path, 0)) != mark)
            throw errorAt("another tree's file is in", path);
    }
}

std::vector<std::wstring> namesIn(const std::wstring& folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const FindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &entry));
    if (!search)
        failAt("cannot list", folder);
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search.get(), &entry));
    // The file system chooses the order of the entries; sorting lets callers compare the list with
    // an expected one.
    std::ranges::sort(names);
    return names;
}

void removeTree(const std::wstring& root)
{
    // The names are gathered before anything is deleted, and the search handle is closed by then;
    // an open one could keep the folder from going.
    for (const std::wstring& name : namesIn(root)) {
        const std::wstring path = root + L"\\" + name;
        const DWORD attributes = GetFileAttributesW(path.c_str());
        // Windows refuses to delete read-only entries, so the attributes are reset, after the old
        // ones were read to tell folders from files.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        // INVALID_FILE_ATTRIBUTES has all bits set and would pass for a folder without the first
        // test.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            removeTree(path);
        else if (!DeleteFileW(path.c_str()))
            failAt("cannot delete the file", path);
    }
    // Removes only an empty folder, hence the contents first.
    if (!RemoveDirectoryW(root.c_str()))
        failAt("cannot delete the folder", root);
}

} // namespace benchmarks
