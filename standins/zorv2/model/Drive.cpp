/*
 * Holds the disc of a drive and tells whether a Disc taken from it is still there. Presence is a
 * matter of identity: a Disc remembers the Medium it was made with, and loading the same items
 * again makes another one. An open tray only hides the medium, so closing it brings the old discs
 * back.
 */
#include "standins/zorv2/model/Drive.h"

#include "standins/zorv2/model/Failure.h"

namespace zorv2 {

std::shared_ptr<const Medium> Drive::medium() const
{
    const std::scoped_lock lock(m_mutex);
    return m_isTrayOpen ? nullptr : m_medium;
}

void Drive::load(std::wstring_view items)
{
    // Loads before locking: a failure leaves the old disc and tray state, and slow files keep no
    // other thread waiting.
    auto medium = items.empty() ? nullptr : std::make_shared<const Medium>(loadMedium(items));
    const std::scoped_lock lock(m_mutex);
    m_medium = std::move(medium);
    m_isTrayOpen = false;
}

void Drive::openTray()
{
    const std::scoped_lock lock(m_mutex);
    m_isTrayOpen = true;
}

void Drive::closeTray()
{
    const std::scoped_lock lock(m_mutex);
    m_isTrayOpen = false;
}

Disc::Disc(std::shared_ptr<const Drive> drive)
    : m_drive(std::move(drive))
    , m_medium(m_drive->medium())
{
    if (!m_medium)
        throw Failure{Error::noDisc};
}

void Disc::requirePresence() const
{
    if (m_drive->medium() != m_medium)
        throw Failure{Error::noDisc};
}

const Medium& Disc::medium() const
{
    requirePresence();
    // Stays valid even if the disc is ejected now, since this Disc shares ownership.
    return *m_medium;
}

} // namespace zorv2
