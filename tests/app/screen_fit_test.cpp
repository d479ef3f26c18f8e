// Every registered screen, loaded and activated, shows its captions whole and
// keeps its controls inside the client area, in inches and in millimetres.
// The walk goes through the program's screen registry, so a screen that is
// registered later is checked without a test of its own.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QtCharts/QLegend>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "kinematics/model_change.h"
#include "platform/chart_area.h"
#include "platform/combo_box.h"
#include "platform/form_timer.h"
#include "platform/frame_box.h"
#include "platform/picture_area.h"
#include "platform/screen_services.h"
#include "platform/twips.h"
#include "app/program.h"
#include "dynamics/dynamics_solve.h"
#include "dynamics/flywheel_table.h"
#include "dynamics/ui/frm_balance.h"
#include "dynamics/ui/frm_matrix.h"
#include "kinematics/drives.h"
#include "model/initialize.h"
#include "model/linkage.h"
#include "model/units.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "program_fixture.h"
#include "program_messages.h"
#include "synthesis/ui/synthesis_screen.h"

namespace vantrel {

namespace {

QString Shown(const QString& text) {
    QString plain = text;
    plain.remove(QRegularExpression("&(?=[^&])"));
    return plain;
}

QString NameOf(const QWidget* control) {
    return control->objectName().isEmpty() ? QString(control->metaObject()->className()) + " \"" +
                                                 Shown(control->property("text").toString()) + "\""
                                           : control->objectName();
}

QSize TextSize(const QWidget* control, const QString& text) {
    return control->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// The room the style leaves for a caption beside an indicator or inside a bevel.
QRect CaptionRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) room = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(button)) room = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(room, &option, button);
}

// The room a label leaves its text, and what its text needs there.
QRect TextRoom(const QLabel* label) {
    return label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
}

QSize LabelTextSize(const QLabel* label) {
    const QRect room = TextRoom(label);
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        document.setTextWidth(label->wordWrap() ? room.width() : -1);
        return document.size().toSize();
    }
    if (label->wordWrap())
        return label->fontMetrics()
            .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::TextShowMnemonic, label->text())
            .size();
    return TextSize(label, label->text());
}

QString LabelFault(const QLabel* label) {
    if (label->text().isEmpty() || label->pixmap().isNull() == false) return {};
    const QRect room = TextRoom(label);
    const QSize need = LabelTextSize(label);
    if (need.width() <= room.width() && need.height() <= room.height()) return {};
    return QString("caption needs %1 x %2, has %3 x %4").arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
}

QString ButtonFault(const QAbstractButton* button) {
    if (button->text().isEmpty()) return {};
    const QRect room = CaptionRoom(button);
    const QSize need = TextSize(button, button->text());
    if (need.width() <= room.width() && need.height() <= button->height()) return {};
    return QString("caption needs %1 x %2, has %3 x %4").arg(need.width()).arg(need.height()).arg(room.width()).arg(button->height());
}

// Every frame of the screens is a FrameBox: its title stands on its border line.
QString FrameFault(const QGroupBox* frame) {
    auto* box = qobject_cast<const FrameBox*>(frame);
    if (!box) return "a frame that draws its border across its controls";
    if (frame->title().isEmpty() || frame->rect().contains(box->TitleRoom())) return {};
    return QString("title needs %1 x %2").arg(box->TitleRoom().width()).arg(box->TitleRoom().height());
}

// A legend entry cut, or outside its chart.
QString LegendFault(const ChartArea* chart) {
    const QFontMetricsF metrics(chart->chart()->legend()->font());
    for (const ChartArea::LegendItem& item : chart->LegendItems()) {
        const QRectF need = metrics.boundingRect(item.room, Qt::TextWordWrap, item.text);
        if (need.width() > item.room.width() + 0.5 || need.height() > item.room.height() + 0.5)
            return QString("legend \"%1\" needs %2 x %3, has %4 x %5")
                .arg(item.text).arg(need.width()).arg(need.height()).arg(item.room.width()).arg(item.room.height());
        if (!QRectF(chart->rect()).contains(item.room)) return QString("legend \"%1\" leaves the chart").arg(item.text);
    }
    return {};
}

// The model header keeps its lines whole on a screen smaller than its
// design by growing into the room around it, never into another control.
QString HeaderFault(const QLabel* header, const Form& form) {
    if (header->objectName() != "lbl_Header") return {};
    for (const QWidget* other : header->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != header && other->isVisibleTo(&form) && other->geometry().intersects(header->geometry()))
            return QString("overlaps %1").arg(NameOf(other));
    return {};
}

// How far an option button or check box may reach past a frame's border or
// over another control before a user sees it.
constexpr int Overreach = 2;

// What an option button or check box paints, in its parent's coordinates:
// its indicator and its caption, left-aligned and centred in the room the
// style leaves beside the indicator.
QRect PaintedPart(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool option_button = qobject_cast<const QRadioButton*>(button) != nullptr;
    QRect painted = button->style()->subElementRect(
        option_button ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    if (!button->text().isEmpty())
        painted |= QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                       TextSize(button, button->text()), CaptionRoom(button));
    return painted.translated(button->pos());
}

bool IsOptionOrCheck(const QWidget* control) {
    return qobject_cast<const QRadioButton*>(control) || qobject_cast<const QCheckBox*>(control);
}

// Where a control shows, in its parent's coordinates: an option button or
// check box by what it paints, any other control by its place.
QRect ShownPart(const QWidget* control) {
    return IsOptionOrCheck(control) ? PaintedPart(static_cast<const QAbstractButton*>(control)) : control->geometry();
}

bool Overreaches(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    return both.width() > Overreach && both.height() > Overreach;
}

// An option button or check box inside its frame's border line, clear of the
// frame's title, and over no other control beside it.
QString OptionFault(const QAbstractButton* button, const Form& form) {
    const QRect painted = PaintedPart(button);
    if (auto* frame = qobject_cast<const FrameBox*>(button->parentWidget())) {
        const QRect border = frame->Border();
        if (!border.adjusted(-Overreach, -Overreach, Overreach, Overreach).contains(painted))
            return QString("paints %1,%2 %3 x %4 across its frame's border %5,%6 %7 x %8")
                .arg(painted.x()).arg(painted.y()).arg(painted.width()).arg(painted.height())
                .arg(border.x()).arg(border.y()).arg(border.width()).arg(border.height());
        if (Overreaches(painted, frame->TitleRoom())) return "paints over its frame's title";
    }
    for (const QWidget* other : button->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != button && other->isVisibleTo(&form) && Overreaches(painted, ShownPart(other)))
            return QString("paints over %1").arg(NameOf(other));
    return {};
}

// What a label paints, in its parent's coordinates: its whole place when it
// fills its background or draws a frame, else its text where its alignment
// puts it, or nothing.
QRect LabelPaintedPart(const QLabel* label) {
    if (label->autoFillBackground() || label->frameShape() != QFrame::NoFrame ||
        label->styleSheet().contains("background") || !label->pixmap().isNull())
        return label->geometry();
    if (label->text().isEmpty()) return {};
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), LabelTextSize(label), TextRoom(label))
        .translated(label->pos());
}

// A control in a frame stands inside the frame's border line: a box or a
// button with its whole place, a label with what it paints. (Option buttons
// and check boxes have their own check.)
QString BorderLineFault(const QWidget* control) {
    const auto* frame = qobject_cast<const FrameBox*>(control->parentWidget());
    if (!frame || IsOptionOrCheck(control)) return {};
    const auto* label = qobject_cast<const QLabel*>(control);
    const QRect shown = label ? LabelPaintedPart(label) : control->geometry();
    const QRect inside = frame->Inside();
    if (shown.isEmpty() || inside.contains(shown)) return {};
    return QString("at %1,%2 %3 x %4 covers the border line of its frame, inside %5,%6 %7 x %8")
        .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
        .arg(inside.x()).arg(inside.y()).arg(inside.width()).arg(inside.height());
}

QString PlaceFault(const QWidget* control, const QWidget* client) {
    const QRect place(control->mapTo(client, QPoint(0, 0)), control->size());
    if (client->rect().contains(place)) return {};
    return QString("at %1,%2 %3 x %4 leaves the client area of %5 x %6")
        .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
        .arg(client->width()).arg(client->height());
}

// A message box, shown: every word of its text inside the label, the label
// inside the box, the box, frame included, on the display.
QString MessageFault(const test::ProgramMessage& message) {
    QMessageBox box;
    ConfigureMessageBox(box, message.text, message.style, "");
    box.show();
    if (!QTest::qWaitForWindowExposed(&box)) return "the box never showed";
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    QString fault = LabelFault(label);
    if (fault.isEmpty()) fault = PlaceFault(label, &box);
    const QRect display = box.screen()->availableGeometry();
    if (fault.isEmpty() && !display.contains(box.frameGeometry()))
        fault = QString("the box at %1,%2 %3 x %4 leaves the display of %5 x %6")
                    .arg(box.frameGeometry().x()).arg(box.frameGeometry().y())
                    .arg(box.frameGeometry().width()).arg(box.frameGeometry().height())
                    .arg(display.width()).arg(display.height());
    box.hide();
    if (fault.isEmpty()) return {};
    return QString("\"%1\": %2").arg(ToQt(message.text).left(60).replace(QRegularExpression("[\r\n]+"), " "), fault);
}

// The smallest text a user reads without effort: 7 points at 96 dpi.
constexpr int SmallestReadablePixels = 9;

// Text under the smallest readable size: the screen's, or a control's own.
QString SmallTextFault(const QWidget* control) {
    const int pixels = QFontInfo(control->font()).pixelSize();
    if (pixels >= SmallestReadablePixels) return {};
    return QString("text of %1 px").arg(pixels);
}

// Pixels an option button's or check box's indicator keeps from another's.
constexpr int IndicatorGap = 2;

// Where an option button's or check box's indicator is, in `client`'s coordinates.
QRect IndicatorPlace(const QAbstractButton* button, const QWidget* client) {
    QStyleOptionButton option;
    option.initFrom(button);
    const bool option_button = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect place = button->style()->subElementRect(
        option_button ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    return place.translated(button->mapTo(client, QPoint(0, 0)));
}

// The pixels between two rectangles, across or down, whichever way they
// stand apart; negative where they overlap.
int PixelsBetween(const QRect& a, const QRect& b) {
    const int across = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int down = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return std::max(across, down);
}

// Text too small to read, and indicators too close to tell apart, on a
// screen as it is shown now.
QStringList ReadabilityFaults(Form& form) {
    QStringList faults;
    const QWidget* client = form.Client();
    std::vector<const QAbstractButton*> indicators;
    for (const QWidget* control : client->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&form)) continue;
        if (const QString fault = SmallTextFault(control); !fault.isEmpty())
            faults << QString::fromStdString(form.Name()) + "." + NameOf(control) + ": " + fault;
        if (IsOptionOrCheck(control)) indicators.push_back(static_cast<const QAbstractButton*>(control));
    }
    for (std::size_t i = 0; i < indicators.size(); ++i)
        for (std::size_t k = i + 1; k < indicators.size(); ++k) {
            const int gap = PixelsBetween(IndicatorPlace(indicators[i], client), IndicatorPlace(indicators[k], client));
            if (gap < IndicatorGap)
                faults << QString("%1.%2: indicator %3 px from %4's")
                              .arg(QString::fromStdString(form.Name()), NameOf(indicators[i]))
                              .arg(gap)
                              .arg(NameOf(indicators[k]));
        }
    return faults;
}

}  // namespace

// What is cut, out of place or too small to read on a screen as it is shown now.
QStringList FitFaults(Form& form) {
    QStringList faults;
    const QWidget* client = form.Client();
    faults << ReadabilityFaults(form);
    for (const QWidget* control : client->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&form)) continue;
        QString fault;
        if (auto* label = qobject_cast<const QLabel*>(control)) {
            fault = LabelFault(label);
            if (fault.isEmpty()) fault = HeaderFault(label, form);
        }
        else if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
            fault = ButtonFault(button);
            if (fault.isEmpty() && IsOptionOrCheck(button)) fault = OptionFault(button, form);
        }
        else if (auto* frame = qobject_cast<const QGroupBox*>(control)) fault = FrameFault(frame);
        else if (auto* chart = qobject_cast<const ChartArea*>(control)) fault = LegendFault(chart);
        if (fault.isEmpty()) fault = BorderLineFault(control);
        if (fault.isEmpty()) fault = PlaceFault(control, client);
        if (!fault.isEmpty()) faults << QString::fromStdString(form.Name()) + "." + NameOf(control) + ": " + fault;
    }
    return faults;
}

// A screen with one control narrower than its caption.
class NarrowedScreen : public Form {
public:
    static constexpr const char* FormName = "frm_Narrowed";
    explicit NarrowedScreen(AppContext& ctx) : Form(ctx, FormName) {
        auto* button = new QPushButton("&Calculate", Client());
        button->setObjectName("cmd_Calc");
        PlaceTwips(button, 120, 120, 400, 375);
    }
};

class ScreenFitTest : public QObject {
    Q_OBJECT

    // On an X server the display the program finds there, at whatever dpi
    // or scale the run gives it, with the aspect-ratio correction accepted
    // when VANTREL_ASPECT_CORRECTED is set; offscreen a large desktop
    // display. A screen that the display makes smaller than its design must
    // fit as well as one at its design size.
    static void UseTheDisplay(test::ProgramFixture& f) {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            f.UseDisplay(2560, 1600);
        else
            f.UseDisplay(DisplayArea().width(), DisplayArea().height());
        f.ctx.screen.Aspect_Corrected = qEnvironmentVariableIsSet("VANTREL_ASPECT_CORRECTED");
    }

    // A calculated linkage with a user and a file, so that result screens
    // and headers show all they can.
    static void CalculatedModel(test::ProgramFixture& f, int units) {
        f.ctx.screen.Timer_Interval_Ms = 10;
        Initialize(f.m, f.ctx.hooks(), f.ui);
        if (units != 1) Change_Unit_System(f.m, units, f.ui);
        LoadLinkArray(f.m);
        f.CalculateCrankRun();
        f.m.User_Name = "Jane Q. Engineer";
        f.m.Design_No = 12;
        f.m.Model_Date = "12-14-2026";
        f.m.Model_Time = "16:45:09";
        f.m.File_Path = "/home/jane/VANTREL";
        f.m.Model_Name = "Crank-Rocker Study 12.vtr";
        // Synthesis inputs as a calculation leaves them, unrounded.
        f.m.Beta2 = 45.04432f, f.m.Beta3 = 90.03391f, f.m.Gamma2 = 3.406172f, f.m.Gamma3 = 15.07271f;
        f.m.Zmag = 0.991068f, f.m.Phi = -57.5056f, f.m.Smag = 5.969534f, f.m.Xi = -18.39751f;
    }

    // The chart screens draw the functions their selection screen confirmed:
    // long names, so that their legends and titles are measured full.
    static QStringList FillChartLegends(test::ProgramFixture& f, const std::string& name) {
        const std::pair<const char*, const char*> chosen[] = {
            {"frm_Plot1", "frm_PlotSelect1"}, {"frm_Plot2", "frm_PlotSelect2"}, {"frm_Plot3", "frm_PlotSelect3"}};
        const char* const preset[] = {"Acceleration of Coupler Point  -  X, Y, Mag, Ang Coordinates",
                                      "Acceleration of Coupler Point  -  X, Y components",
                                      "Acceleration of Coupler Point  -  X, Y, Mag, Ang Coordinates"};
        for (std::size_t k = 0; k < std::size(chosen); ++k) {
            if (name != chosen[k].first) continue;
            Form& selection = f.ctx.forms.get(chosen[k].second);
            selection.Show();
            auto* box = selection.findChild<ComboBox*>("cmb_Preset");
            const int entry = box->findText(preset[k]);
            box->SetListIndex(entry);
            selection.Hide();
            if (entry < 0) return {QString("%1 does not offer \"%2\"").arg(chosen[k].second, preset[k])};
        }
        return {};
    }

    // Fills what a screen shows only once the program fills it at run time
    // (a header is written when a result is shown, not on activation), so
    // that the walk measures it: the model header of every screen that has
    // one, and the synthesis screens' value labels.
    static void FillRunTimeTexts(test::ProgramFixture& f, Form& form) {
        if (auto* header = form.findChild<QLabel*>("lbl_Header")) Titlebox(f.ctx, *header);
        // A synthesis screen's value labels are empty until it calculates.
        if (auto* synthesis = dynamic_cast<SynthesisScreen*>(&form)) {
            // A synthesis replaces the walk's model, which is not saved first.
            if (Unsaved_Work(f.m)) f.ui.answers.push_front(MsgAnswer::No);
            test::Click(synthesis->cmd_Calc);
        }
    }

    // The matrix screen shows the equations of the first position once the
    // dynamics are solved: solved here on a copy of the model, so that the
    // screens after it show the model as it was.
    static QStringList FillMatrix(test::ProgramFixture& f, Form& form) {
        auto* matrix = dynamic_cast<frm_Matrix*>(&form);
        if (!matrix) return {};
        f.ctx.answers.PrintAmatrix.Register(matrix, [matrix](const Table2<double, 10, 10>& A,
                                                             const std::array<double, 10>& B) {
            matrix->Show_Matrix(A, B);
        });
        const auto solved = std::make_unique<Model>(f.m);
        if (Solve_Dynamics(*solved, f.ui, f.hooks) && !matrix->lbl_B[9]->text().isEmpty()) return {};
        return {"frm_Matrix: the dynamics solution showed no equations"};
    }

    // The balancing screen's pulse table at its longest, ten pulses of each
    // sign (and the empty row after them), printed as Calculate prints it:
    // every row and the average torque inside the picture. The rule of
    // hyphens under the heading may run past the picture's edge. The table
    // comes from a copy of the model, so that the screens after it show the
    // model as it was.
    static QStringList FillPulseTable(test::ProgramFixture& f, Form& form) {
        auto* balance = dynamic_cast<frm_Balance*>(&form);
        if (!balance) return {};
        const auto run = std::make_unique<Model>(f.m);
        run->N_Steps = 79;
        for (int i = 0; i <= run->N_Steps; ++i) {
            run->Assembled[i] = true;
            run->Torque_Balcd[i][0] = i % 8 < 4 ? 1.0f : -1.0f;
        }
        const std::vector<std::string> lines = Fly(*run, f.ui, Default_Fluctuation, run->Torque_Balcd).Lines;
        if (std::count(lines.begin(), lines.end(), "    Average Torque:") != 1 ||
            std::none_of(lines.begin(), lines.end(), [](const std::string& line) { return line.starts_with("    10 "); }))
            return {"frm_Balance: the pulse table has no tenth row"};
        PictureArea& picture = *balance->pct_Pict1;
        picture.Cls();
        QStringList faults;
        for (const std::string& line : lines) {
            const bool rule = !line.empty() && line.find_first_not_of('-') == std::string::npos;
            if (!rule && picture.TextWidth(ToQt(line)) > picture.ScaleWidth())
                faults << QString("frm_Balance.pct_Pict1: \"%1\" is wider than the picture").arg(ToQt(line));
            picture.Print(ToQt(line));
        }
        if (picture.CurrentY() > picture.ScaleTop() + picture.ScaleHeight())
            faults << QString("frm_Balance.pct_Pict1: the pulse table's %1 lines need %2 px, the picture has %3")
                          .arg(lines.size()).arg(picture.CurrentY() - picture.ScaleTop()).arg(picture.ScaleHeight());
        return faults;
    }

    // Shows every registered screen, lets its deferred drawing happen, fills
    // what the program fills at run time, and collects what does not fit;
    // with VANTREL_SCREEN_SHOTS set, saves each screen's image there, named
    // by the screen, the units and the dpi.
    static QStringList WalkScreens(test::ProgramFixture& f, const QString& units) {
        QStringList faults;
        const QString shots = qEnvironmentVariable("VANTREL_SCREEN_SHOTS");
        for (const std::string& name : f.ctx.forms.names()) {
            faults << FillChartLegends(f, name);
            Form& form = f.ctx.forms.get(name);
            form.Show();
            const bool drawn = QTest::qWaitFor([&form] {
                for (const FormTimer* timer : form.findChildren<FormTimer*>())
                    if (timer->isActive()) return false;
                return true;
            });
            if (!drawn) faults << QString::fromStdString(name) + ": its deferred drawing never came";
            FillRunTimeTexts(f, form);
            faults << FillMatrix(f, form);
            faults << FillPulseTable(f, form);
            faults << FitFaults(form);
            if (!shots.isEmpty())
                form.grab().save(QDir(shots).filePath(QString("%1-%2-%3dpi.png")
                                                          .arg(QString::fromStdString(name), units)
                                                          .arg(form.logicalDpiY())));
            form.Hide();
        }
        return faults;
    }

private slots:
    void everyRegisteredScreenFits_data() {
        QTest::addColumn<int>("units");
        QTest::newRow("in-lb-s") << 1;
        QTest::newRow("mm-kg-s") << 5;
    }

    void everyRegisteredScreenFits() {
        QFETCH(int, units);
        test::ProgramFixture f;
        UseTheDisplay(f);
        RegisterScreens(f.ctx);
        CalculatedModel(f, units);
        const QStringList faults = WalkScreens(f, QTest::currentDataTag());
        QVERIFY2(f.ctx.forms.names().size() >= 9, "the walk reaches the program's screens");
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "every caption fits and every control is inside its screen");
    }

    // Every message the program has shows each word of its text whole.
    void everyMessageShowsWhole() {
        QStringList faults;
        for (const test::ProgramMessage& message : test::ProgramMessages()) faults << MessageFault(message);
        faults.removeAll(QString());
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "every message shows whole");
    }

    void aNarrowedControlIsFound() {
        test::ProgramFixture f;
        f.ctx.registerForm<NarrowedScreen>();
        const QStringList faults = WalkScreens(f, "narrowed");
        QCOMPARE(faults.size(), 1);
        QVERIFY(faults.first().startsWith("frm_Narrowed.cmd_Calc: caption needs"));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::ScreenFitTest)
#include "screen_fit_test.moc"
