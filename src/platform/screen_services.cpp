// Screen sizing, centring, timer, header and print questions.
#include "platform/screen_services.h"

#include <QAction>
#include <QLabel>
#include <cmath>

#include "base/error_report.h"
#include "platform/client_area.h"
#include "platform/device_centring.h"
#include "platform/form_timer.h"
#include "platform/qt_text.h"
#include "platform/twips.h"

namespace vantrel {

namespace {
// form.Name() is compared with this to decide whether a screen is sized as the home screen or from
// the home screen's width.
const char* const HomeScreenName = "frm_HomeScreen";
const char* const Cr = "\r";
const char* const CrLf = "\r\n";

// Throws RunError instead of returning infinity; Trapped then reports it and abandons the rest of
// the routine, so a zero design height leaves the screen unchanged.
float Quotient(float a, float b) {
    if (b == 0) throw RunError(ErrorNumber::DivisionByZero);
    return a / b;
}

// Sizes are stored as whole twips, rounded as the classic properties round.
int Twips(float value) { return static_cast<int>(std::nearbyint(value)); }

// A position that keeps the whole screen on the display where it fits, and
// its title bar always.
int OnDisplay(int position, int size, int displaySize) { return std::max(0, std::min(position, displaySize - size)); }

// A screen whose frame is larger than the display becomes as large as the
// display allows, at its own proportions. Reckoned in whole pixels: a screen
// fitted once fits exactly, and centring it again keeps its size.
void FitOnDisplay(AppContext& ctx, Form& form) {
    // Worked in pixels: a 1200x900 frame on a 1000x800 display scales by min(1000/1200, 800/900)
    // to 1000x750.
    const QSize frame = form.FramePixels();
    const QSize display(ToPixels(ctx.screen.Display_Width), ToPixels(ctx.screen.Display_Height));
    if (frame.width() <= display.width() && frame.height() <= display.height()) return;
    form.ShrinkFrameTo(frame.scaled(display, Qt::KeepAspectRatio));
}

// Moves the screen's frame to (left, top), or as near as keeps it on the display.
void MoveOnDisplay(AppContext& ctx, Form& form, int left, int top) {
    // OnDisplay clamps each edge: left 9000 with width 4000 on a 12000-twip display becomes 8000;
    // a frame wider than the display gives a negative limit, so the edge goes to 0 and the title
    // bar stays visible.
    const QSize frame = form.FrameSize();
    form.Move(OnDisplay(left, frame.width(), ctx.screen.Display_Width),
              OnDisplay(top, frame.height(), ctx.screen.Display_Height));
}

// Moves the screen to `top`, centred across the display as the user sees it:
// by the frame the window manager draws, to the window system's pixel, the
// side borders being alike. The classic frame the sizes count is wider than
// most window managers draw.
void MoveCentredAcross(AppContext& ctx, Form& form, int top) {
    // The left edge in twips is half the spare display width; side is one border's pixel width, so
    // the client area is placed inside the drawn frame and the frame's left is recovered by
    // subtracting side again.
    const QSize frame = form.DrawnFramePixels();
    const int left = Twips((ctx.screen.Display_Width - ToTwips(frame.width())) / 2.0f);
    const int side = (frame.width() - form.width()) / 2;
    const Across display{DisplayArea().x(), ToPixels(ctx.screen.Display_Width)};
    const Across centred =
        CentredToTheDevicePixel({display.left + ToPixels(left) + side, form.width()}, display, form.minimumWidth(),
                                display.width - (frame.width() - form.width()), form.devicePixelRatioF());
    // Centring to the device pixel may trim the width, at most to the display less both borders
    // and never below the minimum width.
    if (centred.width != form.width()) form.SetWidthPixels(centred.width);
    MoveOnDisplay(ctx, form, ToTwips(centred.left - side - display.left), top);
}

// Screen_Scale is 1.6 divided by the display ratio, for example 1.28 at ratio 1.25; a ratio of
// exactly 1.6 skips the division, and a ratio of 0 throws through Quotient.
void ApplyAspectCorrection(ScreenState& s) {
    if (s.Aspect_Corrected) s.Screen_Scale = s.Screen_Ratio == 1.6f ? 1.0f : Quotient(1.6f, s.Screen_Ratio);
}

// Each public routine runs its body through this, so a RunError becomes an error report labelled
// with the routine's name rather than escaping to the caller.
void Trapped(AppContext& ctx, const char* label, const std::function<void()>& routine) {
    try {
        routine();
    } catch (const RunError& error) {
        Error_Report(ctx.ui, error, label);
    }
}
}  // namespace

// The home screen takes the display height less 400 twips and its width from the aspect; for
// example a 11850x9480 design on 15360x11520 twips at scale 1 gives height 11120 and width 13900.
// That width is stored as Home_Width, and other screens later use it.
void Maximize_Screen(AppContext& ctx, Form& form, int designHeight, int designWidth) {
    Trapped(ctx, "Maximize_Screen", [&] {
        form.SetDesignSize(designWidth, designHeight);
        ScreenState& s = ctx.screen;
        const float aspect = Quotient(designWidth, designHeight);
        ApplyAspectCorrection(s);
        float width, height;
        if (form.Name() != HomeScreenName) {
            width = s.Home_Width;
            height = s.Home_Width / aspect * s.Screen_Scale;
        } else {
            height = s.Display_Height - TaskbarAllowance;
            width = Quotient(height * aspect, s.Screen_Scale);
            // Too wide for the display: the width is pinned to the display and the height
            // recomputed from it.
            if (width > s.Display_Width) {
                width = s.Display_Width;
                height = width / aspect * s.Screen_Scale;
            }
            s.Home_Width = Twips(width);
        }
        form.SetHeight(Twips(height));
        form.SetWidth(Twips(width));
        FitOnDisplay(ctx, form);
        // At startup the screen is centred vertically; afterwards its top goes to 0.
        MoveCentredAcross(ctx, form, ctx.m.Startup_Flag ? Twips((s.Display_Height - form.Height()) / 2.0f) : 0);
    });
}

void Reset_Screen(AppContext& ctx, Form& form, int designHeight, int designWidth) {
    Trapped(ctx, "Reset_Screen", [&] {
        // The design size is recorded before the state check, so a minimised or maximised screen
        // still has it when it returns to normal.
        form.SetDesignSize(designWidth, designHeight);
        if (!form.IsNormalState()) return;
        ScreenState& s = ctx.screen;
        const float aspect = Quotient(designWidth, designHeight);
        ApplyAspectCorrection(s);
        float width, height;
        if (form.Name() != HomeScreenName) {
            // A screen wider than the home screen shrinks to the home width at its own aspect;
            // narrower ones keep their design width.
            if (designWidth > s.Home_Width) {
                width = s.Home_Width;
                height = s.Home_Width / aspect * s.Screen_Scale;
            } else {
                width = designWidth;
                height = designHeight * s.Screen_Scale;
            }
        } else {
            if (s.Display_Height - TaskbarAllowance < designHeight || s.Display_Width < designWidth) {
                // Too large for the display: the home screen is maximised instead, and Home_Width
                // is set there.
                Maximize_Screen(ctx, form, designHeight, designWidth);
                return;
            }
            width = designWidth;
            height = designHeight * s.Screen_Scale;
            // Other screens compare their design width against this on later calls.
            s.Home_Width = designWidth;
        }
        form.SetWidth(Twips(width));
        form.SetHeight(Twips(height));
        // Unlike Maximize_Screen, the top comes from Form_Top via Centerform.
        Centerform(ctx, form);
    });
}

void Centerform(AppContext& ctx, Form& form) {
    Trapped(ctx, "Centerform", [&] {
        FitOnDisplay(ctx, form);
        MoveCentredAcross(ctx, form, ctx.screen.Form_Top);
    });
}

void Show_Centred(AppContext& ctx, Form& form, ShowMode mode) {
    Centerform(ctx, form);
    form.Show(mode);
}

void Size_Screen(AppContext& ctx, Form& form, int designHeight, int designWidth) {
    // Full_Screen chooses the mode; both branches record the design size.
    if (ctx.m.Full_Screen)
        Maximize_Screen(ctx, form, designHeight, designWidth);
    else
        Reset_Screen(ctx, form, designHeight, designWidth);
}

bool Fit_Short_Display(AppContext& ctx, Form& form) {
    const ScreenState& s = ctx.screen;
    // For example, a display 8000 twips high leaves 7600, less than 8950, so the width becomes
    // 7600 times 11850/8950, about 10063.
    if (s.Display_Height - TaskbarAllowance >= DesignSize::Height) return false;
    const float aspect = static_cast<float>(DesignSize::Width) / DesignSize::Height;
    form.SetDesignSize(DesignSize::Width, DesignSize::Height);
    form.SetHeight(s.Display_Height - TaskbarAllowance);
    // The width comes from the height the form reports after SetHeight, not from the requested
    // one.
    form.SetWidth(Twips(form.Height() * aspect));
    FitOnDisplay(ctx, form);
    MoveOnDisplay(ctx, form, Twips((s.Display_Width - form.Width()) / 2.0f), 0);
    return true;
}

void Start_Timer(AppContext& ctx, FormTimer& timer, int delay) {
    // The delay is kept in the shared screen state and the start time in the timer's Tag, so the
    // tick handler can measure elapsed time against it.
    ctx.screen.Replot_Delay = delay;
    timer.Tag = QDateTime::currentDateTime();
    timer.setInterval(ctx.screen.Timer_Interval_Ms);
    timer.start();
}

std::string TitleboxText(const Model& m) {
    std::string text = m.User_Name + Cr + " Design No. " + std::to_string(m.Design_No) + CrLf + m.Model_Date + Cr +
                       " at " + m.Model_Time;
    // The file name line appears only once File_Path is set.
    if (!m.File_Path.empty()) text += std::string(Cr) + " File: " + m.Model_Name;
    return text;
}

void Titlebox(AppContext& ctx, QLabel& lbl_Header) {
    Trapped(ctx, "Titlebox", [&] {
        const QString lines = ToDisplayLines(TitleboxText(ctx.m));
        lbl_Header.setText(lines);
        // The number of lines given is the newline count of the converted text plus one.
        KeepLinesWhole(&lbl_Header, lines.count('\n') + 1);
    });
}

void Follow_Header(AppContext& ctx, QLabel& lbl_Header) {
    // The label owns the registration, so the entry is dropped when the label is destroyed, and
    // the captured label reference is never called after that.
    ctx.answers.HeaderChanged.Register(&lbl_Header, [&ctx, &lbl_Header] { Titlebox(ctx, lbl_Header); });
}

void Check_mnu_Units(AppContext& ctx, ControlArray<QAction>& mnu_pick, int& units) {
    Trapped(ctx, "Check_mnu_Units", [&] {
        // units is corrected in place, so the caller's variable becomes 1 as well.
        if (units < 1) units = 1;
        // Systems are indexed 1 to 5; all are unticked first so exactly one ends up ticked.
        for (int system = 1; system <= 5; ++system) mnu_pick[system]->setChecked(false);
        mnu_pick[units]->setChecked(true);
    });
}

int Print_Form_Warning(Ui& ui) {
    // The style adds the YesNo and Information values; the answer is returned unchanged for the
    // caller to test.
    return ui.MsgBox(std::string("You can print this form directly to a printer from here.") + Cr + Cr +
                         "But a better quality print can be obtained by copying the" + Cr +
                         "screen to the clipboard with its Copy button," + Cr +
                         "and pasting it into a word processing or graphics program," + Cr +
                         "then printing it from that program." + Cr + Cr +
                         "Do you want to proceed with a direct print?",
                     MsgStyle::YesNo + MsgStyle::Information);
}

// The input and animation screens have no Copy button: the desktop takes the picture.
int Print_Image_Warning(Ui& ui) {
    // Mixes Cr and CrLf line breaks; the box receives the text as built.
    return ui.MsgBox(std::string("Note: The image on this screen may not print correctly on some printers.") + Cr +
                         Cr + "If this occurs, you can still get a printout of the screen by copying it to the clipboard" +
                         CrLf + "with your desktop's screenshot tool (choose the window and copy to clipboard)" + CrLf +
                         "and pasting the image into a word processor," + CrLf +
                         "a drawing program, or a graphics package, then printing it from that program." + CrLf +
                         CrLf + "Do you want to send it to the printer now anyway?",
                     MsgStyle::YesNo + MsgStyle::Information);
}

}  // namespace vantrel
