#include "shell/guarded_file.h"

namespace shell {

namespace {

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.filename().string() + "\""; }

}  // namespace

std::string ReadProblemText(basic::FileRead read) {
    switch (read) {
        case basic::FileRead::Read: return "it was read";
        case basic::FileRead::Missing: return "it is not there";
        case basic::FileRead::TooLarge: return "it is larger than any such file can be, so it is damaged";
        case basic::FileRead::Damaged:
            return "part of it is null bytes, which no such file holds, so it is damaged";
        case basic::FileRead::NotAFile: return "a folder, not a file, is in its place";
        case basic::FileRead::NoPermission: return "you have no permission to read it";
        case basic::FileRead::Unreadable: break;
    }
    return "the disk would not give its contents";
}

void ReportItemsLeftOut(platform::Dialogs& dialogs, const std::string& title, const std::filesystem::path& file,
                        int kept, int leftOut) {
    if (leftOut <= 0) return;
    dialogs.MessageBox({title,
                        Quoted(file) + " holds more items than the list keeps: the first " + std::to_string(kept) +
                            " are offered, " + std::to_string(leftOut) +
                            " were left out and are dropped when the list is next saved.",
                        platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
}

void GuardedFile::ReportRead(platform::Dialogs& dialogs, const std::string& title, int itemsShown) const {
    if (readWhole()) return;
    const std::string read = itemsShown == 0   ? "Nothing of it could be read.\r"
                             : itemsShown == 1 ? "The 1 item read before the damage is shown.\r"
                                               : "The " + std::to_string(itemsShown) +
                                                     " items read before the damage are shown.\r";
    dialogs.MessageBox({title,
                        Quoted(path_) + " could not be read whole: " + ReadProblemText(read_) + ".\r" + read +
                            "The file is kept as it is: before anything is saved in its place, you will be "
                            "asked to keep it under another name.",
                        platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
}

GuardedFile::Replace GuardedFile::MayReplace(platform::Dialogs& dialogs, const std::string& title) {
    // Deleted since it was read: there is nothing left to lose.
    if (!readWhole() && basic::ProbeFile(path_) == basic::FileRead::Missing) read_ = basic::FileRead::Missing;
    if (readWhole()) return Replace::Allowed;
    const std::filesystem::path aside = basic::AsideName(path_);
    const int answer =
        dialogs.MessageBox({title,
                            Quoted(path_) + " could not be read whole, so saving in its place would lose what "
                                            "could not be read.\rKeep it beside the new file as " +
                                Quoted(aside) + ", and save?\rNo saves nothing.",
                            platform::MsgIcon::Exclamation, platform::MsgButtons::YesNo, 2});
    if (answer != platform::answer::Yes) return Replace::Declined;
    if (!basic::MoveAside(path_, aside)) {
        dialogs.MessageBox({title,
                            Quoted(path_) + " could not be renamed to " + Quoted(aside) +
                                ", so nothing was saved.\rCheck that the folder may be changed.",
                            platform::MsgIcon::Critical, platform::MsgButtons::OK, 1});
        return Replace::Failed;
    }
    read_ = basic::FileRead::Missing;
    return Replace::Allowed;
}

}  // namespace shell
