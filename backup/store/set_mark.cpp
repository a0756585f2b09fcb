/*
 * Makes, encodes, reads and compares the set marks that tie together the disks of one spanning
 * backup. A fresh mark is a 32-digit hexadecimal id, and it is stored as fixed 54-byte text.
 * Reading a disk classifies what it holds as None, Unreadable (with the reason) or Marked. The
 * comparisons then decide, and explain in the prompt's words, whether a later disk belongs to the
 * set the first disk began.
 */
#include "backup/store/set_mark.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

#include "platform/basic/file_commands.h"
#include "platform/basic/path_text.h"
#include "platform/basic/program_folder.h"

namespace backup {
namespace {

// A 20-byte head, 32 id digits and a 2-byte end add up to SetMarkBytes, 54.
constexpr std::string_view kHead = "Pantrivo backup set ";
constexpr std::string_view kEnd = "\r\n";
constexpr std::size_t kIdDigits = 32;

// Only lower case is accepted, as the %llx format in NewSetMark writes it, so an upper-case digit
// makes the mark Unreadable.
bool IsIdDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// What keeps an unreadable mark from being one: " cannot be read: " and why,
// or " is damaged".
std::string NotReadText(const SetMark& mark) {
    // On an Unreadable mark, FileRead::Read means the bytes were read but hold no mark.
    if (mark.read == basic::FileRead::Read) return " is damaged";
    return " cannot be read: " + basic::ReadProblemText(mark.read);
}

// Spreads the bits of x over the whole word.
std::uint64_t Mixed(std::uint64_t x) {
    // Used only on the clock value, so that its few changing low bits alter the whole second word.
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace

SetMark NewSetMark() {
    std::uint64_t words[2] = {};
    std::random_device device;
    // Each 64-bit word joins two device draws: one shifted into the high half and one in the low
    // half.
    for (auto& word : words) word = (static_cast<std::uint64_t>(device()) << 32) | device();
    // The clock as well: two backups differ even where the device is weak.
    const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    words[1] ^= Mixed(now);
    char id[kIdDigits + 1];
    // Each word becomes 16 zero-padded hex digits, 32 in all; the buffer's extra byte takes the
    // terminating null.
    std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(words[0]),
                  static_cast<unsigned long long>(words[1]));
    return {SetMark::Kind::Marked, id};
}

std::string EncodeSetMark(const SetMark& mark) { return std::string(kHead) + mark.id + std::string(kEnd); }

SetMark DecodeSetMark(std::string_view bytes) {
    const SetMark unreadable{SetMark::Kind::Unreadable, ""};
    // Checking the size together with the head and the end pins the id to exactly bytes 20 through
    // 51.
    if (bytes.size() != SetMarkBytes || !bytes.starts_with(kHead) || !bytes.ends_with(kEnd)) return unreadable;
    const std::string_view id = bytes.substr(kHead.size(), kIdDigits);
    for (const char c : id)
        if (!IsIdDigit(c)) return unreadable;
    return {SetMark::Kind::Marked, std::string(id)};
}

SetMark ReadSetMark(const std::filesystem::path& folder, const std::string& name) {
    const auto file = basic::ProgramFolder(folder).Resolve(name);
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    // symlink_status looks at a link itself, so only a truly absent name counts as None.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (const basic::FileRead found = basic::ProbeFile(file); found != basic::FileRead::Read)
        return {SetMark::Kind::Unreadable, "", found};
    // A mark file larger than a mark is not one.
    const auto bytes = basic::ReadWholeFile(file, SetMarkBytes);
    // Reading is capped at SetMarkBytes, and a shorter file still fails decoding on its size.
    if (bytes) return DecodeSetMark(*bytes);
    // The read failed. A file longer than a mark counts as read but damaged; anything else counts
    // as unreadable.
    const auto length = basic::FileLen(file);
    return {SetMark::Kind::Unreadable, "",
            length && *length > SetMarkBytes ? basic::FileRead::Read : basic::FileRead::Unreadable};
}

bool SameSet(const SetMark& first, const SetMark& later) {
    // Two None marks compare equal, so unmarked sets still match each other. An Unreadable first
    // mark never matches, not even an identical Unreadable later one.
    return first.kind != SetMark::Kind::Unreadable && first == later;
}

std::optional<std::string> WhyNotSameSet(const SetMark& first, const SetMark& later, const std::string& markName,
                                         long disk) {
    if (SameSet(first, later)) return std::nullopt;
    const std::string number = "Backup Disk #" + std::to_string(disk);
    const std::string notTold = ", so it cannot be told to be of the same backup as Backup Disk #1!";
    // The order decides the message. An unreadable later mark is told first, then a mark found on
    // only one side; only two different Marked ids reach the last line. For example, first None
    // with later Marked gives the text saying Backup Disk #1 lacks a mark.
    if (later.kind == SetMark::Kind::Unreadable)
        return "The set mark " + markName + " on this " + number + NotReadText(later) + notTold;
    if (first.kind == SetMark::Kind::None)
        return "This " + number + " carries a set mark, " + markName + ", which Backup Disk #1 lacks" + notTold;
    if (later.kind == SetMark::Kind::None)
        return "The set mark " + markName + " is missing from this " + number + notTold;
    return "This " + number + " was made by another backup than Backup Disk #1!";
}

std::string FirstSetMarkDamagedText(const SetMark& first, const std::string& markName, long disk) {
    return "The set mark " + markName + " on Backup Disk #1" + NotReadText(first) + ", so no Backup Disk #" +
           std::to_string(disk) + " can be told to be of the same backup!";
}

bool WriteSetMark(DiskFiles& disk, const std::filesystem::path& folder, const std::string& name, const SetMark& mark) {
    // A mark of another spelling would stand beside the new one.
    disk.Remove(basic::ProgramFolder(folder).Resolve(name));
    return WriteWhole(disk, folder / basic::PathFromText(name), EncodeSetMark(mark));
}

}  // namespace backup
