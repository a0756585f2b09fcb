// The set mark's file, read from whatever a disk holds, and which marks
// continue a set.
#include <gtest/gtest.h>

#include "backup/store/set_mark.h"
#include "platform/testing/test_folder.h"

namespace backup {
namespace {

namespace fs = std::filesystem;
using basic::testing::WriteBytes;
using Kind = SetMark::Kind;

const SetMark kMark{Kind::Marked, "0123456789abcdef0123456789abcdef"};

TEST(SetMarkTest, OnlyTheExactBytesOfAMarkReadAsOne) {
    const std::string sound = EncodeSetMark(kMark);
    ASSERT_EQ(sound, "Pantrivo backup set 0123456789abcdef0123456789abcdef\r\n");
    ASSERT_EQ(sound.size(), SetMarkBytes);
    EXPECT_EQ(DecodeSetMark(sound), kMark);
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"cut short", sound.substr(0, 40)},
        {"without its line end", sound.substr(0, SetMarkBytes - 2)},
        {"a byte more", sound + "x"},
        {"digits in capitals", "Pantrivo backup set 0123456789ABCDEF0123456789abcdef\r\n"},
        {"a digit that is none", "Pantrivo backup set 0123456789abcdefg123456789abcdef\r\n"},
        {"another heading", "Pantrivo backup sat 0123456789abcdef0123456789abcdef\r\n"},
        {"zero bytes", std::string(SetMarkBytes, '\0')},
    };
    for (const auto& d : damaged) EXPECT_EQ(DecodeSetMark(d.bytes).kind, Kind::Unreadable) << d.what;
}

TEST(SetMarkTest, ADiskWithoutTheFileHasNoMarkOneWithAnythingElseInItsPlaceAnUnreadableOne) {
    const basic::testing::TestFolder disk;
    EXPECT_EQ(ReadSetMark(disk.path(), "DiskSet.bk1"), SetMark{});
    WriteBytes(disk / "DISKSET.BK1", EncodeSetMark(kMark));
    EXPECT_EQ(ReadSetMark(disk.path(), "DiskSet.bk1"), kMark) << "found in any letter case";
    // Bytes that are no mark are read; a folder is not.
    WriteBytes(disk / "DISKSET.BK1", EncodeSetMark(kMark) + std::string(1000, 'x'));
    EXPECT_EQ(ReadSetMark(disk.path(), "DiskSet.bk1"), (SetMark{Kind::Unreadable, "", basic::FileRead::Read}));
    fs::remove(disk / "DISKSET.BK1");
    fs::create_directory(disk / "DiskSet.bk1");
    EXPECT_EQ(ReadSetMark(disk.path(), "DiskSet.bk1"), (SetMark{Kind::Unreadable, "", basic::FileRead::NotAFile}));
}

TEST(SetMarkTest, ALaterDiskContinuesTheSetOnlyWithTheFirstDisksOwnMarkOrBothWithout) {
    const SetMark none;
    const SetMark other{Kind::Marked, "ffffffffffffffffffffffffffffffff"};
    const SetMark unreadable{Kind::Unreadable, ""};
    const struct {
        SetMark first;
        SetMark later;
        bool same;
    } cases[] = {
        {kMark, kMark, true}, {none, none, true},         {kMark, other, false},      {kMark, none, false},
        {none, kMark, false}, {kMark, unreadable, false}, {unreadable, kMark, false}, {unreadable, unreadable, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameSet(c.first, c.later), c.same)
            << static_cast<int>(c.first.kind) << " then " << static_cast<int>(c.later.kind);
}

TEST(SetMarkTest, EveryBackupHasAMarkOfItsOwn) {
    const SetMark a = NewSetMark();
    const SetMark b = NewSetMark();
    EXPECT_NE(a, b);
    EXPECT_EQ(DecodeSetMark(EncodeSetMark(a)), a);
    EXPECT_EQ(DecodeSetMark(EncodeSetMark(b)), b);
}

}  // namespace
}  // namespace backup
