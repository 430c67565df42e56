#pragma once

#include "discaccess/CBase.h"
#include "discaccess/discs/DiscOpening.h"
#include "discaccess/discs/IDisc.h"

#include <chrono>
#include <optional>

namespace zorvpp {

/// Opens discs and gives each the class that suits what it holds. Any thread may use it.
class CDiscFactory final : public CBase {
public:
    static constexpr std::chrono::seconds kOpenTimeout{10};

    /// Takes the time manager now, so that a drive manager's step never creates it: that looks up system functions,
    /// which waits for the loader's lock, and an unload holds that lock while it waits for the step.
    explicit CDiscFactory(std::chrono::milliseconds openTimeout = kOpenTimeout)
        : m_openTimeout(openTimeout)
        , m_clock(orlo::getTimeManager())
    {
    }

    /// How long openDisc() tries.
    std::chrono::milliseconds getOpenTimeout() const { return m_openTimeout; }

    /// Tries every half second to open the disc in a drive, blocking the thread, and hands it to createDisc(). Throws
    /// CZORVPPException when the time is up.
    P<IDisc> openDisc(ZORV_HANDLE drive, const IURI& root) const;

    /// The schedule of openDisc(), for a caller that must not block and so makes one attempt at a time.
    DiscOpening startOpening() const;

    /// One attempt of openDisc(): nothing while the disc does not open, else what createDisc() makes of it.
    static std::optional<P<IDisc>> tryOpenDisc(ZORV_HANDLE drive, const IURI& root);

    /// Takes over the handle. Null for no handle, and for a disc that is not blank and has neither data nor audio.
    static P<IDisc> createDisc(UniqueHandle disc, const IURI& root);

private:
    const std::chrono::milliseconds m_openTimeout;
    const P<orlo::ITimeManager> m_clock;
};

/// The process-wide disc factory.
const P<CDiscFactory>& getDiscFactory();

} // namespace zorvpp
