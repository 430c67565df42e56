/*
 * Gives a test a uniquely named folder and creates, links, reads and lists entries in it. Names
 * relative to the folder become absolute long paths in `longPath` before they reach the system.
 * One recursive walk, `collect`, gathers names and attributes in a sorted map, which serves both
 * the listings and the cleanup. Links are made by the Wine host where there is one and otherwise
 * by Windows; those to files are also remembered by name, since the walk cannot be relied on to
 * tell them from files.
 */
#include "tests/support/windows/TempFolder.h"

#include "data/uri/CURI.h"
#include "tests/support/Text.h"
#include "tests/support/windows/WineHost.h"
#include "windows/support/Handles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace orlo {
namespace {

constexpr std::wstring_view kLongPathPrefix = LR"(\\?\)";

using win32::FileHandle;
using win32::FindHandle;
using Entries = std::map<std::wstring, DWORD>;

std::wstring replaced(std::wstring text, wchar_t from, wchar_t to)
{
    std::ranges::replace(text, from, to);
    return text;
}

/// Adds the attributes of all that lies below `root + folder`, by name.
void collect(const std::wstring& root, const std::wstring& folder, Entries& entries)
{
    WIN32_FIND_DATAW found;
    // `folder` is empty or ends with "/", so the asterisk alone completes the pattern. If the
    // search fails, nothing is added.
    const FindHandle search(FindFirstFileW((root + replaced(folder, L'/', L'\\') + L'*').c_str(), &found));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.get(), &found)) {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        // Equals the directory flag only for a real folder. A link to a folder has the reparse
        // flag too, so it gets no "/" and is not entered, which keeps the walk inside the tree and
        // out of cycles.
        const DWORD kind = found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
        const std::wstring entry = folder + name + (kind == FILE_ATTRIBUTE_DIRECTORY ? L"/" : L"");
        entries[entry] = found.dwFileAttributes;
        if (kind == FILE_ATTRIBUTE_DIRECTORY)
            collect(root, entry, entries);
    }
}

FileHandle open(const std::wstring& path, DWORD access, DWORD disposition)
{
    // Shares everything, so that a file which other code still holds open can be opened here as
    // far as that code's own sharing allows.
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    FileHandle file(CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition, 0, nullptr));
    if (!file)
        throw std::runtime_error("cannot open " + utf8(String(path.c_str())));
    return file;
}

std::wstring systemTempFolder()
{
    // GetTempPathW ends the path with a backslash, as the constructor needs it.
    std::array<wchar_t, MAX_PATH + 1> temp{};
    GetTempPathW(temp.size(), temp.data());
    return temp.data();
}

/// FNV-1a over 64 bits.
std::uint64_t hashOf(std::string_view bytes)
{
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
    constexpr std::uint64_t kPrime = 0x100000001B3;
    std::uint64_t hash = kOffsetBasis;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    return hash;
}

} // namespace

TempFolder::TempFolder()
    : TempFolder(systemTempFolder())
{
}

TempFolder::TempFolder(const std::wstring& parent)
{
    // Counts up past folders that exist already, from another object of this process or an earlier
    // run: "test-4711-0", then "test-4711-1". Any other error would recur on each attempt, so it
    // throws.
    for (int attempt = 0;; ++attempt) {
        m_root = parent + (L"test-" + std::to_wstring(GetCurrentProcessId())) + L'-' + std::to_wstring(attempt);
        m_root += L'\\';
        if (CreateDirectoryW(m_root.c_str(), nullptr))
            return;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot create a temporary folder");
    }
}

TempFolder::~TempFolder()
{
    // Done by remembered name, before the walk, because Wine would show these links as the files
    // they lead to. Where no host runs the command, the walk below deletes them.
    for (const std::wstring& link : m_fileLinks)
        runOnWineHost({"rm", "-f"}, {longPath(link)});
    // The empty name stands for the root folder itself. It sorts first, and a folder such as "a/"
    // sorts before its content "a/b", so going through the map in reverse empties each folder
    // before RemoveDirectoryW, which needs it empty.
    Entries entries{{L"", FILE_ATTRIBUTE_DIRECTORY}};
    collect(longPath({}), {}, entries);
    for (const auto& [name, attributes] : std::views::reverse(entries)) {
        const std::wstring entry = longPath(name);
        // The host removes the link itself. If it cannot, the Windows calls below do so, by the
        // directory attribute, without touching the target.
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && runOnWineHost({"unlink"}, {entry}))
            continue;
        // DeleteFileW refuses a read-only file.
        if (attributes & FILE_ATTRIBUTE_READONLY)
            SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            RemoveDirectoryW(entry.c_str());
        else
            DeleteFileW(entry.c_str());
    }
}

String TempFolder::path(std::wstring_view name) const
{
    // Without the long-path prefix, so that callers get an ordinary Windows path.
    return String(longPath(name).substr(kLongPathPrefix.size()).c_str());
}

P<IURI> TempFolder::uri(std::wstring_view name) const
{
    // The root "C:\Temp\test-1-0\" and the name "a/b" give "/C:/Temp/test-1-0/a/b".
    const std::wstring path = L'/' + replaced(m_root, L'\\', L'/').append(name);
    return newObject<CURI>(String(L"file"), String(path.c_str()), String());
}

P<IURI> TempFolder::write(std::wstring_view name, std::string_view content) const
{
    // For "a/b.txt" this makes "a/". Without a slash, rfind gives npos, which plus 1 is 0, so the
    // name is empty and only the existing root is tried again.
    makeFolder(name.substr(0, name.rfind(L'/') + 1));
    DWORD done = 0;
    // The temporary handle closes at the end of this statement, so the file is closed before its
    // URI is returned.
    WriteFile(open(longPath(name), GENERIC_WRITE, CREATE_ALWAYS).get(), content.data(), content.size(), &done, nullptr);
    return uri(name);
}

P<IURI> TempFolder::makeFolder(std::wstring_view name) const
{
    // For "a/b/c" this makes "a" and "a/b", and the call after the loop makes the last level.
    // Results are ignored, since a level may exist already.
    for (auto end = name.find(L'/'); end != std::wstring_view::npos; end = name.find(L'/', end + 1))
        CreateDirectoryW(longPath(name.substr(0, end)).c_str(), nullptr);
    CreateDirectoryW(longPath(name).c_str(), nullptr);
    return uri(name);
}

P<IURI> TempFolder::linkFolder(std::wstring_view name, std::wstring_view target) const
{
    if (!runOnWineHost({"ln", "-s"}, {longPath(target), longPath(name)}))
        CreateSymbolicLinkW(longPath(name).c_str(), longPath(target).c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    // Checks the outcome of either way, as the result of CreateSymbolicLinkW is not looked at.
    if (!exists(name))
        throw std::runtime_error("cannot create a link");
    return uri(std::wstring(name) + L'/');
}

P<IURI> TempFolder::linkFile(std::wstring_view name, std::wstring_view target) const
{
    if (!runOnWineHost({"ln", "-s"}, {longPath(target), longPath(name)}))
        CreateSymbolicLinkW(longPath(name).c_str(), longPath(target).c_str(), 0);
    if (!exists(name))
        throw std::runtime_error("cannot create a link");
    // `contents` compares this name with those from `collect`, so it must be spelled the same,
    // with "/" between the levels.
    m_fileLinks.emplace_back(name);
    return uri(name);
}

std::string TempFolder::read(std::wstring_view name) const
{
    const FileHandle file = open(longPath(name), GENERIC_READ, OPEN_EXISTING);
    std::string content(GetFileSize(file.get(), nullptr), '\0');
    DWORD done = 0;
    ReadFile(file.get(), content.data(), content.size(), &done, nullptr);
    // Cut to what was really read, in case that is less than the size asked for before.
    content.resize(done);
    return content;
}

bool TempFolder::exists(std::wstring_view name) const
{
    return GetFileAttributesW(longPath(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string TempFolder::contents() const
{
    Entries entries;
    collect(longPath({}), {}, entries);
    std::string text;
    for (const auto& [name, attributes] : entries) {
        text += (text.empty() ? "" : " ") + utf8(String(name.c_str()));
        // The host is asked only about remembered names, and must confirm them, because an
        // ordinary file may have taken the link's place since.
        const bool isFileLink = std::ranges::find(m_fileLinks, name) != m_fileLinks.end()
            && runOnWineHost({"test", "-L"}, {longPath(name)});
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) || isFileLink)
            text += '@';
        else if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
            text += '=' + read(name);
    }
    return text;
}

std::string TempFolder::listing() const
{
    Entries entries;
    collect(longPath({}), {}, entries);
    std::string text;
    for (const auto& [name, attributes] : entries) {
        std::array<char, 64> facts{};
        // An empty file with only the archive attribute gives " 00000020 0 CBF29CE484222325", the
        // hash being the bare offset basis. Folders and links stop after the attributes.
        std::snprintf(facts.data(), facts.size(), " %08lX", attributes);
        text += utf8(String(name.c_str())) + facts.data();
        if (!(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
            const std::string content = read(name);
            std::snprintf(facts.data(), facts.size(), " %zu %016llX", content.size(),
                          static_cast<unsigned long long>(hashOf(content)));
            text += facts.data();
        }
        text += '\n';
    }
    return text;
}

std::wstring TempFolder::longPath(std::wstring_view name) const
{
    // The prefix lifts the MAX_PATH limit but also turns off the conversion of "/", so the
    // separators must be backslashes already.
    return std::wstring(kLongPathPrefix) + m_root + replaced(std::wstring(name), L'/', L'\\');
}

} // namespace orlo
