// The freedesktop registration of the model-file type. Helper programs are
// started with an argument list, never through a shell, so no path can be
// taken for a command.
#include "files/file_association.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "base/ascii.h"
#include "base/run_error.h"
#include "files/file_io.h"
#include "files/user_folders.h"

extern char** environ;

namespace vantrel {

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = Ascii_Lower(c);
    return text;
}

std::string MimeType(const std::string& app) { return "application/x-" + Lower(app); }

std::string XmlEscaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// An Exec argument: quoted, with the quoting rule's escapes, a literal % doubled,
// and then the escapes of every string value (so a backslash ends up fourfold).
std::string ExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        default: value += c;
        }
    }
    return value;
}

// True when the file had to be written.
bool WriteWhenDifferent(const std::string& folder, const std::string& name, const std::string& text) {
    const std::string path = folder + "/" + name;
    try {
        if (ReadTextFile(path) == text) return false;
    } catch (const RunError&) {
        // Missing or unreadable: write it afresh.
    }
    if (!MakeFolders(folder, 0700)) throw RunError(ErrorNumber::PathNotFound);
    WriteTextFile(path, text);
    return true;
}

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    const std::string folders = path;
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        // Only absolute entries: a program in the current folder is never taken for the helper.
        const std::string candidate = folder + "/" + program;
        if (folder.starts_with('/') && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

// Runs an installed helper on one folder and waits for it; its output is
// dropped and its result not examined, as a stale cache only delays the icon.
void RunIfInstalled(const std::string& program, const std::string& folder) {
    const std::string executable = FindOnPath(program);
    if (executable.empty()) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(executable.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

std::string MimePackageText(const std::string& app, const std::string& ext) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" + XmlEscaped(MimeType(app)) + "\">\n"
           "    <comment>" + XmlEscaped(app + " File") + "</comment>\n"
           "    <glob pattern=\"*." + XmlEscaped(ext) + "\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string DesktopEntryText(const std::string& app, const std::string& programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" + app + "\n"
           "Exec=" + ExecArgument(programPath) + " %f\n"
           "MimeType=" + MimeType(app) + ";\n"
           "Terminal=false\n"
           "NoDisplay=true\n";
}

std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

AssociationOutcome CreateAssociation(const std::string& app, const std::string& ext, const std::string& programPath) {
    try {
        const std::string data = UserDataFolder();
        if (data.empty()) return AssociationOutcome::NotPossible;
        const std::string name = Lower(app);
        const bool mimeWritten = WriteWhenDifferent(data + "/mime/packages", name + ".xml", MimePackageText(app, ext));
        const bool entryWritten =
            WriteWhenDifferent(data + "/applications", name + ".desktop", DesktopEntryText(app, programPath));
        if (mimeWritten) RunIfInstalled("update-mime-database", data + "/mime");
        if (entryWritten) RunIfInstalled("update-desktop-database", data + "/applications");
        return mimeWritten || entryWritten ? AssociationOutcome::Written : AssociationOutcome::Unchanged;
    } catch (const std::exception&) {
        return AssociationOutcome::NotPossible;
    }
}

std::string GetLongPathFromShortPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (path.empty() || !::realpath(path.c_str(), resolved)) return {};
    return resolved;
}

}  // namespace vantrel
