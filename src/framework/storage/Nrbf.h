#pragma once

#include <stdexcept>

#include "framework/storage/SavedRecords.h"

/// Streams in the MS-NRBF format that hold one saved value as their root object.
namespace Zelmor::Nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Write(SavedValue value);
/// Throws a `FormatError` for anything but one whole value of a known kind. It trusts nothing in the stream.
SavedValue Read(std::string_view bytes);

}  // namespace Zelmor::Nrbf
