// The matrix screen: the linear system of the run's first position as the
// dynamics solution set it up, A-matrix x B = C-vector, non-zero values in red.
#pragma once

#include <array>

#include "model/table.h"
#include "platform/control_array.h"
#include "platform/form.h"

class QLabel;
class QPushButton;

namespace vantrel {

class frm_Matrix : public Form {
    Q_OBJECT

public:
    static constexpr const char* FormName = "frm_Matrix";
    explicit frm_Matrix(AppContext& ctx);

    // Fills the labels from rows and columns 1..9 of A and entries 1..9 of B,
    // shown or not.
    void Show_Matrix(const Table2<double, 10, 10>& A, const std::array<double, 10>& B);

    std::array<ControlArray<QLabel>, 10> lbl_A;  // lbl_A[r][c]: row r, column c (1..9)
    ControlArray<QLabel> lbl_B, lbl_Var;
    QPushButton *cmd_Copy, *cmd_Print, *cmd_Done, *cmd_Back;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void Build_Controls();
    void Show_Value(QLabel& label, double value);
    void Clear_Matrix();

    void cmd_Copy_Click();
    void cmd_Print_Click();
    void cmd_Done_Click();
    void cmd_Back_Click();
};

}  // namespace vantrel
