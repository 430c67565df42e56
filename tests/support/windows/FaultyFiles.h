#pragma once

#include "core/object/Cast.h"
#include "data/streams/CStreamFactory.h"
#include "data/streams/IStreamManager.h"
#include "data/uri/CURI.h"
#include "tests/support/Replacements.h"

#include <optional>

namespace orlo {

/// Local files under "faulty" URIs, whose replacements fail at a byte of a test's choice. The stream manager serves
/// them for as long as this object lives; they are read and written as "file" URIs.
class FaultyFiles {
public:
    FaultyFiles() { getStreamManager()->addFactory(m_factory); }
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;
    ~FaultyFiles() { getStreamManager()->removeFactory(*m_factory); }

    /// The "faulty" URI of a "file" URI.
    static P<IURI> faulty(const IURI& file) { return newObject<CURI>("faulty" + file.toString().substring(4)); }

    /// Makes every replacement from now on fail at the byte `failAt`, or, given nothing, none.
    void failWritesAt(std::optional<std::uint64_t> failAt) { m_factory->failAt = failAt; }

private:
    struct CFactory final : CStreamFactory, IReplacementFactory {
        static P<IURI> local(const IURI& uri) { return newObject<CURI>("file" + uri.toString().substring(6)); }

        P<IStreamBase> tryOpen(const StreamRequest& request) override
        {
            if (!request.uri.isScheme("faulty") || request.access != StreamAccess::read)
                return nullptr;
            return getStreamManager()->tryOpenInStream(*local(request.uri), request.share);
        }

        P<IReplacementStream> tryOpenReplacement(const IURI& target, bool overwrite) override
        {
            if (!target.isScheme("faulty"))
                return nullptr;
            P<IReplacementStream> stream = openReplacement(*local(target), overwrite);
            return failAt ? newObject<CFailingReplacement>(stream, *failAt) : stream;
        }

        std::optional<std::uint64_t> failAt;
    };

    P<CFactory> m_factory = newObject<CFactory>();
};

} // namespace orlo
