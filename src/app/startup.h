// Start-up: from nothing to the title screen, in the order the program has
// always started (identity, display, run-state file, file type, defaults,
// the model named on the command line, captions, home screen, title).
#pragma once

#include <string>
#include <vector>

#include "platform/app_context.h"

namespace vantrel {

// What start-up takes from the system; tests give their own folders.
struct StartupOptions {
    std::string documentsFolder;
    std::vector<std::string> arguments;  // the command line as bytes, the program's name first
    std::string applicationFolder;
    std::string programPath;  // registered as the program that opens model files
};

// From the arguments left after Qt took its own.
StartupOptions SystemStartupOptions(int argc, char* argv[]);

// Brings the program to the title screen and shows it modally; returns when
// the title screen has gone (or at once when this is a second instance).
void Main(AppContext& ctx, const StartupOptions& options);

// The display's size and the screen-size settings.
void Init_Common(AppContext& ctx);

// Every screen's caption: the program title and the screen's own text.
void Set_Form_Captions(AppContext& ctx);

// Reads the model file named on the command line, if any.
void Open_Clicked_File(AppContext& ctx, const std::string& commandLine);

}  // namespace vantrel
