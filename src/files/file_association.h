// Registers the model-file type with the desktop, per user and the
// freedesktop way: a shared-mime-info package for the file name pattern and a
// desktop entry that opens such files with this program.
#pragma once

#include <string>

namespace vantrel {

enum class AssociationOutcome {
    Unchanged,    // both files were already as they should be
    Written,      // a file was missing or different and has been written
    NotPossible,  // no data folder, or it cannot be written; start-up goes on
};

// Writes, under $XDG_DATA_HOME (else ~/.local/share), mime/packages/<app>.xml
// and applications/<app>.desktop when missing or different, then refreshes
// the desktop's caches with update-mime-database and update-desktop-database
// where they are installed. Never fails and shows no message.
AssociationOutcome CreateAssociation(const std::string& app, const std::string& ext, const std::string& programPath);

// The files' contents, for app "Vantrel" and ext "vtr" the type
// application/x-vantrel described as "Vantrel File" for *.vtr.
std::string MimePackageText(const std::string& app, const std::string& ext);
std::string DesktopEntryText(const std::string& app, const std::string& programPath);

// The per-user data folder, or empty text when there is none.
std::string UserDataFolder();

// The absolute path of an existing file with every link resolved, or empty
// text when there is no such file.
std::string GetLongPathFromShortPath(const std::string& path);

}  // namespace vantrel
