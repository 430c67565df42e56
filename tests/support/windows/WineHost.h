#pragma once

#include <optional>
#include <string>
#include <vector>

// The Unix host that Wine runs on. Wine neither makes links nor mounts file systems, but its host does.
namespace orlo {

/// The host's path of a Windows path, through the drive that Wine maps it by. None on Windows, and none for a path
/// whose folder is missing.
std::optional<std::string> hostPathOf(const std::wstring& path);

/// Runs a command of the host with the host's paths of `paths` behind its arguments, and answers whether it ran and
/// succeeded; false on Windows. Only the folder of each path is looked up: the host's own lookup would take a neighbour
/// whose name differs in case alone.
bool runOnWineHost(std::vector<const char*> command, std::initializer_list<std::wstring> paths);

} // namespace orlo
