// What the program asks of the operating system: the save folder, the
// log-on name, the program's folder and the model file named on the command
// line; and where Qt keeps its own settings.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The save folder inside a documents folder: "<documents>/VANTREL/" for the
// file tag "VANTREL" (its first 7 characters name the folder); empty text
// without a documents folder.
std::string SaveFolderIn(const std::string& documentsFolder, const std::string& fileTag);

// Qt keeps settings of its own (the file dialogs' sizes and recent folders)
// in the user's configuration folder, as the XDG rules name it. Without one,
// or where Qt cannot name it (a home folder whose name is not UTF-8, which Qt
// would make a folder beside), it keeps none.
void PlaceQtSettings();

// The log-on name of the current user.
std::string LogOnUserName();

// The folder holding the program, followed by "/".
std::string ApplicationFolder();

// The arguments after the program's name, joined into one path (a path with
// blanks arrives as several arguments when it was not quoted).
std::string CommandLinePath(const std::vector<std::string>& arguments);

}  // namespace vantrel
