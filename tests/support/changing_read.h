// A file that reads other bytes each time it is read again from its start, as a file that another program
// is writing does, made at the system call itself: the test binary is linked with the linker's --wrap=read
// (tarvenix_failing_calls in tests/CMakeLists.txt), so the program's own reads meet it. Every other read
// passes through to the system.
#pragma once

#include <QString>
#include <sys/types.h>

namespace testsupport {

class ChangingFile {
public:
    // Every read of the file from its start gives other bytes than the one before it: its first byte is
    // itself on the first, third ... read and another on the second, fourth ... The file is known by its
    // identity, under any name or link.
    explicit ChangingFile(const QString& path);
    ~ChangingFile();
    ChangingFile(const ChangingFile&) = delete;
    ChangingFile& operator=(const ChangingFile&) = delete;

    // How many times the file was read from its start.
    int passes() const;
};

// The system's read, with the changing file's byte changed where it is due; failing_call.cpp's wrapper of
// read passes the reads that do not fail to it.
ssize_t readChanging(int fd, void* buffer, size_t bytes);

} // namespace testsupport
