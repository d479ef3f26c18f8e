// Saving the model to a model file (.vtr) and opening one. The File menu and
// the start-up reading of a file named on the command line call these; the
// callers keep Saved as their commands describe.
#pragma once

#include <string>

#include "base/ui.h"
#include "files/file_outcome.h"
#include "kinematics/model_change.h"
#include "model/hooks.h"
#include "model/model.h"

namespace vantrel {

// Writes the model to `path` and confirms it. A failed write keeps whatever
// file was there, reports the error and returns false.
bool Writefile(const Model& m, const std::string& path, Ui& ui);

// Reads the model file at `path` into the model, all or nothing, then fills
// the input and dynamics screens, selects the file's unit system and, unless
// start-up is in progress, confirms and shows the input screen. Names the
// caller gives in `naming` (Open's: the file's path and bare name) replace
// the file's own, through Renamed, before any screen shows the model.
ReadResult Readfile(Model& m, const std::string& path, Ui& ui, Hooks& hooks, const Naming& naming = {});

// The same for the text of a model file; `path` only names it in messages.
ReadResult ReadModelText(Model& m, const std::string& text, const std::string& path, Ui& ui, Hooks& hooks,
                         const Naming& naming = {});

// Throws what reading the model back from its file would meet, so that an
// import never takes a value that saves but does not reopen.
void RequireReadableBack(const Model& m);

// The texts Readfile puts into the screens' boxes for a model just read.
InputBoxTexts InputBoxesOf(const Model& m);
MassPropBoxTexts MassPropBoxesOf(const Model& m);

}  // namespace vantrel
