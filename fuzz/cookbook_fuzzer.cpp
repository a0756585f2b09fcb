// A cookbook of damaged files: the input holds four control bytes, then the
// data file, two index files, the data file once more under its name spelt in
// other letter case, a recipe name and a record journal, apart by the file
// separator. Opening the cookbook (Recover) takes the files as they are;
// every read takes them as opening left them, and a save, a delete, a rename
// and a write in place each either fail as they must or leave what they
// promise. A delete or rename acts on one entry of the list, chosen as the
// user would choose it (or one the list does not hold), and leaves the
// type's other entries, other names of its record included. A file a change
// finds not whole is left as it was; kept aside, a whole one stands in its
// place and the change goes through. Nothing is written beside the
// cookbook's own files but what is kept aside.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/cookbook_files.h"
#include "fuzz/scratch_folder.h"
#include "recipes/store/cookbook_check.h"
#include "recipes/store/index_file.h"
#include "recipes/store/old_cookbook_format.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/recipe_store.h"
#include "recipes/store/record_journal.h"

namespace {

using recipes::IndexEntry;
using recipes::RecipeRecord;
using recipes::StoreResult;

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A name as the name box gives it: never a zero byte.
std::string NameOf(std::string_view text) {
    std::string name(text.substr(0, 60));
    std::replace(name.begin(), name.end(), '\0', '?');
    return name;
}

bool Lists(const recipes::CookbookReader& reader, int type, long number, const std::string& name) {
    const auto entries = reader.ReadIndex(type);
    return std::any_of(entries.begin(), entries.end(), [&](const IndexEntry& entry) {
        return entry.recordNumber == number && recipes::EntryName(entry.text) == recipes::RecipeNameAsStored(name);
    });
}

bool Holds(const std::string& record, const std::string& entry) {
    const auto text = recipes::index_file::EntryText(record);
    return text && *text == entry;
}

// The entry a delete or rename acts on: the list's entry at choice (a record
// of the index that reads as an entry), else one made of the name and n.
std::string ChosenEntry(const std::vector<std::string>& records, unsigned choice, const std::string& name, long n) {
    const auto text = choice < records.size() ? recipes::index_file::EntryText(records[choice]) : std::nullopt;
    return text ? *text : recipes::MakeIndexEntry(name, n);
}

bool IsEmptyEntry(const std::string& record) {
    const auto text = recipes::index_file::EntryText(record);
    return text && text->empty();
}

// The index's records but for the first holding the entry, and but for empty ones.
std::vector<std::string> Without(std::vector<std::string> records, const std::string& entry) {
    const auto chosen = std::find_if(records.begin(), records.end(), [&](const auto& r) { return Holds(r, entry); });
    if (chosen != records.end()) records.erase(chosen);
    std::erase_if(records, IsEmptyEntry);
    return records;
}

// A record as reading it back from the file gives it.
RecipeRecord Stored(const RecipeRecord& record) {
    return recipes::DecodeRecipeRecord(recipes::EncodeRecipeRecord(record));
}

RecipeRecord InUse(const RecipeRecord& record) {
    RecipeRecord inUse = record;
    inUse.marker = recipes::InUseMarker;
    return Stored(inUse);
}

bool InUseInFile(const recipes::CookbookReader& reader, long k) {
    return k <= reader.RecordCount() && recipes::IsInUseMarker(recipes::MarkerOf(reader.ReadRecordBytes(k)));
}

// The types whose index the input gives, and two that are none.
void ReadEverything(const recipes::CookbookReader& reader, int typeA, int typeB) {
    const long count = reader.RecordCount();
    for (const int type : {typeA, typeB, 0, recipes::RecipeTypeCount + 1}) {
        int read = 0;
        reader.VisitIndex(type, [&](std::string_view text, long number) {
            fuzz::Expect(number >= 1 && number <= recipes::MaxRecipeRecords, "an entry read points at a record");
            fuzz::Expect(recipes::EntryRecordNumber(text) == number, "an entry read carries its number");
            if (++read <= 8) static_cast<void>(reader.ReadRecord(number));
        });
    }
    static_cast<void>(reader.ReadRecord(count + 1));
    static_cast<void>(reader.ReadRecord(0));
}

// The highest record an entry names; 0 when an index cannot be read.
long LastNamed(const recipes::CookbookReader& reader) {
    const auto named = fuzz::NamedRecords(reader);
    long last = 0;
    for (long k = 1; named && k < static_cast<long>(named->size()); ++k)
        if ((*named)[static_cast<std::size_t>(k)]) last = k;
    return last;
}

// What opening the window checks: the data file as CheckDataFile reads it,
// damaged too when it ends before a record an entry names, and each recipe
// said to be named by no list in use and named by none.
void CheckOpened(const recipes::RecipeStore& store) {
    const recipes::CookbookCheck check = recipes::CheckCookbook(store);
    const basic::FileRead alone = recipes::CheckDataFile(store.DataFilePath());
    const bool endsEarly = alone == basic::FileRead::Read && LastNamed(store) > store.RecordCount();
    fuzz::Expect(check.data == (endsEarly ? basic::FileRead::EndsEarly : alone),
                 "the cookbook's data file reads alike");
    if (endsEarly) fuzz::Expect(check.lastNamed > check.records, "a data file ending early is said with its records");
    const auto named = fuzz::NamedRecords(store);
    for (const long k : check.unnamed) {
        fuzz::Expect(InUseInFile(store, k), "a recipe no list names is in use");
        if (named && static_cast<std::size_t>(k) < named->size())
            fuzz::Expect(!(*named)[static_cast<std::size_t>(k)], "a recipe no list names is named by none");
    }
    long last = 0;
    for (const recipes::SharedRecord& shared : check.shared) {
        fuzz::Expect(shared.record > last, "records named twice are said once each, in order");
        last = shared.record;
        fuzz::Expect(shared.names.size() >= 2, "a record said to be named twice has two names or more");
        if (named && static_cast<std::size_t>(shared.record) < named->size())
            fuzz::Expect((*named)[static_cast<std::size_t>(shared.record)], "a record named twice is named");
        for (const auto& name : shared.names)
            fuzz::Expect(name.type >= 1 && name.type <= recipes::RecipeTypeCount, "each name is of a type");
    }
}

// The lowest record that is not in use and that no entry names; every one
// below it is in use or named.
void CheckFreeRecord(const recipes::RecipeStore& store) {
    const long free = store.FindFreeRecord();
    fuzz::Expect(free >= 1 && free <= recipes::MaxRecipeRecords + 1, "the free record is a record");
    const auto named = fuzz::NamedRecords(store);
    if (!named) return;  // an index past the size cap: what could be read counts, which is not checked here
    auto taken = [&](long k) { return (*named)[static_cast<std::size_t>(k)] || InUseInFile(store, k); };
    if (free <= recipes::MaxRecipeRecords) fuzz::Expect(!taken(free), "the free record is neither in use nor named");
    for (long k = 1; k < free; ++k) fuzz::Expect(taken(k), "no lower record is free");
}

// A change, as the window makes it once the user agrees: each file it finds
// not whole is checked to be so and left as it was, then kept aside, and the
// change made again (prepare runs before each try).
recipes::StoreOutcome Changed(recipes::RecipeStore& store, const fuzz::ScratchFolder& folder,
                              std::vector<std::string>& asides, const std::function<void()>& prepare,
                              const std::function<recipes::StoreOutcome()>& change) {
    prepare();
    auto outcome = change();
    for (int files = 0; outcome.result == StoreResult::FileDamaged && files <= recipes::RecipeTypeCount; ++files) {
        const auto file = store.folder().Resolve(outcome.fileName);
        const bool data = file == store.DataFilePath();
        const bool endsEarly = outcome.read == basic::FileRead::EndsEarly;
        fuzz::Expect(!endsEarly || (data && LastNamed(store) > store.RecordCount()),
                     "a data file refused as ending early ends before a record an entry names");
        if (!endsEarly)
            fuzz::Expect(!basic::ReadWhole(data ? recipes::CheckDataFileSize(file) : recipes::CheckIndexFile(file)),
                         "a file a change refuses is not whole");
        const std::string name = file.filename().string();
        const std::string before = folder.Read(name);
        const long records = store.RecordCount();
        const std::string aside = name + ".damaged-" + std::to_string(asides.size());
        fuzz::Expect(store.KeepDamagedFileAside(file, folder.dir() / aside), "a damaged file is kept aside");
        asides.push_back(aside);
        fuzz::Expect(folder.Read(aside) == before, "what is kept aside is the damaged file");
        fuzz::Expect((data ? recipes::CheckDataFile(file) : recipes::CheckIndexFile(file)) == basic::FileRead::Read,
                     "in its place is a whole file");
        if (data) {
            const auto named = fuzz::NamedRecords(store);
            const long lastNamed = LastNamed(store);
            fuzz::Expect(lastNamed <= store.RecordCount(), "in its place is a file holding every record named");
            for (long k = records + 1; named && k <= lastNamed; ++k)
                if ((*named)[static_cast<std::size_t>(k)])
                    fuzz::Expect(store.ReadRecord(k) == InUse(RecipeRecord{}),
                                 "a record named past the end it had is a blank recipe in its place");
        }
        prepare();
        outcome = change();
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, 4> control{};
    std::copy_n(data, std::min(size, control.size()), control.begin());
    const auto rest = fuzz::AsText(data, size).substr(std::min(size, control.size()));
    auto parts = fuzz::SplitInput(rest, fuzz::FileSeparator, 6);
    parts.resize(6);

    const int cookbook = 1 + control[0] % 8;
    const int typeA = control[1] % (recipes::RecipeTypeCount + 1);  // 0: no such type
    const int typeB = 1 + control[1] / 23 % recipes::RecipeTypeCount;
    const fuzz::ScratchFolder folder;
    const std::string otherSpelling = Lowered(recipes::RecipeDataFileName(cookbook));
    if (!parts[0].empty()) folder.Write(recipes::RecipeDataFileName(cookbook), parts[0]);
    if (!parts[1].empty()) folder.Write(recipes::RecipeIndexFileName(std::max(typeA, 1), cookbook), parts[1]);
    if (!parts[2].empty()) folder.Write(recipes::RecipeIndexFileName(typeB, cookbook), parts[2]);
    if (!parts[3].empty()) folder.Write(otherSpelling, parts[3]);
    const std::string name = NameOf(parts[4]);

    recipes::RecipeStore store(folder.programFolder(), cookbook);
    const auto journalName = recipes::JournalPathFor(store.DataFilePath()).filename().string();
    if (!parts[5].empty()) folder.Write(journalName, parts[5]);

    const std::string dataBefore = folder.Read(recipes::RecipeDataFileName(cookbook));
    fuzz::Expect(store.Recover(), "a cookbook in a writable folder opens");
    fuzz::Expect(folder.Read(journalName).empty(), "opening the cookbook finishes its journal");
    if (parts[5].empty())
        fuzz::Expect(folder.Read(recipes::RecipeDataFileName(cookbook)) == dataBefore,
                     "opening a cookbook without a journal leaves its data file");

    ReadEverything(store, typeA, typeB);
    if (!recipes::DetectOldRecipeFile(store.folder(), cookbook)) CheckOpened(store);
    static_cast<void>(store.ReadSortedIndex(typeB));
    const RecipeRecord record = store.ReadRecord(1);
    CheckFreeRecord(store);

    const bool typeKnown = typeA != 0;
    const bool older = recipes::DetectOldRecipeFile(store.folder(), cookbook);
    std::vector<std::string> asides{otherSpelling};
    if (control[3] & 1) {
        long free = 0;
        std::string dataFile;
        const auto saved = Changed(
            store, folder, asides,
            [&] {
                free = store.FindFreeRecord();
                dataFile = folder.Read(recipes::RecipeDataFileName(cookbook));
            },
            [&] { return store.SaveNew(typeA, name, record); });
        if (name.empty()) fuzz::Expect(saved.result == StoreResult::NoName, "a new recipe without a name is refused");
        else if (older) fuzz::Expect(saved.result == StoreResult::OlderFormat, "an older data file is not written");
        else if (free <= recipes::MaxRecipeRecords) fuzz::Expect(saved.ok() == typeKnown, "a new recipe is saved");
        if (!saved.ok())
            fuzz::Expect(folder.Read(recipes::RecipeDataFileName(cookbook)) == dataFile,
                         "a new recipe not saved leaves the data file");
        if (saved.ok()) {
            fuzz::Expect(saved.recordNumber == free, "a new recipe takes the lowest record free and named by none");
            fuzz::Expect(store.ReadRecord(saved.recordNumber) == InUse(record), "a new recipe is stored");
            fuzz::Expect(Lists(store, typeA, saved.recordNumber, name), "a new recipe is listed");
        }
        CheckFreeRecord(store);
    }
    const long n = 1 + control[2] % (store.RecordCount() + 2);
    // Which entry of the list a delete or rename chooses; past the list's end, one it does not hold.
    const unsigned choice = control[3] >> 4;
    if (control[3] & 2) {
        std::vector<std::string> entriesBefore;
        std::string chosen;
        long m = n;
        std::string recordBefore;
        const auto deleted = Changed(
            store, folder, asides,
            [&] {
                entriesBefore = fuzz::IndexRecords(store, std::max(typeA, 1));
                chosen = ChosenEntry(entriesBefore, choice, name, n);
                m = recipes::EntryRecordNumber(chosen).value_or(n);
                recordBefore = store.ReadRecordBytes(m);
            },
            [&] { return store.Delete(typeA, chosen); });
        // Only a recipe the type's list names is deleted through it.
        const bool listed =
            recipes::EntryRecordNumber(chosen) && std::any_of(entriesBefore.begin(), entriesBefore.end(),
                                                              [&](const std::string& r) { return Holds(r, chosen); });
        if (older) fuzz::Expect(deleted.result == StoreResult::OlderFormat, "an older data file is not written");
        else if (!typeKnown || listed) fuzz::Expect(deleted.ok() == typeKnown, "a recipe of a type is deleted");
        else fuzz::Expect(deleted.result == StoreResult::NotListed, "a recipe the list does not name is not deleted");
        if (deleted.ok()) {
            fuzz::Expect(fuzz::IndexRecords(store, typeA) == Without(entriesBefore, chosen),
                         "a delete removes the entry chosen, and only it and empty ones");
            const auto named = fuzz::NamedRecords(store);
            if (named && (*named)[static_cast<std::size_t>(m)]) {
                fuzz::Expect(store.ReadRecordBytes(m) == recordBefore, "a record another entry names keeps its recipe");
            } else if (named) {
                fuzz::Expect(store.ReadRecord(m) == Stored(recipes::DeletedRecipeRecord()),
                             "a record no entry names any more is blank");
                fuzz::Expect(store.FindFreeRecord() <= m, "a deleted record is free");
            }
        } else {
            fuzz::Expect(store.ReadRecordBytes(m) == recordBefore, "a recipe not deleted keeps its record");
        }
        CheckFreeRecord(store);
    }
    if (control[3] & 4) {
        bool listed = false;
        std::vector<std::string> entriesBefore;
        std::string chosen;
        std::string indexBefore;
        const auto renamed = Changed(
            store, folder, asides,
            [&] {
                entriesBefore = fuzz::IndexRecords(store, typeB);
                chosen = ChosenEntry(entriesBefore, choice, name, n);
                listed = recipes::EntryRecordNumber(chosen) &&
                         std::any_of(entriesBefore.begin(), entriesBefore.end(),
                                     [&](const std::string& r) { return Holds(r, chosen); });
                indexBefore = folder.Read(store.IndexFilePath(typeB).filename().string());
            },
            [&] { return store.Rename(typeB, chosen, name); });
        if (listed) {
            fuzz::Expect(renamed.ok(), "a recipe is renamed");
            const long m = *recipes::EntryRecordNumber(chosen);
            fuzz::Expect(Lists(store, typeB, m, name), "a renamed recipe is listed so");
            // The entry chosen alone takes the new name: other names of its record stay.
            auto expected = Without(entriesBefore, chosen);
            expected.push_back(*recipes::index_file::RecordOf(recipes::MakeIndexEntry(name, m)));
            auto written = fuzz::IndexRecords(store, typeB);
            std::sort(expected.begin(), expected.end());
            std::sort(written.begin(), written.end());
            fuzz::Expect(written == expected, "a rename changes the entry chosen, and only it and empty ones");
        } else {
            // Renaming a recipe the list does not name would list another type's recipe here.
            fuzz::Expect(renamed.result == StoreResult::NotListed, "a recipe the list does not name is not renamed");
            fuzz::Expect(folder.Read(store.IndexFilePath(typeB).filename().string()) == indexBefore,
                         "a rename refused writes nothing");
        }
        if (renamed.ok())
            fuzz::Expect(store.ReadIndex(typeB) == store.ReadSortedIndex(typeB),
                         "a renamed index is written in the order the lists show");
    }
    if (control[3] & 8) {
        const auto written = Changed(
            store, folder, asides, [] {}, [&] { return store.WriteInPlace(n, record); });
        if (older) {
            fuzz::Expect(written.result == StoreResult::OlderFormat, "an older data file is not written");
        } else {
            fuzz::Expect(written.ok(), "a recipe is written in place");
            fuzz::Expect(store.ReadRecord(n) == InUse(record), "a recipe written in place reads back");
        }
    }
    ReadEverything(store, typeA, typeB);
    fuzz::Expect(fuzz::OnlyCookbookFiles(folder, store, asides),
                 "nothing is left beside the cookbook's own files but what was kept aside");
    return 0;
}
