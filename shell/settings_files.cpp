/*
 * Reads and writes single settings records in fixed-length random-access files in the program
 * folder, as text, a 16-bit integer or a variant. Each call opens the file the record reference
 * names, with that file's record length, then gets or puts one record and decodes or encodes it. A
 * failed open or read gives nullopt, and a failed write gives a WriteResult carrying an error
 * number.
 */
#include "shell/settings_files.h"

#include <cerrno>

#include "platform/basic/random_access_file.h"
#include "platform/basic/records.h"
#include "platform/basic/text.h"

namespace shell::settings {

namespace {
std::optional<std::string> ReadRecord(const basic::ProgramFolder& folder, RecordRef ref) {
    auto file = basic::RandomAccessFile::Open(folder.Resolve(ref.file.name), ref.file.recordLength);
    if (!file) return std::nullopt;
    return file->Get(ref.record);
}

basic::WriteResult WriteRecord(const basic::ProgramFolder& folder, RecordRef ref,
                               const std::optional<std::string>& bytes) {
    // An encoder that returns nothing for a value too long for its record turns into EOVERFLOW,
    // and the file is never opened.
    if (!bytes) return {EOVERFLOW};  // does not fit its record: not stored
    auto file = basic::RandomAccessFile::Open(folder.Resolve(ref.file.name), ref.file.recordLength);
    // A failed open and a failed put both report LastWriteError.
    if (!file || !file->Put(ref.record, *bytes)) return {basic::LastWriteError()};
    // An empty result means the record was written.
    return {};
}
}  // namespace

std::optional<std::string> ReadText(const basic::ProgramFolder& folder, RecordRef ref) {
    const auto record = ReadRecord(folder, ref);
    if (!record) return std::nullopt;
    return basic::DecodeRecordString(*record);
}

std::optional<std::string> ReadShownText(const basic::ProgramFolder& folder, RecordRef ref) {
    auto text = ReadText(folder, ref);
    // Control characters are removed from the text for display, and a failed read stays nullopt.
    if (text) *text = basic::RemoveControlCharacters(*text);
    return text;
}

basic::WriteResult WriteText(const basic::ProgramFolder& folder, RecordRef ref, std::string_view text) {
    // The encoder gets the record length so that it can refuse text that would not fit.
    return WriteRecord(folder, ref, basic::EncodeRecordString(text, ref.file.recordLength));
}

std::optional<std::int16_t> ReadInteger(const basic::ProgramFolder& folder, RecordRef ref) {
    const auto record = ReadRecord(folder, ref);
    if (!record) return std::nullopt;
    return basic::DecodeInteger16(*record);
}

basic::WriteResult WriteInteger(const basic::ProgramFolder& folder, RecordRef ref, std::int16_t value) {
    return WriteRecord(folder, ref, basic::EncodeInteger16(value));
}

std::optional<basic::Variant> ReadVariant(const basic::ProgramFolder& folder, RecordRef ref) {
    const auto record = ReadRecord(folder, ref);
    if (!record) return std::nullopt;
    return basic::DecodeVariantRecord(*record);
}

basic::WriteResult WriteVariant(const basic::ProgramFolder& folder, RecordRef ref, const basic::Variant& value) {
    return WriteRecord(folder, ref, basic::EncodeVariantRecord(value, ref.file.recordLength));
}

}  // namespace shell::settings
