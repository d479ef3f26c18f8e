// The XDG base directory and user-dirs rules, read from the environment and
// the user-dirs file as bytes.
#include "files/user_folders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vantrel {

namespace {

bool Absolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A shell word as user-dirs.dirs writes it: a double-quoted text in which a
// backslash keeps the character after it, or a bare word.
std::string ShellWord(const std::string& text) {
    if (text.empty() || text.front() != '"') return text.substr(0, text.find_first_of(" \t#"));
    std::string word;
    for (std::size_t i = 1; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        word += text[i];
    }
    return word;
}

// What user-dirs.dirs text gives as XDG_DOCUMENTS_DIR for this home folder;
// empty when it gives none that counts.
std::string DocumentsFolderIn(const std::string& userDirs, const std::string& home) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    std::string documents;
    std::istringstream lines(userDirs);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        const std::string value = ShellWord(line.substr(start + key.size()));
        // A later line sets the variable again, as in the shell.
        if (value == "$HOME" || value.starts_with("$HOME/"))
            documents = WithoutTrailingSeparators(home + value.substr(5));
        else if (Absolute(value))
            documents = WithoutTrailingSeparators(value);
        else
            documents.clear();
    }
    return documents;
}

}  // namespace

std::string HomeFolder() {
    const std::string home = WithoutTrailingSeparators(Variable("HOME"));
    return Absolute(home) && home != "/" ? home : std::string();
}

std::string XdgFolder(const char* variable, const std::string& underHome) {
    const std::string value = Variable(variable);
    if (Absolute(value)) return WithoutTrailingSeparators(value);
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/" + underHome;
}

std::string DocumentsFolder() {
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    std::ostringstream userDirs;
    userDirs << std::ifstream(XdgFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs").rdbuf();
    const std::string documents = DocumentsFolderIn(userDirs.str(), home);
    return documents.empty() ? home + "/Documents" : documents;
}

}  // namespace vantrel
