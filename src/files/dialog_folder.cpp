#include "files/dialog_folder.h"

#include "files/file_io.h"

namespace vantrel {

std::string Dialog_Folder(const Model& m) {
    return FolderOf(m.Last_File_Chosen.empty() ? m.File_Path : m.Last_File_Chosen);
}

}  // namespace vantrel
