// Folders, user name and paths from Qt and the C library.
#include "platform/system_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "platform/named_folder.h"
#include "platform/qt_text.h"

namespace vantrel {

namespace {

// The home folder's name as the file system holds it, without trailing
// separators; empty when HOME names no absolute path.
std::string HomeFolderBytes() {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return {};
    std::string bytes = home;
    while (bytes.size() > 1 && bytes.back() == '/') bytes.pop_back();
    return bytes;
}

}  // namespace

// The toolkit decodes file names as UTF-8 and turns any other byte into a
// replacement mark, so a path through the home folder is rebuilt on the
// home folder's own bytes.
std::string DocumentsFolder() {
    const QString documents = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString home = QDir::homePath();
    const std::string homeBytes = HomeFolderBytes();
    const bool underHome = documents == home || documents.startsWith(home + QLatin1Char('/'));
    if (homeBytes.empty() || home == QDir::rootPath() || !underHome ||
        QDir::cleanPath(QFile::decodeName(QByteArray::fromStdString(homeBytes))) != home)
        return FromQt(documents);
    return homeBytes + FromQt(documents.mid(home.size()));
}

std::string SaveFolderIn(const std::string& documentsFolder, const std::string& fileTag) {
    return documentsFolder + "/" + fileTag.substr(0, 7) + "/";
}

void PlaceQtSettings() {
    const std::string configured = qgetenv("XDG_CONFIG_HOME").toStdString();
    const std::string home = HomeFolderBytes();
    const std::string config = !configured.empty() ? configured : home.empty() ? std::string() : home + "/.config";
    if (QtNames(config)) return;
    // Below a device file no folder can be made, whoever runs the program.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null/settings"));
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
