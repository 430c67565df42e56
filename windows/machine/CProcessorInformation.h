#pragma once

#include "core/object/CObject.h"
#include "core/text/String.h"
#include "windows/machine/IProcessorInformation.h"

#include <functional>

namespace orlo::win32 {

/// What CPUID answers for one leaf.
struct CpuidWords {
    std::uint32_t eax = 0;
    std::uint32_t ebx = 0;
    std::uint32_t ecx = 0;
    std::uint32_t edx = 0;
};

/// Gives sub-leaf 0 of a leaf.
using Cpuid = std::function<CpuidWords(std::uint32_t leaf)>;

/// Keeps the words of CPUID and takes their fields apart.
class CProcessorInformation final : public CObject, public virtual IProcessorInformation {
public:
    /// Describes this machine.
    CProcessorInformation();
    /// `nativeArchitecture` is one of Windows' PROCESSOR_ARCHITECTURE_ constants.
    CProcessorInformation(const Cpuid& cpuid, std::uint32_t processorCount, std::uint16_t nativeArchitecture);

    String getVendor() const override { return m_vendor; }
    String getBrandName() const override { return m_brand; }
    std::uint32_t getStepping() const override { return bits(m_signature.eax, 0, 3); }
    std::uint32_t getModel() const override { return bits(m_signature.eax, 4, 7); }
    std::uint32_t getFamily() const override { return bits(m_signature.eax, 8, 11); }
    ProcessorArchitecture getArchitecture() const override { return m_architecture; }
    std::uint32_t getProcessorType() const override { return bits(m_signature.eax, 12, 13); }
    std::uint32_t getExtendedModel() const override { return bits(m_signature.eax, 16, 19); }
    std::uint32_t getExtendedFamily() const override { return bits(m_signature.eax, 20, 27); }
    std::uint32_t getBrandIndex() const override { return bits(m_signature.ebx, 0, 7); }
    std::uint32_t getL2CacheLineSize() const override { return bits(m_l2Cache.ecx, 0, 7); }
    std::uint32_t getL2CacheAssociativity() const override { return bits(m_l2Cache.ecx, 12, 15); }
    std::uint32_t getL2CacheSizeKB() const override { return bits(m_l2Cache.ecx, 16, 31); }
    std::uint32_t getProcessorCount() const override { return m_processorCount; }
    std::uint32_t getCoresPerPackage() const override;

private:
    static constexpr std::uint32_t bits(std::uint32_t word, int first, int last)
    {
        return word >> first & ((2u << (last - first)) - 1);
    }

    const String m_vendor;
    const String m_brand;
    const CpuidWords m_signature;
    const CpuidWords m_firstCache;
    const CpuidWords m_l2Cache;
    const std::uint32_t m_processorCount;
    const ProcessorArchitecture m_architecture;
};

} // namespace orlo::win32
