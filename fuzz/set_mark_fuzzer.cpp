// A backup disk's set mark of any bytes, found under another letter case. A
// file there is never read as no mark; it is a mark only when it holds
// exactly the bytes that mark is written as, and a mark that cannot be read
// continues no set, not even its own.
#include <cstddef>
#include <cstdint>
#include <string>

#include "backup/store/set_mark.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ScratchFolder folder;
    const auto bytes = fuzz::AsText(data, size);
    folder.Write("DISKSET.BK1", bytes);
    const backup::SetMark mark = backup::ReadSetMark(folder.dir(), "DiskSet.bk1");
    fuzz::Expect(mark == backup::DecodeSetMark(bytes), "the file reads as its bytes decode");
    fuzz::Expect(mark.kind != backup::SetMark::Kind::None, "a file there is a mark or an unreadable one");
    const bool marked = mark.kind == backup::SetMark::Kind::Marked;
    fuzz::Expect(!marked || backup::EncodeSetMark(mark) == bytes, "a mark is exactly the bytes it is written as");
    fuzz::Expect(marked || !backup::SameSet(mark, mark), "an unreadable mark continues no set");
    return 0;
}
