// Running part of a test without the superuser's rights, which let any file
// be written whatever its mode.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace vantrel::test {

// The ordinary user a test running as the superuser becomes: nobody.
uid_t OrdinaryUserId();
gid_t OrdinaryGroupId();

// Runs `body` in a child process as an ordinary user (the current one when
// it is not the superuser) and returns what the body returned; nothing when
// the rights could not be dropped or the folder could not be reached.
std::optional<std::string> AsOrdinaryUser(const std::string& folder, const std::function<std::string()>& body);

}  // namespace vantrel::test
