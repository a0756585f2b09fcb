#pragma once
#include <string>

// How writing one of the user's files went, in words a message can use.
namespace basic {

// Written, or the system's error number of the step that failed.
struct WriteResult {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

// The error number of the step that just failed, as errno left it; EIO
// where the system gave none (a write that took no bytes).
int LastWriteError();

// Whether the write failed for want of room on the disk.
bool NoRoom(int error);

// Why a file could not be written, from the system's error number, as a
// message says it: "the disk is full", "you have no permission to write
// there"; 0, a write that did not keep its bytes.
std::string WriteProblemText(int error);

}  // namespace basic
