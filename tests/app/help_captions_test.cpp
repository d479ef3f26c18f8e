// The help pages name the controls by the captions the screens show and
// quote the program's messages as it shows them: every caption a page
// quotes (`<b class="caption">`, a menu path with " > " between its items)
// is found among the captions of the screens the page is about (of any
// registered screen for the pages about the whole program): their buttons,
// options, check boxes, labels, frames, menu items, list entries and chart
// titles, as they read with results, dynamics and balancing on show and
// with an imported drive; every message a page quotes
// (`"<span class="message">..."</span>`, "…" standing for what varies) is
// one of the program's messages or a text on a screen; and every passage a
// page puts in double quotes is such a caption or message, or text typed
// (`<kbd>`).
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QtCharts/QChartView>
#include <QtTest>
#include <algorithm>
#include <map>

#include "app/program.h"
#include "dynamics/dynamics_solve.h"
#include "platform/qt_text.h"
#include "platform/screen_services.h"
#include "program_fixture.h"
#include "program_messages.h"
#include "screens/input/frm_inputnew.h"
#include "user_click.h"

namespace vantrel {

namespace {

// A caption as read on the screen: no mnemonic marks, one blank between words.
QString AsRead(const QString& caption) {
    QString text = caption;
    text.remove(QRegularExpression("&(?=[^&])"));
    return text.simplified();
}

QSet<QString> CaptionsOf(const Form& form) {
    QSet<QString> captions;
    for (const auto* button : form.findChildren<QAbstractButton*>()) captions << AsRead(button->text());
    for (const auto* label : form.findChildren<QLabel*>()) captions << AsRead(label->text());
    for (const auto* frame : form.findChildren<QGroupBox*>()) captions << AsRead(frame->title());
    for (const auto* item : form.findChildren<QAction*>()) captions << AsRead(item->text());
    for (const auto* list : form.findChildren<QComboBox*>())
        for (int k = 0; k < list->count(); ++k) captions << AsRead(list->itemText(k));
    for (const auto* chart : form.findChildren<QChartView*>()) captions << AsRead(chart->chart()->title());
    captions.remove(QString());
    return captions;
}

using Captions = std::map<std::string, QSet<QString>>;

// Every registered screen's captions, each screen shown once so that its
// activation writes the captions it sets at run time; the balancing screen
// balances first, as its charts are drawn only then.
Captions ScreenCaptions(test::ProgramFixture& f) {
    Captions captions;
    for (const std::string& name : f.ctx.forms.names()) {
        Form& form = f.ctx.forms.get(name);
        form.Show();
        if (name == "frm_Balance") test::Click(form.findChild<QPushButton*>("cmd_Calc"));
        captions[name] = CaptionsOf(form);
        form.Hide();
    }
    return captions;
}

// The status panel names every unit system.
void AddUnitNames(test::ProgramFixture& f, Captions& captions) {
    auto& home = f.ctx.form<frm_HomeScreen>();
    const int units = f.m.Units;
    for (int system = 1; system <= 5; ++system) {
        f.m.Units = system;
        f.hooks.UpdateStatus(f.m);
        captions["frm_HomeScreen"] << AsRead(home.lbl_Status[10]->text());
    }
    f.m.Units = units;
    f.hooks.UpdateStatus(f.m);
}

// The input screen's captions as `command` opens it, before and after its
// Calculate, and the home screen's with the result.
void AddCalculatedOnInput(test::ProgramFixture& f, Captions& captions, QAction* command) {
    f.ui.answers = {MsgAnswer::No};
    test::Later([&f, &captions] {
        auto& input = f.ctx.form<frm_Inputnew>();
        if (!QTest::qWaitForWindowActive(&input)) return;
        captions["frm_Inputnew"] += CaptionsOf(input);
        test::Click(input.cmd_Calc);
        captions["frm_Inputnew"] += CaptionsOf(input);
        captions["frm_HomeScreen"] += CaptionsOf(f.ctx.form<frm_HomeScreen>());
        test::Click(input.cmd_Cancel);
    });
    command->trigger();
}

// A model saved and opened again, then a linkage drive imported: the link 4
// export of the run on show.
void AddFileCaptions(test::ProgramFixture& f, Captions& captions) {
    auto& home = f.ctx.form<frm_HomeScreen>();
    QTemporaryDir folder;
    const std::string model = FromQt(folder.filePath("model.vtr")), drive = FromQt(folder.filePath("stage1.out"));
    f.ui.chosenFiles = {model, drive, model, drive};
    home.mnu_Saveas->trigger();
    home.mnu_Link_Data_Export->trigger();
    AddCalculatedOnInput(f, captions, home.mnu_Open);
    AddCalculatedOnInput(f, captions, home.mnu_Link_Data_Import);
}

// What a user sees and reads: results, dynamics and a balance on show,
// then a model opened from its file, then a linkage drive imported.
Captions ProgramCaptions(test::ProgramFixture& f) {
    f.StartAtHome();
    f.CalculateCrankRun();
    Solve_Dynamics(f.m, f.ui, f.hooks);
    Set_Home_Buttons(f.ctx);
    Captions captions = ScreenCaptions(f);
    AddUnitNames(f, captions);
    AddFileCaptions(f, captions);
    return captions;
}

// The screens a page is about; a page not listed is about the whole program.
const std::map<QString, std::vector<std::string>> PageScreens = {
    {"animate.html", {"frm_Animate"}},
    {"balance.html",
     {"frm_HomeScreen", "frm_Balance", "frm_PlotSelect1", "frm_PlotSelect2", "frm_PlotSelect3", "frm_PrintSelect"}},
    {"calculation.html", {"frm_HomeScreen", "frm_Inputnew"}},
    {"cognates.html", {"frm_HomeScreen", "frm_Inputnew", "frm_Cayley"}},
    {"dynamics.html", {"frm_HomeScreen", "frm_MassProp"}},
    {"examples.html", {"frm_HomeScreen", "frm_Animate"}},
    {"export.html", {"frm_HomeScreen"}},
    {"fft.html", {"frm_HomeScreen", "frm_FFT"}},
    {"file_menu.html", {"frm_HomeScreen", "frm_Inputnew", "frm_Animate", "frm_PrintSelect"}},
    {"import.html", {"frm_HomeScreen", "frm_Inputnew"}},
    {"linkage_data.html", {"frm_Inputnew", "frm_Animate"}},
    {"print.html", {"frm_HomeScreen", "frm_PrintSelect"}},
    {"synthesis.html", {"frm_HomeScreen", "frm_Synth2A", "frm_Synth2B", "frm_Synth3", "frm_Inputnew"}},
    {"units.html", {"frm_HomeScreen"}},
};

QSet<QString> CaptionsFor(const Captions& captions, const QString& page) {
    QSet<QString> shown;
    const auto about = PageScreens.find(page);
    for (const auto& [name, own] : captions)
        if (about == PageScreens.end() || std::ranges::count(about->second, name) > 0) shown += own;
    return shown;
}

// The texts a page marks with `element` and `mark` ("b", "caption"), as read.
QStringList Marked(const QString& html, const QString& element, const QString& mark = {}) {
    const QString opening = mark.isEmpty() ? "<" + element + ">" : "<" + element + " class=\"" + mark + "\">";
    const QRegularExpression marked(QRegularExpression::escape(opening) + "(.*?)</" + element + ">",
                                    QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    for (const auto& match : marked.globalMatch(html))
        texts << QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().simplified();
    return texts;
}

// The captions a page quotes, each item of a menu path on its own.
QStringList QuotedCaptions(const QString& html) {
    QStringList captions;
    for (const QString& text : Marked(html, "b", "caption"))
        for (const QString& item : text.split(" > ")) captions << item.trimmed();
    return captions;
}

// The passages a page puts in double quotes, as read.
QStringList QuotedPassages(const QString& html) {
    static const QRegularExpression quoted("\"([^\"]+)\"");
    QStringList passages;
    const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    for (const auto& match : quoted.globalMatch(text)) passages << match.captured(1).simplified();
    return passages;
}

// Whether `text` holds `quote`, "…" in the quote standing for any text.
bool Holds(const QString& text, const QString& quote) {
    qsizetype from = 0;
    for (const QString& piece : quote.split(QChar(0x2026), Qt::SkipEmptyParts)) {
        from = text.indexOf(piece.trimmed(), from);
        if (from < 0) return false;
        from += piece.trimmed().size();
    }
    return true;
}

// Every message the program shows, and every text on its screens, as read:
// line breaks read as blanks.
QStringList ShownTexts(const Captions& captions) {
    QStringList shown;
    for (const test::ProgramMessage& message : test::ProgramMessages())
        shown << QString::fromStdString(message.text).replace('\r', ' ').replace('\n', ' ').simplified();
    for (const auto& [name, own] : captions) shown += QStringList(own.begin(), own.end());
    return shown;
}

QString PageText(const QString& path) {
    QFile page(path);
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

}  // namespace

class HelpCaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void quotedCaptionsAreTheScreensOwn() {
        test::ProgramFixture f;
        const Captions onScreens = ProgramCaptions(f);

        const QStringList pages = QDir(":/help").entryList({"*.html"});
        QVERIFY2(pages.size() >= 18, "the help pages are in the program");
        for (const auto& [page, screens] : PageScreens) {
            QVERIFY2(pages.contains(page), qPrintable(page));
            for (const std::string& name : screens) QVERIFY2(onScreens.contains(name), name.c_str());
        }
        int quoted = 0;
        QStringList missing;
        for (const QString& page : pages) {
            const QSet<QString> shown = CaptionsFor(onScreens, page);
            for (const QString& caption : QuotedCaptions(PageText(":/help/" + page))) {
                ++quoted;
                if (!shown.contains(caption)) missing << page + ": \"" + caption + "\"";
            }
        }
        QVERIFY2(quoted > 0, "the pages quote captions");
        for (const QString& fault : missing) qWarning("%s", qPrintable(fault));
        QVERIFY2(missing.isEmpty(), "every quoted caption is its screen's own");
    }

    // Every message a page quotes is the program's, word for word; every
    // passage in double quotes is a caption, a message or typed text.
    void quotedMessagesAreTheProgramsOwn() {
        test::ProgramFixture f;
        const QStringList shown = ShownTexts(ProgramCaptions(f));
        QStringList faults;
        int quoted = 0;
        for (const QString& page : QDir(":/help").entryList({"*.html"})) {
            const QString html = PageText(":/help/" + page);
            const QStringList messages = Marked(html, "span", "message");
            for (const QString& message : messages) {
                ++quoted;
                if (std::ranges::none_of(shown, [&message](const QString& text) { return Holds(text, message); }))
                    faults << page + ": message \"" + message + "\"";
            }
            const QStringList marked = messages + Marked(html, "b", "caption") + Marked(html, "kbd");
            for (const QString& passage : QuotedPassages(html))
                if (!marked.contains(passage)) faults << page + ": \"" + passage + "\" is quoted unmarked";
        }
        QVERIFY2(quoted > 0, "the pages quote messages");
        for (const QString& fault : faults) qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), "every quoted message is the program's, and every quotation is marked");
    }

    // A message quoted with a word of its own, or with "…" where the program
    // has nothing, is caught; a passage quoted unmarked is found.
    void aMessageTheProgramDoesNotShowIsFound() {
        const QString noconnect = QString::fromStdString(NoconnectText(1.0f)).replace('\r', ' ').simplified();
        QVERIFY(Holds(noconnect, QString("Linkage cannot connect or is indeterminate at Theta2 = %1 Deg.").arg(QChar(0x2026))));
        QVERIFY(!Holds(noconnect, "Linkage cannot be connected at Theta2"));
        QVERIFY(!Holds(noconnect, QString("ABORT - stops %1 position.").arg(QChar(0x2026))));
        const QString html = R"(<p>It says "<span class="message">Run &hellip; stops.</span>", then "Done".</p>)";
        QCOMPARE(Marked(html, "span", "message"), QStringList{QString("Run %1 stops.").arg(QChar(0x2026))});
        QCOMPARE(QuotedPassages(html), (QStringList{QString("Run %1 stops.").arg(QChar(0x2026)), "Done"}));
    }

    // A page naming the input screen's ground-link box by a caption it does
    // not have (another screen's) is caught; a menu path is checked item by item.
    void aCaptionItsScreenDoesNotShowIsFound() {
        const QStringList quoted =
            QuotedCaptions(R"(<td><b class="caption">Link 1
(Ground)</b></td> and <b class="caption">File &gt; Save as</b>)");
        QCOMPARE(quoted, (QStringList{"Link 1 (Ground)", "File", "Save as"}));
        test::ProgramFixture f;
        f.StartAtHome();
        const Captions onScreens = ScreenCaptions(f);
        QVERIFY(!CaptionsFor(onScreens, "linkage_data.html").contains("Link 1 (Ground)"));
        QVERIFY(CaptionsFor(onScreens, "linkage_data.html").contains("Link 1 Coords"));
        QVERIFY(CaptionsFor(onScreens, "manual.html").contains("Save as"));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::HelpCaptionsTest)
#include "help_captions_test.moc"
