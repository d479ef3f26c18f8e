// The matrix screen's labels and buttons.
#include "dynamics/ui/frm_matrix.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "base/error_report.h"
#include "base/math.h"
#include "base/number_text.h"
#include "model/units.h"
#include "platform/app_context.h"
#include "platform/control_events.h"
#include "platform/placed_controls.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/screen_copy.h"
#include "platform/screen_services.h"
#include "platform/twips.h"

namespace vantrel {

namespace {

// The nine unknowns in column order. They head the columns of A and label the rows of the unknown
// vector.
const char* const Unknowns[] = {"F12x", "F12y", "F32x", "F32y", "F43x", "F43y", "F14x", "F14y", "T12"};

// The headings and nine rows of 310 twips, and room below the last row for
// the frames' border line.
constexpr int FrameHeight = 3400;

// A right-aligned white cell. Show_Value later replaces its style sheet, and keeps the white
// background by repeating it.
QLabel* Value(QWidget* parent, const QString& name, int x, int y) {
    QLabel* label = Label(parent, name, "", x, y, 840, 255);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    label->setStyleSheet("background: white;");
    return label;
}

QLabel* Var_Name(QWidget* parent, const QString& name, const char* text, int x, int y) {
    QLabel* label = Label(parent, name, text, x, y, 840, 255);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet("color: blue; background: rgb(192, 192, 192);");
    return label;
}

// Every button shares the bottom row at y = 7900.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x) {
    auto* button = Named(new QPushButton(caption, parent), name);
    PlaceTwips(button, x, 7900, 1500, 375);
    return button;
}

// The coefficients are in stored units (metres in every metric system):
// shown with as many decimals as the lengths on the other screens carry.
int Stored_Length_Decimals(const Model& m) {
    // Adds the decimals that the stored unit carries beyond the shown one. For example, a
    // Length_Scale of 100 gives log10 = 2, so 2 shown decimals become 4. lround keeps a log10
    // result such as 1.9999 from truncating to 1.
    return m.Len_Decimals + int(std::lround(std::log10(Length_Scale(m.Units))));
}

}  // namespace

frm_Matrix::frm_Matrix(AppContext& ctx) : Form(ctx, FormName) {
    Build_Controls();
    On(cmd_Copy).Click([this] { cmd_Copy_Click(); });
    On(cmd_Print).Click([this] { cmd_Print_Click(); });
    On(cmd_Done).Click([this] { cmd_Done_Click(); });
    On(cmd_Back).Click([this] { cmd_Back_Click(); });
    // Equations of a solution withdrawn describe nothing shown; a balancing
    // or a spectrum replaced leaves them standing.
    ctx.answers.ResultsDiscarded.Register(this, [this] {
        // Clears only when no dynamics solution remains.
        if (!m.Dynamics_Done) Clear_Matrix();
    });
}

// One ControlArray holds both sets of variable labels. Indices 10 to 18 head A's columns, and 1 to
// 9 label the vector in the B frame.
void frm_Matrix::Build_Controls() {
    QWidget* c = Client();
    auto* a = Frame(c, "fra_A", "A-matrix", 120, 120, 8200, FrameHeight);
    for (int k = 1; k <= 9; ++k) {
        // Column k sits 890 twips to the right of column k - 1. For example, k = 3 gives x = 120 +
        // 2 * 890 = 1900. Rows are 310 twips apart, below the headings at 260.
        const int x = 120 + (k - 1) * 890;
        lbl_Var.add(9 + k, Var_Name(a, Indexed("lbl_Var", 9 + k), Unknowns[k - 1], x, 260));
        for (int r = 1; r <= 9; ++r)
            lbl_A[r].add(k, Value(a, QString("lbl_A%1(%2)").arg(r).arg(k), x, 260 + r * 310));
    }
    // The "x" and "=" signs stand at y = 1700, about half way down the 3400-high frames.
    Label(c, "lbl_Times", "x", 8420, 1700, 200);
    auto* b = Frame(c, "fra_B", "B", 8700, 120, 1100, FrameHeight);
    for (int k = 1; k <= 9; ++k) lbl_Var.add(k, Var_Name(b, Indexed("lbl_Var", k), Unknowns[k - 1], 120, 260 + k * 310));
    Label(c, "lbl_Equals", "=", 9900, 1700, 200);
    auto* cv = Frame(c, "fra_C", "C-vector", 10200, 120, 1400, FrameHeight);
    // The C-vector frame shows the array that Show_Matrix takes as B.
    for (int k = 1; k <= 9; ++k) lbl_B.add(k, Value(cv, Indexed("lbl_B", k), 240, 260 + k * 310));

    Label(c, "lbl_Note", "Note: Data shown are for the first position of linkage calculated.", 120, 3600, 11000);
    Label(c, "lbl_Equation", "The rows are the force and moment balances of links 2, 3 and 4 in turn.", 120, 3900,
          11000);
    cmd_Copy = Button(c, "cmd_Copy", "&Copy", 120);
    cmd_Print = Button(c, "cmd_Print", "&Print", 2100);
    cmd_Back = Button(c, "cmd_Back", "< &Back", 8040);
    cmd_Done = Button(c, "cmd_Done", "&Next >", 10020);
}

void frm_Matrix::Form_Load() {
    SetHeight(DesignSize::Height);
    SetWidth(DesignSize::Width);
}

void frm_Matrix::Form_Activate() {
    Size_Screen(ctx, *this, DesignSize::Height, DesignSize::Width);
    // Print and Copy are switched back on at every activation.
    cmd_Print->setEnabled(true);
    cmd_Copy->setEnabled(true);
}

// A value that cannot be shown leaves the rest as they were; the solution goes on.
void frm_Matrix::Show_Matrix(const Table2<double, 10, 10>& A, const std::array<double, 10>& B) {
    // Index 0 of A and B is never read; rows and columns run 1 to 9. The labels are filled column
    // by column, each column followed by its B entry. A RunError stops the loop there, so cells
    // already written show the new solution and later ones keep what they had.
    try {
        for (int k = 1; k <= 9; ++k) {
            for (int r = 1; r <= 9; ++r) Show_Value(*lbl_A[r][k], A[r][k]);
            Show_Value(*lbl_B[k], B[k]);
        }
    } catch (const RunError& error) {
        Error_Report(ctx.ui, error, "PrintAmatrix");
    }
}

// Blanks every A and C-vector cell. The variable names stay.
void frm_Matrix::Clear_Matrix() {
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) lbl_A[r][k]->clear();
        lbl_B[k]->clear();
    }
}

// Grey for what rounds to zero at three decimals, red otherwise.
void frm_Matrix::Show_Value(QLabel& label, double value) {
    // The text and the colour use different roundings. With 4 decimals shown, 0.0004 reads
    // "0.0004" but is grey, because it rounds to zero at 3 decimals.
    label.setText(ToQt(PlainFixedText(value, Stored_Length_Decimals(m))));
    const bool zero = FNRound(value, 3) == 0;
    label.setStyleSheet(zero ? "background: white; color: rgb(128, 128, 128);" : "background: white; color: rgb(255, 0, 0);");
}

void frm_Matrix::cmd_Copy_Click() { CopyForm(ctx.ui, *this); }

void frm_Matrix::cmd_Print_Click() {
    if (Print_Form_Warning(ctx.ui) == MsgAnswer::Yes) PrintForm(ctx, *this, "frm_Matrix.PrintForm");
}

// Next and Back both only hide the screen. frm_MassProp has set Matrix_Shown, so its next
// activation keeps the results on offer.
void frm_Matrix::cmd_Done_Click() { Hide(); }

void frm_Matrix::cmd_Back_Click() { Hide(); }

}  // namespace vantrel
