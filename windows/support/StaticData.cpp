#include "core/platform/StaticData.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include <windows.h>

// The linker places this at the start of the module that the code is part of.
extern "C" const IMAGE_DOS_HEADER __ImageBase;

namespace orlo {

bool isReadOnlyStatic(const void* address)
{
    const auto base = reinterpret_cast<std::uintptr_t>(&__ImageBase);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + __ImageBase.e_lfanew);
    const std::span sections(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections);

    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(address) - base;
    return std::ranges::any_of(sections, [offset](const IMAGE_SECTION_HEADER& section) {
        return offset - section.VirtualAddress < section.Misc.VirtualSize
            && (section.Characteristics & IMAGE_SCN_MEM_WRITE) == 0;
    });
}

} // namespace orlo
