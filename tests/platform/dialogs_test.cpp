// Message boxes, file filters and printing: the classic styles on Qt's
// boxes, the filter conversion, line breaks, and a screen image on a PDF page.
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/file_filter.h"
#include "platform/printing.h"
#include "platform/qt_text.h"
#include "platform/qt_ui.h"
#include "screen_fixture.h"

namespace vantrel {

using Buttons = QList<QMessageBox::StandardButton>;

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
        QTest::addColumn<QMessageBox::Icon>("icon");
        using B = QMessageBox;
        QTest::newRow("OK, information") << 64 << Buttons{B::Ok} << B::Ok << B::Information;
        QTest::newRow("OK, no icon") << 0 << Buttons{B::Ok} << B::Ok << B::NoIcon;
        QTest::newRow("OK/Cancel") << 1 << Buttons{B::Ok, B::Cancel} << B::Ok << B::NoIcon;
        QTest::newRow("Yes/No, information") << 68 << Buttons{B::Yes, B::No} << B::Yes << B::Information;
        QTest::newRow("Yes/No, question") << 36 << Buttons{B::Yes, B::No} << B::Yes << B::Question;
        QTest::newRow("Retry/Cancel, exclamation") << 53 << Buttons{B::Retry, B::Cancel} << B::Retry << B::Warning;
        QTest::newRow("Abort/Retry/Ignore, third default")
            << (2 + 48 + 512) << Buttons{B::Abort, B::Retry, B::Ignore} << B::Ignore << B::Warning;
        QTest::newRow("Yes/No/Cancel, second default, critical")
            << (3 + 16 + 256) << Buttons{B::Yes, B::No, B::Cancel} << B::No << B::Critical;
    }

    void messageBoxStyles() {
        QFETCH(int, style);
        QFETCH(Buttons, buttons);
        QFETCH(QMessageBox::StandardButton, defaultButton);
        QFETCH(QMessageBox::Icon, icon);
        QMessageBox box;
        ConfigureMessageBox(box, "text", style, "");
        Buttons shown;
        for (auto* button : box.buttons()) shown << box.standardButton(button);
        std::sort(shown.begin(), shown.end());
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(shown, buttons);
        QCOMPARE(box.standardButton(box.defaultButton()), defaultButton);
        QCOMPARE(box.icon(), icon);
    }

    void answerCodesAreTheClassicOnes() {
        QCOMPARE(AnswerCode(QMessageBox::Ok), 1);
        QCOMPARE(AnswerCode(QMessageBox::Cancel), 2);
        QCOMPARE(AnswerCode(QMessageBox::Abort), 3);
        QCOMPARE(AnswerCode(QMessageBox::Retry), 4);
        QCOMPARE(AnswerCode(QMessageBox::Ignore), 5);
        QCOMPARE(AnswerCode(QMessageBox::Yes), 6);
        QCOMPARE(AnswerCode(QMessageBox::No), 7);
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

    void printingPutsTheScreenImageOnAPdfPage() {
        QTemporaryDir dir;
        test::ScreenFixture f;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath("screen.pdf"));
        f.ctx.setPrinter(std::move(printer));
        QLabel screen("Linkage Balancing");
        screen.resize(400, 300);

        QVERIFY(!PrintForm(f.ctx, screen));  // Cancel in the printer dialog
        QVERIFY(!QFile::exists(dir.filePath("screen.pdf")));

        f.ui.printerAnswers = {true};
        QVERIFY(PrintForm(f.ctx, screen));
        QCOMPARE(f.ui.printerDialogs, 2);
        QFile pdf(dir.filePath("screen.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray content = pdf.readAll();
        QVERIFY(content.startsWith("%PDF"));
        QVERIFY(content.contains("/Image"));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::DialogsTest)
#include "dialogs_test.moc"
