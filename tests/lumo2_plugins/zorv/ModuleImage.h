#pragma once

#include <map>
#include <string>
#include <vector>

#include <windows.h>

namespace lumo2 {

/// The headers and link tables of a loaded module.
class ModuleImage {
public:
    /// By library and function, the place through which the module calls it. Ordinals are named "#".
    using Imports = std::map<std::string, std::map<std::string, void**>>;

    explicit ModuleImage(HMODULE module)
        : m_base(reinterpret_cast<char*>(module))
    {
    }

    const IMAGE_NT_HEADERS& headers() const { return *at<IMAGE_NT_HEADERS>(at<IMAGE_DOS_HEADER>(0)->e_lfanew); }

    std::vector<std::string> exports() const
    {
        const auto* directory = table<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
        std::vector<std::string> names(directory->NumberOfFunctions, "#");
        for (DWORD i = 0; i < directory->NumberOfNames; ++i)
            names.at(i) = at<char>(at<DWORD>(directory->AddressOfNames)[i]);
        return names;
    }

    Imports imports() const
    {
        Imports all;
        for (auto* library = table<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); library->Name; ++library) {
            void** slot = at<void*>(library->FirstThunk);
            for (const DWORD* entry = at<DWORD>(library->OriginalFirstThunk); *entry; ++entry) {
                const char* name = IMAGE_SNAP_BY_ORDINAL(*entry) ? "#" : at<char>(*entry + sizeof(WORD));
                all[at<char>(library->Name)][name] = slot++;
            }
        }
        return all;
    }

    /// Makes the module call `replacement` in place of a function that it imports, of Windows unless another library
    /// is named, until it is unloaded.
    template <class Function>
    void replaceImport(const std::string& name, Function* replacement,
                       const std::string& library = "KERNEL32.dll") const
    {
        void** slot = imports().at(library).at(name);
        DWORD protection = 0;
        VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
        *slot = reinterpret_cast<void*>(replacement);
    }

private:
    template <class T>
    T* at(DWORD offset) const
    {
        return reinterpret_cast<T*>(m_base + offset);
    }

    template <class T>
    const T* table(int index) const
    {
        return at<T>(headers().OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    char* m_base;
};

} // namespace lumo2
