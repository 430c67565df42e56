// Any sheet is refused, or gives tracks that lie in order inside the image.

#include "fuzz/Fuzz.h"
#include "standins/zorv2/cue/CueSheet.h"

namespace orlo {

void fuzz(FuzzedDataProvider& input)
{
    using namespace zorv2;
    const std::int64_t sectorCount = input.ConsumeIntegral<std::uint32_t>();
    try {
        const CueSheet sheet = parseCueSheet(input.ConsumeRemainingBytesAsString());
        std::int64_t end = 0;
        for (const Segment& segment : audioSegments(sheet, sectorCount * kBytesPerSector)) {
            require(segment.start >= end && segment.length > 0 && segment.pregap >= 0);
            end = std::int64_t{segment.start} + segment.length;
        }
        require(end <= sectorCount);
    } catch (const CueError&) {
    }
}

} // namespace orlo
