#include "core/object/TypeName.h"

#include "core/memory/FreeDeleter.h"

#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace orlo {

String typeName(const std::type_info& type)
{
    const std::unique_ptr<char, FreeDeleter> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
    if (!readable)
        return type.name();
    // An object that an arena placed is known by its own class.
    constexpr std::string_view kPlaced = "orlo::TArenaPlaced<";
    std::string_view name = readable.get();
    if (name.starts_with(kPlaced) && name.ends_with('>'))
        name = name.substr(kPlaced.size(), name.size() - kPlaced.size() - 1);
    return String::fromCodePage(name.data(), static_cast<int>(name.size()));
}

} // namespace orlo
