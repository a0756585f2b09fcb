#pragma once
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "platform/basic/file_read.h"
#include "recipes/store/cookbook_reader.h"

namespace recipes {

// How a change to the cookbook ended. Whatever failed, the files hold what
// they held before the change.
enum class StoreResult {
    Done,
    NoName,               // a new recipe without a name: nothing written
    CookbookFull,         // all 30000 records are in use
    DataFileNotWritten,   // the recipe's record could not be written
    IndexFileNotWritten,  // the type's index could not be replaced
    FileNotRead,          // a file of the cookbook cannot be read at all: nothing written
    FileDamaged,          // a file the change writes is not whole: nothing written until it is kept aside
    NotReplaced,          // the user did not have a damaged file kept aside (or that failed, and was said)
    OlderFormat,          // the data file is still in the older layout: nothing written
    NotListed,            // the type's index names no such recipe: nothing written
};

struct StoreOutcome {
    StoreResult result = StoreResult::Done;
    // The record the recipe is in, and its index entry (save and rename).
    long recordNumber = 0;
    std::string entry;
    // The file that could not be read or written, for the message.
    std::string fileName;
    // Why it could not be read (whole), for FileNotRead and FileDamaged.
    basic::FileRead read = basic::FileRead::Read;
    // Why it could not be written, for DataFileNotWritten and
    // IndexFileNotWritten: the system's error number, 0 when not known.
    int writeError = 0;

    bool ok() const { return result == StoreResult::Done; }
};

// One cookbook's files with the changes the recipe window makes. A type's
// index is rebuilt from the index file's own entries (never from a list on
// screen, which may be out of step with the file) and replaced whole. A
// record is changed in place only with a journal of it on the disk first
// (record_journal.h), and in an order that leaves, after a kill at any
// moment, the old state or the new one once the cookbook is next opened:
// a new recipe's record is written before the entry that names it, and a
// deleted recipe's entry goes before its record is blanked. When a step
// fails, what was done is undone.
// A data file still in the older layout is never written into: its records
// would be overwritten and the file no longer be recognised for conversion.
// Nor is a file that is not whole (cookbook_check.h): the change says which
// (FileDamaged), and is made once KeepDamagedFileAside has put a whole one
// in its place. A new save, which reads every index to find a free record,
// also refuses a data file that ends before a record they name.
class RecipeStore : public CookbookReader {
public:
    using CookbookReader::CookbookReader;

    // Opening the cookbook: finishes or undoes a change that a kill
    // interrupted and removes the temporary files it left. False when a
    // change could not be finished (it is tried again by the next change).
    bool Recover();

    // Writes the recipe as record n (1-30000), marked in use; the index is
    // not touched, so the name is not changed by this.
    StoreOutcome WriteInPlace(long n, const RecipeRecord& record);

    // Stores the recipe in the lowest free record and adds its entry to the
    // index of type 1-22. An empty name ("") saves nothing; a longer name
    // than 41 characters is cut.
    StoreOutcome SaveNew(int type, std::string_view name, const RecipeRecord& record);

    // Removes the entry chosen (its whole text as the recipe list shows it:
    // name, blanks and record number; the first record holding it, should
    // the index hold it twice) from the type's index, then blanks the record
    // it names (marker "**** ": free for the next new recipe) unless an entry
    // of any type, this one's included, still names it. The other entries
    // stay as they are, damaged ones included.
    StoreOutcome Delete(int type, std::string_view entry);

    // Gives the entry chosen (as for Delete) the new name (cut to 41
    // characters, right-trimmed), keeping its record number, and writes the
    // index in the order the recipe lists show it. The record is not touched.
    StoreOutcome Rename(int type, std::string_view entry, std::string_view newName);

    // The lowest record 1-30000 whose marker is not "Full1" in any case and
    // that no entry of any index of the cookbook names (past the end of the
    // file included), 30001 when there is none. Reads the file in blocks, on
    // as many threads (0: one for each core of the machine, for a large file).
    long FindFreeRecord(unsigned threads = 0) const;

    // Keeps a copy of the cookbook's data file or index file that is not
    // whole as aside, and leaves in its place what can be read of it
    // (MendedDataFile, MendedIndex). False, with the file as it was, when
    // that failed.
    [[nodiscard]] bool KeepDamagedFileAside(const std::filesystem::path& file, const std::filesystem::path& aside);

private:
    // Which records 1-30000 an entry names, marked by several threads at once.
    using NamedRecords = std::vector<std::atomic<bool>>;
    // Marks the record numbers that an entry of any of the 22 index files
    // names, the files read on as many threads (0: one for each core, for a
    // large cookbook). False, with the first in list order, when an index
    // cannot be read; the others are read all the same.
    bool CollectNamed(NamedRecords& named, std::filesystem::path& unreadable, unsigned threads = 0) const;
    long FindFreeRecord(const NamedRecords& named, unsigned threads = 0) const;
    std::filesystem::path JournalPath() const;
    // Puts back a record that a kill left with its journal.
    bool FinishInterruptedChange();
};

}  // namespace recipes
