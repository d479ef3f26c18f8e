// What the engine asks of the screens and of the subsystems built on top of
// it. Every call has a do-nothing default, so the engine runs headless in
// tests; the program's implementation forwards each call to its screen.
#pragma once

#include <array>
#include <string>

#include "model/table.h"

namespace vantrel {

struct Model;

// What became of a torque imported for link 4 that does not fit the run.
enum class TorqueFate { Withdrawn, Refused };

// What the model-file reader puts into the input screen's boxes.
struct InputBoxTexts {
    std::array<std::string, 7> Linkout;  // txt_Linkout(0..6): L1..L4, Rpa, Delta3_Deg, Theta1_Deg
    std::array<std::string, 5> Initial;  // txt_initial(0..4): range texts, crank speed, acceleration
    std::string Thetazero;               // txt_Thetazero
    int CalcTypeOption = 0;              // opt_Calctype to select; 0 selects none
};

// What the model-file reader puts into the dynamics screen's boxes, by link number.
struct MassPropBoxTexts {
    std::array<std::string, 5> Mass, Inertia, DistCG, AngCG;            // links 2..4
    std::array<std::string, 5> MagForce, AngForce, DistP, AngP, Torque;  // links 3, 4
    std::string Frict3;
};

class Hooks {
public:
    virtual ~Hooks() = default;

    // Cognates of the current linkage (row 1 = the linkage as entered).
    virtual void SeedCognate(Model&) {}

    // Home screen: buttons and menus from the flags, and the status panel.
    virtual void SetHomeButtons(const Model&) {}
    virtual void UpdateStatus(const Model&) {}

    // The Grashof class text, for the cognate, input and animation screens.
    virtual void ShowGrashofClass(const std::string& /*longText*/, const std::string& /*shortText*/) {}

    // A linkage that cannot close: the input screen's Step, Animate and Next go grey.
    virtual void DisableStepAnimateNext() {}

    // The toggle frames of the input and animation screens, shown for a
    // non-Grashof linkage; any other has no toggle angle.
    virtual void ShowToggleFrame(bool /*toggles*/) {}

    // The toggle angle caption of the input and animation screens.
    virtual void ShowToggleAngle(const std::string& /*caption*/) {}

    // A non-Grashof linkage cannot turn its crank for a time run: "&Time Steps" goes grey.
    virtual void DisableTimeSteps() {}

    // The crank range boxes of the input screen (Put_Crank_Inputs).
    virtual void PutCrankInputs(const Model&) {}

    // The animation screen's options read into the model (Check_Parameters on frm_Animate).
    virtual void CheckAnimationParameters(Model&) {}
    // The animation screen's header and side panels before a drawing.
    virtual void AnimationTitlebox(const Model&) {}
    virtual void PutAnimationSidePanels(const Model&) {}
    // The animation screen's step display: made visible, and its number written.
    virtual void ShowStepDisplay() {}
    virtual void SetStepNumber(const std::string& /*text*/) {}
    // The input screen's crank-angle box follows single stepping.
    virtual void PutThetaZero(const std::string& /*text*/) {}

    // The time-mode boxes of the input screen (Show_Time_Inputs).
    virtual void ShowTimeInputs(const Model&) {}

    // A model read from a file: its values in the input and dynamics screens' boxes.
    virtual void PutInputBoxes(const InputBoxTexts&) {}
    virtual void PutMassPropBoxes(const MassPropBoxTexts&) {}

    // The input screen's open/crossed buttons from Branch_Sign (Put_Circuit).
    virtual void PutCircuit(const Model&) {}

    // Ticks the unit system in the home screen's Units menu (Check_mnu_Units).
    virtual void CheckUnitsMenu(int /*units*/) {}

    // Centres the input screen and shows it modally, after a model or drive was read.
    virtual void ShowInputScreen() {}
    // The same, telling `notice` (when not empty) over the screen once it
    // shows the model.
    virtual void ShowInputScreenWithNotice(const std::string& /*notice*/) { ShowInputScreen(); }

    // The dynamics screen after a torque import: the torque box of a link and
    // Solve enabled again, and the torque check box cleared.
    virtual void EnableTorqueBox(int /*index*/) {}
    virtual void EnableSolve() {}
    virtual void ClearTorqueCheck() {}

    // A torque imported for link 4 whose `values` are not one for each of the
    // run's `positions`: withdrawn, or kept and refused by Solve. The user is
    // told what to do on the dynamics screen; a withdrawn torque takes that
    // screen's tick with it.
    virtual void ImportedTorqueDoesNotFit(TorqueFate /*fate*/, int /*values*/, int /*positions*/) {}

    // The dynamics equations of position 0, rows and columns 1..9, for the matrix screen.
    virtual void PrintAmatrix(const Table2<double, 10, 10>& /*A*/, const std::array<double, 10>& /*B*/) {}

    // The home screen's Cognates menu: only the item of the current cognate is ticked.
    virtual void CheckCognateMenu(int /*currentCognate*/) {}

    // A synthesised linkage reaches the input screen: ground length and angle
    // (polar ground option selected) and the crank speed.
    virtual void PutSynthesisOnInput(const Model&) {}

    // The three-position synthesis screen's link table (Put_Linkage_Geometry
    // without the pivot boxes and circuit options that screen lacks).
    virtual void PutSynthesisLinkage(const Model&) {}

    // Centres the input screen and shows it modeless, after a change of units.
    virtual void ShowInputScreenModeless() {}

    // Empties the input screen's picture, whose drawing no longer fits the model.
    virtual void ClearInputPicture() {}

    // Another linkage or drive took the model's place: every open screen
    // drops the edits typed for the model before and shows the model as it
    // now is, at once rather than when next activated.
    virtual void ModelReplaced(const Model&) {}

    // What the screens' headers show of the model changed (its file and
    // name, its user, its design number, or another model came in): every
    // header shows it at once, on a screen shown or not.
    virtual void HeaderChanged(const Model&) {}

    // The model's own linkage edited in place on a screen: the other screens
    // left open show its link data, keeping text typed into their own boxes.
    virtual void LinkageEdited(const Model&) {}

    // Results no longer describe the model, all of them (another linkage,
    // drive or unit system, an edit) or those that new ones are about to
    // replace (New_Results): each screen that shows results clears those
    // whose flag is now down.
    virtual void ResultsDiscarded() {}
};

}  // namespace vantrel
