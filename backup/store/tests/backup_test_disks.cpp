/*
 * Simulates removable backup disks for the backup tests and builds the file bytes those tests
 * expect. A Drive keeps its inserted disk's files at one fixed folder and parks the others beside
 * it. LimitedDisk writers read the drive's inserted disk and usage on each write, so a disk
 * swapped by ScriptedUser mid-backup takes effect on the next write. The byte builders compose one
 * another: RecipeBytes and DayBytes start from RecordBytes, and MakeCookbook combines IndexRecord,
 * IndexBytes and RecipeBytes.
 */
#include "backup/store/tests/backup_test_disks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "backup/store/disk_info.h"
#include "food_storage/store/storage_defaults.h"
#include "food_storage/store/storage_files.h"
#include "menu_planner/store/year_menu_file.h"
#include "platform/basic/quoted_line_file.h"
#include "recipes/store/cookbook_reader.h"
#include "recipes/store/recipe_index_entry.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/recipe_record.h"

namespace backup {

void PrintTo(const Prompt& prompt, std::ostream* out) { *out << prompt.title << ": " << prompt.text; }
// The result is printed as its enum's integer value.
void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "result " << static_cast<int>(outcome.result) << ", \"" << outcome.status << "\"";
}

}  // namespace backup

namespace backup::testing {

namespace fs = std::filesystem;

// Disk 1 starts inserted, so its files live at drive_ and it has no parked folder until another
// disk goes in.
Drive::Drive(const fs::path& root) : root_(root), drive_(root / "drive") { fs::create_directories(drive_); }

fs::path Drive::DiskFolder(int disk) const { return root_ / ("disk" + std::to_string(disk)); }

// Reinserting the inserted disk returns early. Otherwise the current disk is first renamed to its
// parked name so the drive path is free, and a disk never used before starts as an empty folder.
void Drive::Insert(int disk) {
    if (disk == inserted_) return;
    fs::rename(drive_, DiskFolder(inserted_));
    if (!fs::exists(DiskFolder(disk))) fs::create_directories(DiskFolder(disk));
    fs::rename(DiskFolder(disk), drive_);
    inserted_ = disk;
}

std::uintmax_t Drive::LimitOfInserted() const {
    const auto found = limits_.find(inserted_);
    // A disk with no limit set holds any number of bytes. LimitedDisk::Open treats a limit of 0 as
    // write-protected.
    return found == limits_.end() ? UINTMAX_MAX : found->second;
}

std::uintmax_t Drive::Used() const {
    std::uintmax_t used = 0;
    // Only regular files directly in the drive folder count, so a subfolder adds nothing.
    for (const auto& entry : fs::directory_iterator(drive_))
        if (entry.is_regular_file()) used += entry.file_size();
    return used;
}

std::string Drive::Read(int disk, const std::string& name) const {
    return basic::testing::ReadBytes((disk == inserted_ ? drive_ : DiskFolder(disk)) / name);
}

std::vector<std::string> Drive::Names(int disk) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(disk == inserted_ ? drive_ : DiskFolder(disk)))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

class LimitedWriter final : public DiskWriter {
public:
    LimitedWriter(std::unique_ptr<DiskWriter> real, fs::path file, const Drive& drive, bool corrupt)
        : real_(std::move(real)), file_(std::move(file)), drive_(drive), corrupt_(corrupt) {}
    std::size_t Write(std::string_view bytes) override {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file_, error);
        const std::uintmax_t used = drive_.Used();
        const std::uintmax_t limit = drive_.LimitOfInserted();
        const std::uintmax_t room = limit > used ? limit - used : 0;
        const std::uintmax_t end = size + room;
        // The writer's own file is already counted in used, so it may grow to its current size
        // plus the free room. For example, with a limit of 1000, 900 bytes used, a 300-byte file
        // and position_ 300, room is 100 and end is 400, so at most 100 bytes of this write fit.
        const std::size_t fits = end > position_ ? static_cast<std::size_t>(std::min<std::uintmax_t>(end - position_, bytes.size())) : 0;
        std::string written(bytes.substr(0, fits));
        // Flipping the low bit of the first byte makes what is read back differ from what the
        // caller wrote.
        if (corrupt_ && !written.empty()) written[0] = static_cast<char>(written[0] ^ 1);
        const std::size_t n = real_->Write(written);
        position_ += n;
        // Once a write is cut short, error() reports ENOSPC from then on, even if the real writer
        // reports no error.
        if (fits < bytes.size()) full_ = true;
        return n;
    }
    bool Finish() override { return real_->Finish(); }
    int error() const override { return full_ ? ENOSPC : real_->error(); }

private:
    std::unique_ptr<DiskWriter> real_;
    fs::path file_;
    const Drive& drive_;
    bool corrupt_;
    std::uintmax_t position_ = 0;
    bool full_ = false;
};

}  // namespace

std::unique_ptr<DiskWriter> LimitedDisk::Open(const fs::path& file, bool empty) {
    // Nothing is opened or created on a write-protected disk, so a refused backup leaves no file
    // behind.
    if (drive_.LimitOfInserted() == 0) return nullptr;  // write-protected
    auto real = RealDisk().Open(file, empty);
    if (!real) return nullptr;
    return std::make_unique<LimitedWriter>(std::move(real), file, drive_, corrupt);
}

ScriptedUser::~ScriptedUser() {
    // Once the script ran out, Ask keeps answering Cancel, so the last prompt kept is the one
    // shown.
    if (ranOut) ADD_FAILURE() << "unexpected prompt: " << prompts.back().text;
}

Answer ScriptedUser::Ask(const Prompt& prompt) {
    prompts.push_back(prompt);
    if (steps_.empty()) {
        ranOut = true;
        return Answer::Cancel;
    }
    const Step step = steps_.front();
    steps_.pop_front();
    // The disk is swapped before the answer is returned, so code acting on Ok already sees the new
    // disk.
    if (step.insertDisk && drive_) drive_->Insert(step.insertDisk);
    return step.answer;
}

std::vector<std::string> ScriptedUser::Titles() const {
    std::vector<std::string> titles;
    for (const auto& prompt : prompts) titles.push_back(prompt.title);
    return titles;
}

std::vector<std::string> ScriptedUser::Texts() const {
    std::vector<std::string> texts;
    for (const auto& prompt : prompts) texts.push_back(prompt.text);
    return texts;
}

std::string RecordBytes(long k, int length) {
    // The fill letter cycles with k, and "#k" overwrites the start. For example, k 28 with length
    // 5 gives "CCCCC", then "#28CC".
    std::string bytes(static_cast<std::size_t>(length), static_cast<char>('A' + k % 26));
    const std::string number = "#" + std::to_string(k);
    bytes.replace(0, number.size(), number);
    return bytes;
}

std::vector<std::string> InfoRecords(const std::string& bytes) {
    const basic::testing::TestFolder folder;
    basic::testing::WriteBytes(folder / "info", bytes);
    const auto info = ReadDiskInfo(folder / "info");
    // Bytes that ReadDiskInfo does not accept give an empty list.
    return info ? std::vector<std::string>(info->begin(), info->end()) : std::vector<std::string>{};
}

namespace {

std::string IndexRecord(const std::string& entry) {
    // Byte 0 holds the entry's length, byte 1 stays zero, and the entry starts at offset 2. The
    // rest up to IndexRecordLength is zero.
    std::string bytes(recipes::IndexRecordLength, '\0');
    bytes[0] = static_cast<char>(entry.size());
    bytes.replace(2, entry.size(), entry);
    return bytes;
}

}  // namespace

std::string RecipeBytes(long k) {
    std::string bytes = RecordBytes(k, recipes::RecipeRecordLength);
    bytes.replace(recipes::field::MarkerAt, recipes::InUseMarker.size(), recipes::InUseMarker);
    return bytes;
}

std::string IndexBytes(long highest) {
    std::string bytes;
    // A highest below 1 gives an empty index.
    for (long k = 1; k <= highest; ++k) bytes += IndexRecord(recipes::MakeIndexEntry("Recipe " + std::to_string(k), k));
    return bytes;
}

std::string DayBytes(long k) {
    std::string record(menu_planner::DayRecordLength, '\0');
    // A k that is no day key gives an all-zero record. Otherwise the record's own bytes run up to
    // DayStatusOffset, followed by the 10-byte status "Full".
    if (!menu_planner::IsDayKey(static_cast<int>(k))) return record;
    std::string used = RecordBytes(k, menu_planner::DayStatusOffset) + "Full      ";
    return record.replace(0, used.size(), used);
}

std::string StorageFileBytes(food_storage::StorageKind kind, const std::string& programName, const std::string& tag) {
    const food_storage::StorageFileNames names = food_storage::FileNamesOf(kind);
    // The item count depends on the file's name: the table holds StorageItems, the
    // number-in-family file holds 1, the default amounts file holds its kind's rows, and any other
    // file holds StorageRows titles.
    std::size_t items = food_storage::StorageRows;  // the default titles
    if (programName == names.table) items = food_storage::StorageItems;
    else if (programName == food_storage::NumberInFamilyFileName) items = 1;
    else if (programName == names.defaultAmounts) items = food_storage::DefaultAmountRows(kind).size();
    std::vector<std::string> lines;
    for (std::size_t i = 1; i <= items; ++i) lines.push_back(tag + " " + std::to_string(i));
    return basic::EncodeQuotedLines(lines);
}

void MakeCookbook(const fs::path& folder, int cookbook, long highest, long dataRecords) {
    for (int type = 1; type <= recipes::RecipeTypeCount; ++type) {
        std::string bytes = type == 1 ? IndexBytes(highest) : "";
        // Type 5 names record 2 a second time as "Again", so one record appears in two lists.
        if (type == 5 && highest >= 2) bytes = IndexRecord(recipes::MakeIndexEntry("Again", 2));
        basic::testing::WriteBytes(folder / recipes::RecipeIndexFileName(type, cookbook), bytes);
    }
    std::string data;
    for (long k = 1; k <= dataRecords; ++k) data += RecipeBytes(k);
    basic::testing::WriteBytes(folder / recipes::RecipeDataFileName(cookbook), data);
}

}  // namespace backup::testing
