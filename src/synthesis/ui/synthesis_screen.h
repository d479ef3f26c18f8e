// What the two- and three-position synthesis screens share: the header, the
// five buttons and the help item, the length factor of the unit system, the
// colours that tell typed boxes from computed values, the reading of the
// typed boxes, and Next, Print, Copy and Help.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/typed_text.h"
#include "synthesis/ui/synthesis_diagrams.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class DiagramPicture;

class SynthesisScreen : public Form {
    Q_OBJECT

public:
    QLabel* lbl_Header;
    QPushButton *cmd_Calc, *cmd_Done, *cmd_Cancel, *cmd_Print, *cmd_Copy;
    QAction* mnu_Help;

protected:
    SynthesisScreen(AppContext& ctx, const char* formName);

    void Form_Load() override;

    // Activation's common start: size, header, and the length factor of the
    // unit system (100 in cm, 1000 in mm, else 1).
    void Start_Activation();
    int Length_Factor = 1;

    // The synthesised linkage no longer counts as the screen's result.
    void Clear_Synth_Done();

    // Next, Copy and Print: a changed input leaves nothing to pass on.
    void Disable_Outputs();
    void Enable_Outputs();

    // A typed box turned into one that shows a computed value, or back.
    static void Show_As_Result(QLineEdit* box);
    static void Show_As_Entered(QLineEdit* box);
    // A label that shows a value: cyan for computed, yellow for given or assumed.
    static QLabel* Value_Label(QWidget* parent, const QString& name, int x, int y, int w, bool computed);

    // A typed box shows its stored value in the screen's format: lengths
    // times the length factor with the model's length decimals, angles with
    // 2 decimals. The model keeps the exact value behind the box until the
    // user edits it (Store_Typed), so a Calculate without an edit keeps the
    // model as it was. A box the user edited keeps its text on activation
    // until a Calculate takes it.
    void Put_Length(QLineEdit* box, float value);
    void Put_Angle(QLineEdit* box, float value);
    // A length as the labels show it: grouped, with the model's length decimals.
    std::string Length_Text(float value) const;
    // A computed length as the rounded plain number (FNRound), times the factor.
    QString Rounded_Length(float value) const;

    // One typed box and the model value it sets.
    struct Typed {
        QLineEdit* box;
        const char* name;
        float* value;
        bool length;
    };
    // Reads every box the user edited before storing any: a box that holds
    // no number by the number-box rule is named in a message and nothing is
    // stored. Lengths are divided
    // by the length factor. A box left as shown keeps the stored value. Once
    // stored, the boxes show the model again at the next activation.
    bool Store_Typed(const std::vector<Typed>& boxes);
    // The boxes the screen reads, each with the model value it sets, as the
    // screen stands (its mode decides which boxes are typed).
    virtual std::vector<Typed> Typed_Boxes() = 0;

    // The handlers every synthesis screen has.
    void cmd_Done_Click();
    void cmd_Print_Click();
    void cmd_Copy_Click();
    void mnu_Help_Click();
    virtual void cmd_Calc_Click() = 0;
    virtual void cmd_Cancel_Click() = 0;

    // The buttons along the bottom and the help item, wired to the handlers.
    void Build_Buttons();

    // Where the caption, the box or value and the unit of a frame's row go
    // (twips from the frame's left).
    struct RowColumns {
        int captionX, captionW, boxX, boxW, unitX, unitW;
    };
    enum class Unit { None, Length, Angle };
    QLineEdit* Box_Row(QGroupBox* frame, const RowColumns& columns, int y, const QString& caption,
                       const QString& name, Unit unit);
    // A row whose box shows a computed value: cyan, read-only, no handlers.
    QLineEdit* Result_Box_Row(QGroupBox* frame, const RowColumns& columns, int y, const QString& caption,
                              const QString& name, Unit unit);
    QLabel* Value_Row(QGroupBox* frame, const RowColumns& columns, int y, const QString& caption,
                      const QString& name, Unit unit);
    // Every length unit label shows the unit system's length unit.
    void Show_Length_Units();

    // The fixed picture at its place with a label beside each symbol, named
    // lbl_<key> (lbl_<key>(0) for the keys in `indexed`); computed values cyan.
    DiagramPicture* Image1 = nullptr;
    void Build_Diagram(const Diagram& diagram, int x, int y, std::initializer_list<const char*> indexed,
                       std::initializer_list<const char*> computed);
    QLabel* Diagram_Label(const char* key) const;

private:
    // A box committed on Tab or Enter, as the input screen's are: its value
    // reaches the model at once, so that File > Save writes what the screen
    // shows. A refused box shows the model's value again; false then.
    bool Box_Commit(QLineEdit* box);
    // The box's number as the model holds it (a length divided by the length
    // factor), the stored value itself while the box shows it; a box without
    // one is named in a message, and nothing is read.
    std::optional<float> Read_Typed(const Typed& typed);
    // What the screen shows for the box's stored value.
    std::string Shown_Text(const Typed& typed) const;

    // A box the user types into: yellow with the text pointer, its text
    // selected on focus, any change disabling the outputs, committed on Tab
    // or Enter.
    QLineEdit* Entered_Box(QWidget* parent, const QString& name, int x, int y, int w);
    // A row's caption and unit label around the widget placed between them.
    void Caption_And_Unit(QGroupBox* frame, const RowColumns& columns, int y, const QString& caption,
                          const QString& name, Unit unit);

    ControlArray<QLabel> lbl_Length;
    TypedText typed_;
    int lengthUnits_ = 0;
    std::vector<std::pair<std::string, QLabel*>> diagramLabels_;
};

}  // namespace vantrel
