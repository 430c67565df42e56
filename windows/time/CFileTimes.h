#pragma once

#include "data/values/CFileTimes.h"

namespace orlo {
class IURI;
}

namespace orlo::win32 {

/// The times of a local file, in UTC. All three are 0 for a folder and for a file that cannot be opened for reading.
class CFileTimes final : public orlo::CFileTimes {
public:
    explicit CFileTimes(const IURI& uri);
};

} // namespace orlo::win32
