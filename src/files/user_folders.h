// The user's own folders as the XDG rules name them: the home folder, the
// base folders for configuration and data, and the documents folder of the
// user-dirs file. A value that is not an absolute path is ignored, as the
// rules say, and a home folder that is unset or the root of the file system
// is none: a folder that cannot be obtained is empty text, never one made
// at the root or under the working folder. Each is given as the file
// system's own bytes, which need not be UTF-8.
#pragma once

#include <string>

namespace vantrel {

// HOME without trailing separators.
std::string HomeFolder();

// The base folder an XDG variable names (XDG_CONFIG_HOME, XDG_DATA_HOME):
// its value when absolute, else `underHome` in the home folder.
std::string XdgFolder(const char* variable, const std::string& underHome);

// XDG_DOCUMENTS_DIR of user-dirs.dirs in the configuration folder, when it
// is "$HOME/..." or absolute; else Documents in the home folder. Without
// trailing separators.
std::string DocumentsFolder();

}  // namespace vantrel
