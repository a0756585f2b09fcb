/*
 * Tells the user about and guards a user file that was not read whole. ReportItemsLeftOut says how
 * many items a list kept from an over-full file. The counting ReportRead builds the sentence about
 * what is shown, and the text one adds the file's name and the read problem. MayReplace runs
 * before a save: for a file not read whole it asks to move the file aside first, and once the file
 * is gone it sets the read state to Missing so later saves go ahead without asking.
 */
#include "shell/guarded_file.h"

#include "platform/basic/file_write.h"

namespace shell {

namespace {

// Only the file name is quoted: "/a/b/list.txt" gives "list.txt" in quotes.
std::string Quoted(const std::filesystem::path& file) { return "\"" + file.filename().string() + "\""; }

}  // namespace

void ReportItemsLeftOut(platform::Dialogs& dialogs, const std::string& title, const std::filesystem::path& file,
                        int kept, int leftOut) {
    // Zero or a negative count says nothing.
    if (leftOut <= 0) return;
    dialogs.MessageBox({title,
                        Quoted(file) + " holds more items than the list keeps: the first " + std::to_string(kept) +
                            " are offered, " + std::to_string(leftOut) +
                            " were left out and are dropped when the list is next saved.",
                        platform::MsgIcon::Information, platform::MsgButtons::OK, 1});
}

void GuardedFile::ReportRead(platform::Dialogs& dialogs, const std::string& title, int itemsShown) const {
    // An over-long item stops no reading: the items after it are shown too.
    const std::string read = read_ == basic::FileRead::LongItem ? " read" : " read before the damage";
    const std::string cut = read_ == basic::FileRead::LongItem ? ", with what is over-long cut off." : ".";
    ReportRead(dialogs, title,
               itemsShown == 0   ? "Nothing of it could be read."
               : itemsShown == 1 ? "The 1 item" + read + " is shown" + cut
                                 : "The " + std::to_string(itemsShown) + " items" + read + " are shown" + cut);
}

void GuardedFile::ReportRead(platform::Dialogs& dialogs, const std::string& title, const std::string& shown) const {
    // A file read whole says nothing, so a caller may report after every read.
    if (readWhole()) return;
    dialogs.MessageBox({title,
                        Quoted(path_) + " could not be read whole: " + basic::ReadProblemText(read_) + ".\r" + shown +
                            "\rThe file is kept as it is: before anything is saved in its place, you will be "
                            "asked to keep it under another name.",
                        platform::MsgIcon::Exclamation, platform::MsgButtons::OK, 1});
}

GuardedFile::Replace GuardedFile::MayReplace(platform::Dialogs& dialogs, const std::string& title,
                                             const KeepAside& keep) {
    // Deleted since it was read: there is nothing left to lose.
    if (!readWhole() && basic::ProbeFile(path_) == basic::FileRead::Missing) read_ = basic::FileRead::Missing;
    if (readWhole()) return Replace::Allowed;
    const std::filesystem::path aside = basic::AsideName(path_);
    const int answer = dialogs.MessageBox({title,
                                           Quoted(path_) +
                                               " could not be read whole, so saving in its place would lose what "
                                               "could not be read.\rKeep it beside the new file as " +
                                               Quoted(aside) + ", and save?\rNo saves nothing.",
                                           platform::MsgIcon::Exclamation, platform::MsgButtons::YesNo, 2});
    // Any answer but Yes declines and leaves the read state as it was, so the next save asks
    // again.
    if (answer != platform::answer::Yes) return Replace::Declined;
    // The caller's keep callback, when one is given, replaces the plain move aside.
    if (!(keep ? keep(path_, aside) : basic::MoveAside(path_, aside))) {
        // The error is taken straight after the failure, before the message box runs.
        const int error = basic::LastWriteError();
        dialogs.MessageBox({title,
                            basic::WriteFailedText(Quoted(path_) + " could not be kept as " + Quoted(aside), error,
                                                   ", so nothing was saved."),
                            platform::MsgIcon::Critical, platform::MsgButtons::OK, 1});
        return Replace::Failed;
    }
    // The old content is now aside, so later saves are allowed without asking.
    read_ = basic::FileRead::Missing;
    return Replace::Allowed;
}

}  // namespace shell
