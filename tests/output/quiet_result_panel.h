// A side panel that shows nothing: for plot screens whose panel a test does
// not read. A test that reads one part overrides it.
#pragma once

#include <string>

#include "screens/data/label_sets.h"

namespace vantrel::test {

struct QuietResultPanel : ResultPanel {
    void Set_Link_Value(int, const std::string&) override {}
    void Set_Length_Unit(int, const std::string&) override {}
    void Set_Row_Value(int, const std::string&) override {}
    void Set_Row_Caption(int, const std::string&) override {}
    void Set_Row_Unit(int, const std::string&) override {}
    void Show_Row_Value(int, bool) override {}
    void Show_Row_Caption(int, bool) override {}
    void Show_Row_Unit(int, bool) override {}
};

}  // namespace vantrel::test
