// The note naming an imported drive file stands inside the "Initial
// Conditions" frame, clear of its border and of the rows still shown, and
// shows its words whole: on the input and the animation screen, in both
// imported modes, with the font's pixels of 96 and 144 dpi, in two fonts.
#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "animation/ui/frm_animate.h"
#include "app/program.h"
#include "model/initialize.h"
#include "program_fixture.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

namespace {

QRect OnScreen(const QWidget* control, const Form& form, QRect rect) {
    return rect.translated(control->mapTo(&form, QPoint(0, 0)));
}

// What is wrong with the note's place and text on a screen as shown.
QStringList NoteFaults(const Form& form) {
    QStringList faults;
    const auto* frame = form.findChild<QGroupBox*>("fra_Initial");
    const auto* note = form.findChild<QLabel*>("lbl_camdriven");
    if (!note->isVisible()) return {"the note is hidden"};
    const QRect inside = OnScreen(frame, form, frame->contentsRect());
    const QRect place = OnScreen(note, form, note->rect());
    if (!inside.contains(place))
        faults << QString("the note at %1,%2 %3 x %4 leaves the frame's inside at %5,%6 %7 x %8")
                      .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                      .arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height());
    const QRect need =
        note->fontMetrics().boundingRect(QRect(0, 0, note->width(), 100000), Qt::TextWordWrap, note->text());
    if (need.width() > note->width() || need.height() > note->height())
        faults << QString("the note needs %1 x %2, has %3 x %4")
                      .arg(need.width()).arg(need.height()).arg(note->width()).arg(note->height());
    for (const QWidget* row : frame->findChildren<QWidget*>())
        if (row != note && row->isVisible() && OnScreen(row, form, row->rect()).intersects(place))
            faults << "the note covers " + row->objectName();
    return faults;
}

}  // namespace

class ImportedDriveNoteTest : public QObject {
    Q_OBJECT

    QFont designFont_;

private slots:
    void initTestCase() { designFont_ = QApplication::font(); }

    void theNoteStandsInsideTheFrame_data() {
        QTest::addColumn<int>("calcType");
        QTest::addColumn<bool>("fixedPitch");
        QTest::addColumn<int>("dpi");
        for (int calcType : {4, 5})
            for (bool fixedPitch : {false, true})
                for (int dpi : {96, 144})
                    QTest::addRow("mode %d, %s font, %d dpi", calcType, fixedPitch ? "fixed-pitch" : "application", dpi)
                        << calcType << fixedPitch << dpi;
    }

    void theNoteStandsInsideTheFrame() {
        QFETCH(int, calcType);
        QFETCH(bool, fixedPitch);
        QFETCH(int, dpi);
        QFont font = fixedPitch ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : designFont_;
        // The font's pixels at that dpi, as the desktop's font setting gives them.
        font.setPixelSize(qRound(designFont_.pointSizeF() * dpi / 72.0));
        QApplication::setFont(font);

        test::ProgramFixture f;
        f.UseDisplay(2560, 1600);
        f.ctx.screen.Timer_Interval_Ms = 10;
        RegisterScreens(f.ctx);
        Initialize(f.m, f.hooks, f.ui);
        f.m.Calc_Type = calcType;
        f.m.SVA_File_Name = "follower lift 40 mm.sva";
        QStringList faults;
        for (Form* screen : {static_cast<Form*>(&f.ctx.form<frm_Inputnew>()),
                             static_cast<Form*>(&f.ctx.form<frm_Animate>())}) {
            screen->Show();
            for (const QString& fault : NoteFaults(*screen))
                faults << QString::fromStdString(screen->Name()) + ": " + fault;
            screen->Hide();
        }
        QApplication::setFont(designFont_);
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY(faults.isEmpty());
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ImportedDriveNoteTest)
#include "imported_drive_note_test.moc"
