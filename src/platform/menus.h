// Building a screen's menus: every menu and item gets its name from the
// screen's design (mnu_File, mnu_New), so tests and error labels find it.
#pragma once

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace vantrel {

// A menu on the menu bar or a submenu of another menu.
template <class Parent>
QMenu* AddMenu(Parent* parent, const QString& caption, const char* name) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

// An item of a menu (or, for a command right on the menu bar, of the bar).
template <class Parent>
QAction* AddItem(Parent* parent, const QString& caption, const char* name, const QKeySequence& shortcut = {}) {
    QAction* item = parent->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

// An item that carries a tick.
inline QAction* AddTickItem(QMenu* menu, const QString& caption, const char* name) {
    QAction* item = AddItem(menu, caption, name);
    item->setCheckable(true);
    return item;
}

}  // namespace vantrel
