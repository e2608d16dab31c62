#pragma once

#include <utility>

#include <unistd.h>

namespace Zelmor {

/// Owns an open file; a negative number stands for none.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number(number) {}
    ~FileDescriptor() {
        if (IsOpen()) Close();
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }
    /// Negative on failure, like the system's call.
    int Close() { return close(std::exchange(number, -1)); }

private:
    int number;
};

}  // namespace Zelmor
