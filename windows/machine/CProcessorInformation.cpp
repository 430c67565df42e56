#include "windows/machine/CProcessorInformation.h"

#include "windows/machine/Hardware.h"

#include <cstring>

#include <windows.h>

#include <cpuid.h>

namespace orlo::win32 {
namespace {

constexpr std::uint32_t kVendorLeaf = 0;
constexpr std::uint32_t kSignatureLeaf = 1;
constexpr std::uint32_t kCachesLeaf = 4;
constexpr std::uint32_t kExtendedLeaves = 0x80000000;
constexpr std::uint32_t kBrandLeaves[] = {0x80000002, 0x80000003, 0x80000004};
constexpr std::uint32_t kL2CacheLeaf = 0x80000006;

CpuidWords executeCpuid(std::uint32_t leaf)
{
    CpuidWords words;
    __cpuid_count(leaf, 0, words.eax, words.ebx, words.ecx, words.edx);
    return words;
}

/// The first leaf of the basic and of the extended range names the last one.
bool hasLeaf(const Cpuid& cpuid, std::uint32_t leaf)
{
    return cpuid(leaf & kExtendedLeaves).eax >= leaf;
}

/// All zero for a leaf that the processor lacks, which it would answer with the words of another.
CpuidWords readLeaf(const Cpuid& cpuid, std::uint32_t leaf)
{
    return hasLeaf(cpuid, leaf) ? cpuid(leaf) : CpuidWords();
}

/// The bytes of the words as text, up to the first NUL.
template <class Words>
String toText(const Words& words)
{
    char text[sizeof words + 1] = {};
    std::memcpy(text, &words, sizeof words);
    return String::fromCodePage(text);
}

String readVendor(const Cpuid& cpuid)
{
    const CpuidWords words = cpuid(kVendorLeaf);
    const std::uint32_t vendor[] = {words.ebx, words.edx, words.ecx};
    return toText(vendor);
}

String readBrand(const Cpuid& cpuid)
{
    const auto [first, second, last] = kBrandLeaves;
    if (!hasLeaf(cpuid, last))
        return {};
    const CpuidWords brand[] = {cpuid(first), cpuid(second), cpuid(last)};
    return toText(brand).trim(U' ');
}

ProcessorArchitecture toArchitecture(std::uint16_t native)
{
    if (native == PROCESSOR_ARCHITECTURE_AMD64)
        return ProcessorArchitecture::x64;
    return native == PROCESSOR_ARCHITECTURE_ARM ? ProcessorArchitecture::arm : ProcessorArchitecture::x86;
}

} // namespace

CProcessorInformation::CProcessorInformation()
    : CProcessorInformation(executeCpuid, win32::getProcessorCount(), getNativeArchitecture())
{
}

CProcessorInformation::CProcessorInformation(const Cpuid& cpuid, std::uint32_t processorCount,
                                             std::uint16_t nativeArchitecture)
    : m_vendor(readVendor(cpuid))
    , m_brand(readBrand(cpuid))
    , m_signature(readLeaf(cpuid, kSignatureLeaf))
    , m_firstCache(readLeaf(cpuid, kCachesLeaf))
    , m_l2Cache(readLeaf(cpuid, kL2CacheLeaf))
    , m_processorCount(processorCount)
    , m_architecture(toArchitecture(nativeArchitecture))
{
}

std::uint32_t CProcessorInformation::getCoresPerPackage() const
{
    const bool describesACache = bits(m_firstCache.eax, 4, 7) != 0;
    return describesACache ? bits(m_firstCache.eax, 26, 31) + 1 : 0;
}

} // namespace orlo::win32
