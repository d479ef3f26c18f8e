// The side panel every result screen embeds: the linkage and the input range
// its results belong to, filled by the label sets.
#pragma once

#include <QWidget>

#include "platform/control_array.h"
#include "screens/data/label_sets.h"

class QLabel;

namespace vantrel {

class ResultSidePanel : public QWidget, public ResultPanel {
    Q_OBJECT

public:
    explicit ResultSidePanel(QWidget* parent = nullptr);

    void Set_Link_Value(int k, const std::string& text) override;
    void Set_Length_Unit(int k, const std::string& text) override;
    void Set_Row_Value(int k, const std::string& text) override;
    void Set_Row_Caption(int k, const std::string& text) override;
    void Set_Row_Unit(int k, const std::string& text) override;
    void Show_Row_Value(int k, bool visible) override;
    void Show_Row_Caption(int k, bool visible) override;
    void Show_Row_Unit(int k, bool visible) override;

    ControlArray<QLabel> lbl_Links;     // 0..5
    ControlArray<QLabel> lbl_Units;     // 0..4
    ControlArray<QLabel> lbl_Circuit;   // 1
    ControlArray<QLabel> lbl_Linkout2;  // 0..6
    ControlArray<QLabel> lbl_Initial;   // 1..6
    ControlArray<QLabel> lbl_Unit;      // 1..6
};

// A result screen: one that carries the side panel. The transfer fills the
// panels of frm_PrintData and frm_Plot1..frm_Plot4 through it.
class ResultScreen {
public:
    virtual ~ResultScreen() = default;
    virtual ResultSidePanel& Side_Panel() = 0;
};

}  // namespace vantrel
