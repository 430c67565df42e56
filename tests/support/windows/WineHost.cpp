#include "tests/support/windows/WineHost.h"

#include "core/text/String.h"
#include "tests/support/Text.h"
#include "windows/support/EntryPoint.h"

namespace orlo {

std::optional<std::string> hostPathOf(const std::wstring& path)
{
    auto* hostName = win32::findEntryPoint<char*(const wchar_t*)>(L"kernel32.dll", "wine_get_unix_file_name");
    const char* name = hostName ? hostName(path.c_str()) : nullptr;
    return name ? std::optional<std::string>(name) : std::nullopt;
}

bool runOnWineHost(std::vector<const char*> command, std::initializer_list<std::wstring> paths)
{
    auto* run = win32::findEntryPoint<LONG WINAPI(const char* const*, int)>(L"ntdll.dll", "__wine_unix_spawnvp");
    if (!run)
        return false;
    std::vector<std::string> hostPaths;
    for (std::wstring path : paths) {
        while (path.ends_with(L'\\'))
            path.pop_back();
        const std::size_t nameAt = path.rfind(L'\\') + 1;
        // A folder that is missing has no host name, and "ln -s" without its last path would make a link in the
        // current folder.
        const std::optional<std::string> folder = hostPathOf(path.substr(0, nameAt));
        if (!folder)
            return false;
        hostPaths.push_back(*folder + ('/' + utf8(String(path.c_str() + nameAt))));
    }
    for (const std::string& path : hostPaths)
        command.push_back(path.c_str());
    command.push_back(nullptr);
    return run(command.data(), TRUE) == 0;
}

} // namespace orlo
