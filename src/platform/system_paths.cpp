// Folders, user name and paths from Qt and the C library.
#include "platform/system_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <pwd.h>
#include <unistd.h>

#include "platform/qt_text.h"

namespace vantrel {

std::string DocumentsFolder() {
    return FromQt(QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
}

std::string SaveFolderIn(const std::string& documentsFolder, const std::string& fileTag) {
    return documentsFolder + "/" + fileTag.substr(0, 7) + "/";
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
