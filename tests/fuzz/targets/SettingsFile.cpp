// Sources: engine/storage/SettingsFile.cpp
#include "engine/storage/SettingsFile.h"

#include "fuzz/FuzzTarget.h"

namespace Zelmor {
namespace {

void Check(std::string_view input) {
    const auto values = SettingsFile::Parse(input);
    // Text that cannot be parsed passes. From here on a failed parse is a fault.
    if (!values) return;
    const std::string written = SettingsFile::Format(*values);
    const auto again = SettingsFile::Parse(written);
    // The second text must match the first, which itself may differ from the input.
    FuzzTarget::Require(again && SettingsFile::Format(*again) == written, "what was read survives being saved again");
}

const FuzzTarget target("SettingsFile", Check);

}  // namespace
}  // namespace Zelmor
