// What an interrupted replace of a set of files left, of any bytes: the
// input's parts, apart by the file separator, are the commit list and the
// two staged files it may name ("A.new", "B.new") beside the folder's
// "A.Fil" and "B.Fil". Settling it never crashes and never touches anything
// outside the folder; a settled replace leaves no staging folder behind, and
// one left unsettled keeps its list for the next try.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "fuzz/scratch_folder.h"
#include "platform/basic/set_commit.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scratch folder's own entries: the program's folder and a file beside it.
std::map<std::string, std::string> Outside(const fs::path& dir) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(dir))
        entries[entry.path().filename().string()] = entry.is_directory() ? "<folder>" : ReadFile(entry.path());
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ScratchFolder scratch;
    const fs::path folder = scratch.dir() / "program";
    const fs::path staging = folder / ".save";
    fs::create_directories(staging);
    WriteFile(scratch.dir() / "beside.Fil", "not the program's");
    WriteFile(folder / "A.Fil", "old A");
    WriteFile(folder / "B.Fil", "old B");
    const auto parts = fuzz::SplitInput(fuzz::AsText(data, size), fuzz::FileSeparator, 3);
    WriteFile(staging / "commit.lst", parts[0]);
    if (parts.size() > 1) WriteFile(staging / "A.new", parts[1]);
    if (parts.size() > 2) WriteFile(staging / "B.new", parts[2]);
    const auto outside = Outside(scratch.dir());

    const basic::SetSettled settled = basic::FinishInterruptedSet(folder, staging);
    fuzz::Expect(Outside(scratch.dir()) == outside, "nothing outside the folder changes");
    if (settled == basic::SetSettled::Unsettled) {
        fuzz::Expect(ReadFile(staging / "commit.lst") == parts[0], "an unsettled list stays as it was");
    } else {
        fuzz::Expect(!fs::exists(staging), "a settled replace leaves no staging folder");
    }
    return 0;
}
