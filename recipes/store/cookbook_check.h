#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/basic/file_read.h"
#include "recipes/store/cookbook_reader.h"

// Whether a cookbook's files are as the store writes them, and what is left
// in a damaged file's place once the user has it kept aside.
namespace recipes {

// A type's index file as a whole: Read when it is whole records of 60 bytes,
// each an empty entry or one as the store writes it (a name of at most 41
// characters, blanks up to character 52, then a record number of 1 to 5
// digits from 1 to 30001), whatever the record's unused bytes hold. Missing
// when there is none; TooLarge past 30000 records, PartRecord when it ends
// part way through one, Damaged when an entry holds zero bytes, BadRecord
// for any other record; or why it cannot be read at all.
basic::FileRead CheckIndexFile(const std::filesystem::path& path);

// What to leave in a damaged index's place: every entry a recipe list shows
// of it (of its first 30000 records), as the store writes entries, in the
// file's order; nullopt when it cannot be read.
std::optional<std::string> MendedIndex(const std::filesystem::path& path);

// The data file as a whole: Read when it is whole records of 2045 bytes (at
// most 30001), each never written or blank (zero bytes or blanks), deleted
// (blanks and "**** "), or in use ("Full1" in any letter case, its fields
// without zero bytes). Missing when there is none; TooLarge, PartRecord,
// Damaged (a recipe in use with zero bytes) or BadRecord otherwise, or why
// it cannot be read. A file still in the older format reads as damaged: ask
// only of a current one.
basic::FileRead CheckDataFile(const std::filesystem::path& path);

// The data file's size alone: Read when it is whole records, at most 30001;
// what a change checks before it writes into the file, which is read whole
// when its cookbook is opened.
basic::FileRead CheckDataFileSize(const std::filesystem::path& path);

// What to leave in a damaged data file's place, record by record (of its
// first 30001, a last one cut short counted): a record as the store writes
// it stays; a recipe in use with zero bytes in its fields keeps them as
// blanks; any other record is marked in use when an entry names it (its
// fields as the editor shows them), else emptied; a record an entry names
// past the file's end is added, blank and in use. The file ends with the
// last record then in use or named, so what no recipe holds is not carried
// over. nullopt when it cannot be read.
std::optional<std::string> MendedDataFile(const std::filesystem::path& path, const std::function<bool(long)>& named);

// A record that more than one entry of the cookbook's indexes names, under
// two types or twice in one: the store never writes that, so a list was
// changed by something else.
struct SharedRecord {
    struct Name {
        int type = 0;      // 1-22
        std::string name;  // as the recipe list shows it
    };
    long record = 0;
    std::vector<Name> names;  // every entry naming it, by type, then in file order
};

// A cookbook as it is opened, its data file read once.
struct CookbookCheck {
    // As CheckDataFile says; a file of whole records that ends before a
    // record an entry names is EndsEarly.
    basic::FileRead data = basic::FileRead::Read;
    // The records the file holds and the highest an entry names (0 when an
    // index cannot be read), which a file that ends early is said with.
    long records = 0;
    long lastNamed = 0;
    // The records in use that no entry of the cookbook's indexes names:
    // recipes no list shows, as an index that lost entries leaves them.
    // None when an index cannot be read, since its entries may name them.
    std::vector<long> unnamed;
    // Records named more than once, by record number; none when an index
    // cannot be read.
    std::vector<SharedRecord> shared;
};
CookbookCheck CheckCookbook(const CookbookReader& cookbook);

}  // namespace recipes
