/*
 * Makes a unique empty directory under the system temporary folder for one test and deletes it
 * with everything in it when the object is destroyed. The free helpers read and write whole files
 * as raw bytes. Snapshot maps each top-level entry of a directory to its bytes, so two snapshots
 * can be compared.
 */
#include "platform/testing/test_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace basic::testing {

TestFolder::TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pantrivo-basic-XXXXXX").string();
    // mkdtemp replaces the six trailing X's in place and creates the directory, so the edited
    // pattern string becomes the folder's path.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TestFolder::~TestFolder() {
    std::error_code error;
    // Owner rights are added back first so that a test that left the folder read-only does not
    // stop remove_all. Errors go into error_code because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        files[entry.path().filename().string()] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
    return files;
}

}  // namespace basic::testing
