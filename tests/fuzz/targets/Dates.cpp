// Sources: engine/storage/DateText.cpp engine/device/DateTime.cpp engine/device/TimeSpan.cpp
// Sources: engine/device/TimeZone.cpp
#include <cstdlib>

#include "engine/storage/DateText.h"
#include "fuzz/FuzzTarget.h"

namespace Zelmor {
namespace {

// The zone is needed for both the reading and the writing, so the caller picks one and it is used
// throughout.
void CheckBinary(std::string_view input, const TimeZone& zone) {
    const auto date = DateText::ParseBinary(input, zone);
    if (!date) return;
    // The second reading must equal the first exactly. One that fails is unequal to a date that
    // was read, so it counts as a fault too.
    FuzzTarget::Require(DateText::ParseBinary(DateText::FormatBinary(*date, zone), zone) == date,
                        "a binary date survives being saved again");
}

void CheckOle(std::string_view input) {
    const auto date = DateText::ParseOle(input);
    if (!date) return;
    const auto again = DateText::ParseOle(DateText::FormatOle(*date));
    // `again` is tested first, as a failed reading has no value to subtract. A whole millisecond
    // of difference, either way, is already too much.
    FuzzTarget::Require(again && std::abs((*again - *date).ticks) < TimeSpan::kTicksPerMillisecond,
                        "an OLE date survives being saved again");
}

void Check(std::string_view input) {
    for (const int hours : {-12, 0, 14}) CheckBinary(input, TimeZone::Fixed(TimeSpan::FromHours(hours)));
    CheckOle(input);
    if (const auto date = DateTime::Parse(input)) {
        FuzzTarget::Require(DateTime::Parse(date->ToString()) == date, "a written date survives being saved again");
    }
}

// Building this object enters the check in FuzzTarget::All().
const FuzzTarget target("Dates", Check);

}  // namespace
}  // namespace Zelmor
