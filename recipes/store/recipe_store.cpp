#include "recipes/store/recipe_store.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <vector>

#include "platform/basic/atomic_write.h"
#include "platform/basic/file_write.h"
#include "platform/basic/parallel_record_scan.h"
#include "platform/basic/random_access_file.h"
#include "platform/basic/text.h"
#include "recipes/store/cookbook_check.h"
#include "recipes/store/index_entries.h"
#include "recipes/store/index_file.h"
#include "recipes/store/old_cookbook_format.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/record_journal.h"

namespace recipes {

namespace {

// A thread of its own only for this many records (2 MB) or more.
constexpr long kMinRecordsPerThread = 1024;

StoreOutcome Failed(StoreResult result, const std::filesystem::path& file,
                    basic::FileRead read = basic::FileRead::Read) {
    StoreOutcome outcome;
    outcome.result = result;
    outcome.fileName = file.filename().string();
    outcome.read = read;
    return outcome;
}

// A file that could not be written, and the system's reason.
StoreOutcome NotWritten(StoreResult result, const std::filesystem::path& file, int error) {
    StoreOutcome outcome = Failed(result, file);
    outcome.writeError = error;
    return outcome;
}

// A file a change is about to write, as it reads: not at all, or not whole.
StoreOutcome NotWhole(const std::filesystem::path& file, basic::FileRead read) {
    if (basic::ReadWhole(read)) return {};
    return Failed(basic::ReadInPart(read) ? StoreResult::FileDamaged : StoreResult::FileNotRead, file, read);
}

bool ValidRecordNumber(long n) { return n >= 1 && n <= MaxRecipeRecords; }

// The first of the index's records holding the entry chosen: another
// entry naming the same record is another name of it, and stays. End when
// none does, or the entry names no record.
std::vector<std::string>::iterator ChosenEntry(std::vector<std::string>& records, std::string_view entry) {
    if (!EntryRecordNumber(entry)) return records.end();
    return std::find_if(records.begin(), records.end(), [entry](const std::string& record) {
        const auto text = index_file::EntryText(record);
        return text && *text == entry;
    });
}

bool StillOlderFormat(const CookbookReader& cookbook) {
    return DetectOldRecipeFile(cookbook.folder(), cookbook.cookbook());
}

// Before a change writes into the data file: its size (its records were
// checked when the cookbook was opened).
StoreOutcome DataFileNotWhole(const CookbookReader& cookbook) {
    return NotWhole(cookbook.DataFilePath(), CheckDataFileSize(cookbook.DataFilePath()));
}

// A data file that ends before a record an entry names has lost the recipes
// past its end.
StoreOutcome DataFileEndsEarly(const CookbookReader& cookbook, const std::vector<std::atomic<bool>>& named) {
    for (long k = cookbook.RecordCount() + 1; k < static_cast<long>(named.size()); ++k)
        if (named[static_cast<std::size_t>(k)]) return NotWhole(cookbook.DataFilePath(), basic::FileRead::EndsEarly);
    return {};
}

// The order the recipe lists show, which a renamed index is written in:
// alphabetical without regard to case; equal texts keep their order, and
// records that cannot be read follow, kept as they were.
void SortAsListed(std::vector<std::string>& records) {
    std::stable_sort(records.begin(), records.end(), [](const std::string& a, const std::string& b) {
        const auto x = index_file::EntryText(a);
        const auto y = index_file::EntryText(b);
        if (!x || !y) return x.has_value() && !y.has_value();
        return basic::LessNoCase(*x, *y);
    });
}

// An empty entry carries nothing; leaving it out keeps it from standing in
// front of the others.
void DropEmptyEntries(std::vector<std::string>& records) {
    std::erase_if(records, [](const std::string& record) {
        const auto text = index_file::EntryText(record);
        return text && text->empty();
    });
}

// The type's index records, or why they cannot be had: an index that is
// not whole is not rewritten.
StoreOutcome ReadTypeIndex(int type, const std::filesystem::path& path, std::vector<std::string>& records) {
    if (RecipeTypeName(type).empty()) return Failed(StoreResult::IndexFileNotWritten, path);
    if (auto failed = NotWhole(path, CheckIndexFile(path)); !failed.ok()) return failed;
    auto read = index_file::ReadRecords(path);
    if (!read) return Failed(StoreResult::FileNotRead, path, basic::FileRead::Unreadable);
    records = std::move(*read);
    return {};
}

// The record back as the journal had it before, and the journal gone; a
// journal that stays is finished at the next opening.
void Undo(basic::RandomAccessFile& file, const RecordJournal& journal, const std::filesystem::path& journalPath) {
    if (file.Put(journal.record, journal.before) && file.Flush())
        static_cast<void>(basic::RemoveSyncedFile(journalPath));
}

}  // namespace

std::filesystem::path RecipeStore::JournalPath() const { return JournalPathFor(DataFilePath()); }

bool RecipeStore::CollectNamed(NamedRecords& named, std::filesystem::path& unreadable, unsigned threads) const {
    named = NamedRecords(static_cast<std::size_t>(MaxRecipeRecords) + 1);
    std::array<bool, RecipeTypeCount> failed{};
    auto mark = [&](unsigned, long t) {
        auto reader = IndexEntryReader::Existing(IndexFilePath(static_cast<int>(t) + 1));
        failed[static_cast<std::size_t>(t)] = reader.failed();
        for (IndexEntryView entry; reader.Next(entry);)
            named[static_cast<std::size_t>(entry.recordNumber)].store(true, std::memory_order_relaxed);
        return true;
    };
    basic::ForEachItem(RecipeTypeCount, basic::ThreadsFor(threads, RecordCount(), kMinRecordsPerThread), mark);
    const auto first = std::find(failed.begin(), failed.end(), true);
    if (first == failed.end()) return true;
    unreadable = IndexFilePath(static_cast<int>(first - failed.begin()) + 1);
    return false;
}

long RecipeStore::FindFreeRecord(unsigned threads) const {
    NamedRecords named;
    std::filesystem::path ignored;
    static_cast<void>(CollectNamed(named, ignored, threads));  // what could be read still counts
    return FindFreeRecord(named, threads);
}

long RecipeStore::FindFreeRecord(const NamedRecords& named, unsigned threads) const {
    auto free = [&](long k) { return k >= static_cast<long>(named.size()) || !named[static_cast<std::size_t>(k)]; };
    const auto file = basic::RandomAccessFile::Open(DataFilePath(), RecipeRecordLength);
    const long inFile = file ? std::min(file->RecordCount(), MaxRecipeRecords) : 0;
    // Only a record that no entry names can be free, and nearly every record
    // of a cookbook is named: only the blocks holding an unnamed record are
    // read. A block ends at its first free record, and no block after one
    // that holds a free record is read: the lowest found is the lowest there is.
    long unnamed = 0;
    for (long k = 1; k <= inFile; ++k) unnamed += free(k) ? 1 : 0;
    std::atomic<long> lowest{inFile + 1};
    auto holdsUnnamed = [&](long first, long count) {
        for (long k = first; k < first + count; ++k)
            if (free(k)) return true;
        return false;
    };
    auto scan = [&](const basic::RecordBlock& block) {
        if (block.first > lowest.load()) return false;
        for (long k = block.first; k < block.first + block.count; ++k) {
            const auto marker = block.record(k).substr(field::MarkerAt, field::MarkerWidth);
            if (IsInUseMarker(marker) || !free(k)) continue;
            basic::LowerTo(lowest, k);
            return false;
        }
        return true;
    };
    if (file)
        basic::ScanRecords(*file, 1, inFile, basic::ThreadsFor(threads, unnamed, kMinRecordsPerThread), scan,
                           holdsUnnamed);
    if (lowest.load() <= inFile) return lowest.load();
    // Past the end of the file every record is free but for those an entry
    // already names, which a new recipe must never take.
    for (long k = inFile + 1; k <= MaxRecipeRecords; ++k)
        if (free(k)) return k;
    return MaxRecipeRecords + 1;
}

bool RecipeStore::KeepDamagedFileAside(const std::filesystem::path& file, const std::filesystem::path& aside) {
    std::optional<std::string> mended;
    if (file == DataFilePath()) {
        NamedRecords named;
        std::filesystem::path unreadable;
        static_cast<void>(CollectNamed(named, unreadable));  // what could be read still counts
        mended = MendedDataFile(
            file, [&](long k) { return k < static_cast<long>(named.size()) && named[static_cast<std::size_t>(k)]; });
    } else {
        mended = MendedIndex(file);
    }
    return mended && basic::CopyAsideAndReplace(file, aside, *mended);
}

StoreOutcome RecipeStore::WriteInPlace(long n, const RecipeRecord& record) {
    if (StillOlderFormat(*this)) return Failed(StoreResult::OlderFormat, DataFilePath());
    if (auto failed = DataFileNotWhole(*this); !failed.ok()) return failed;
    if (!FinishInterruptedChange()) return Failed(StoreResult::DataFileNotWritten, DataFilePath());
    if (!ValidRecordNumber(n)) return Failed(StoreResult::DataFileNotWritten, DataFilePath());
    auto file = basic::RandomAccessFile::Open(DataFilePath(), RecipeRecordLength);
    if (!file) return NotWritten(StoreResult::DataFileNotWritten, DataFilePath(), basic::LastWriteError());
    RecipeRecord inUse = record;
    inUse.marker = InUseMarker;
    const RecordJournal journal{RecordJournal::Change::WriteInPlace, 0, n, file->Get(n), EncodeRecipeRecord(inUse)};
    if (!WriteRecordJournal(JournalPath(), journal)) {
        const int error = basic::LastWriteError();
        static_cast<void>(basic::RemoveSyncedFile(JournalPath()));
        return NotWritten(StoreResult::DataFileNotWritten, DataFilePath(), error);
    }
    if (!file->Put(n, journal.after) || !file->Flush()) {
        const int error = basic::LastWriteError();
        Undo(*file, journal, JournalPath());
        return NotWritten(StoreResult::DataFileNotWritten, DataFilePath(), error);
    }
    static_cast<void>(basic::RemoveSyncedFile(JournalPath()));  // done; one left over is rolled back harmlessly
    StoreOutcome outcome;
    outcome.recordNumber = n;
    return outcome;
}

StoreOutcome RecipeStore::SaveNew(int type, std::string_view name, const RecipeRecord& record) {
    if (name.empty()) return Failed(StoreResult::NoName, {});
    if (StillOlderFormat(*this)) return Failed(StoreResult::OlderFormat, DataFilePath());
    if (auto failed = DataFileNotWhole(*this); !failed.ok()) return failed;
    if (!FinishInterruptedChange()) return Failed(StoreResult::DataFileNotWritten, DataFilePath());
    const auto indexPath = IndexFilePath(type);
    std::vector<std::string> entries;
    if (auto failed = ReadTypeIndex(type, indexPath, entries); !failed.ok()) return failed;
    NamedRecords named;
    std::filesystem::path unreadable;
    // An index that cannot be read may name any record: none is taken.
    if (!CollectNamed(named, unreadable)) {
        const basic::FileRead read = CheckIndexFile(unreadable);
        return NotWhole(unreadable, basic::ReadWhole(read) ? basic::FileRead::Unreadable : read);
    }
    if (auto failed = DataFileEndsEarly(*this, named); !failed.ok()) return failed;

    DropEmptyEntries(entries);
    const long k = FindFreeRecord(named);
    if (k > MaxRecipeRecords || static_cast<long>(entries.size()) >= index_file::MaxRecords)
        return Failed(StoreResult::CookbookFull, DataFilePath());

    const std::string entry = MakeIndexEntry(name, k);
    const auto entryRecord = index_file::RecordOf(entry);
    if (!entryRecord) return Failed(StoreResult::DataFileNotWritten, DataFilePath());
    auto file = basic::RandomAccessFile::Open(DataFilePath(), RecipeRecordLength);
    if (!file) return NotWritten(StoreResult::DataFileNotWritten, DataFilePath(), basic::LastWriteError());

    RecipeRecord inUse = record;
    inUse.marker = InUseMarker;
    const RecordJournal journal{RecordJournal::Change::SaveNew, type, k, file->Get(k), EncodeRecipeRecord(inUse)};
    if (!WriteRecordJournal(JournalPath(), journal)) {
        const int error = basic::LastWriteError();
        static_cast<void>(basic::RemoveSyncedFile(JournalPath()));
        return NotWritten(StoreResult::DataFileNotWritten, DataFilePath(), error);
    }
    // The record is in use, and on the disk, before any entry points at it.
    if (!file->Put(k, journal.after) || !file->Flush()) {
        const int error = basic::LastWriteError();
        Undo(*file, journal, JournalPath());
        return NotWritten(StoreResult::DataFileNotWritten, DataFilePath(), error);
    }
    entries.push_back(*entryRecord);
    if (const basic::WriteResult written = index_file::Rewrite(indexPath, entries); !written) {
        // Free again, so the record is not lost to every later save.
        Undo(*file, journal, JournalPath());
        return NotWritten(StoreResult::IndexFileNotWritten, indexPath, written.error);
    }
    static_cast<void>(basic::RemoveSyncedFile(JournalPath()));  // done; the entry keeps the record if it stays
    StoreOutcome outcome;
    outcome.recordNumber = k;
    outcome.entry = entry;
    return outcome;
}

StoreOutcome RecipeStore::Delete(int type, std::string_view entry) {
    if (StillOlderFormat(*this)) return Failed(StoreResult::OlderFormat, DataFilePath());
    if (auto failed = DataFileNotWhole(*this); !failed.ok()) return failed;
    if (!FinishInterruptedChange()) return Failed(StoreResult::DataFileNotWritten, DataFilePath());
    const auto indexPath = IndexFilePath(type);
    std::vector<std::string> entries;
    if (auto failed = ReadTypeIndex(type, indexPath, entries); !failed.ok()) return failed;
    // Only a recipe of this type's list is deleted through it.
    const auto chosen = ChosenEntry(entries, entry);
    if (chosen == entries.end()) return Failed(StoreResult::NotListed, indexPath);
    const long n = *EntryRecordNumber(entry);
    auto file = basic::RandomAccessFile::Open(DataFilePath(), RecipeRecordLength);
    if (!file) return NotWritten(StoreResult::DataFileNotWritten, DataFilePath(), basic::LastWriteError());

    const RecordJournal journal{RecordJournal::Change::Delete, type, n, file->Get(n),
                                EncodeRecipeRecord(DeletedRecipeRecord())};
    if (!WriteRecordJournal(JournalPath(), journal)) {
        const int error = basic::LastWriteError();
        static_cast<void>(basic::RemoveSyncedFile(JournalPath()));
        return NotWritten(StoreResult::DataFileNotWritten, DataFilePath(), error);
    }
    // The entry is gone before the record is blanked.
    entries.erase(chosen);
    DropEmptyEntries(entries);
    if (const basic::WriteResult written = index_file::Rewrite(indexPath, entries); !written) {
        static_cast<void>(basic::RemoveSyncedFile(JournalPath()));  // the record was not touched
        return NotWritten(StoreResult::IndexFileNotWritten, indexPath, written.error);
    }
    // A record that another entry also names, of this type or another, keeps its recipe for it.
    NamedRecords named;
    std::filesystem::path unreadable;
    const bool stillNamed = !CollectNamed(named, unreadable) || named[static_cast<std::size_t>(n)];
    // When the blanking fails the journal stays, and the next opening blanks it.
    if (stillNamed || (file->Put(n, journal.after) && file->Flush()))
        static_cast<void>(basic::RemoveSyncedFile(JournalPath()));
    StoreOutcome outcome;
    outcome.recordNumber = n;
    return outcome;
}

StoreOutcome RecipeStore::Rename(int type, std::string_view entry, std::string_view newName) {
    if (!FinishInterruptedChange()) return Failed(StoreResult::DataFileNotWritten, DataFilePath());
    const auto indexPath = IndexFilePath(type);
    std::vector<std::string> entries;
    if (auto failed = ReadTypeIndex(type, indexPath, entries); !failed.ok()) return failed;
    // A name is changed only where the list has one: an entry added here
    // would list another type's recipe under this type as well.
    const auto chosen = ChosenEntry(entries, entry);
    if (chosen == entries.end()) return Failed(StoreResult::NotListed, indexPath);

    const long n = *EntryRecordNumber(entry);
    const std::string renamed = MakeIndexEntry(newName, n);
    const auto renamedRecord = index_file::RecordOf(renamed);
    if (!renamedRecord) return Failed(StoreResult::IndexFileNotWritten, indexPath);
    *chosen = *renamedRecord;
    DropEmptyEntries(entries);
    SortAsListed(entries);
    if (const basic::WriteResult written = index_file::Rewrite(indexPath, entries); !written)
        return NotWritten(StoreResult::IndexFileNotWritten, indexPath, written.error);

    StoreOutcome outcome;
    outcome.recordNumber = n;
    outcome.entry = renamed;
    return outcome;
}

}  // namespace recipes
