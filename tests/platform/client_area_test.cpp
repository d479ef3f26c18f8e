// Screens resized by the user or the sizing routines: the controls placed in
// twips keep the design proportions, from the top and centred across, and a
// screen cannot be made smaller than its design size.
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

#include "platform/app_context.h"
#include "platform/client_area.h"
#include "platform/form.h"
#include "platform/twips.h"
#include "screen_fixture.h"

namespace vantrel {

namespace {
// A 6000 by 3000 twips client area (400 by 200 pixels) with a button in the
// bottom-right corner and a label inside a panel.
class PlacedScreen : public Form {
public:
    static constexpr const char* FormName = "frm_Placed";
    explicit PlacedScreen(AppContext& ctx) : Form(ctx, FormName) {
        cmd_Done = new QPushButton("Next >", Client());
        PlaceTwips(cmd_Done, 4500, 2400, 1500, 600);
        panel = new QWidget(Client());
        PlaceTwips(panel, 0, 0, 3000, 1500);
        label = new QLabel("x", panel);
        PlaceTwips(label, 1500, 750, 1500, 750);
    }
    void Form_Load() override {
        SetWidth(6000 + 120);
        SetHeight(3000 + 390);
        SetDesignSize(6000 + 120, 3000 + 390);
    }
    QPushButton* cmd_Done;
    QWidget* panel;
    QLabel* label;
};

// The client area takes its size when the screen is shown.
PlacedScreen& Shown(test::ScreenFixture& f) {
    auto& s = f.ctx.form<PlacedScreen>();
    s.Show();
    return s;
}

// A desktop font of 24 pixels, with room to halve it, while it lives; then
// the design-sized font again.
class LargeDesktopFont {
public:
    LargeDesktopFont() : designSized_(QApplication::font()) {
        QFont large = designSized_;
        large.setPixelSize(24);
        QApplication::setFont(large);
    }
    ~LargeDesktopFont() { QApplication::setFont(designSized_); }
    LargeDesktopFont(const LargeDesktopFont&) = delete;
    LargeDesktopFont& operator=(const LargeDesktopFont&) = delete;

private:
    QFont designSized_;
};

// The screen at half its design's client height, and back at its design.
void ToHalfDesign(Form& s) { s.SetHeight(s.Height() / 2 + 195); }
void BackToDesign(Form& s) { s.SetHeight(2 * s.Height() - 390); }
}  // namespace

class ClientAreaTest : public QObject {
    Q_OBJECT

private slots:
    // Sizes here are worked out by hand at 15 twips a pixel.
    void initTestCase() { QVERIFY(test::UseDesignSizedFont()); }

    // A font twice the size makes every twip twice as many pixels.
    void twipsFollowTheFont() {
        QFont font = QApplication::font();
        const double scale = FontScale(font, 96);
        font.setPixelSize(font.pixelSize() * 2);
        QVERIFY(qAbs(FontScale(font, 96) / scale - 2) < 0.1);
    }

    // Whatever the font, the design's average character (75 by 195 twips)
    // gets at least the font's own in pixels, so no caption has less room
    // than in the design; and no more than a pixel's worth of twips extra.
    void aPixelNeverGivesTheFontLessRoomThanTheDesign() {
        const QFont designSized = QApplication::font();
        QFont font(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        for (int pixels = 8; pixels <= 24; ++pixels) {
            font.setPixelSize(pixels);
            QApplication::setFont(font);
            const QFontMetricsF metrics(font);
            const double twipsPerPixel = TwipsPerPixel();
            QVERIFY2(75 / twipsPerPixel >= metrics.averageCharWidth() && 195 / twipsPerPixel >= metrics.height(),
                     qPrintable(QString("%1 px font at %2 twips a pixel").arg(pixels).arg(twipsPerPixel)));
            QVERIFY(75 / (twipsPerPixel + 1) < metrics.averageCharWidth() || 195 / (twipsPerPixel + 1) < metrics.height());
        }
        QApplication::setFont(designSized);
    }

    void atTheDesignSizeControlsAreWhereTheyWerePlaced() {
        test::ScreenFixture f;
        auto& s = Shown(f);
        QCOMPARE(s.Client()->size(), QSize(400, 200));
        QCOMPARE(s.cmd_Done->geometry(), QRect(300, 160, 100, 40));
        QCOMPARE(s.label->geometry(), QRect(100, 50, 100, 50));
    }

    void aLargerScreenScalesTheLayoutAtOneScaleFromTheTop_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<QRect>("panel");
        QTest::newRow("twice, same shape") << QSize(800, 400) << QRect(600, 320, 200, 80) << QRect(200, 100, 200, 100)
                                           << QRect(0, 0, 400, 200);
        // 1.5 times across, twice down: scaled 1.5 from the top, 100 pixels free below
        QTest::newRow("taller") << QSize(600, 400) << QRect(450, 240, 150, 60) << QRect(150, 75, 150, 75)
                                << QRect(0, 0, 300, 150);
        // twice down, 2.5 times across: scaled 2, 100 pixels free left and right
        QTest::newRow("wider") << QSize(1000, 400) << QRect(700, 320, 200, 80) << QRect(200, 100, 200, 100)
                               << QRect(100, 0, 400, 200);
    }

    void aLargerScreenScalesTheLayoutAtOneScaleFromTheTop() {
        QFETCH(QSize, client);
        QFETCH(QRect, button);
        QFETCH(QRect, label);
        QFETCH(QRect, panel);
        test::ScreenFixture f;
        auto& s = Shown(f);
        s.resize(client);  // as the user or Maximize does
        QCOMPARE(s.cmd_Done->geometry(), button);
        QCOMPARE(s.label->geometry(), label);
        QCOMPARE(s.panel->geometry(), panel);
        s.resize(400, 200);
        QCOMPARE(s.cmd_Done->geometry(), QRect(300, 160, 100, 40));
    }

    void noSmallerThanTheDesignUnlessTheProgramSizesItSo() {
        test::ScreenFixture f;
        auto& s = Shown(f);
        QCOMPARE(s.minimumSize(), QSize(400, 200));
        s.resize(300, 100);
        QCOMPARE(s.size(), QSize(400, 200));
        // A display too short for the design: the sizing routine's size holds.
        s.SetHeight(2010 + 390);
        QCOMPARE(s.Height(), 2010 + 390);
        s.SetHeight(3000 + 390);
        QCOMPARE(s.minimumSize(), QSize(400, 200));
    }

    // Made smaller than its design, a screen's text is as much narrower,
    // and a control's own larger font shrinks with it; back at the design
    // size, both are the desktop's again.
    void aScreenSmallerThanItsDesignHasTextAsMuchSmaller() {
        const LargeDesktopFont largeFont;
        const QFont desktop = QApplication::font();
        test::ScreenFixture f;
        auto& s = Shown(f);
        auto* title = new QLabel(s.Client());
        QFont large = desktop;
        large.setPixelSize(48);
        title->setFont(large);
        const QString caption = "Angle to Coupler Pt";
        const auto widthOf = [&caption](const QWidget* control) {
            return QFontMetricsF(control->font()).horizontalAdvance(caption);
        };
        const double labelWidth = widthOf(s.label), titleWidth = widthOf(title);

        ToHalfDesign(s);
        const bool halved = widthOf(s.label) <= labelWidth / 2 + 1 && widthOf(title) <= titleWidth / 2 + 1;
        BackToDesign(s);
        const bool restored = s.label->font() == desktop && title->font() == large;
        QVERIFY(halved);
        QVERIFY(restored);
    }

    // Made smaller than its design, a screen's option buttons and check
    // boxes have indicators as much smaller as their text, so that options
    // stacked as closely as the design has them stay apart; at the design
    // size, the desktop's own.
    void anIndicatorShrinksWithItsText() {
        const LargeDesktopFont largeFont;
        test::ScreenFixture f;
        auto& s = Shown(f);
        auto* option = new QRadioButton("One Position", s.Client());
        auto* check = new QCheckBox("Autocalc On", s.Client());
        PlaceTwips(option, 0, 0, 3000, 400);
        PlaceTwips(check, 0, 400, 3000, 400);
        const auto indicator = [](const QAbstractButton* button, QStyle::SubElement element) {
            QStyleOptionButton style;
            style.initFrom(button);
            return button->style()->subElementRect(element, &style, button).size();
        };
        const auto sizes = [&] {
            return std::pair(indicator(option, QStyle::SE_RadioButtonIndicator),
                             indicator(check, QStyle::SE_CheckBoxIndicator));
        };
        const auto desktopSizes = sizes();
        const double line = QFontMetricsF(option->font()).height();

        ToHalfDesign(s);
        const double scale = QFontMetricsF(option->font()).height() / line;
        const auto shrunk = sizes();
        BackToDesign(s);
        const auto restored = sizes();

        QStyleOptionButton plain;
        plain.initFrom(option);
        QCOMPARE(desktopSizes.first, QApplication::style()->subElementRect(QStyle::SE_RadioButtonIndicator, &plain).size());
        QCOMPARE(desktopSizes.second, QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &plain).size());
        QVERIFY(scale < 0.75);
        QVERIFY(qAbs(shrunk.first.height() - desktopSizes.first.height() * scale) <= 1);
        QVERIFY(qAbs(shrunk.second.height() - desktopSizes.second.height() * scale) <= 1);
        QCOMPARE(restored, desktopSizes);
    }

    // A control that keeps three lines whole has their height, in its font,
    // about the centre of its place, where a twin without the rule scales
    // with the screen; at the top of the area it grows downwards only.
    void aControlKeepsItsLinesWholeOnAScreenSmallerThanItsDesign() {
        test::ScreenFixture f;
        auto& s = Shown(f);
        const int lines = s.fontMetrics().size(0, "1\n2\n3").height();
        const int room = ToTwips(lines * 4 / 3);  // a line to spare at the design size
        auto* kept = new QLabel("1\n2\n3", s.Client());
        auto* twin = new QLabel("1\n2\n3", s.Client());
        auto* atTop = new QLabel("1\n2\n3", s.Client());
        PlaceTwips(kept, 0, 1500 - room / 2, 1500, room);
        PlaceTwips(twin, 1500, 1500 - room / 2, 1500, room);
        PlaceTwips(atTop, 3000, 0, 1500, room);
        KeepLinesWhole(kept, 3);
        KeepLinesWhole(atTop, 3);
        QCOMPARE(kept->y(), twin->y());
        QCOMPARE(kept->height(), twin->height());

        s.SetHeight(1000 + 390);  // a third of the design's client height
        const int linesNow = kept->fontMetrics().size(0, "1\n2\n3").height();
        QVERIFY(kept->height() >= linesNow);
        QVERIFY(qAbs(kept->geometry().center().y() - twin->geometry().center().y()) <= 1);
        QCOMPARE(atTop->geometry().top(), 0);
        QVERIFY(atTop->height() >= linesNow);
    }

    void aControlPlacedLaterTakesThePresentScale() {
        test::ScreenFixture f;
        auto& s = Shown(f);
        s.resize(800, 400);
        auto* late = new QLabel("late", s.Client());
        PlaceTwips(late, 1500, 1500, 1500, 300);
        QCOMPARE(late->geometry(), QRect(200, 200, 200, 40));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ClientAreaTest)
#include "client_area_test.moc"
