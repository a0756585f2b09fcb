#pragma once
#include <functional>
#include <utility>

#include "backup/store/backup_user.h"

// The user of a fuzzed restore that spans disks: agrees to the restore, and
// answers the first request for another disk by putting the input's second
// disk in the drive, where the input gives one; every later request, and
// the first where it gives none, is cancelled.
namespace fuzz {

class SecondDiskUser final : public backup::BackupUser {
public:
    // insert puts the second disk in the drive; empty for an input without one.
    explicit SecondDiskUser(std::function<void()> insert) : insert_(std::move(insert)) {}

    backup::Answer Ask(const backup::Prompt& prompt) override {
        if (prompt.buttons == backup::Buttons::YesNoCancel) return backup::Answer::Yes;
        if (prompt.buttons != backup::Buttons::OkCancel) return backup::Answer::Ok;
        if (!insert_) return backup::Answer::Cancel;
        std::exchange(insert_, nullptr)();
        return backup::Answer::Ok;
    }

private:
    std::function<void()> insert_;
};

}  // namespace fuzz
