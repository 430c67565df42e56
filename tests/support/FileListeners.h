/*
 * Two listeners that turn callbacks into text which a test can compare as a whole. CProgressLog
 * also decides through answer what the copy is told, and CVolumeLog runs afterEvent so that a test
 * can act in the middle of a notification.
 */
#pragma once

#include "core/io/IURI.h"
#include "core/object/CObject.h"
#include "data/filesystem/ICopyProgressListener.h"
#include "data/filesystem/IFileSystemVolumeListener.h"
#include "tests/support/Text.h"

#include <functional>
#include <string>

namespace orlo {

/// Writes down the reports of a copy, as "name 1/2, ".
class CProgressLog final : public CObject, public virtual ICopyProgressListener {
public:
    bool onCopyProgress(std::uint64_t bytesDone, std::uint64_t bytesTotal) override
    {
        text += std::to_string(bytesDone) + "/" + std::to_string(bytesTotal) + ", ";
        // The report is written before the answer is asked for, so a listener that cancels still
        // shows the report it cancelled at.
        return answer();
    }

    bool onItemProgress(const String& name, std::uint64_t bytesDone, std::uint64_t bytesTotal) override
    {
        text += utf8(name) + " ";
        // Passing the numbers on gives an item report the same format and the same answer as a
        // plain one.
        return onCopyProgress(bytesDone, bytesTotal);
    }

    std::string text;
    std::function<bool()> answer = [] { return true; };
};

inline P<CProgressLog> newCancellingListener()
{
    P<CProgressLog> listener = newObject<CProgressLog>();
    listener->answer = [] { return false; };
    return listener;
}

/// Writes volume events to a log that listeners may share, as "name+location " and "name-location ".
class CVolumeLog final : public CObject, public virtual IFileSystemVolumeListener {
public:
    CVolumeLog(std::string name, std::string& log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    void onVolumeArrived(IFileSystem& fileSystem, const IURI& location) override { note(fileSystem, "+", location); }
    void onVolumeRemoved(IFileSystem& fileSystem, const IURI& location) override { note(fileSystem, "-", location); }

    const IFileSystem* reporter = nullptr;
    std::function<void()> afterEvent = [] {};

private:
    void note(const IFileSystem& fileSystem, const char* sign, const IURI& location)
    {
        reporter = &fileSystem;
        m_log += m_name + sign + utf8(location.toString()) + " ";
        // Runs last, when reporter and the log already show the event.
        afterEvent();
    }

    std::string m_name;
    // Belongs to the caller and must outlive the listener. Sharing it shows the order in which
    // several listeners were told.
    std::string& m_log;
};

} // namespace orlo
