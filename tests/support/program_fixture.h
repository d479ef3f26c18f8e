// A program's worth of context for screen and start-up tests: the identity
// strings, the engine's hooks forwarded to the screens, a display of 1280 by
// 1024 pixels, and the program's end recorded instead of leaving the process.
#pragma once

#include "platform/identity.h"
#include "platform/twips.h"
#include "app/qt_hooks.h"
#include "screen_fixture.h"

namespace vantrel::test {

// A screen of another part of the program, standing in for it so that the
// home screen offers its command.
class StandInScreen : public Form {
public:
    using Form::Form;
};

struct ProgramFixture : ScreenFixture {
    QtHooks hooks{ctx};
    int programEnded = 0;

    ProgramFixture() {
        Set_Identity(m);
        ctx.setHooks(&hooks);
        ctx.endProgram = [this] { ++programEnded; };
        UseDisplay(1280, 1024);
    }

    void UseDisplay(int widthPixels, int heightPixels) {
        ctx.screen.Display_Width = ToTwips(widthPixels);
        ctx.screen.Display_Height = ToTwips(heightPixels);
        ctx.screen.Screen_Ratio = float(ctx.screen.Display_Width) / float(ctx.screen.Display_Height);
    }

    void StandIn(const char* formName) {
        ctx.forms.add(formName, [this, formName] { return std::make_unique<StandInScreen>(ctx, formName); });
    }
};

}  // namespace vantrel::test
