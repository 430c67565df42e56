/*
 * Gives file systems their list of listeners, the means to call it and the fixed answers of a
 * read-only system. Subclasses raise an event through notify, to which they pass a pointer to the
 * listener method. Changes are refused by returning false, not by throwing.
 */
#pragma once

#include "core/containers/FirstFailure.h"
#include "core/containers/TFrailArray.h"
#include "data/filesystem/IFileInformation.h"
#include "data/filesystem/IFileSystemVolumeListener.h"
#include "discaccess/CBase.h"
#include "discaccess/filesystem/IFileSystem.h"

namespace zorvpp {

/// What all the wrapper's file systems have in common: they keep listeners and refuse every change.
class CReadOnlyFileSystem : public CBase, public virtual IFileSystem {
public:
    using Listener = orlo::IFileSystemVolumeListener;

    void addVolumeListener(Listener& listener) override { m_listeners.addWeak(listener); }
    void addStrongVolumeListener(P<Listener> listener) override { m_listeners.add(listener); }
    // Weak and strong registrations share one list, so this serves both kinds.
    void removeVolumeListener(Listener& listener) override { m_listeners.remove(listener); }

    P<IURI> getIconURI() const override { return nullptr; }
    P<IBase> queryObject(IBase*) const override { return nullptr; }
    P<orlo::IFileInformation> getFileInformation(const IURI&) const override { return nullptr; }

    bool deleteFile(const IURI&, bool) override { return false; }
    bool deleteFolder(const IURI&, bool) override { return false; }
    bool deleteTree(const IURI&, bool) override { return false; }
    bool createFolder(const IURI&, bool) override { return false; }

protected:
    using VolumeEvent = void (Listener::*)(orlo::IFileSystem&, const IURI&);

    /// Calls every listener; the first exception is thrown once all have run.
    void notify(VolumeEvent event, orlo::IFileSystem& source, const IURI& location) const
    {
        // Each call runs inside failure, so a listener that throws does not cut off those after
        // it: if the first of three throws, the second and third still run, and rethrow then
        // raises the first one's exception.
        orlo::FirstFailure failure;
        for (const P<Listener>& listener : m_listeners.firstToLast())
            failure.run([&] { (*listener.*event)(source, location); });
        failure.rethrow();
    }

private:
    orlo::TFrailArray<Listener> m_listeners;
};

} // namespace zorvpp
