/*
 * Brings a drop-down box into line with its state: first the list, then the selected entry, then
 * the text and finally the enabled state.
 */
#include "output/ui/render_box.h"

#include "platform/combo_box.h"
#include "platform/qt_text.h"

namespace vantrel {

void Render_Box(ComboBox& box, const ComboBoxState& state) {
    QStringList items;
    for (const std::string& item : state.items) items << ToQt(item);
    QStringList shown;
    for (int k = 0; k < box.count(); ++k) shown << box.itemText(k);
    // Refilling only on a difference leaves an unchanged box's selection and editing alone.
    if (shown != items) {
        box.Clear();
        for (const QString& item : items) box.AddItem(item);
    }
    const QString text = ToQt(state.text);
    const int index = items.indexOf(text);
    // Text that matches no entry clears the selection of a fixed list, while an editable box keeps
    // its index and has the text written over it below.
    if (index >= 0 && box.ListIndex() != index) box.SetListIndex(index);
    else if (index < 0 && !box.isEditable() && box.ListIndex() >= 0) box.SetListIndex(-1);
    // Typed text over the entry still selected, or text that is no entry.
    if (box.Text() != text && box.isEditable()) box.SetText(text);
    box.setEnabled(state.enabled);
}

}  // namespace vantrel
