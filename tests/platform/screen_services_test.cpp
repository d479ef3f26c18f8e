// The screen services: sizing on every kind of display, centring, the
// units tick, the header text, the print questions and the home buttons.
// Expected sizes are worked out by hand from the design sizes.
#include <QLabel>
#include <QtTest>

#include "platform/screen_services.h"
#include "program_fixture.h"
#include "platform/form_timer.h"
#include "platform/twips.h"
#include "screens/home_screen.h"

namespace vantrel {

class ScreenServicesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

    // The home screen is made on first use through the form registry, which runs its own loading.
    frm_HomeScreen& home() { return f->ctx.form<frm_HomeScreen>(); }

private slots:
    // Sizes here are worked out by hand at 15 twips a pixel.
    void initTestCase() { QVERIFY(test::UseDesignSizedFont()); }

    void init() {
        f = std::make_unique<test::ProgramFixture>();
        f->StandIn("frm_Other");
    }
    void cleanup() { f.reset(); }

    void standardSizeIsTheDesignSizeCentredAtTheHomeScreensTop() {
        f->ctx.screen.Form_Top = 900;
        Form& other = f->ctx.forms.get("frm_Other");
        Reset_Screen(f->ctx, other, 8950, 11850);
        QCOMPARE(other.Width(), 11850);
        // 8950 / 15 is 596.67 pixels, rounded to 597, which is 8955 twips; 11850 is exactly 790
        // pixels, so the width is unchanged.
        QCOMPARE(other.Height(), 8955);  // 8950 to the nearest pixel
        // The display here is 19200 twips wide, so the left edge is (19200 - 11850) / 2 = 3675.
        QCOMPARE(other.Left(), (19200 - 11850) / 2);
        QCOMPARE(other.Top(), 900);
    }

    void aspectCorrectionScalesHeightsOnly_data() {
        QTest::addColumn<int>("widthPixels");
        QTest::addColumn<int>("heightPixels");
        QTest::addColumn<float>("scale");
        // Each scale is 16/10 divided by the display's width-to-height ratio: 1.6 / (1024 / 768) =
        // 1.2 and 1.6 / (1280 / 1024) = 1.28.
        QTest::newRow("16:10") << 1280 << 800 << 1.0f;
        QTest::newRow("4:3") << 1024 << 768 << 1.2f;
        QTest::newRow("5:4") << 1280 << 1024 << 1.28f;
    }

    void aspectCorrectionScalesHeightsOnly() {
        QFETCH(int, widthPixels);
        QFETCH(int, heightPixels);
        QFETCH(float, scale);
        f->UseDisplay(widthPixels, heightPixels);
        f->ctx.screen.Aspect_Corrected = true;
        Form& other = f->ctx.forms.get("frm_Other");
        Reset_Screen(f->ctx, other, 8950, 11850);
        QVERIFY(qAbs(f->ctx.screen.Screen_Scale - scale) < 1e-6f);
        QCOMPARE(other.Width(), 11850);
        // Only the height is scaled; 8 twips is about half a pixel, allowed for rounding to whole
        // pixels.
        QVERIFY(qAbs(other.Height() - 8950 * scale) <= 8);
    }

    void homeOnAShortDisplayFallsBackToMaximize() {
        f->UseDisplay(1024, 640);  // 9600 twips high: less than 9480 + 400
        // With the start-up flag off, the fallback puts the home screen at the top of the display.
        f->m.Startup_Flag = false;
        Reset_Screen(f->ctx, home(), 9480, 11850);
        // height 9600 - 400 = 9200, width 9200 * 11850 / 9480 = 11500
        QVERIFY(qAbs(home().Height() - 9200) <= 8);
        QVERIFY(qAbs(home().Width() - 11500) <= 8);
        // Home_Width keeps the width the home screen was given, for the other screens to follow.
        QCOMPARE(f->ctx.screen.Home_Width, 11500);
        QCOMPARE(home().Top(), 0);
    }

    void homeOnANarrowDisplayFallsBackToMaximize() {
        // The display is 1280 pixels high, 19200 twips, so the height left after the 400-twip
        // margin is 18800.
        f->UseDisplay(768, 1280);  // 11520 twips wide: less than 11850
        f->m.Startup_Flag = false;
        Reset_Screen(f->ctx, home(), 9480, 11850);
        // 18800 * 1.25 is wider than 11520: width 11520, height 11520 / 1.25 = 9216
        QCOMPARE(home().Width(), 11520);
        QVERIFY(qAbs(home().Height() - 9216) <= 8);
        QCOMPARE(f->ctx.screen.Home_Width, 11520);
    }

    // A screen that sizes itself (the help window) on a display smaller than
    // it: made as large as the display, at its proportions, and put on it.
    void centringFitsAScreenLargerThanTheDisplay() {
        f->UseDisplay(640, 480);  // 9600 by 7200 twips
        Form& other = f->ctx.forms.get("frm_Other");
        other.SetWidth(12015);
        other.SetHeight(9885);
        Centerform(f->ctx, other);
        // 7200 / 9885 is the smaller ratio: height 7200, width 12015 * 7200 / 9885 = 8751
        QVERIFY(qAbs(other.Height() - 7200) <= 15);
        QVERIFY(qAbs(other.Width() - 8751) <= 15);
        // The fitted screen must lie wholly inside the display; its height fills the display, so
        // its top is 0.
        QVERIFY(other.Height() <= 7200 && other.Width() <= 9600);
        QCOMPARE(other.Top(), 0);
        QVERIFY(qAbs(other.Left() - (9600 - other.Width()) / 2) <= 15);
    }

    void maximizedHomeIsCappedAtTheDisplayWidth() {
        // Maximize_Screen is called directly here, without Reset_Screen first.
        f->UseDisplay(800, 1024);  // 12000 wide, 15360 high
        Maximize_Screen(f->ctx, home(), 9480, 11850);
        // 14960 * 1.25 is wider than 12000: width 12000, height 12000 / 1.25 = 9600
        QCOMPARE(home().Width(), 12000);
        QVERIFY(qAbs(home().Height() - 9600) <= 8);
        QCOMPARE(f->ctx.screen.Home_Width, 12000);
    }

    void afterASmallHomeScreenOtherScreensTakeItsWidth() {
        f->ctx.screen.Home_Width = 11500;
        Form& other = f->ctx.forms.get("frm_Other");
        Reset_Screen(f->ctx, other, 8950, 11850);
        // 11500 / 15 is 766.67 pixels, rounded to 767, which is 11505 twips.
        QCOMPARE(other.Width(), 11505);  // 11500 to the nearest pixel
        // The height keeps the design proportion: 8950 * 11500 / 11850 is 8685 twips.
        QVERIFY(qAbs(other.Height() - 8950 * 11500 / 11850) <= 8);
    }

    void maximizedScreensAreCentredOnlyWhileStartingUp() {
        Form& other = f->ctx.forms.get("frm_Other");
        f->m.Startup_Flag = true;
        Maximize_Screen(f->ctx, other, 8950, 11850);
        // While starting up, the maximized screen is centred in the display's 15360 twips of
        // height.
        QVERIFY(qAbs(other.Top() - (15360 - other.Height()) / 2) <= 8);
        f->m.Startup_Flag = false;
        Maximize_Screen(f->ctx, other, 8950, 11850);
        QCOMPARE(other.Top(), 0);
    }

    void aMinimisedScreenIsLeftAlone() {
        Form& other = f->ctx.forms.get("frm_Other");
        other.SetWidth(6000);
        other.setWindowState(Qt::WindowMinimized);
        Reset_Screen(f->ctx, other, 8950, 11850);
        // Its width is unchanged: a minimised screen is not resized.
        QCOMPARE(other.Width(), 6000);
    }

    void shortDisplayFitStartsOneTwipBelowTheDesignHeight() {
        Form& other = f->ctx.forms.get("frm_Other");
        f->ctx.screen.Display_Height = 8950 + 400;
        // The test is strict: a display exactly 400 twips taller than the design height does not
        // count as short.
        QVERIFY(!Fit_Short_Display(f->ctx, other));
        f->ctx.screen.Display_Height = 8950 + 400 - 1;
        QVERIFY(Fit_Short_Display(f->ctx, other));
        // One twip less fits the screen to 9349 - 400 = 8949 twips high, at the design proportion,
        // at the top.
        QVERIFY(qAbs(other.Height() - 8949) <= 8);
        QVERIFY(qAbs(other.Width() - 8949 * 11850 / 8950) <= 16);
        QCOMPARE(other.Top(), 0);
    }

    void centerformUsesTheHomeScreensTopAndNeverANegativeOne() {
        Form& other = f->ctx.forms.get("frm_Other");
        other.SetWidth(6000);
        f->ctx.screen.Form_Top = -300;
        Centerform(f->ctx, other);
        // (19200 - 6000) / 2 is 6600.
        QCOMPARE(other.Left(), (19200 - 6000) / 2);
        // The negative Form_Top of -300 is raised to 0.
        QCOMPARE(other.Top(), 0);
    }

    void unitsTick() {
        auto& mnu_pick = home().mnu_pick;
        int units = 0;
        // units is passed by reference: 0 is changed to 1 and system 1 ticked.
        Check_mnu_Units(f->ctx, mnu_pick, units);
        QCOMPARE(units, 1);
        QVERIFY(mnu_pick[1]->isChecked());
        units = 5;
        Check_mnu_Units(f->ctx, mnu_pick, units);
        // Ticking one system clears the tick on the one before.
        QVERIFY(!mnu_pick[1]->isChecked());
        QVERIFY(mnu_pick[5]->isChecked());
        units = 6;
        Check_mnu_Units(f->ctx, mnu_pick, units);
        // A value outside 1 to 5 clears every tick and is reported as an error naming
        // Check_mnu_Units.
        for (int system = 1; system <= 5; ++system) QVERIFY(!mnu_pick[system]->isChecked());
        QVERIFY(QString::fromStdString(f->ui.lastText()).contains("has occurred in Check_mnu_Units"));
    }

    void headerNamesTheFileOnlyOnceThereIsOne() {
        f->m.User_Name = "J. Smith";
        f->m.Design_No = 7;
        f->m.Model_Date = "01-02-2025";
        f->m.Model_Time = "10:11:12";
        f->m.Model_Name = "Pump";
        f->m.File_Path.clear();
        QCOMPARE(TitleboxText(f->m), std::string("J. Smith\r Design No. 7\r\n01-02-2025\r at 10:11:12"));
        f->m.File_Path = "/home/j/VANTREL/Pump.vtr";
        // The file part is the path's base name, without folder or extension, and appears only
        // while File_Path is set.
        QCOMPARE(TitleboxText(f->m), std::string("J. Smith\r Design No. 7\r\n01-02-2025\r at 10:11:12\r File: Pump"));
        QLabel header;
        Titlebox(f->ctx, header);
        // On the label, every \r and \r\n of the text is shown as a single line break.
        QCOMPARE(header.text(), QString("J. Smith\n Design No. 7\n01-02-2025\n at 10:11:12\n File: Pump"));
    }

    // A screen made smaller than its design keeps its font, so the header's
    // room of the design no longer holds its five lines: they stay whole.
    void theHeaderKeepsItsLinesWholeOnAScreenSmallerThanItsDesign() {
        f->m.File_Path = "/home/j/VANTREL/Pump.vtr";
        Form& other = f->ctx.forms.get("frm_Other");
        Reset_Screen(f->ctx, other, 8950, 11850);
        auto* header = new QLabel(other.Client());
        auto* designRoom = new QLabel(other.Client());
        // Both labels get the same room; designRoom stands for the room the design gave the
        // header.
        PlaceTwips(header, 120, 60, 3600, 1000);
        PlaceTwips(designRoom, 3720, 60, 3600, 1000);
        other.Show();
        other.SetHeight(8950 / 2);
        Titlebox(f->ctx, *header);
        // Four breaks mean five lines.
        QCOMPARE(header->text().count('\n'), 4);
        const int need = header->fontMetrics().size(0, header->text()).height();
        QVERIFY(designRoom->height() < need);
        // Titlebox must have grown the header to at least the height its five lines need.
        QVERIFY2(header->height() >= need, qPrintable(QString("%1 of %2 pixels").arg(header->height()).arg(need)));
    }

    void printQuestionsAreYesNoWithTheInformationIcon() {
        // Scripted answers are used in order: No for the first question, Yes for the second.
        f->ui.answers = {MsgAnswer::No, MsgAnswer::Yes};
        QCOMPARE(Print_Form_Warning(f->ui), MsgAnswer::No);
        QCOMPARE(Print_Image_Warning(f->ui), MsgAnswer::Yes);
        QCOMPARE(f->ui.messages[0].style, 68);
        QVERIFY(f->ui.messages[0].text.ends_with("\r\rDo you want to proceed with a direct print?"));
        QCOMPARE(f->ui.messages[1].style, 68);
        // The two questions end in different line breaks, \r\r for the first and \r\n\r\n for the
        // second.
        QVERIFY(f->ui.messages[1].text.ends_with("\r\n\r\nDo you want to send it to the printer now anyway?"));
    }

    void homeButtonsFollowTheResults() {
        for (const char* name : {"frm_Animate", "frm_PlotType", "frm_PrintSelect", "frm_MassProp"}) f->StandIn(name);
        home();  // loading the home screen clears Calc_Done
        f->m.Calc_Done = true;
        f->m.Calc_Type = 1;
        Set_Home_Buttons(f->ctx);
        QVERIFY(home().cmd_Print->isEnabled());
        QVERIFY(home().cmd_Dynamics->isEnabled());
        QVERIFY(home().cmd_Animate->isEnabled());
        // With calculation type 1, the Plot button stays off while the other three are on.
        QVERIFY(!home().cmd_Plot->isEnabled());
        f->m.Calc_Type = 3;
        Set_Home_Buttons(f->ctx);
        QVERIFY(home().cmd_Plot->isEnabled());
        f->m.Calc_Done = false;
        Set_Home_Buttons(f->ctx);
        // Once Calc_Done is false, all four buttons are off whatever the type.
        for (auto* button : {home().cmd_Print, home().cmd_Dynamics, home().cmd_Animate, home().cmd_Plot})
            QVERIFY(!button->isEnabled());
    }

    void timerStartsWithTheScreensInterval() {
        FormTimer timer;
        f->ctx.screen.Timer_Interval_Ms = 10;
        // The interval comes from the screen setting Timer_Interval_Ms, not from the call's
        // arguments.
        Start_Timer(f->ctx, timer, 0);
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 10);
        QCOMPARE(f->ctx.screen.Replot_Delay, 0);
        // At most one second since the tag means the tag is set when the timer starts.
        QVERIFY(timer.SecondsSinceTag() <= 1);
    }
};

}  // namespace vantrel

// QTEST_MAIN supplies main for this test class.
QTEST_MAIN(vantrel::ScreenServicesTest)
#include "screen_services_test.moc"
