// Folders as Qt names them. Qt reads a file name as UTF-8 and turns any other
// byte into a replacement mark that it cannot give back, so a folder whose
// name is not UTF-8 (a home folder named under a Latin-1 locale) has no name
// in Qt: its file dialogs cannot show it, and a folder Qt made under the name
// it read would stand beside it.
#pragma once

#include <string>

namespace vantrel {

// Whether Qt names the file or folder at these bytes.
bool QtNames(const std::string& path);

// The nearest folder at or above `folder` that Qt names, with its trailing
// separator ("/" at worst; empty for a bare name without one).
std::string NearestFolderQtNames(const std::string& folder);

// What the user is told, once, when the file dialogs cannot show `folder`
// and open in `shown` instead.
std::string FolderNotShownText(const std::string& folder, const std::string& shown);

}  // namespace vantrel
