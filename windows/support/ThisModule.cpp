#include "windows/support/ThisModule.h"

namespace orlo::win32 {
namespace {

HMODULE findThisModule(DWORD flags)
{
    static constexpr wchar_t kAddressInModule = 0;
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | flags, &kAddressInModule, &module);
    return module;
}

} // namespace

HMODULE thisModule()
{
    return findThisModule(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
}

ModuleHandle retainThisModule()
{
    return ModuleHandle(findThisModule(0));
}

} // namespace orlo::win32
