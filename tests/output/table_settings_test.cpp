// The step and decimals boxes: only their lists' ranges make a table.
#include <gtest/gtest.h>

#include "output/table_headers.h"
#include "output/table_settings.h"

namespace vantrel {
namespace {

TEST(TableSettings, StepFrom1To10AndDecimalsFrom0To6Only) {
    const struct {
        const char* text;
        std::optional<int> step, decimals;
    } cases[] = {
        {"1", 1, 1},          {"10", 10, std::nullopt}, {"0", std::nullopt, 0},  {"-1", std::nullopt, std::nullopt},
        {"6", 6, 6},          {"7", 7, std::nullopt},   {"11", std::nullopt, std::nullopt},
        {" 5 ", 5, 5},        {"2.5", 2, 2},            {"3.5", 4, 4},           {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},            {"x5", std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt},          {"99999999", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read_Print_Step(c.text), c.step) << '"' << c.text << '"';
        EXPECT_EQ(Read_Decimal_Places(c.text), c.decimals) << '"' << c.text << '"';
    }
}

TEST(TableHeaders, HeadCellsFollowTheDriveAndTheSubtitleTheSpectrum) {
    auto m = std::make_unique<Model>();
    m->Calc_Type = 2;
    Set_Table_Headers(*m, "Omega3");
    EXPECT_EQ(m->Header_1, "Selected Linkage Parameters");
    EXPECT_EQ(m->Header_2, "");
    EXPECT_EQ(m->Abscissa_Name + m->Abscissa_Name2 + m->Abscissa_Unit, "TimeStepSec");
    m->Calc_Type = 3;
    m->FFT_Selected = true;
    Set_Table_Headers(*m, "Omega3");
    EXPECT_EQ(m->Header_2, "Fourier Transform of  Omega3");
    EXPECT_EQ(m->Abscissa_Name + m->Abscissa_Name2 + m->Abscissa_Unit, "AngleStepDeg");
}

}  // namespace
}  // namespace vantrel
