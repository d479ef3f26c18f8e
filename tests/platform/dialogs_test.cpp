// Message boxes, file dialogs and printing: the classic styles on Qt's
// boxes, line breaks, the filter conversion, file dialogs that show their
// columns, and a screen image on a PDF page.
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <sys/stat.h>

#include "base/error_report.h"
#include "platform/dialog_place.h"
#include "platform/file_filter.h"
#include "platform/form.h"
#include "platform/named_folder.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "platform/screen_services.h"
#include "platform/system_paths.h"
#include "platform/twips.h"
#include "screen_fixture.h"

namespace vantrel {

using Answers = QList<int>;

namespace {

// The room the "Look in" box draws its folder in: its edit field beside the
// folder's icon.
int FolderRoom(const QComboBox& folder) {
    QStyleOptionComboBox option;
    option.initFrom(&folder);
    option.editable = folder.isEditable();
    option.frame = folder.hasFrame();
    const QRect field =
        folder.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &folder);
    return field.width() - folder.iconSize().width() - 4;
}

// What a file dialog, as shown with its files listed, cuts: a column's
// caption or contents, the columns together, the side panel's entries, the
// folder in "Look in", or a part of the dialog off the display.
QStringList FileDialogFaults(const QFileDialog& dialog) {
    const auto* files = dialog.findChild<QTreeView*>("treeView");
    const auto* side = dialog.findChild<QListView*>("sidebar");
    const auto* folder = dialog.findChild<QComboBox*>("lookInCombo");
    if (!files || !side || !folder) return {"the dialog has no file list, side panel or folder box"};
    QStringList faults;
    const QHeaderView* header = files->header();
    const QAbstractItemView* list = files;  // its contents' widths are public there
    for (int column = 0; column < header->count(); ++column) {
        const QString caption = files->model()->headerData(column, Qt::Horizontal).toString();
        const int has = header->sectionSize(column);
        if (const int need = header->sectionSizeHint(column); need > has)
            faults << QString("the caption \"%1\" needs %2, has %3").arg(caption).arg(need).arg(has);
        if (const int need = list->sizeHintForColumn(column); need > has)
            faults << QString("the column \"%1\" needs %2, has %3").arg(caption).arg(need).arg(has);
    }
    if (header->length() > files->viewport()->width())
        faults << QString("the columns need %1, the list shows %2")
                      .arg(header->length()).arg(files->viewport()->width());
    if (side->sizeHintForColumn(0) > side->viewport()->width())
        faults << QString("the side panel's entries need %1, it shows %2")
                      .arg(side->sizeHintForColumn(0)).arg(side->viewport()->width());
    if (folder->fontMetrics().horizontalAdvance(folder->currentText()) > FolderRoom(*folder))
        faults << QString("the folder \"%1\" is elided").arg(folder->currentText());
    if (!DisplayArea().contains(dialog.frameGeometry())) faults << "the dialog leaves the display";
    return faults;
}

// Opens a dialog through the Ui and looks at it once it lists its files,
// then cancels it; a dialog still open after a bounded wait is cancelled
// unlooked at.
QStringList LookAtFileDialog(const std::function<std::optional<std::string>(QtUi&)>& open) {
    QtUi ui([]() -> QPrinter& { static QPrinter printer; return printer; }, {});
    QStringList faults{"the dialog never listed its files"};
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const auto* files = dialog ? dialog->findChild<QTreeView*>("treeView") : nullptr;
        if (!dialog || !dialog->isVisible() || !files || files->model()->rowCount(files->rootIndex()) < 2) return;
        look.stop();
        faults = FileDialogFaults(*dialog);
        dialog->reject();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(window)) dialog->reject();
    });
    look.start();
    bound.start(10000);
    if (open(ui)) faults << "Cancel chose a file";
    return faults;
}

// What a user sees of a file dialog asked for through the Ui: each message
// box before it (read, then closed with its button) and the folder the
// dialog shows; the dialog is then accepted with the name it offers. A
// dialog still open after a bounded wait is cancelled.
struct FileDialogSeen {
    QStringList boxes;
    QString folder;
    std::optional<std::string> chosen;
};
FileDialogSeen UseFileDialog(const std::function<std::optional<std::string>()>& open) {
    FileDialogSeen seen;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
            seen.boxes << box->text();
            box->defaultButton()->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
            look.stop();
            seen.folder = dialog->directory().absolutePath();
            static_cast<QDialog*>(dialog)->accept();  // as OK does
        }
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(window)) dialog->reject();
    });
    look.start();
    bound.start(10000);
    seen.chosen = open();
    return seen;
}

// How sharp a picture is: the sum of the squared steps between neighbouring
// pixels, in every channel. A picture enlarged from fewer pixels spreads
// each edge over several pixels in smaller steps, and has less.
double Sharpness(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    const auto step = [](QRgb a, QRgb b) {
        const int channels[] = {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)};
        double squares = 0;
        for (int d : channels) squares += double(d) * d;
        return squares;
    };
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (x + 1 < image.width()) sum += step(image.pixel(x, y), image.pixel(x + 1, y));
            if (y + 1 < image.height()) sum += step(image.pixel(x, y), image.pixel(x, y + 1));
        }
    return sum;
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<QMessageBox::Icon>("icon");
        using B = QMessageBox;
        QTest::newRow("OK, information") << 64 << QStringList{"OK"} << Answers{1} << "OK" << B::Information;
        QTest::newRow("OK, no icon") << 0 << QStringList{"OK"} << Answers{1} << "OK" << B::NoIcon;
        QTest::newRow("OK/Cancel") << 1 << QStringList{"OK", "Cancel"} << Answers{1, 2} << "OK" << B::NoIcon;
        QTest::newRow("Yes/No, information")
            << 68 << QStringList{"&Yes", "&No"} << Answers{6, 7} << "&Yes" << B::Information;
        QTest::newRow("Yes/No, question")
            << 36 << QStringList{"&Yes", "&No"} << Answers{6, 7} << "&Yes" << B::Question;
        QTest::newRow("Retry/Cancel, exclamation")
            << 53 << QStringList{"&Retry", "Cancel"} << Answers{4, 2} << "&Retry" << B::Warning;
        QTest::newRow("Abort/Retry/Ignore, third default")
            << (2 + 48 + 512) << QStringList{"&Abort", "&Retry", "&Ignore"} << Answers{3, 4, 5} << "&Ignore"
            << B::Warning;
        QTest::newRow("Yes/No/Cancel, second default, critical")
            << (3 + 16 + 256) << QStringList{"&Yes", "&No", "Cancel"} << Answers{6, 7, 2} << "&No" << B::Critical;
    }

    // The buttons stand left to right in the classic order, whatever the
    // desktop's own order of button roles, and answer the classic codes.
    void messageBoxStyles() {
        QFETCH(int, style);
        QFETCH(QStringList, buttons);
        QFETCH(Answers, answers);
        QFETCH(QString, defaultButton);
        QFETCH(QMessageBox::Icon, icon);
        QMessageBox box;
        ConfigureMessageBox(box, "text", style, "");
        box.show();
        auto shown = box.buttons();
        std::sort(shown.begin(), shown.end(), [&box](QAbstractButton* a, QAbstractButton* b) {
            return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
        });
        QStringList captions;
        Answers codes;
        for (auto* button : shown) {
            captions << button->text();
            codes << AnswerOf(button);
        }
        QCOMPARE(captions, buttons);
        QCOMPARE(codes, answers);
        QCOMPARE(box.defaultButton()->text(), defaultButton);
        QCOMPARE(box.icon(), icon);
        QCOMPARE(box.escapeButton() ? AnswerOf(box.escapeButton()) : 0, buttons.contains("Cancel") ? 2 : 0);
    }

    // Each icon is drawn at the display's own pixels: as many device pixels
    // as the box's icon size times the display's scale, and sharp, not an
    // enlargement of fewer pixels (run at 100, 150 and 200 %). Made smaller
    // and enlarged again, a sharp icon loses at least a fifth of its edges'
    // steps; an enlarged one hardly anything.
    void messageBoxIconsAreDrawnAtTheDisplaysPixels_data() {
        QTest::addColumn<int>("style");
        QTest::newRow("critical") << 16;
        QTest::newRow("question") << 32;
        QTest::newRow("exclamation") << 48;
        QTest::newRow("information") << 64;
    }
    void messageBoxIconsAreDrawnAtTheDisplaysPixels() {
        QFETCH(int, style);
        QMessageBox box;
        ConfigureMessageBox(box, "text", style, "");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto* label = box.findChild<QLabel*>("qt_msgboxex_icon_label");
        QVERIFY(label);
        const QPixmap icon = label->pixmap();
        const qreal ratio = box.devicePixelRatioF();
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        QCOMPARE(icon.devicePixelRatio(), ratio);
        QCOMPARE(icon.size(), QSize(size, size) * ratio);
        if (ratio == 1) return;
        const QImage shown = icon.toImage();
        const QImage again = shown.scaled(QSize(size, size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY2(Sharpness(shown) >= 1.25 * Sharpness(again),
                 qPrintable(QString("the icon's edges: %1, made smaller and enlarged again: %2")
                                .arg(Sharpness(shown)).arg(Sharpness(again))));
    }

    void aBoxClosedWithoutAButtonAnswersCancel() { QCOMPARE(AnswerOf(nullptr), 2); }

    // A box stays centred over its screen when the screen moves while the
    // box shows, as a window manager busy framing the screen reports it
    // only after the box came.
    void aBoxFollowsItsScreenWhileItShows() {
        QWidget screen;
        screen.setGeometry(QRect(DisplayArea().topLeft() + QPoint(40, 40), QSize(600, 400)));
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QtUi ui([]() -> QPrinter& { static QPrinter printer; return printer; }, {}, [&screen] { return &screen; });
        QPoint offCentre(-1000, -1000);
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            look.stop();
            screen.move(screen.pos() + QPoint(120, 90));
            QCoreApplication::processEvents();
            offCentre = box->frameGeometry().center() - screen.frameGeometry().center();
            box->defaultButton()->click();
        });
        look.start(20);
        ui.MsgBox("Cognate 2 is a Grashof double-rocker.", MsgStyle::Information, "");
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString("the box stands %1,%2 off its screen's centre")
                                                                  .arg(offCentre.x()).arg(offCentre.y())));
    }

    // A screen the window manager has yet to frame counts where and as large
    // as the program put it: until it is framed, a busy window system may
    // still report the size it had before the sizing routines resized it
    // (a resize stands in for that report here).
    void aBoxComesOverTheSizeItsUnframedScreenWasGiven() {
        test::ScreenFixture f;
        Form screen(f.ctx, "frm_Owner");
        screen.resize(600, 400);
        screen.Move(ToTwips(40), ToTwips(40));
        screen.resize(700, 460);
        QtUi ui([]() -> QPrinter& { static QPrinter printer; return printer; }, {}, [&screen] { return &screen; });
        QPoint offCentre(-1000, -1000);
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            look.stop();
            const QMargins frame = ExpectedFrame(*box);
            const QRect given(screen.PlaceGiven(), QSize(600, 400).grownBy(frame));
            offCentre = box->geometry().marginsAdded(frame).center() - given.center();
            box->defaultButton()->click();
        });
        look.start(20);
        ui.MsgBox("Your default path for saved files is: /home/user/", MsgStyle::Information, "");
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QString("the box stands %1,%2 off its screen's centre")
                                                                  .arg(offCentre.x()).arg(offCentre.y())));
    }

    void textKeepsItsBlanksAndShowsCarriageReturnsAsLineBreaks() {
        QMessageBox box;
        ConfigureMessageBox(box, "   first\rsecond\r\n\r\n  third  ", 64, "");
        QCOMPARE(box.text(), QString("   first\nsecond\n\n  third  "));
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(box.windowTitle(), QCoreApplication::applicationName());
        ConfigureMessageBox(box, "x", 0, "0");
        QCOMPARE(box.windowTitle(), QString("0"));
    }

    // Paths carry the file system's bytes: UTF-8 as it is, and a byte of an
    // older encoding as its Latin-1 letter rather than a replacement mark.
    void aPathThatIsNotUtf8ShowsItsLetters_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8") << QByteArray("/h\xC3\xBCme \xE2\x82\xAC \xF0\x9F\x98\x80") << QString::fromUtf8("/hüme € 😀");
        QTest::newRow("Latin-1") << QByteArray("/h\xFCme/Dok\xE9") << QString::fromUtf8("/hüme/Doké");
        QTest::newRow("cut short") << QByteArray("a\xC3") << QString::fromUtf8("aÃ");
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QString::fromUtf8("À¯");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf8("í\u00A0\u0080");
    }

    void aPathThatIsNotUtf8ShowsItsLetters() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QMessageBox box;
        ConfigureMessageBox(box, bytes.toStdString() + "\r", 64, "");
        QCOMPARE(box.text(), shown + "\n");
    }

    void theProgramsLinesAreNotBrokenAgain_data() {
        test::ScriptedUi ui;
        Print_Image_Warning(ui);
        QTest::addColumn<QString>("text");
        QTest::newRow("image warning") << QString::fromStdString(ui.lastText());
        QTest::newRow("link lengths") << "Every link length must be a number, and the ground, crank, coupler and\r"
                                         "rocker lengths (L1, L2, L3 and L4) must be greater than zero.\r\r"
                                         "The computation will not be done.\rPlease correct your link lengths.";
        QTest::newRow("double-rocker cognate")
            << "Cognate 3 is a Grashof double-rocker. On its circuit it traces the coupler curve of\r"
               "the original linkage only while its crank swings from -117.35 to 62.65 deg, which is\r"
               "only part of that curve; on the swing back it traces another curve.\r\r"
               "Its crank range has been set to that swing.";
    }

    // Each line the program gives lays out as one line in the shown box.
    void theProgramsLinesAreNotBrokenAgain() {
        QFETCH(QString, text);
        QMessageBox box;
        ConfigureMessageBox(box, FromQt(text), MsgStyle::YesNo + MsgStyle::Information, "");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label);
        const QFontMetrics metrics = label->fontMetrics();
        const int room = label->contentsRect().width();
        for (const QString& line : box.text().split('\n', Qt::SkipEmptyParts)) {
            const QRect unbroken = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextWordWrap, line);
            const QRect inBox = metrics.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, line);
            QVERIFY2(inBox.height() == unbroken.height(), qPrintable(line));
        }
        QVERIFY(box.width() <= box.screen()->availableGeometry().width());
    }

    void filtersBecomeQtFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("open model") << "Vantrel (*.vtr)|*.vtr|All (*.*)|*.*|"
                                    << QStringList{"Vantrel (*.vtr)", "All (*)"};
        QTest::newRow("save model") << "(*.vtr)|*.vtr" << QStringList{"(*.vtr)"};
        QTest::newRow("import") << "Kestrum Export (*.sva)|*.sva|(*.*)|*.*|"
                                << QStringList{"Kestrum Export (*.sva)", "(*)"};
        QTest::newRow("several patterns") << "Data|*.out;*.trq|" << QStringList{"Data (*.out *.trq)"};
    }

    void filtersBecomeQtFilters() {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(ToQtFilters(filter.toStdString()), expected);
    }

    // The open and save dialogs open large enough, at the font's size, for
    // the file list's columns, the side panel's entries and the folder, and
    // stay on the display.
    void fileDialogsShowTheirColumns() {
        // Qt keeps the dialogs' column widths among its settings: each run
        // starts from Qt's own.
        QTemporaryDir settings;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QTemporaryDir dir(QDir::tempPath() + "/Crank-Rocker Studies of Jane Q. Engineer-XXXXXX");
        QVERIFY(QDir(dir.path()).mkdir("Four-bar linkages"));
        QFile model(dir.filePath("Crank-Rocker Study 12.vtr"));
        QVERIFY(model.open(QIODevice::WriteOnly));
        model.write("\"VANTREL\"\r\n" + QByteArray(1500, '0'));
        model.close();
        const FileDialogRequest request{"Open Linkage File", "Vantrel (*.vtr)|*.vtr|All (*.*)|*.*|", 1, "*.vtr",
                                        dir.path().toStdString()};
        const QStringList open = LookAtFileDialog([&](QtUi& ui) { return ui.OpenFileDialog(request); });
        QVERIFY2(open.isEmpty(), qPrintable("Open: " + open.join("; ")));
        const QStringList save = LookAtFileDialog([&](QtUi& ui) { return ui.SaveFileDialog(request); });
        QVERIFY2(save.isEmpty(), qPrintable("Save: " + save.join("; ")));
    }

    // A save folder inside a home folder whose name is not UTF-8, which Qt
    // cannot name: the dialogs open in the nearest folder above it that Qt
    // names, the user is told so before the first of them, and a file saved
    // there lands where the dialog showed.
    void aFolderQtCannotNameIsToldOnceAndTheDialogsOpenAboveIt() {
        QTemporaryDir base;
        const std::string parent = base.path().toStdString() + "/";
        const std::string saveFolder = parent + "h\xE9me/Documents/VANTREL/";
        QVERIFY(std::filesystem::create_directories(saveFolder));
        const FileDialogRequest save{"Save the Model", "(*.vtr)|*.vtr", 1, "Model_1.vtr", saveFolder};
        QtUi ui([]() -> QPrinter& { static QPrinter printer; return printer; }, {});
        const FileDialogSeen first = UseFileDialog([&] { return ui.SaveFileDialog(save); });
        QCOMPARE(first.boxes, QStringList{ToDisplayLines(FolderNotShownText(saveFolder, parent))});
        QVERIFY(first.boxes[0].contains(QString::fromUtf8("/h\u00E9me/Documents/VANTREL/")));
        QCOMPARE(first.folder, base.path());
        QCOMPARE(first.chosen.value_or("(none)"), parent + "Model_1.vtr");

        const FileDialogSeen again = UseFileDialog([&] { return ui.SaveFileDialog(save); });
        QCOMPARE(again.boxes, QStringList());
        QCOMPARE(again.folder, base.path());
    }

    // With such a home folder Qt's own settings, which a file dialog writes as
    // it closes, make no folder of the name Qt read beside the home folder.
    // Also run alone, as the first use of Qt's settings in its process.
    void aHomeFolderWhoseNameIsNotUtf8GetsNoSettingsFolderBesideIt() {
        QTemporaryDir base;
        const std::string home = base.path().toStdString() + "/h\xE9me";
        QCOMPARE(::mkdir(home.c_str(), 0700), 0);
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QByteArray::fromStdString(home));
        qunsetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldConfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
            else qputenv("XDG_CONFIG_HOME", oldConfig);
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        });
        PlaceQtSettings();
        const FileDialogRequest save{"Save the Model", "(*.vtr)|*.vtr", 1, "Model_1.vtr", base.path().toStdString()};
        QtUi ui([]() -> QPrinter& { static QPrinter printer; return printer; }, {});
        UseFileDialog([&] { return ui.SaveFileDialog(save); });
        QVERIFY(!QFileInfo::exists(base.path() + "/h\uFFFDme"));
        QCOMPARE(int(std::distance(std::filesystem::directory_iterator(base.path().toStdString()), {})), 1);
    }

    void printingPutsTheScreenImageOnAPdfPage() {
        QTemporaryDir dir;
        test::ScreenFixture f;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath("screen.pdf"));
        f.ctx.setPrinter(std::move(printer));
        QLabel screen("Linkage Balancing");
        screen.resize(400, 300);

        QVERIFY(!PrintForm(f.ctx, screen, "frm_Balance.PrintForm"));  // Cancel in the printer dialog
        QVERIFY(!QFile::exists(dir.filePath("screen.pdf")));

        f.ui.printerAnswers = {true};
        QVERIFY(PrintForm(f.ctx, screen, "frm_Balance.PrintForm"));
        QCOMPARE(f.ui.printerDialogs, 2);
        QVERIFY(f.ui.messages.empty());
        QFile pdf(dir.filePath("screen.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray content = pdf.readAll();
        QVERIFY(content.startsWith("%PDF"));
        QVERIFY(content.contains("/Image"));
    }

    // A printer that cannot be opened (here a PDF file in a folder that does
    // not exist) is reported once, under the label the screen gives, as a
    // device error; Cancel stays silent.
    void aPrinterThatCannotOpenIsReportedUnderTheScreensLabel() {
        QTemporaryDir dir;
        test::ScreenFixture f;
        f.ctx.printer().setOutputFormat(QPrinter::PdfFormat);
        f.ctx.printer().setOutputFileName(dir.filePath("missing/screen.pdf"));
        QLabel screen("Fourier Transform");
        screen.resize(400, 300);
        const std::vector<std::vector<std::string>> pages{{"Crank Angle", "  0.00"}};

        QVERIFY(!PrintForm(f.ctx, screen, "frm_FFT.PrintForm"));
        QVERIFY(!PrintTextPages(f.ctx, pages, "frm_PrintSelect.PrintForm"));
        QVERIFY(f.ui.messages.empty());

        f.ui.printerAnswers = {true, true};
        QVERIFY(!PrintForm(f.ctx, screen, "frm_FFT.PrintForm"));
        QVERIFY(!PrintTextPages(f.ctx, pages, "frm_PrintSelect.PrintForm"));
        QCOMPARE(f.ui.messages.size(), std::size_t(2));
        QCOMPARE(f.ui.messages[0].text, ErrorReportText(57, ErrorDescription(57), "frm_FFT.PrintForm"));
        QCOMPARE(f.ui.messages[1].text, ErrorReportText(57, ErrorDescription(57), "frm_PrintSelect.PrintForm"));
        QVERIFY(!QFile::exists(dir.filePath("missing/screen.pdf")));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::DialogsTest)
#include "dialogs_test.moc"
