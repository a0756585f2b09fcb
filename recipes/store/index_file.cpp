/*
 * Reads and rewrites a type's index file as a list of raw records of IndexRecordLength bytes. Both
 * readers split the file's bytes through RecordsOf. ReadRecords goes through RandomAccessFile and
 * refuses a file of more than MaxRecords records. ReadExistingRecords reads the whole file, capped
 * at MaxFileBytes, and takes a missing file as empty. EntryText and RecordOf convert between one
 * record and its text, and Rewrite joins the records and writes them as one file.
 */
#include "recipes/store/index_file.h"

#include <algorithm>

#include "platform/basic/atomic_write.h"
#include "platform/basic/file_commands.h"
#include "platform/basic/random_access_file.h"
#include "platform/basic/records.h"
#include "recipes/store/recipe_index_entry.h"

namespace recipes::index_file {

namespace {

std::vector<std::string> RecordsOf(std::string_view bytes) {
    std::vector<std::string> records;
    // The extra slot is for a cut-short last record: 130 bytes give two 60-byte records and a
    // third of 10 bytes padded to 60.
    records.reserve(bytes.size() / IndexRecordLength + 1);
    for (std::size_t at = 0; at < bytes.size(); at += IndexRecordLength) {
        std::string record(bytes.substr(at, IndexRecordLength));
        record.resize(IndexRecordLength, '\0');  // a last record cut short reads as zero bytes
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

std::optional<std::vector<std::string>> ReadRecords(const std::filesystem::path& path) {
    const auto file = basic::RandomAccessFile::Open(path, IndexRecordLength);
    // The size is checked before any block is read, so an oversized file is never loaded.
    if (!file || file->RecordCount() > MaxRecords) return std::nullopt;
    // Offsets in Rewrite depend on every record having exactly IndexRecordLength bytes, which
    // RecordsOf guarantees.
    return RecordsOf(file->GetBlock(1, file->RecordCount()));
}

std::optional<std::vector<std::string>> ReadExistingRecords(const std::filesystem::path& path) {
    std::error_code error;
    // Only a path known to be missing reads as empty; when existence cannot be checked,
    // ReadWholeFile decides.
    if (!std::filesystem::exists(path, error) && !error) return std::vector<std::string>{};
    const auto bytes = basic::ReadWholeFile(path, MaxFileBytes);
    if (!bytes) return std::nullopt;
    return RecordsOf(*bytes);
}

std::optional<std::string> EntryText(const std::string& record) {
    auto text = basic::DecodeRecordString(record);
    if (text) std::replace(text->begin(), text->end(), '\0', ' ');
    return text;
}

std::optional<std::string> RecordOf(const std::string& entry) {
    auto record = basic::EncodeRecordString(entry, IndexRecordLength);
    // Padding to the exact length keeps each record's offset in the file at its index times
    // IndexRecordLength.
    if (record) record->resize(IndexRecordLength, '\0');
    return record;
}

basic::WriteResult Rewrite(const std::filesystem::path& path, const std::vector<std::string>& records) {
    std::string bytes;
    bytes.reserve(records.size() * IndexRecordLength);
    for (const auto& record : records) bytes += record;
    return basic::AtomicWriteFileSaying(path, bytes);
}

}  // namespace recipes::index_file
