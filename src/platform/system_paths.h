// What the program asks of the operating system: the user's documents
// folder, the log-on name, the program's folder and the model file named on
// the command line.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

// The user's documents folder, without a trailing separator, as the file
// system names it (its bytes need not be UTF-8).
std::string DocumentsFolder();

// The save folder inside a documents folder: "<documents>/VANTREL/" for the
// file tag "VANTREL" (its first 7 characters name the folder).
std::string SaveFolderIn(const std::string& documentsFolder, const std::string& fileTag);

// Qt keeps settings of its own (the file dialogs' sizes and recent folders)
// in the user's configuration folder. Where Qt cannot name that folder (a
// home folder whose name is not UTF-8), it would make one of the name it
// read beside the home folder: it then keeps none.
void PlaceQtSettings();

// The log-on name of the current user.
std::string LogOnUserName();

// The folder holding the program, followed by "/".
std::string ApplicationFolder();

// The arguments after the program's name, joined into one path (a path with
// blanks arrives as several arguments when it was not quoted).
std::string CommandLinePath(const std::vector<std::string>& arguments);

}  // namespace vantrel
