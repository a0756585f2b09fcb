#pragma once
#include <string>
#include <string_view>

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

// A failed write as every message says it: the message's own words for what
// could not be written, why, then the rest of the message; and advice to
// make room only where room ran out. ("The list could not be saved to
// 08Dec04.Lst", ENOSPC, ".\rIt is still on the screen.") gives "The list could
// not be saved to 08Dec04.Lst: the disk is full.\rIt is still on the
// screen.\rMake room on the disk, then try again."
std::string WriteFailedText(std::string_view failed, int error, std::string_view rest);

}  // namespace basic
