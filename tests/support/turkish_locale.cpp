// The Turkish locale, from the system or built by localedef.
#include "turkish_locale.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <stdexcept>

namespace vantrel::test {

namespace {

constexpr const char* Name = "tr_TR.UTF-8";

bool SetLocale() {
    try {
        std::locale::global(std::locale(Name));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Builds the locale into `folder`, unless a run before did: into a folder of
// this process first and then renamed, so that runs side by side never see
// half a locale.
bool BuildLocale(const std::filesystem::path& folder) {
    const std::filesystem::path target = folder / Name;
    std::error_code error;
    if (std::filesystem::exists(target / "LC_CTYPE", error)) return true;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path building = folder / (std::string(Name) + ".building." + std::to_string(getpid()));
    const std::string command =
        "localedef -c -i tr_TR -f UTF-8 '" + building.string() + "' >/dev/null 2>&1";
    std::system(command.c_str());
    if (!std::filesystem::exists(building / "LC_CTYPE", error)) {
        std::filesystem::remove_all(building, error);
        return false;
    }
    std::filesystem::rename(building, target, error);
    if (error) std::filesystem::remove_all(building, error);  // another run was first
    return std::filesystem::exists(target / "LC_CTYPE", error);
}

}  // namespace

std::string UseTurkishLocale() {
    if (SetLocale()) return {};
    const std::filesystem::path folder = VANTREL_TEST_LOCALES;
    if (!BuildLocale(folder))
        return std::string(Name) + " is not installed and localedef could not build it (it needs the locales "
                                   "package's sources, /usr/share/i18n)";
    setenv("LOCPATH", folder.c_str(), 1);
    if (SetLocale()) return {};
    return std::string(Name) + " was built into " + folder.string() + " but the C library does not take it";
}

void UseCLocale() { std::locale::global(std::locale::classic()); }

}  // namespace vantrel::test
