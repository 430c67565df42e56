/*
 * Presents the root of a disc as a file object that holds on to the disc, and derives a matching
 * cursor type from the same class.
 */
#pragma once

#include "discaccess/discs/IDisc.h"
#include "discaccess/filesystem/objects/CRootFileObject.h"

namespace zorvpp {

/// The root of a disc.
class CDiscFileObject : public CRootFileObject {
public:
    explicit CDiscFileObject(PC<IDisc> disc);

    String getName() const override;
    P<IURI> getURI() const override { return m_disc->getRootURI(); }
    P<IURI> getIconURI(bool open) const override;

private:
    const PC<IDisc> m_disc;
};

using CDiscFileObjectCursor = TRootCursor<CDiscFileObject>;

} // namespace zorvpp
