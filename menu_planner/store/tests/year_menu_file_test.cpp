// The year files byte by byte: where each day's record lies, what a written
// record holds, and that damaged files read without a crash.
#include "menu_planner/store/year_menu_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "platform/basic/text.h"
#include "platform/testing/damaged_files.h"
#include "platform/testing/file_size_limit.h"
#include "platform/testing/other_user.h"
#include "platform/testing/test_folder.h"

namespace menu_planner {
namespace {

using basic::testing::ReadBytes;
using basic::testing::TestFolder;
using basic::testing::WriteBytes;

// Each pair is a box index and its text. The other boxes stay empty, and the record is marked in
// use.
DayMenuRecord Menu(std::initializer_list<std::pair<int, std::string>> entries) {
    DayMenuRecord record;
    for (const auto& [box, text] : entries) record.entries[box] = text;
    record.inUse = true;
    return record;
}

// Pads with blanks up to width, or cuts to width when longer, as a 32-byte box is written.
std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// A blank, the four-digit year, then .Mnu.
TEST(YearMenuFileTest, NameHasABlankBeforeTheYear) {
    EXPECT_EQ(YearMenuFileName(2004), " 2004.Mnu");
    EXPECT_EQ(YearMenuFileName(1999), " 1999.Mnu");
}

TEST(DayKeyTest, EdgeDaysOfTheYear) {
    struct Case {
        int day, month, key;
    };
    // From January to September the cases fit day times ten plus month: 5 March is 53, 31 August
    // is 318. October, November and December fit 320, 360 and 400 plus the day: 1 October is 321,
    // 31 December is 431.
    const Case cases[] = {
        {1, 1, 11},   {9, 1, 91},    {10, 1, 101}, {31, 1, 311},  {1, 2, 12},   {28, 2, 282},
        {29, 2, 292}, {1, 3, 13},    {5, 3, 53},   {15, 3, 153},  {31, 8, 318}, {30, 9, 309},
        {1, 10, 321}, {31, 10, 351}, {1, 11, 361}, {30, 11, 390}, {1, 12, 401}, {31, 12, 431},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DayKey(c.day, c.month), c.key) << c.day << "/" << c.month;
        EXPECT_TRUE(IsDayKey(c.key)) << c.key;
    }
    // The year names the file; it never enters the key.
    EXPECT_EQ(DayKey(basic::CalendarDate{2004, 2, 29}), DayKey(basic::CalendarDate{2005, 2, 28}) + 10);
    // A day or month out of range gives key 0, which is no day.
    EXPECT_EQ(DayKey(0, 1), 0);
    EXPECT_EQ(DayKey(32, 1), 0);
    EXPECT_EQ(DayKey(1, 13), 0);
}

TEST(DayKeyTest, EveryDayOfALeapYearHasItsOwnKeyAndNoOtherNumberIsADay) {
    std::set<int> keys;
    for (auto date = basic::CalendarDate{2004, 1, 1}; date.year == 2004; date = date.addDays(1)) {
        const int key = DayKey(date);
        EXPECT_GE(key, FirstDayKey);
        EXPECT_LE(key, LastDayKey);
        keys.insert(key);
    }
    // Walking the leap year 2004 gives 366 distinct keys, all between FirstDayKey and LastDayKey.
    // Over -1 to LastDayKey + 10, IsDayKey holds for exactly those numbers.
    EXPECT_EQ(keys.size(), 366u);
    for (int key = -1; key <= LastDayKey + 10; ++key) EXPECT_EQ(IsDayKey(key), keys.contains(key)) << key;
    // 30 and 31 February, 31 April, 31 June and 31 September.
    for (const int never : {302, 312, 314, 316, 319}) EXPECT_FALSE(IsDayKey(never));
}

TEST(DayRecordTest, EncodesEntriesPaddedAndTheFullMark) {
    auto record = Menu({{0, "Eggs"}, {7, "Soup \"hot\""}, {14, "  Roast beef   "}, {20, std::string(40, 'x')}});
    const std::string bytes = EncodeDayRecord(record);
    // 21 boxes of 32 bytes make 672, and with a 10-byte status the record is 682 bytes. Box n
    // starts at n times 32: box 7 at 224, box 14 at 448, box 20 at 640.
    ASSERT_EQ(bytes.size(), 682u);
    EXPECT_EQ(bytes.substr(0, 32), Padded("Eggs", 32));
    EXPECT_EQ(bytes.substr(32, 32), std::string(32, ' '));
    EXPECT_EQ(bytes.substr(7 * 32, 32), Padded("Soup \"hot\"", 32)) << "a quote is one byte like any other";
    EXPECT_EQ(bytes.substr(14 * 32, 32), Padded("  Roast beef", 32));
    // The 40-character entry is cut to its first 32 bytes.
    EXPECT_EQ(bytes.substr(20 * 32, 32), std::string(32, 'x'));
    // Full, padded with six blanks to ten bytes.
    EXPECT_EQ(bytes.substr(672), "Full      ");

    // A written record is always marked, blank or not.
    EXPECT_EQ(EncodeDayRecord(DayMenuRecord{}).substr(672), "Full      ");

    // Read back: leading blanks stay, trailing ones go, the long entry is cut.
    const auto decoded = DecodeDayRecord(bytes);
    // Decoding keeps leading blanks, drops trailing ones, and gives the cut entry its 32 bytes.
    EXPECT_TRUE(decoded.inUse);
    EXPECT_EQ(decoded.entries[7], "Soup \"hot\"");
    EXPECT_EQ(decoded.entries[14], "  Roast beef");
    EXPECT_EQ(decoded.entries[20], std::string(32, 'x'));
}

TEST(DayRecordTest, OnlyFullExactlyMarksADayInUse) {
    const std::string entries(672, ' ');
    struct Case {
        std::string status;
        bool inUse;
    };
    // A day is in use when the status is Full followed by blanks, or Full with the record ending
    // right after it. Capitals, a leading blank, zero bytes or another byte after Full, an empty
    // status and ten zero bytes all read as not in use.
    const Case cases[] = {
        {"Full      ", true},  {"Full", true},        {"FULL      ", false},
        {"full      ", false}, {" Full     ", false}, {std::string("Full\0\0\0\0\0\0", 10), false},
        {"Fullx     ", false}, {"", false},           {std::string(10, '\0'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeDayRecord(entries + c.status).inUse, c.inUse) << c.status;
}

TEST(YearMenuFileTest, ADaySavedIntoAnEmptyFolderLiesAtItsRecord) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    // Key 53 owns slot 52 of 700 bytes, which starts at 52 times 700 = 36400. The file ends after
    // the record's 682 bytes, at 37082, and every byte before the slot is zero. Box 14 lies at
    // 36400 + 448 = 36848, and the status at 36400 + 672 = 37072.
    ASSERT_TRUE(SaveDayMenu(folder, 2004, DayKey(5, 3), Menu({{0, "Eggs"}, {14, "Roast"}})));

    const std::string bytes = ReadBytes(dir / " 2004.Mnu");
    ASSERT_EQ(bytes.size(), 37082u);
    EXPECT_EQ(bytes.substr(0, 36400), std::string(36400, '\0'));
    EXPECT_EQ(bytes.substr(36400, 32), Padded("Eggs", 32));
    EXPECT_EQ(bytes.substr(36848, 32), Padded("Roast", 32));
    EXPECT_EQ(bytes.substr(37072), "Full      ");

    const auto loaded = ReadDayMenu(folder, 2004, 53);
    EXPECT_EQ(loaded.result, DayRead::InUse);
    EXPECT_EQ(loaded.record, Menu({{0, "Eggs"}, {14, "Roast"}}));
    // The day before and the day after were never written.
    EXPECT_EQ(ReadDayMenu(folder, 2004, 43).result, DayRead::NotInUse);
    EXPECT_EQ(ReadDayMenu(folder, 2004, 63).result, DayRead::NotInUse);
}

TEST(YearMenuFileTest, ThirtyFirstDecemberMakesAFullYearsLength) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    ASSERT_TRUE(SaveDayMenu(folder, 2004, DayKey(31, 12), Menu({{7, "Ham"}})));
    // Key 431 owns slot 430, so 430 times 700 + 682 = 301682 bytes is a full year's length.
    EXPECT_EQ(std::filesystem::file_size(dir / " 2004.Mnu"), FullYearFileBytes);
    EXPECT_EQ(FullYearFileBytes, 301682u);
    // Every earlier day lies in zero bytes and reads as not in use.
    for (auto date = basic::CalendarDate{2004, 1, 1}; date.month < 12 || date.day < 31; date = date.addDays(1))
        ASSERT_EQ(ReadDayMenu(folder, 2004, DayKey(date)).result, DayRead::NotInUse) << date.month << "/" << date.day;
    EXPECT_EQ(ReadDayMenu(folder, 2004, 431).record.entries[7], "Ham");

    // An earlier day written later keeps the length and the later day.
    ASSERT_TRUE(SaveDayMenu(folder, 2004, DayKey(1, 1), Menu({{0, "Toast"}})));
    EXPECT_EQ(std::filesystem::file_size(dir / " 2004.Mnu"), FullYearFileBytes);
    EXPECT_EQ(ReadDayMenu(folder, 2004, 431).record.entries[7], "Ham");
    EXPECT_EQ(ReadDayMenu(folder, 2004, 11).record.entries[0], "Toast");
}

TEST(YearMenuFileTest, ARecordFillsOnly682BytesOfItsSlot) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 53, Menu({{0, "Eggs"}})));
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 63, Menu({{0, "Waffles"}})));
    const std::string bytes = ReadBytes(dir / " 2004.Mnu");
    // Through key 63 the file is 62 times 700 + 682 = 44082 bytes.
    ASSERT_EQ(bytes.size(), YearFileLengthThrough(63));
    // The unused end of record 53's slot and the gap up to 63 are zero bytes.
    EXPECT_EQ(bytes.substr(52 * 700 + 682, 18), std::string(18, '\0'));
    EXPECT_EQ(bytes.substr(53 * 700, 9 * 700), std::string(9 * 700, '\0'));

    // Saving a day again rewrites its record and nothing else.
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 53, Menu({{1, "Juice"}})));
    std::string expected = bytes;
    // Saving again replaces only the 682 bytes at 36400. The slot's tail and key 63's record stay
    // byte for byte.
    expected.replace(52 * 700, 682, EncodeDayRecord(Menu({{1, "Juice"}})));
    EXPECT_EQ(ReadBytes(dir / " 2004.Mnu"), expected);
}

TEST(YearMenuFileTest, ADaySavedBlankStillCounts) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    // An all-blank record still gets the Full mark, so it reads as in use with every box empty.
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 292, DayMenuRecord{}));
    const auto loaded = ReadDayMenu(folder, 2004, 292);
    EXPECT_EQ(loaded.result, DayRead::InUse);
    for (const auto& entry : loaded.record.entries) EXPECT_EQ(entry, "");
}

TEST(YearMenuFileTest, EachYearHasItsOwnFile) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 431, Menu({{0, "Old year"}})));
    ASSERT_TRUE(SaveDayMenu(folder, 2005, 11, Menu({{0, "New year"}})));
    EXPECT_EQ(ReadDayMenu(folder, 2004, 431).record.entries[0], "Old year");
    EXPECT_EQ(ReadDayMenu(folder, 2005, 11).record.entries[0], "New year");
    EXPECT_EQ(ReadDayMenu(folder, 2004, 11).result, DayRead::NotInUse);
    // Key 11 ends the 2005 file after slot 10: 7000 + 682 = 7682 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir / " 2005.Mnu"), 10 * 700 + 682u);
}

TEST(YearMenuFileTest, AMissingYearReadsEmptyAndOpeningItLeavesAnEmptyFile) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    // Reading a missing year reports not in use and creates nothing.
    EXPECT_EQ(ReadDayMenu(folder, 2005, 11).result, DayRead::NotInUse);
    EXPECT_FALSE(std::filesystem::exists(dir / " 2005.Mnu"));

    // CreateYearMenuFile makes an empty file, which also reads as not in use. Used on an existing
    // file, it leaves that file as it was.
    ASSERT_TRUE(CreateYearMenuFile(folder, 2005));
    EXPECT_EQ(std::filesystem::file_size(dir / " 2005.Mnu"), 0u);
    EXPECT_EQ(ReadDayMenu(folder, 2005, 11).result, DayRead::NotInUse);

    // An existing file is left as it is.
    ASSERT_TRUE(SaveDayMenu(folder, 2005, 11, Menu({{0, "Oats"}})));
    ASSERT_TRUE(CreateYearMenuFile(folder, 2005));
    EXPECT_EQ(ReadDayMenu(folder, 2005, 11).record.entries[0], "Oats");
}

TEST(YearMenuFileTest, NumbersThatAreNoDayAreNeitherReadNorWritten) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    // Numbers that no DayKey case gives, among them 302 and 319, and 432 past 31 December. A save
    // is refused, a read fails, and no year file appears.
    for (const int key : {0, 10, 20, 302, 319, 352, 400, 432}) {
        EXPECT_FALSE(SaveDayMenu(folder, 2004, key, Menu({{0, "x"}}))) << key;
        EXPECT_EQ(ReadDayMenu(folder, 2004, key).result, DayRead::Failed) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / " 2004.Mnu"));
}

struct DamagedYear {
    const char* what;
    std::string bytes;
    basic::FileRead state;
};

void PrintTo(const DamagedYear& damaged, std::ostream* out) { *out << damaged.what; }

// 37 and 256 share no factor, so each run of 256 bytes holds every byte value once, zero included.
std::string Binary(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(i * 37 % 256);
    return bytes;
}

// A record 53 of the given bytes, after 52 empty slots.
std::string AtDay53(std::string record) { return std::string(52 * 700, '\0') + record; }

// A day as it reads once a damaged file was kept aside: the same, zero bytes as blanks.
DayMenuRecord WithoutZeroBytes(DayMenuRecord record) {
    // Zero bytes become blanks, then trailing blanks are trimmed, as a save stores an entry read
    // from a damaged file.
    for (auto& entry : record.entries) {
        std::replace(entry.begin(), entry.end(), '\0', ' ');
        entry = basic::RTrim(entry);
    }
    return record;
}

class DamagedYearFile : public ::testing::TestWithParam<DamagedYear> {};

// Every day reads without a crash. A file that is not whole is never saved
// over; kept aside, it leaves in its place every day that read as saved, and
// then takes the new day and a day saved again as it read.
TEST_P(DamagedYearFile, IsToldApartAndNeverSavedOverUntilKeptAside) {
    // Whatever the bytes, no day key may read as Failed. Days read as in use are kept to check
    // after the saves, all but key 12 (1 February), which this test saves.
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    const std::string& bytes = GetParam().bytes;
    WriteBytes(dir / " 2004.Mnu", bytes);
    EXPECT_EQ(CheckYearMenuFile(folder, 2004), GetParam().state);
    std::vector<std::pair<int, DayMenuRecord>> inUse;
    for (int key = FirstDayKey; key <= LastDayKey; ++key) {
        if (!IsDayKey(key)) continue;
        const auto loaded = ReadDayMenu(folder, 2004, key);
        ASSERT_NE(loaded.result, DayRead::Failed) << key;
        if (loaded.result == DayRead::InUse && key != 12) inUse.emplace_back(key, loaded.record);
    }
    // A file not read whole refuses the save and keeps its bytes. Keeping it aside copies those
    // bytes to the .damaged name and leaves a year file that checks whole.
    if (!basic::ReadWhole(GetParam().state)) {
        EXPECT_FALSE(SaveDayMenu(folder, 2004, 12, Menu({{0, "Pancakes"}})));
        EXPECT_EQ(ReadBytes(dir / " 2004.Mnu"), bytes);
        ASSERT_TRUE(KeepDamagedYearAside(folder, 2004, dir / " 2004.Mnu.damaged"));
        EXPECT_EQ(ReadBytes(dir / " 2004.Mnu.damaged"), bytes);
        EXPECT_EQ(CheckYearMenuFile(folder, 2004), basic::FileRead::Read);
    }
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 12, Menu({{0, "Pancakes"}})));
    EXPECT_EQ(ReadDayMenu(folder, 2004, 12).record, Menu({{0, "Pancakes"}}));
    // A day saved again as it showed, zero bytes and all, is saved with blanks for them.
    if (!inUse.empty()) {
        // Saving the first kept day again exactly as it read, zero bytes included, shows the write
        // turns them into blanks.
        ASSERT_TRUE(SaveDayMenu(folder, 2004, inUse.front().first, inUse.front().second));
    }
    for (const auto& [key, record] : inUse)
        EXPECT_EQ(ReadDayMenu(folder, 2004, key).record, WithoutZeroBytes(record)) << key;
    // However the file began, it ends at no more than 431 slots, 301700 bytes.
    EXPECT_LE(std::filesystem::file_size(dir / " 2004.Mnu"), std::uintmax_t{431} * 700);
    EXPECT_EQ(CheckYearMenuFile(folder, 2004), basic::FileRead::Read);
}

// Key 53's record with Eggs in box 0: 682 bytes, ending in the Full status.
const std::string Eggs = EncodeDayRecord(Menu({{0, "Eggs"}}));

// Unused tails of 18 j bytes followed by key 54's record still read whole. The 4096 zero bytes end
// part way into a later slot. Binary entries under a valid Full mark read as Damaged. A record in
// slot 9, key 10, lies where no day is, so it is BadRecord. 431 slots of blanks read as BadRecord.
// 500000 extra bytes pass the 301682-byte year and read as TooLarge.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedYearFile,
    ::testing::Values(
        DamagedYear{"empty", "", basic::FileRead::Read},
        DamagedYear{"a last record without its unused tail", AtDay53(Eggs), basic::FileRead::Read},
        DamagedYear{"unused tails of any bytes", AtDay53(Eggs + std::string(18, 'j')) + Eggs, basic::FileRead::Read},
        DamagedYear{"one byte", "F", basic::FileRead::PartRecord},
        DamagedYear{"cut inside record 53's entries", AtDay53(Padded("Eggs", 100)), basic::FileRead::PartRecord},
        DamagedYear{"cut inside the status", AtDay53(std::string(672, ' ') + "Fu"), basic::FileRead::PartRecord},
        DamagedYear{"cut right after the status", AtDay53(std::string(672, 'a') + "Full"), basic::FileRead::PartRecord},
        DamagedYear{"zero tail", AtDay53(Eggs) + std::string(4096, '\0'), basic::FileRead::PartRecord},
        DamagedYear{"binary bytes", Binary(40000), basic::FileRead::PartRecord},
        DamagedYear{"binary entries marked full", AtDay53(Binary(672) + "Full      "), basic::FileRead::Damaged},
        DamagedYear{"status in capitals", AtDay53(std::string(672, ' ') + "FULL      "), basic::FileRead::BadRecord},
        DamagedYear{"a day at a number no day has", std::string(9 * 700, '\0') + Eggs, basic::FileRead::BadRecord},
        DamagedYear{"all blanks", std::string(301700, ' '), basic::FileRead::BadRecord},
        DamagedYear{"longer than a year", AtDay53(Eggs) + std::string(500000, 'z'), basic::FileRead::TooLarge}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(YearMenuFileTest, BinaryEntriesMarkedFullReadAsTheirBytes) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    const std::string entries = Binary(672);
    WriteBytes(dir / " 2004.Mnu", AtDay53(entries + "Full      "));
    const auto loaded = ReadDayMenu(folder, 2004, 53);
    ASSERT_EQ(loaded.result, DayRead::InUse);
    // Each box comes back equal to its 32-byte slice of the entries.
    for (int i = 0; i < DayEntryCount; ++i) EXPECT_EQ(loaded.record.entries[i], entries.substr(i * 32, 32)) << i;
}

// A year's file that cannot be read says why, and no save replaces it.
TEST(YearMenuFileTest, AFileThatCannotBeReadSaysWhyAndIsNotSavedOver) {
    using basic::testing::Damage;
    for (const Damage damage : {Damage::FolderInPlace, Damage::NoPermission}) {
        TestFolder dir;
        const basic::ProgramFolder folder(dir.path());
        // A whole file with Eggs at key 11. PutDamagedFile puts a folder at the file's name or
        // takes away read permission. The read then fails as NotAFile or NoPermission, the save is
        // refused, and the path is left as it was.
        const std::string sound = std::string(10 * 700, '\0') + EncodeDayRecord(Menu({{0, "Eggs"}}));
        basic::testing::PutDamagedFile(dir / " 2004.Mnu", damage, sound, 0);
        const basic::testing::RestAsOtherUser rest(damage == Damage::NoPermission, dir.path());
        // When rest reports that it ran elsewhere, this damage is skipped here.
        if (rest.ranElsewhere()) continue;
        const auto loaded = ReadDayMenu(folder, 2004, 11);
        EXPECT_EQ(loaded.result, DayRead::Failed);
        EXPECT_EQ(loaded.problem,
                  damage == Damage::FolderInPlace ? basic::FileRead::NotAFile : basic::FileRead::NoPermission);
        EXPECT_FALSE(SaveDayMenu(folder, 2004, 11, Menu({{0, "Ham"}})));
        EXPECT_TRUE(basic::testing::LeftAsItWas(dir / " 2004.Mnu", damage, sound, 0));
    }
}

TEST(YearMenuFileTest, ASaveThatFailsLeavesTheOldFileWholeAndSaysSo) {
    TestFolder dir;
    const basic::ProgramFolder folder(dir.path());
    ASSERT_TRUE(SaveDayMenu(folder, 2004, 11, Menu({{0, "Eggs"}})));
    const std::string before = ReadBytes(dir / " 2004.Mnu");
    {
        // As on a full disk: the new file cannot grow to record 431.
        basic::testing::FileSizeLimit limit(100000);
        // 100000 bytes are too few for a file through key 431, which needs 301682. The save fails,
        // the old bytes stay, and no temporary is left beside them.
        EXPECT_FALSE(SaveDayMenu(folder, 2004, 431, Menu({{0, "Ham"}})));
    }
    EXPECT_EQ(ReadBytes(dir / " 2004.Mnu"), before);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), " 2004.Mnu");
}

}  // namespace
}  // namespace menu_planner
