// Whole data files read into memory and written so that a failure never
// leaves a half-written file: the text goes to a temporary file in the same
// folder, which then replaces the target in one step. Where the folder takes
// no new file but the file itself may be written, the file is rewritten in
// place, and put back as it was if that fails.
#pragma once

#include <string>
#include <sys/types.h>

namespace vantrel {

// The file's bytes. Failures are RunErrors with the classic file numbers
// (53 file not found, 76 path not found or a symbolic link loop, 70
// permission denied, 57 I/O error, 75 a path that is not a regular file or a
// file far larger than any data file).
std::string ReadTextFile(const std::string& path);

// Replaces the file at `path` with `text`, or leaves it exactly as it was and
// throws a RunError (70 permission denied, also for an existing file its
// owner may not write, naming the folder when it was the folder that
// refused; 76 path not found; 61 disk full, quota exceeded or
// file too large; 75 not a regular file; 57 I/O error). A new file gets the
// permissions the user's umask allows; an existing one keeps its own.
void WriteTextFile(const std::string& path, const std::string& text);

// Makes the folder and any missing folder above it, new ones with `mode`
// less the user's umask; true when the folder is there afterwards.
bool MakeFolders(const std::string& folder, mode_t mode);

// The folder of a path with its trailing separator, where a file dialog
// starts; empty for a bare name.
std::string FolderOf(const std::string& path);

}  // namespace vantrel
