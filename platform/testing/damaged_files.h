#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/basic/file_read.h"

// The damaged files every reader of the user's files is tried with: each
// made in the place of a file from the bytes of a sound one.
namespace basic::testing {

enum class Damage {
    Empty,          // no bytes at all
    Truncated,      // the sound bytes cut off inside their last line
    Binary,         // 512 bytes of every value, zero first
    Garbled,        // 512 bytes of every value but zero
    LongLine,       // one line of 100,000 letters
    OverLongItem,   // the sound bytes with their first line an item in quotes of 300,000 letters
    OverSizeCap,    // the sound bytes, then zero bytes past the reader's size cap
    NulTail,        // the sound bytes, then 4096 zero bytes, as a file system leaves a file it lost the end of
    FolderInPlace,  // a folder by the file's name
    NoPermission,   // the sound bytes, which the user may not read
};

struct DamageCase {
    Damage damage;
    const char* name;  // for the test's output
};

// Every kind, in the order above.
const std::vector<DamageCase>& EveryDamage();

// What a reader of a quoted line file reports for each damage: only an
// empty file is whole.
basic::FileRead QuotedFileReadOf(Damage damage);

// Puts the damaged file at path; maxBytes is the reader's size cap.
void PutDamagedFile(const std::filesystem::path& path, Damage damage, std::string_view sound, std::uintmax_t maxBytes);

// Whether what is at path is still as PutDamagedFile put it: the folder, or
// every byte (a file the user may not read is made readable to compare).
::testing::AssertionResult LeftAsItWas(const std::filesystem::path& path, Damage damage, std::string_view sound,
                                       std::uintmax_t maxBytes);

// Whether the tests run as root, who reads any file: NoPermission cannot be shown then.
bool RunsAsRoot();

}  // namespace basic::testing
