// Folders, user name and paths from Qt and the C library.
#include "platform/system_paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <pwd.h>
#include <unistd.h>

#include "files/user_folders.h"
#include "platform/named_folder.h"
#include "platform/qt_text.h"

namespace vantrel {

std::string SaveFolderIn(const std::string& documentsFolder, const std::string& fileTag) {
    if (documentsFolder.empty()) return {};
    return documentsFolder + "/" + fileTag.substr(0, 7) + "/";
}

// Qt would take a relative XDG_CONFIG_HOME as it stands, under the working
// folder, and the root for a home folder that is unset.
void PlaceQtSettings() {
    const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
    // Below a device file no folder can be made, whoever runs the program.
    const std::string folder = !config.empty() && QtNames(config) ? config : "/dev/null/settings";
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QFile::decodeName(QByteArray::fromStdString(folder)));
}

std::string LogOnUserName() {
    if (const passwd* account = getpwuid(getuid()); account && account->pw_name) return account->pw_name;
    return FromQt(qEnvironmentVariable("USER"));
}

std::string ApplicationFolder() { return FromQt(QCoreApplication::applicationDirPath()) + "/"; }

std::string CommandLinePath(const std::vector<std::string>& arguments) {
    std::string path;
    for (std::size_t i = 1; i < arguments.size(); ++i) path += (i > 1 ? " " : "") + arguments[i];
    return path;
}

}  // namespace vantrel
