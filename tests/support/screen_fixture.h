// What a Qt screen test needs: a fresh model, a scripted user, the program's
// context, and a way to act inside a modal screen's loop.
#pragma once

#include <QApplication>
#include <QFontDatabase>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/app_context.h"
#include "platform/twips.h"
#include "model/model.h"
#include "scripted_ui.h"

namespace vantrel::test {

struct ScreenFixture {
    std::unique_ptr<Model> model = std::make_unique<Model>();
    ScriptedUi ui;
    AppContext ctx{*model, ui};
    Model& m = *model;
};

// Makes the application's font as large as the design font, so that a pixel
// is 15 twips as in sizes worked out by hand from the design sizes. Twips per
// pixel are rounded down and fonts come in whole pixel sizes, so a family
// whose sizes all miss 15 (the usual sans serif) gives way to the system's
// fixed-pitch one.
inline bool UseDesignSizedFont() {
    for (QFont font : {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::FixedFont)}) {
        for (int pixels = 8; pixels <= 16 && TwipsPerPixel() != 15; ++pixels) {
            font.setPixelSize(pixels);
            QApplication::setFont(font);
        }
    }
    return TwipsPerPixel() == 15;
}

// Runs `action` once the event loop turns again: from inside the modal loop
// that the next statement starts.
inline void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

}  // namespace vantrel::test
