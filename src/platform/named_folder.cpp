/*
 * Tests whether a path's bytes come back unchanged through Qt's name decoding, and climbs a folder
 * path one level at a time until it reaches one that does. The notice text names the unreachable
 * folder and the one shown instead.
 */
#include "platform/named_folder.h"

#include <QFile>

namespace vantrel {

bool QtNames(const std::string& path) {
    const QByteArray bytes = QByteArray::fromStdString(path);
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

std::string NearestFolderQtNames(const std::string& folder) {
    std::string nearest = folder;
    // For "/a/B/c/" where B fails, the path goes from "/a/B/c" to "/a/B/", then "/a/B", then
    // "/a/". A name with no separator becomes empty, which ends the loop.
    while (!nearest.empty() && !QtNames(nearest)) {
        while (nearest.size() > 1 && nearest.back() == '/') nearest.pop_back();
        const std::size_t cut = nearest.find_last_of('/');
        nearest = cut == std::string::npos ? std::string() : nearest.substr(0, cut + 1);
    }
    return nearest;
}

std::string FolderNotShownText(const std::string& folder, const std::string& shown) {
    return "The file dialogs cannot show the folder\r" + folder +
           "\rsince its name is not UTF-8 text. They open in\r" + shown +
           "\rinstead: a file is opened or saved where you choose in the dialog.";
}

}  // namespace vantrel
