// Start-up as the user meets it: title, notice, home screen; Abort and the
// quit screen; Enter on Start; a model named on the command line; and a
// second instance that never shows a screen.
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/startup.h"
#include "files/model_file.h"
#include "model/initialize.h"
#include "model/units.h"
#include "platform/qt_text.h"
#include "platform/run_state.h"
#include "platform/system_paths.h"
#include "program_fixture.h"
#include "screens/disclaimer.h"
#include "screens/home_screen.h"
#include "screens/quit.h"
#include "screens/title.h"

namespace vantrel {

namespace {
// Looks the button up by its object name anywhere under the screen; a name that matches none gives
// null.
QPushButton* ButtonOf(QWidget& screen, const char* name) { return screen.findChild<QPushButton*>(name); }

// Counts a screen's showings and answers each with a click on one of its
// buttons, as a user reading it would.
class Answerer : public QObject {
public:
    // The filter is installed at construction, and Qt drops it when the Answerer is destroyed, so
    // an Answerer made on the stack answers only the showings that happen while its scope lasts.
    Answerer(Form& screen, const char* button) : screen_(screen), button_(button) { screen.installEventFilter(this); }
    // Counts every Show event the screen gets, so a screen hidden and shown again counts twice.
    int shown = 0;

protected:
    // The click is put off with test::Later instead of made inside the filter, so it comes after
    // the Show event has been handled rather than during it. Returning false lets the Show event
    // go on to the screen as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shown;
            test::Later([this] { test::Click(ButtonOf(screen_, button_)); });
        }
        return false;
    }

private:
    // Held by reference: the screen must outlive the Answerer.
    Form& screen_;
    // The name is not copied, so it must point to text that lasts, as the string literals the
    // tests pass do.
    const char* button_;
};
}  // namespace

// Main runs the program's screens until they are done, so each test queues the user's steps with
// test::Later before calling Main, and checks what Main left once it returns. Each slot gets a
// fresh fixture and documents folder from init.
class StartupTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataHome;
    // Made anew in init, so each start finds an empty documents folder and makes its VANTREL save
    // folder there, as the start test expects.
    std::unique_ptr<QTemporaryDir> documents;
    // Reset in cleanup, so no screen or model state carries from one slot to the next.
    std::unique_ptr<test::ProgramFixture> f;

    // The first field is the documents folder the save folder is made in; the arguments default to
    // the program name alone; the third field comes back as the model's App_Path.
    StartupOptions options(std::vector<std::string> arguments = {"vantrel"}) {
        return {documents->path().toStdString(), arguments, "/opt/vantrel/", "/opt/vantrel/vantrel"};
    }

    frm_Title& title() { return f->ctx.form<frm_Title>(); }
    frm_HomeScreen& home() { return f->ctx.form<frm_HomeScreen>(); }
    frm_Disclaimer& notice() { return f->ctx.form<frm_Disclaimer>(); }

private slots:
    // Set once for the whole run, so anything written under the data home goes to a temporary
    // folder that the run's end removes.
    void initTestCase() { qputenv("XDG_DATA_HOME", dataHome.path().toUtf8()); }

    void init() {
        documents = std::make_unique<QTemporaryDir>();
        f = std::make_unique<test::ProgramFixture>();
    }
    void cleanup() { f.reset(); }

    // The full start with Start and then Next: one note, the default path, and the window titles.
    void startLeadsThroughTheNoticeToTheHomeScreen() {
        bool titleShownFirst = false;
        test::Later([&] {
            // Read inside the first queued step, while the title is up and before Start is
            // pressed.
            titleShownFirst = title().isVisible() && title().IsShownModal() && !home().isVisible();
            // Next on the notice is answered by this Answerer, which lives only to the end of this
            // step.
            Answerer next(notice(), "cmd_Done");
            test::Click(ButtonOf(title(), "cmd_Start"));
        });
        Main(f->ctx, options());

        QVERIFY(titleShownFirst);
        QVERIFY(home().isVisible());
        QVERIFY(!title().isVisible());
        QVERIFY(!notice().isVisible());
        // The start clears the flag once the home screen is reached.
        QVERIFY(!f->m.Startup_Flag);
        const std::string saveFolder = documents->path().toStdString() + "/VANTREL/";
        // Exactly one message, the default-path note, whose path is the documents folder with
        // VANTREL/ appended.
        QCOMPARE(f->ui.messages.size(), size_t(1));
        QCOMPARE(f->ui.messages[0].text, "Your default path for saved files is: " + saveFolder);
        QCOMPARE(f->ui.messages[0].style, 64);
        QCOMPARE(f->m.App_Path, std::string("/opt/vantrel/"));
        QVERIFY(title().windowTitle().startsWith("VANTREL   Release 9.0   Rev 2.2   11/30/08"));
        // The home screen's title is the title screen's text, then QString(20, ' '), that is 20
        // spaces, then "Home Screen".
        QCOMPARE(home().windowTitle(), QString("VANTREL   Release 9.0   Rev 2.2   11/30/08%1Home Screen")
                                           .arg(QString(20, QChar(' '))));

        // Coming back to the home screen later says nothing more.
        test::Later([&] { f->ctx.form<frm_Quit>().Hide(); });
        // Quit brings the quit screen, which the queued step hides; back on the home screen the
        // count is still 1, so the note comes only on the first arrival.
        test::Click(home().cmd_Quit);
        QCOMPARE(f->ui.messages.size(), size_t(1));
    }

    // The title is hidden at once, without Start, and the model Main leaves is still the default:
    // unit system 1, 36 steps, label 6 "in".
    void theDefaultModelAfterStartUp() {
        test::Later([&] { title().Hide(); });
        Main(f->ctx, options());
        QCOMPARE(f->m.Units, 1);
        QVERIFY(home().mnu_pick[1]->isChecked());
        QVERIFY(!f->m.From_DiskFile);
        QCOMPARE(f->m.N_Steps, 36);
        QCOMPARE(f->m.Unit_Label[6], std::string("in"));
    }

    // Return on Start must start once only: the notice is shown exactly one time.
    void enterOnStartActsOnce() {
        Answerer next(notice(), "cmd_Done");
        test::Later([&] {
            // The title is made active and waited for, so the key goes to a window that holds the
            // focus.
            title().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&title()));
            QTest::keyClick(ButtonOf(title(), "cmd_Start"), Qt::Key_Return);
        });
        Main(f->ctx, options());
        QCOMPARE(next.shown, 1);
        QVERIFY(home().isVisible());
    }

    // The inner step is queued first and runs once the quit screen is up from the Abort click;
    // there it checks that No holds the focus and presses it.
    void abortAsksAndNoReturnsToTheTitle() {
        bool focusOnNo = false, titleStillThere = false;
        test::Later([&] {
            test::Later([&] {
                auto& quit = f->ctx.form<frm_Quit>();
                focusOnNo = quit.focusWidget() == ButtonOf(quit, "cmd_NoQuit");
                test::Click(ButtonOf(quit, "cmd_NoQuit"));
            });
            test::Click(ButtonOf(title(), "cmd_Abort"));
            // Read once the click on Abort has come back, with No already pressed.
            titleStillThere = title().isVisible() && title().IsShownModal();
            // Then Abort again and Yes: the program ends with a normal exit.
            Answerer yes(f->ctx.form<frm_Quit>(), "cmd_YesQuit");
            // The second Abort is answered with Yes by the Answerer made just above it.
            test::Click(ButtonOf(title(), "cmd_Abort"));
        });
        Main(f->ctx, options());
        QVERIFY(focusOnNo);
        QVERIFY(titleStillThere);
        // Ending through Yes counts one program end, and the run-state file's first line is the
        // quoted "Normal Exit" with CR LF.
        QCOMPARE(f->programEnded, 1);
        QVERIFY(!title().isVisible());
        QFile record(documents->filePath("VANTREL/Run_Check.txt"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(record.readLine(), QByteArray("\"Normal Exit\"\r\n"));
    }

    // Closing the title goes through the quit screen; after No the title still stands, and the
    // step then hides it so that Main returns.
    void closingTheTitleAsksToQuit() {
        test::Later([&] {
            test::Later([&] { test::Click(ButtonOf(f->ctx.form<frm_Quit>(), "cmd_NoQuit")); });
            title().close();
            QVERIFY(title().isVisible());
            title().Hide();
        });
        Main(f->ctx, options());
        // The quit screen was loaded, which shows the close went through it.
        QVERIFY(f->ctx.isLoaded<frm_Quit>());
    }

    // The first fixture stays in scope to the end, so its program is still alive while the second
    // Main runs; the second loads no title and gives a single message.
    void aSecondInstanceShowsNoScreen() {
        test::ProgramFixture first;
        test::Later([&] { first.ctx.form<frm_Title>().Hide(); });
        Main(first.ctx, options());

        Main(f->ctx, options({"vantrel", "/home/j/model.vtr"}));
        QVERIFY(!f->ctx.isLoaded<frm_Title>());
        QCOMPARE(f->ui.messages.size(), size_t(1));
        QVERIFY(f->ui.messages[0].text.starts_with("   You double-clicked on a VANTREL data file"));
    }

    // As above, but with no file named: the message says a copy is already running.
    void aSecondInstanceStartedPlainlyIsToldACopyRuns() {
        test::ProgramFixture first;
        test::Later([&] { first.ctx.form<frm_Title>().Hide(); });
        Main(first.ctx, options());

        Main(f->ctx, options());
        QVERIFY(!f->ctx.isLoaded<frm_Title>());
        QCOMPARE(f->ui.messages.size(), size_t(1));
        QVERIFY(f->ui.messages[0].text.starts_with("   VANTREL is already running."));
    }

    // The writer lives in its own block and is gone before Main; its file carries the mm-kg-s
    // system, and the model name comes from the file name without its extension, "Press 5.vtr"
    // giving "Press 5".
    void aModelNamedOnTheCommandLineBringsItsUnitSystem() {
        const QString path = documents->filePath("Press 5.vtr");
        {
            test::ProgramFixture writer;
            Initialize(writer.m, writer.ctx.hooks(), writer.ui);
            Select_Unit_System(writer.m, UnitSystem::MmKgS);
            writer.m.L2 = 0.05f;
            QVERIFY(Writefile(writer.m, path.toStdString(), writer.ui));
        }
        test::Later([&] { title().Hide(); });
        Main(f->ctx, options({"vantrel", path.toStdString()}));
        QCOMPARE(f->m.Units, 5);
        QCOMPARE(f->m.Unit_Label[6], std::string("mm"));
        QVERIFY(home().mnu_pick[5]->isChecked());
        QVERIFY(!home().mnu_pick[1]->isChecked());
        QVERIFY(f->m.From_DiskFile);
        QCOMPARE(f->m.L2, 0.05f);
        QCOMPARE(f->m.File_Path, path.toStdString());
        QCOMPARE(f->m.Model_Name, std::string("Press 5"));
        QCOMPARE(home().lbl_Status[10]->text(), QString("mm-kg-N-s"));
    }

    // A file whose header belongs to another program is refused with one message, and the default
    // model and its name Model_1 stay.
    void aRefusedCommandLineFileLeavesTheDefaultModelAndItsName() {
        const QString path = documents->filePath("Other.vtr");
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("\"CAMPROG\"\r\n\"1.0\"\r\n");
        other.close();
        test::Later([&] { title().Hide(); });
        Main(f->ctx, options({"vantrel", path.toStdString()}));
        QCOMPARE(f->ui.messages.size(), size_t(1));
        QVERIFY(f->ui.messages[0].text.starts_with("This data file is not compatible with VANTREL"));
        QCOMPARE(f->m.Model_Name, std::string("Model_1"));
        QCOMPARE(f->m.N_Steps, 36);
        QVERIFY(!f->m.From_DiskFile);
    }

    // /dev/zero exists but is not a regular file: error 75 is reported, yet the title is still
    // shown and the defaults stay.
    void aCommandLinePathThatIsNotAFileIsReportedAndTheStartGoesOn() {
        bool titleShown = false;
        test::Later([&] {
            titleShown = title().isVisible();
            title().Hide();
        });
        Main(f->ctx, options({"vantrel", "/dev/zero"}));
        QVERIFY(titleShown);
        QCOMPARE(f->ui.messages.size(), size_t(1));
        QCOMPARE(f->ui.messages[0].text,
                 "Error 75   (Path/File access error - not a regular file)  has occurred in  in Open_Clicked_File\r\n\r\n");
        QCOMPARE(f->m.N_Steps, 36);
        QVERIFY(!f->m.From_DiskFile);
    }

    // The name holds the bytes 0xE9 0xFF, which are not UTF-8; the file must open from the
    // argument with no message and keep the path byte for byte.
    void aFileNameThatIsNotUtf8OpensFromTheCommandLine() {
        const std::string path = documents->path().toStdString() + "/Press \xe9\xff.vtr";
        {
            test::ProgramFixture writer;
            Initialize(writer.m, writer.ctx.hooks(), writer.ui);
            Select_Unit_System(writer.m, UnitSystem::MmKgS);
            QVERIFY(Writefile(writer.m, path, writer.ui));
        }
        test::Later([&] { title().Hide(); });
        Main(f->ctx, options({"vantrel", path}));
        // The first message is given as the failure text only when there is one.
        QVERIFY2(f->ui.messages.empty(), f->ui.messages.empty() ? "" : f->ui.messages[0].text.c_str());
        QCOMPARE(f->m.Units, 5);
        QCOMPARE(f->m.File_Path, path);
    }

    // A home folder named under a Latin-1 locale: the toolkit reads its name
    // as UTF-8 and loses the byte, so the save folder must come from the
    // home folder's own bytes, not be made beside it.
    void aHomeFolderWhoseNameIsNotUtf8HoldsTheSaveFolder() {
        const std::string parent = documents->path().toStdString();
        const std::string home = parent + "/h\xFCme";
        // Made with the raw bytes, not through Qt, so the name keeps its 0xFC byte.
        QCOMPARE(::mkdir(home.c_str(), 0700), 0);
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        // HOME ends in a slash, yet the documents folder below comes out as home + "/Documents",
        // with no doubled slash.
        qputenv("HOME", QByteArray::fromStdString(home + "/"));
        qunsetenv("XDG_CONFIG_HOME");
        // The guard puts the environment back even when a QCOMPARE below fails and returns early;
        // isNull tells an unset variable from an empty one.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            if (oldConfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
            else qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        // A writable argv, as main receives it.
        char program[] = "vantrel";
        char* argv[] = {program, nullptr};
        StartupOptions start = SystemStartupOptions(1, argv);
        QCOMPARE(start.documentsFolder, home + "/Documents");

        Answerer next(notice(), "cmd_Done");
        test::Later([&] { test::Click(ButtonOf(title(), "cmd_Start")); });
        Main(f->ctx, start);

        const std::string saveFolder = home + "/Documents/VANTREL/";
        struct stat record {};
        // Checked with stat on the raw bytes, since Qt would read the 0xFC byte as UTF-8 and lose
        // it.
        QCOMPARE(::stat((saveFolder + "Run_Check.txt").c_str(), &record), 0);
        QCOMPARE(f->m.Check_File, saveFolder + "Run_Check.txt");
        // No folder was made under the lossy name, with U+FFFD in place of the byte.
        QVERIFY(!QFileInfo::exists(documents->path() + "/h\uFFFDme"));
        QCOMPARE(f->ui.messages.size(), size_t(1));
        QCOMPARE(f->ui.messages[0].text, "Your default path for saved files is: " + saveFolder);
        // ToDisplayLines shows the 0xFC byte as ü.
        QVERIFY(ToDisplayLines(f->ui.messages[0].text).endsWith(QString::fromUtf8("/h\u00FCme/Documents/VANTREL/")));
    }

    // Every file the program writes as it starts and as its file dialogs
    // remember their state (Qt's own settings) lies in the home folder, as
    // the XDG rules name its folders: a relative value is ignored, and a home
    // folder that is unset or the root cannot hold the save folder, which
    // start-up then reports without a run-state file.
    void everyFileStaysInTheHomeFolder_data() {
        // "~" stands for the case's own home folder under base.
        QTest::addColumn<QString>("homeValue");  // "-": unset; "~": the case's own
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QByteArray>("userDirs");
        QTest::addColumn<QString>("saveFolder");  // in the home folder; empty: none
        // With HOME unset or the root there is no save folder: start-up reports it and writes no
        // run-state file.
        QTest::newRow("HOME unset") << "-" << QByteArray() << QByteArray() << "";
        QTest::newRow("HOME the root") << "/" << QByteArray() << QByteArray() << "";
        // A relative documents folder is ignored, and Documents is used.
        QTest::newRow("a relative documents folder")
            << "~" << QByteArray() << QByteArray("XDG_DOCUMENTS_DIR=\"reldocs\"\n") << "Documents/VANTREL/";
        // A relative configuration home is ignored too, and the save folder falls back to
        // Documents.
        QTest::newRow("a relative configuration folder")
            << "~" << QByteArray("relconfig") << QByteArray() << "Documents/VANTREL/";
        // $HOME in the user's own entry is read as the home folder, giving My Papers/VANTREL/.
        QTest::newRow("a documents folder of the user's")
            << "~" << QByteArray() << QByteArray("# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/My Papers\"\n")
            << "My Papers/VANTREL/";
    }
    void everyFileStaysInTheHomeFolder() {
        QFETCH(QString, homeValue);
        QFETCH(QByteArray, configHome);
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, saveFolder);
        QTemporaryDir base;
        // Home and work both lie under base, so the walk at the end catches any file written
        // outside the home folder.
        const QString homeFolder = base.filePath("home"), work = base.filePath("work");
        // .config is made in every case, though only some cases write user-dirs.dirs into it.
        QVERIFY(QDir().mkpath(homeFolder + "/.config") && QDir().mkpath(work));
        if (!userDirs.isEmpty()) {
            QFile dirs(homeFolder + "/.config/user-dirs.dirs");
            QVERIFY(dirs.open(QIODevice::WriteOnly));
            dirs.write(userDirs);
        }
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME"),
                         oldData = qgetenv("XDG_DATA_HOME");
        const QString oldWork = QDir::currentPath();
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(oldWork);
            for (const auto& [name, value] : {std::pair{"HOME", oldHome}, {"XDG_CONFIG_HOME", oldConfig},
                                              {"XDG_DATA_HOME", oldData}})
                if (value.isNull()) qunsetenv(name);
                else qputenv(name, value);
        });
        if (homeValue == "-") qunsetenv("HOME");
        else qputenv("HOME", (homeValue == "~" ? homeFolder : homeValue).toUtf8());
        if (configHome.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", configHome);
        // Unset for this case, in place of the temporary folder initTestCase set; the guard puts
        // that back.
        qunsetenv("XDG_DATA_HOME");
        // A relative write would land in the work folder, where the walk below would find it.
        QVERIFY(QDir::setCurrent(work));

        // Called before Main, and the dialogs' settings file is then looked for at
        // .config/QtProject.conf in the home folder.
        PlaceQtSettings();
        char program[] = "vantrel";
        char* argv[] = {program, nullptr};
        Answerer next(notice(), "cmd_Done");
        test::Later([&] { test::Click(ButtonOf(title(), "cmd_Start")); });
        Main(f->ctx, SystemStartupOptions(1, argv));
        QVERIFY(home().isVisible());
        // What a file dialog keeps as it closes.
        QSettings dialogs(QSettings::UserScope, "QtProject");
        dialogs.setValue("FileDialog/lastVisited", "file:///");
        // Synced so the settings file is on disk before the walk.
        dialogs.sync();
        // Terminate comes before the checks, so files written as the program ends are counted too.
        Terminate(f->ctx);

        // With no save folder both paths stay empty and the crash check reports an unknown cause;
        // the settings file must not go to /.config at the root.
        if (saveFolder.isEmpty()) {
            QVERIFY(f->m.Check_File.empty());
            QVERIFY(f->m.File_Path.empty());
            QVERIFY(f->ui.messages.size() >= 1);
            QVERIFY(QString::fromStdString(f->ui.messages[0].text).contains("has occurred in Check_for_Crash Unknown cause"));
            QVERIFY(!dialogs.fileName().startsWith("/.config"));
        } else {
            const std::string expected = FromQt(homeFolder + "/" + saveFolder);
            QCOMPARE(f->m.Check_File, expected + "Run_Check.txt");
            QCOMPARE(f->ui.messages.back().text, "Your default path for saved files is: " + expected);
            // The lock file is still there after Terminate.
            QVERIFY(QFileInfo::exists(homeFolder + "/" + saveFolder + "Run_Check.lock"));
            QCOMPARE(dialogs.fileName(), homeFolder + "/.config/QtProject.conf");
            QCOMPARE(dialogs.status(), QSettings::NoError);
            QVERIFY(QFileInfo::exists(dialogs.fileName()));
        }
        // Nothing under the working folder, nor anywhere but the home folder.
        QDirIterator written(base.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        // With no save folder nothing may be written at all but user-dirs.dirs, and those rows
        // write none of it, so no file may turn up.
        while (written.hasNext()) {
            const QString file = written.next();
            QVERIFY2(file.startsWith(homeFolder + "/"), qPrintable(file));
            QVERIFY2(!saveFolder.isEmpty() || file == homeFolder + "/.config/user-dirs.dirs", qPrintable(file));
        }
    }

    void aMissingCommandLineFileIsReportedAndTheDefaultModelStays() {
        test::Later([&] { title().Hide(); });
        // The two arguments are taken as one path, "/nowhere/Model 1.vtr", the name the File_Path
        // check below uses.
        Main(f->ctx, options({"vantrel", "/nowhere/Model", "1.vtr"}));
        QCOMPARE(f->ui.messages.size(), size_t(1));
        QCOMPARE(f->ui.messages[0].text,
                 "Error 53   (File not found)  has occurred in  in Open_Clicked_File\r\n\r\n"
                 "There are no files with your chosen name in the selected directory");
        // Save has no such file to write: the model's file is the one it had.
        QVERIFY(f->m.File_Path != "/nowhere/Model 1.vtr");
        QCOMPARE(f->m.N_Steps, 36);
    }
};

}  // namespace vantrel

// QTEST_MAIN makes the application and runs each private slot in turn, with init before and
// cleanup after each.
QTEST_MAIN(vantrel::StartupTest)
#include "startup_test.moc"
