// Screens for the transfer routines without Qt: every control is a map entry
// the test can fill and read; reading a box the screen does not have raises
// the error of a missing control.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/run_error.h"
#include "screens/data/data_form.h"
#include "screens/data/label_sets.h"

namespace vantrel::test {

// One fake serves as both the input screen and the animation screen.
class FakeForm : public AnimateForm {
public:
    // Control index to text; Set_ calls create entries, while the reads below throw when an entry
    // was never filled.
    std::map<int, std::string> linkout, initial, unitsCaption, initialCaption, unitCaption;
    // The open circuit is chosen until Select_Circuit changes it.
    bool open = true;
    // -1 until some box is given the focus.
    int focusedInitial = -1;
    // Only ever turned off; the fake has no call that turns it back on.
    bool animateAndNextEnabled = true;
    // Animation screen only.
    std::string lineAngle, omegaCaption, stepLabel, stepUnit;

    // Goes through read, so reading a box nobody filled raises error 340 as a missing control
    // would.
    std::string Linkout_Text(int k) const override { return read(linkout, k); }
    void Set_Linkout_Text(int k, const std::string& text) override { linkout[k] = text; }
    std::string Initial_Text(int k) const override { return read(initial, k); }
    void Set_Initial_Text(int k, const std::string& text) override { initial[k] = text; }
    void Focus_Initial(int k) override { focusedInitial = k; }
    void Set_Units_Caption(int k, const std::string& c) override { unitsCaption[k] = c; }
    void Set_Initial_Caption(int k, const std::string& c) override { initialCaption[k] = c; }
    void Set_Unit_Caption(int k, const std::string& c) override { unitCaption[k] = c; }
    // Unlike the box reads, a missing caption gives an empty string rather than an error.
    std::string Initial_Caption(int k) const override {
        auto it = initialCaption.find(k);
        return it == initialCaption.end() ? std::string() : it->second;
    }
    bool Open_Selected() const override { return open; }
    void Select_Circuit(bool o) override { open = o; }
    void Disable_Animate_And_Next() override { animateAndNextEnabled = false; }

    void Set_Line_Angle_Text(const std::string& text) override { lineAngle = text; }
    void Set_Omega_Caption(const std::string& c) override { omegaCaption = c; }
    void Set_Step_Label(const std::string& c) override { stepLabel = c; }
    void Set_Step_Unit(const std::string& c) override { stepUnit = c; }

    // The link boxes 0..6 (and 15, 16 unless left out) filled as typed.
    void typeLinks(const std::vector<std::string>& boxes0to6, const std::string& o4x = "0",
                   const std::string& o4y = "0") {
        // Fills boxes 0 to size - 1; boxes between there and 15 stay absent, so reading them
        // throws.
        for (int k = 0; k < static_cast<int>(boxes0to6.size()); ++k) linkout[k] = boxes0to6[k];
        // Boxes 15 and 16 are always written, "0" unless given.
        linkout[15] = o4x;
        linkout[16] = o4y;
    }

private:
    // Every reading method shares this lookup, which throws RunError 340 for a missing index.
    static std::string read(const std::map<int, std::string>& boxes, int k) {
        auto it = boxes.find(k);
        if (it == boxes.end()) throw RunError(340, "Control array element doesn't exist");
        return it->second;
    }
};

// Records each call in a map keyed by row, so a test can read back what a panel was told.
class FakePanel : public ResultPanel {
public:
    std::map<int, std::string> links, lengthUnits, values, captions, units;
    // Visibility is kept apart from the text, so a row can hold a value and still be hidden.
    std::map<int, bool> valueShown, captionShown, unitShown;

    void Set_Link_Value(int k, const std::string& t) override { links[k] = t; }
    void Set_Length_Unit(int k, const std::string& t) override { lengthUnits[k] = t; }
    void Set_Row_Value(int k, const std::string& t) override { values[k] = t; }
    void Set_Row_Caption(int k, const std::string& t) override { captions[k] = t; }
    void Set_Row_Unit(int k, const std::string& t) override { units[k] = t; }
    void Show_Row_Value(int k, bool v) override { valueShown[k] = v; }
    void Show_Row_Caption(int k, bool v) override { captionShown[k] = v; }
    void Show_Row_Unit(int k, bool v) override { unitShown[k] = v; }
};

// The input screen, an animation screen (unless left out) and five result panels.
class FakeScreens : public DataScreens {
public:
    FakeForm input, animate;
    // When false, Animate returns null, as if no animation screen were open.
    bool hasAnimate = true;
    // Five panels, made at construction.
    std::vector<FakePanel> panels = std::vector<FakePanel>(5);

    // The input form is returned by reference, so changes to it show in the fixture's own input.
    DataForm& Inputnew() override { return input; }
    AnimateForm* Animate() override { return hasAnimate ? &animate : nullptr; }
    // The pointers point into panels; resizing that vector afterwards would leave them dangling.
    std::vector<ResultPanel*> Result_Panels() override {
        std::vector<ResultPanel*> all;
        for (auto& p : panels) all.push_back(&p);
        return all;
    }
};

}  // namespace vantrel::test
