#pragma once

#include "core/object/IBase.h"

#include <cstdint>

namespace orlo {

enum class ProcessorArchitecture : std::uint32_t { x86, x64, arm };

/// The processor as it describes itself: the numbers are the raw fields of CPUID. What it does not report is 0 or
/// empty. Immutable.
class IProcessorInformation : public virtual IBase {
public:
    /// Such as "GenuineIntel".
    virtual String getVendor() const = 0;
    virtual String getBrandName() const = 0;
    virtual std::uint32_t getStepping() const = 0;
    virtual std::uint32_t getModel() const = 0;
    virtual std::uint32_t getFamily() const = 0;
    /// That of the operating system, not of this process. One that is not known here counts as x86.
    virtual ProcessorArchitecture getArchitecture() const = 0;
    virtual std::uint32_t getProcessorType() const = 0;
    virtual std::uint32_t getExtendedModel() const = 0;
    virtual std::uint32_t getExtendedFamily() const = 0;
    virtual std::uint32_t getBrandIndex() const = 0;
    virtual std::uint32_t getL2CacheLineSize() const = 0;
    virtual std::uint32_t getL2CacheAssociativity() const = 0;
    virtual std::uint32_t getL2CacheSizeKB() const = 0;
    /// The logical processors as the operating system counts them.
    virtual std::uint32_t getProcessorCount() const = 0;
    virtual std::uint32_t getCoresPerPackage() const = 0;
};

} // namespace orlo
