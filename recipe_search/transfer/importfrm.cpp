/*
 * Picks the file a recipe is imported from or exported to, for both directions at once. The opener
 * sets a TransferHandOver kept in the application state, and Form_Load reads its mode;
 * Command1_Click or Command2_Click write back a path or the cancel mark, then unload. The drive,
 * folder and file lists are chained: a drive change opens that drive in the folder list, and a
 * folder change lists its files and puts the folder, ending in "/", in Label6. Label6 is then
 * joined with the name in Text2 to form the path. On import a clicked file is previewed as type
 * and title; on export the type, title and a default name come from the hand-over, and a name
 * matching a listed file asks before replacing.
 */
#include "recipe_search/transfer/importfrm.h"

#include <cmath>

#include "platform/basic/file_commands.h"
#include "platform/basic/path_text.h"
#include "platform/basic/text.h"
#include "recipe_search/transfer/transfer_file.h"
#include "shell/application.h"
#include "shell/dialog_frame.h"
#include "shell/drive_folder_lists.h"
#include "shell/hinfo1.h"
#include "shell/startfrm.h"

namespace recipe_search {

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// Rounds to the nearest whole twip, so 0.42 of a 10000 wide window gives 4200.
int Twips(double value) { return static_cast<int>(std::lround(value)); }

// Adds "/" only when it is missing, so "C:/recipes" becomes "C:/recipes/" and "C:/" stays as it
// is; file names are appended straight after it.
std::string WithSeparator(const std::string& path) { return basic::Right(path, 1) == "/" ? path : path + "/"; }

// The inside of the dialog as designed.
constexpr int DesignWidth = 5625;
constexpr int DesignHeight = 4545;

}  // namespace

Importfrm::Importfrm(shell::Application& app) : ui::Form(app.runtime(), "Importfrm"), app_(app) {
    setCaption("Import Recipe");
    shell::SetUpDialogFrame(*this, DesignWidth, DesignHeight);

    design();

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { Form_Unload(); };
    // Closed by its close box (or Alt+F4), the dialog counts as cancelled, as
    // by Esc: no file is read or written by the path of an earlier choice.
    onQueryUnload = [this](bool&, ui::UnloadMode mode) {
        // Only the close box marks a cancel here; the Unload() calls of the two buttons leave the
        // mode as those buttons set it.
        if (mode == ui::UnloadMode::CloseBox) handOver().TransferMode = TransferHandOver::Cancelled;
    };
    // A folder opened by the user that cannot be read: as a folder the file
    // list cannot show.
    Dir1->onPathFailed = [this] {
        ShowDeviceUnavailable();
        backToProgramDrive();
    };
    // All three boxes share one handler, which is told which box took the focus.
    for (ui::TextBox* box : {Text1, Text2, Text3}) box->onGotFocus = [this, box] { displayBox_GotFocus(*box); };
}

// The hand-over lives in the application's state, so the opening window and this dialog read and
// write the same object.
TransferHandOver& Importfrm::handOver() { return app_.state<TransferHandOver>(); }

void Importfrm::Form_Load() {
    setElasticResize(!app_.vars.smallerScreen());
    // Any mode but Export, including a Cancelled left from an earlier use, opens the dialog for
    // import.
    mode_ = handOver().TransferMode == TransferHandOver::Export ? TransferHandOver::Export : TransferHandOver::Import;
    if (exporting()) {
        setCaption("Export Recipe");
        Command1->setCaption("&Export Recipe");
        Text1->setText(handOver().TransferType);
        Text3->setText(handOver().TransferTitle);
        Text2->setText(DefaultTransferFileName(handOver().TransferTitle));
    } else {
        // An import cannot go ahead until a file name is in Text2.
        Command1->setEnabled(false);
    }
    // The dialog opens on the program's drive, in its current folder; the
    // folder list's first path is a change, which lists the folder's files.
    if (Drive1->ListIndex() != 0) Drive1->setListIndex(0);
    // If the drive's current folder cannot be opened, the program's folder is tried; a failure
    // there is not reported.
    if (!Dir1->setPath(basic::TextFromPath(Drive1->CurrentFolderOf(0)))) {
        static_cast<void>(Dir1->setPath(basic::TextFromPath(app_.folder().dir())));
    }
    shell::EndWait(app_);
}

void Importfrm::Form_Activate() {
    const auto& vars = app_.vars;
    const shell::Startfrm& start = app_.window<shell::Startfrm>();
    if (!vars.smallerScreen()) {
        // The dialog is sized against the start window, so a 12000 by 9000 start window gives 5040
        // by 3420.
        setWidth(Twips(start.Width() * 0.42));
        setHeight(Twips(start.Height() * 0.38));
    }
    shell::CentreOverStartWindow(app_, *this, 100);
    shell::EndWait(app_);
}

void Importfrm::Form_Unload() { makeProgramFolderCurrent(); }

void Importfrm::makeProgramFolderCurrent() { shell::MakeProgramFolderCurrent(*this, *Drive1, app_.folder()); }

bool Importfrm::showFolderFiles() {
    // Label6 keeps the trailing separator because PreviewTransferFile and Command1_Click join it
    // directly with a file name.
    Label6->setCaption(WithSeparator(Dir1->Path()));
    return File1->setPath(Dir1->Path());
}

void Importfrm::ShowDeviceUnavailable() {
    app_.dialogs().MessageBox({"Device Status", "Device Unavailable!  ", MsgIcon::Exclamation, MsgButtons::OK, 1});
}

void Importfrm::forgetChosenFile() {
    // When exporting, Text2 holds the name to be written, so it survives a change of drive or
    // folder.
    if (exporting()) return;
    Text2->setText("");
    Command1->setEnabled(false);
}

void Importfrm::backToProgramDrive() {
    Drive1->setListIndex(0);
    Command1->setEnabled(false);
}

void Importfrm::Drive1_Change() {
    forgetChosenFile();
    // The file list is refreshed first, so a drive that cannot be listed is given up before the
    // folder list is moved.
    if (!showFolderFiles()) {
        ShowDeviceUnavailable();
        backToProgramDrive();
        return;
    }
    if (!shell::OpenChosenDrive(*Drive1, *Dir1)) {
        app_.dialogs().MessageBox(
            {"Device/Drive Error", "Device/Drive is Unavailable!", MsgIcon::Critical, MsgButtons::OK, 1});
        backToProgramDrive();
        return;
    }
    // The folder list's change has listed the drive's files.
    if (exporting()) Command1->setEnabled(true);
}

void Importfrm::Dir1_Change() {
    forgetChosenFile();
    shell::FollowOpenedFolder(*Drive1, *Dir1);
    if (!showFolderFiles()) {
        ShowDeviceUnavailable();
        Drive1->setListIndex(0);
    }
}

void Importfrm::File1_Click() {
    // On import the file is read at once to show its type and title.
    Text2->setText(basic::Trim(File1->FileName()));
    if (!exporting()) PreviewTransferFile();
}

void Importfrm::File1_DblClick() { Command1_Click(); }

void Importfrm::Combo4_Change() {
    // The pattern cannot be edited: any other text is put back to Pattern.
    if (Combo4->Text() != Pattern) Combo4->setText(Pattern);
}

void Importfrm::Text2_Change() {
    // This only enables the command; emptying the box does not disable it.
    if (!Text2->Text().empty()) Command1->setEnabled(true);
}

void Importfrm::displayBox_GotFocus(ui::TextBox& box) {
    // The boxes show data only, so focus is passed to the command when it can take it. An empty
    // Text3 shows the message even after the focus has moved on.
    if (Command1->effectivelyEnabled()) Command1->SetFocus();
    else ShowDisplayOnlyMessage();
    if (&box == Text3 && Text3->Text().empty()) ShowDisplayOnlyMessage();
}

void Importfrm::ShowDisplayOnlyMessage() {
    app_.dialogs().MessageBox({"Type Box Data",
                               "This Entry Box is for Data Display Only.\rPlease select Recipe to Import from Recipe "
                               "File list, below File Name Box.",
                               MsgIcon::Information, MsgButtons::OK, 1});
}

void Importfrm::PreviewTransferFile() {
    if (exporting()) return;
    shell::BeginWait(app_);
    const std::string name = basic::Trim(Text2->Text());
    // The read is capped at MaxTransferFileBytes. A file that cannot be read yields no items and
    // is reported like a damaged one.
    const auto bytes =
        basic::ReadWholeFile(basic::PathFromText(basic::Trim(Label6->Caption()) + name), MaxTransferFileBytes);
    const std::vector<std::string> items = bytes ? TransferItems(*bytes) : std::vector<std::string>{};
    // The boxes show one line each: line breaks and control bytes of a damaged file stay out.
    if (!items.empty()) Text1->setText(basic::RemoveControlCharacters(items[0]));
    // With fewer than two items the title is missing. The type may already be shown; the command
    // is left as it was and the file list is refreshed.
    if (items.size() < 2) {
        shell::EndWait(app_);
        app_.dialogs().MessageBox({"File Error",
                                   "File: " + name + "\rThis file contains an error or will not load properly!",
                                   MsgIcon::Exclamation, MsgButtons::OK, 1});
        static_cast<void>(File1->Refresh());
        return;
    }
    Text3->setText(basic::RemoveControlCharacters(items[1]));
    Command1->setEnabled(true);
    Command1->SetFocus();
    shell::EndWait(app_);
}

bool Importfrm::AskReplaceFile() {
    replacedFile_.clear();
    // Both sides are upper-cased, so a name that differs from a listed file only in case counts as
    // that file.
    const std::string wanted = basic::UCase(basic::Trim(Text2->Text()));
    for (const std::string& listed : File1->items()) {
        if (basic::UCase(listed) != wanted) continue;
        const int answer = app_.dialogs().MessageBox(
            {"Save .lst File", Text2->Text() + "\rThis file already already exists.\rDo you want to replace it?",
             MsgIcon::Exclamation, MsgButtons::YesNo, 2});
        // Any answer but Yes stops this click, and the dialog stays open for another name.
        if (answer != platform::answer::Yes) return false;
        // The listed spelling is kept so the path names the file that was agreed to be replaced.
        replacedFile_ = listed;
        return true;
    }
    return true;
}

void Importfrm::Command1_Click() {
    if (exporting() && !AskReplaceFile()) return;
    TransferHandOver& hand = handOver();
    const std::string name = basic::Trim(Text2->Text());
    // An empty name cancels. Otherwise only the path is set, and TransferMode stays as the opener
    // set it.
    if (name.empty()) {
        hand.TransferMode = TransferHandOver::Cancelled;
    } else {
        shell::BeginWait(app_);
        // On a volume that tells cases apart, the file agreed to be replaced
        // is the listed one, whatever the case typed.
        hand.TransferPath = basic::Trim(Label6->Caption()) + (replacedFile_.empty() ? name : replacedFile_);
    }
    Unload();
}

void Importfrm::Command2_Click() {
    handOver().TransferMode = TransferHandOver::Cancelled;
    makeProgramFolderCurrent();
    Unload();
}

}  // namespace recipe_search
