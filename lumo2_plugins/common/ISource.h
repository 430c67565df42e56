#pragma once

#include "core/io/IURI.h"
#include "core/object/P.h"
#include "core/text/String.h"

namespace lumo2::common {

/// One piece of media, which can be opened and closed any number of times, from any thread. Failures are thrown as
/// exceptions derived from `orlo::CException`. What the three properties mean is up to the host.
class ISource : public virtual orlo::IBase {
public:
    virtual bool isOpen() const = 0;

    /// Does nothing to a source that is open. After a failure the source is not open, and may be opened again.
    virtual void open() = 0;

    virtual void close() = 0;

    /// Moves to a time counted from the start.
    virtual void seek(double seconds) = 0;

    /// The approximate length in seconds; -1.0 until the source was first opened.
    virtual double getLength() const = 0;

    virtual int getIntegerProperty() const = 0;

    /// Also true while the source is not open.
    virtual bool isEndOfStream() const = 0;

    virtual void setDoubleProperty(double value) = 0;
    virtual double getDoubleProperty() const = 0;

    /// The source's own copy of the URI that it was created for.
    virtual orlo::P<orlo::IURI> getURI() const = 0;

    virtual bool getBooleanProperty() const = 0;

    /// The name of the plug-in that created the source.
    virtual orlo::String getName() const = 0;
};

} // namespace lumo2::common
