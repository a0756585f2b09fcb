// The data folder replaced while the program runs, and claimed first by
// another copy: the writes an event handler tries are refused, and the user
// learns why once, after the handler.
#include <gtest/gtest.h>

#include "platform/basic/atomic_write.h"
#include "platform/basic/write_claim.h"
#include "platform/program_location.h"
#include "platform/testing/other_copy.h"
#include "platform/tests/ui/sample_form.h"

namespace ui::testing {
namespace {

namespace fs = std::filesystem;

TEST(ReplacedDataFolderTest, ARefusedWriteIsSaidOnceAfterTheHandler) {
    Desk desk;
    const fs::path data = desk.folder.path();
    std::optional<basic::FolderLock> lock;
    ASSERT_EQ(basic::FolderLock::Take(data, lock).result, basic::FolderLock::Result::Taken);
    const basic::write_claim::Holding holding(data, std::move(*lock));
    const basic::testing::ReplacedByOtherCopy replaced(data);
    ASSERT_TRUE(replaced.took());

    SampleForm form(desk.runtime);
    form.Show();
    bool saved = true;
    form.ok->onClick = [&] { saved = basic::AtomicWriteFile(data / "GColor1.Fil", "ours"); };
    desk.desktop.dialogs.expectMessage("Pantrivo");
    desk.runtime.userClick(*form.ok);
    EXPECT_FALSE(saved);
    ASSERT_EQ(desk.desktop.dialogs.messages().size(), 1u);
    EXPECT_EQ(desk.desktop.dialogs.messages()[0].text,
              platform::FolderReplacedMessage(
                  data, {basic::FolderLock::Result::HeldByAnother, "another copy of Pantrivo uses it"}));
    EXPECT_NE(desk.desktop.dialogs.messages()[0].text.find("another copy of Pantrivo uses the new one"),
              std::string::npos);

    desk.runtime.userClick(*form.ok);  // said once: no further message
    EXPECT_FALSE(saved);
    EXPECT_FALSE(fs::exists(data / "GColor1.Fil"));
}

}  // namespace
}  // namespace ui::testing
