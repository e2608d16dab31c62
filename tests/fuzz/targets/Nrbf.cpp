// Sources: framework/storage/NrbfReader.cpp framework/storage/NrbfWriter.cpp
#include "framework/storage/Nrbf.h"

#include "fuzz/FuzzTarget.h"

namespace Zelmor {
namespace {

void Check(std::string_view input) {
    SavedValue value;
    try {
        value = Nrbf::Read(input);
    } catch (const Nrbf::FormatError&) {
        // A FormatError is a proper answer to bad bytes. Any other exception leaves the check and
        // counts as a fault.
        return;
    }
    const std::string written = Nrbf::Write(value);
    // The two writings are compared with each other, not with the input.
    FuzzTarget::Require(Nrbf::Write(Nrbf::Read(written)) == written, "what was read survives being saved again");
}

const FuzzTarget target("Nrbf", Check);

}  // namespace
}  // namespace Zelmor
