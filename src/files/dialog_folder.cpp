/*
 * Runs the open and save dialogs through the Ui and keeps the folder they start in. Each dialog
 * starts in the folder of Ui::Last_File_Chosen, or of the model's File_Path before any choice. A
 * confirmed choice is stored back there, so the next dialog of either kind opens beside it.
 */
#include "files/dialog_folder.h"

#include "files/file_io.h"

namespace vantrel {

namespace {

using Dialog = std::optional<std::string> (Ui::*)(const FileDialogRequest&);

std::optional<std::string> Chosen(const Model& m, Ui& ui, Dialog dialog, const std::string& title,
                                  const std::string& filter, const std::string& fileName) {
    // The start folder is read before the dialog runs, so it is the previous choice's folder.
    auto chosen = (ui.*dialog)({title, filter, 1, fileName, Dialog_Folder(m, ui)});
    // Cancel leaves Last_File_Chosen as it was, so the next dialog still starts where this one
    // did.
    if (chosen) ui.Last_File_Chosen = *chosen;
    return chosen;
}

}  // namespace

std::string Dialog_Folder(const Model& m, const Ui& ui) {
    // FolderOf keeps the trailing separator, and gives empty text for a bare name or when neither
    // path is set.
    return FolderOf(ui.Last_File_Chosen.empty() ? m.File_Path : ui.Last_File_Chosen);
}

std::optional<std::string> Choose_File_To_Open(const Model& m, Ui& ui, const std::string& title,
                                               const std::string& filter, const std::string& fileName) {
    return Chosen(m, ui, &Ui::OpenFileDialog, title, filter, fileName);
}

std::optional<std::string> Choose_File_To_Save(const Model& m, Ui& ui, const std::string& title,
                                               const std::string& filter, const std::string& fileName) {
    return Chosen(m, ui, &Ui::SaveFileDialog, title, filter, fileName);
}

}  // namespace vantrel
