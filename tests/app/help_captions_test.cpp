// The help pages name the controls by the captions the screens show: every
// caption a page quotes (`<b class="caption">`, a menu path with " > "
// between its items) is found among the captions of the screens the page
// is about (of any registered screen for the pages about the whole program):
// their buttons, options, check boxes, labels, frames and menu items.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QtTest>
#include <algorithm>
#include <map>

#include "app/program.h"
#include "program_fixture.h"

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
    captions.remove(QString());
    return captions;
}

using Captions = std::map<std::string, QSet<QString>>;

// Every registered screen's captions, each screen shown once so that its
// activation writes the captions it sets at run time.
Captions ScreenCaptions(test::ProgramFixture& f) {
    Captions captions;
    for (const std::string& name : f.ctx.forms.names()) {
        Form& form = f.ctx.forms.get(name);
        form.Show();
        captions[name] = CaptionsOf(form);
        form.Hide();
    }
    return captions;
}

// The screens a page is about; a page not listed is about the whole program.
const std::map<QString, std::vector<std::string>> PageScreens = {
    {"animate.html", {"frm_Animate"}},
    {"balance.html", {"frm_HomeScreen", "frm_Balance"}},
    {"calculation.html", {"frm_HomeScreen", "frm_Inputnew"}},
    {"cognates.html", {"frm_HomeScreen", "frm_Inputnew", "frm_Cayley"}},
    {"dynamics.html", {"frm_HomeScreen", "frm_MassProp"}},
    {"examples.html", {"frm_HomeScreen", "frm_Animate"}},
    {"export.html", {"frm_HomeScreen"}},
    {"fft.html", {"frm_HomeScreen", "frm_FFT"}},
    {"file_menu.html", {"frm_HomeScreen", "frm_Inputnew"}},
    {"import.html", {"frm_HomeScreen", "frm_Inputnew"}},
    {"linkage_data.html", {"frm_Inputnew", "frm_Animate"}},
    {"print.html", {"frm_HomeScreen", "frm_PrintSelect"}},
    {"synthesis.html", {"frm_HomeScreen", "frm_Synth2A", "frm_Synth2B", "frm_Synth3"}},
    {"units.html", {"frm_HomeScreen"}},
};

QSet<QString> CaptionsFor(const Captions& captions, const QString& page) {
    QSet<QString> shown;
    const auto about = PageScreens.find(page);
    for (const auto& [name, own] : captions)
        if (about == PageScreens.end() || std::ranges::count(about->second, name) > 0) shown += own;
    return shown;
}

// The captions a page quotes, each item of a menu path on its own.
QStringList QuotedCaptions(const QString& html) {
    static const QRegularExpression quoted(R"(<b class="caption">(.*?)</b>)",
                                           QRegularExpression::DotMatchesEverythingOption);
    QStringList captions;
    for (const auto& match : quoted.globalMatch(html)) {
        const QString text = QTextDocumentFragment::fromHtml(match.captured(1)).toPlainText().simplified();
        for (const QString& item : text.split(" > ")) captions << item.trimmed();
    }
    return captions;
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
        f.StartAtHome();
        f.CalculateCrankRun();
        const Captions onScreens = ScreenCaptions(f);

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
