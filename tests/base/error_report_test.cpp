// Tests of the error reporter's messages for each kind of run-time error.
#include <gtest/gtest.h>

#include "base/error_report.h"
#include "scripted_ui.h"

namespace vantrel {

// Error_Report writes exactly one message for error 53: the first line, then a blank line
// (\r\n\r\n), then advice. It uses Information style, counts one pointer restore and leaves
// homeScreenShown at zero.
TEST(ErrorReport, FileNotFoundGivesLineBlankLineAndAdvice) {
    test::ScriptedUi ui;
    Error_Report(ui, ErrorNumber::FileNotFound, "File not found", "Readfile");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Error 53   (File not found)  has occurred in Readfile\r\n\r\n"
              "There are no files with your chosen name in the selected directory");
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Information);
    EXPECT_EQ(ui.pointerRestored, 1);
    EXPECT_EQ(ui.homeScreenShown, 0);
}

TEST(ErrorReport, BadFileNameGivesTheSameAdviceAsFileNotFound) {
    // Each text is compared only from its first \r\n\r\n onward, so the first lines may differ in
    // number while the advice after them must match.
    EXPECT_EQ(ErrorReportText(64, "x", "L").substr(ErrorReportText(64, "x", "L").find("\r\n\r\n")),
              ErrorReportText(53, "x", "L").substr(ErrorReportText(53, "x", "L").find("\r\n\r\n")));
}

TEST(ErrorReport, ErrorWithoutAdviceEndsWithTheTwoLineBreaks) {
    // An error number with no advice still ends its first line with the \r\n\r\n pair and adds
    // nothing after it.
    EXPECT_EQ(ErrorReportText(11, "Division by zero", "Calculate"),
              "Error 11   (Division by zero)  has occurred in Calculate\r\n\r\n");
}

// Error 61 stands for a full disk, a full quota and a file too large for the system.
TEST(ErrorReport, DiskFullSaysWhatHappenedAndWhatToDo) {
    EXPECT_EQ(ErrorReportText(61, "Disk quota exceeded", "Writefile"),
              "Error 61   (Disk quota exceeded)  has occurred in Writefile\r\n\r\n"
              "There is no room to write the file: the disk or your disk quota is full, or the file is larger "
              "than the system allows. Free some space, or save to another disk.");
}

TEST(ErrorReport, OutOfMemoryHasNoIconAndBringsUpTheHomeScreen) {
    test::ScriptedUi ui;
    // No description is passed here, so the message is formed from the RunError and the routine
    // name alone.
    Error_Report(ui, RunError(ErrorNumber::OutOfMemory), "Calc_Setup");
    // OkOnly carries no icon, unlike Information, and this case counts one home-screen showing.
    EXPECT_EQ(ui.messages[0].style, MsgStyle::OkOnly);
    EXPECT_NE(ui.messages[0].text.find("to clear the memory."), std::string::npos);
    EXPECT_NE(ui.messages[0].text.find("Good luck! "), std::string::npos);
    EXPECT_EQ(ui.homeScreenShown, 1);
}

TEST(ErrorReport, OutOfStackHasTheIconAndLeavesTheHomeScreenAlone) {
    test::ScriptedUi ui;
    Error_Report(ui, RunError(ErrorNumber::OutOfStack), "Calc_Setup");
    EXPECT_EQ(ui.messages[0].style, MsgStyle::Information);
    EXPECT_NE(ui.messages[0].text.find("to clear the stacks."), std::string::npos);
    // Running out of stack keeps the Information style and leaves the home screen alone, though
    // its advice uses the same "to clear the ..." wording as the memory case.
    EXPECT_EQ(ui.homeScreenShown, 0);
}

}  // namespace vantrel
