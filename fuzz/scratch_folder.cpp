/*
 * Gives each fuzz input an empty folder inside one per-process temporary folder, which is made on
 * first use under /dev/shm when that is a directory, and otherwise under the system temp folder.
 * That folder is removed with its contents at process exit. A ScratchFolder empties the shared
 * folder both when it is built and when it is destroyed, and Write and Read move bytes in and out
 * by bare name. The helpers cut an input into parts, count quoted lines by a plain rule, abort on
 * a broken promise, and snapshot a folder's top level into a name-to-bytes map.
 */
#include "fuzz/scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/basic/path_text.h"

namespace fuzz {

namespace {

// The error_code keeps is_directory from throwing, so any error counts as having no /dev/shm.
std::filesystem::path Parent() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// The process's folder, removed with all it holds at exit.
class ProcessFolder {
public:
    ProcessFolder() {
        std::string pattern = (Parent() / "pantrivo-fuzz-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX in the string's own buffer, so pattern then holds
        // the created folder's path.
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        dir_ = pattern;
    }
    ~ProcessFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ProcessFolder(const ProcessFolder&) = delete;
    ProcessFolder& operator=(const ProcessFolder&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Removes all the folder holds; a run that left anything would make the next
// one depend on it, so what cannot be removed stops the fuzzer.
void Empty(const std::filesystem::path& dir) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        std::filesystem::remove_all(it->path(), error);
    // An iteration or removal error, or anything left in the folder, falls through to the abort.
    if (!error && std::filesystem::is_empty(dir, error) && !error) return;
    std::fprintf(stderr, "cannot empty the scratch folder %s\n", dir.c_str());
    std::abort();
}

}  // namespace

ScratchFolder::ScratchFolder() {
    // Only the first ScratchFolder creates this; later ones reuse its path, and its destructor
    // runs at process exit.
    static const ProcessFolder folder;
    dir_ = folder.dir();
    Empty(dir_);
}

ScratchFolder::~ScratchFolder() { Empty(dir_); }

void ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    // trunc drops whatever an earlier Write left under the same name.
    std::ofstream out(dir_ / basic::PathFromText(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ScratchFolder::Read(std::string_view name) const {
    std::ifstream in(dir_ / basic::PathFromText(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string_view> SplitInput(std::string_view input, std::string_view separator, std::size_t maxParts) {
    std::vector<std::string_view> parts;
    // The + 1 keeps one slot for the rest: with maxParts 3, "a|b|c|d" split on "|" gives "a", "b",
    // "c|d". A maxParts of 0 or 1 returns the whole input as one part.
    while (parts.size() + 1 < maxParts) {
        const auto at = input.find(separator);
        if (at == std::string_view::npos) break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + separator.size());
    }
    parts.push_back(input);
    return parts;
}

std::optional<std::size_t> QuotedLinesAsWritten(std::string_view bytes) {
    std::size_t lines = 0;
    // A trailing newline ends the last line without starting another, so "\"a\"\n" counts 1, and
    // empty bytes count 0.
    for (std::size_t start = 0; start < bytes.size(); ++lines) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // 257 is the two quotes plus the 255-character limit.
        if (line.size() < 2 || line.size() > 257 || line.front() != '"' || line.back() != '"') return std::nullopt;
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            if (c == '"' || c < 0x20 || c == 0x7F) return std::nullopt;
        }
    }
    return lines;
}

void Expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

Files Snapshot(const std::filesystem::path& dir) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Only top-level entries are read; a subfolder's contents are never listed.
        files[entry.path().filename().string()] =
            entry.is_directory() ? "<folder>" : std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

}  // namespace fuzz
