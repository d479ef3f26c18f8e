// The run-state file: its exact records, the abnormal-exit report after a
// crash, a second instance while the first runs, and records that cannot be
// read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <future>

#include "platform/identity.h"
#include "platform/run_state.h"
#include "screen_fixture.h"

namespace vantrel {

namespace {
// The exact bytes the start-up is expected to write, compared byte for byte by readCheckFile: each
// line ends in CRLF, and a blank line follows the quoted first item that the start-up reads back.
const std::string RunningFile =
    "\"Running\"\r\n\r\n"
    "\"This file records an abnormal exit from the program on last execution\"\r\n"
    "\"and is checked at each startup.  Please do not move or delete it.\"\r\n";
// The two notes differ in more than the first item ("last run" against "last execution", "delete."
// against "delete it."), so neither record can be made from the other by swapping the quoted word.
const std::string NormalExitFile =
    "\"Normal Exit\"\r\n\r\n"
    "\"This file records a normal exit from the program on last run\"\r\n"
    "\"and is checked at each startup.  Please do not move or delete.\"\r\n";

// One simulated program run; a test makes a fresh Instance for each start it simulates, sharing
// only the files in the temporary documents folder.
struct Instance : test::ScreenFixture {
    int ended = 0;
    Instance() {
        Set_Identity(m);
        // Ending the program only counts here, so Terminate can be checked for asking to end
        // exactly once while the test process keeps running.
        ctx.endProgram = [this] { ++ended; };
    }
};
}  // namespace

// Every path is built from the temporary folder that init makes, so no test touches a real
// documents folder.
class RunStateTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> documents;

    std::string docs() const { return documents->path().toStdString(); }
    // The path Check_for_Crash is expected to store in m.Check_File, in a VANTREL folder under
    // documents.
    std::string checkFile() const { return docs() + "/VANTREL/Run_Check.txt"; }

    std::string readCheckFile() const {
        QFile file(QString::fromStdString(checkFile()));
        // "<missing>" in place of an empty string makes a comparison against a record fail with
        // readable text, and keeps the empty-record case apart from an absent file.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
    }

    void writeCheckFile(const std::string& text) const {
        // The folder is made first so a record can be planted before any start has created it.
        QDir().mkpath(documents->filePath("VANTREL"));
        QFile file(QString::fromStdString(checkFile()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    }

private slots:
    // Runs before each test; replacing the pointer destroys the previous QTemporaryDir, which
    // removes its folder, so no record or lock carries over between tests.
    void init() { documents = std::make_unique<QTemporaryDir>(); }

    void firstStartCreatesTheFolderAndTheRunningRecord() {
        Instance run;
        QCOMPARE(Check_for_Crash(run.ctx, docs(), ""), RunCheck::GoOn);
        // File_Path keeps a trailing slash; Check_File is that folder plus the file name.
        QCOMPARE(run.m.File_Path, docs() + "/VANTREL/");
        QCOMPARE(run.m.Check_File, checkFile());
        QCOMPARE(readCheckFile(), RunningFile);
        QVERIFY(run.ui.messages.empty());
    }

    void normalExitWritesTheNormalExitRecordAndEnds() {
        Instance run;
        Check_for_Crash(run.ctx, docs(), "");
        Terminate(run.ctx);
        QCOMPARE(readCheckFile(), NormalExitFile);
        QCOMPARE(run.ended, 1);
        // Terminate both writes the normal-exit record and marks the context terminated.
        QVERIFY(run.ctx.terminated);

        Instance next;
        QCOMPARE(Check_for_Crash(next.ctx, docs(), ""), RunCheck::GoOn);
        QVERIFY(next.ui.messages.empty());
        QCOMPARE(readCheckFile(), RunningFile);
    }

    void aCrashedRunIsReportedOnceAndTheStartGoesOn() {
        // The helper program, given the documents path, is expected to exit with 3 and leave the
        // Running record behind, as a run that never reached Terminate would.
        QCOMPARE(QProcess::execute(CRASHING_INSTANCE, {documents->path()}), 3);
        QCOMPARE(readCheckFile(), RunningFile);
        // A lock file left by the dead process must not be read as a running first instance: the
        // restart below still gets GoOn.
        QVERIFY(QFile::exists(documents->filePath("VANTREL/Run_Check.lock")));

        Instance restart;
        QCOMPARE(Check_for_Crash(restart.ctx, docs(), ""), RunCheck::GoOn);
        QCOMPARE(restart.ui.messages.size(), size_t(1));
        QCOMPARE(restart.ui.messages[0].text,
                 "   The program did not shut down properly on its last run.     \r\r"
                 "            This problem will now be corrected.\r\r"
                 "   To avoid this problem in the future, please use the   \r"
                 "   Quit button or File/Quit menu to stop the program.   \r");
        QCOMPARE(restart.ui.messages[0].style, 64);
        // After reporting the crash, the start writes the Running record again for this run.
        QCOMPARE(readCheckFile(), RunningFile);
        Terminate(restart.ctx);

        Instance after;
        Check_for_Crash(after.ctx, docs(), "");
        // The crash is reported once only: after a normal exit the next start stays silent.
        QVERIFY(after.ui.messages.empty());
    }

    void aSecondInstanceEndsWithoutTouchingTheFile() {
        Instance first;
        Check_for_Crash(first.ctx, docs(), "");
        const std::string before = readCheckFile();

        Instance second;
        QCOMPARE(Check_for_Crash(second.ctx, docs(), "/home/j/model.vtr"), RunCheck::SecondInstance);
        QCOMPARE(second.ui.messages.size(), size_t(1));
        QCOMPARE(second.ui.messages[0].text,
                 "   You double-clicked on a VANTREL data file when the program was already running.\r"
                 "   You cannot have two instances of VANTREL running at once.\r\r"
                 "   Please open the data file from within VANTREL with File/Open  \r");
        QCOMPARE(second.ui.messages[0].style, 64);
        // The second instance must leave the first one's record exactly as it was.
        QCOMPARE(readCheckFile(), before);

        Terminate(first.ctx);
        Instance third;
        // Once the first run has ended normally, a new start goes on silently.
        QCOMPARE(Check_for_Crash(third.ctx, docs(), ""), RunCheck::GoOn);
        QVERIFY(third.ui.messages.empty());
    }

    void aSecondInstanceStartedPlainlyIsToldACopyRuns() {
        Instance first;
        Check_for_Crash(first.ctx, docs(), "");
        const std::string before = readCheckFile();

        Instance second;
        QCOMPARE(Check_for_Crash(second.ctx, docs(), ""), RunCheck::SecondInstance);
        QCOMPARE(second.ui.messages.size(), size_t(1));
        QCOMPARE(second.ui.messages[0].text,
                 "   VANTREL is already running.\r"
                 "   You cannot have two instances of VANTREL running at once.\r\r"
                 "   Please go on in the copy that is running.  \r");
        QCOMPARE(second.ui.messages[0].style, 64);
        QCOMPARE(readCheckFile(), before);
        Terminate(first.ctx);
    }

    void recordsThatSayNothingCountAsANormalExit_data() {
        QTest::addColumn<QByteArray>("record");
        // Each row is a record whose first item is not the quoted Running item; none of them may
        // be reported as a crash.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n");
        QTest::newRow("unquoted normal exit") << QByteArray("Normal Exit\r\n");
        // The length is given because the embedded zero byte would otherwise end the literal after
        // two bytes.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4);
    }

    void recordsThatSayNothingCountAsANormalExit() {
        QFETCH(QByteArray, record);
        writeCheckFile(record.toStdString());
        Instance run;
        QCOMPARE(Check_for_Crash(run.ctx, docs(), ""), RunCheck::GoOn);
        QVERIFY(run.ui.messages.empty());
        // Whatever was read, it is overwritten with this run's Running record.
        QCOMPARE(readCheckFile(), RunningFile);
    }

    void aRecordThatIsNotAFileDoesNotHoldUpTheStart() {
        QVERIFY(QDir().mkpath(documents->filePath("VANTREL")));
        // A FIFO where the record should be: a blocking open for reading waits until some writer
        // opens it.
        QCOMPARE(::mkfifo(checkFile().c_str(), 0600), 0);
        Instance run;
        // The start runs on another thread so that a hang shows as a timeout instead of stopping
        // the whole test run.
        auto start = std::async(std::launch::async, [&] { return Check_for_Crash(run.ctx, docs(), ""); });
        if (start.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Free the reader stuck in open() so the test can end.
            const int fd = ::open(checkFile().c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            // get() waits for the thread to finish before QFAIL returns, since the task holds
            // references to run, which is a local of this test.
            start.get();
            QFAIL("start-up waited on a FIFO in place of the run-state file");
        }
        QCOMPARE(start.get(), RunCheck::GoOn);
        QVERIFY(run.ui.messages.empty());
        // The FIFO must have been replaced by a regular file holding the Running record.
        QCOMPARE(readCheckFile(), RunningFile);
    }

    void anUnquotedRunningLineIsRead() {
        // An unquoted first item ends at the comma; leading blanks and the quotes around a quoted
        // item are dropped.
        QCOMPARE(FirstItemOf("Running, and more\r\n"), std::string("Running"));
        QCOMPARE(FirstItemOf("  \"Running\"\r\n"), std::string("Running"));
    }

    void withoutADocumentsFolderTheRunGoesOnWithoutARecord() {
        Instance run;
        // An empty documents path leaves both stored paths empty, and the start still goes on
        // after an error message naming Check_for_Crash.
        QCOMPARE(Check_for_Crash(run.ctx, "", ""), RunCheck::GoOn);
        QVERIFY(run.m.File_Path.empty());
        QVERIFY(run.m.Check_File.empty());
        QVERIFY(QString::fromStdString(run.ui.lastText()).contains("has occurred in Check_for_Crash Unknown cause"));
        Terminate(run.ctx);
        // Without a record, Terminate still ends the program exactly once.
        QCOMPARE(run.ended, 1);
    }

    void aFolderThatCannotBeMadeIsReportedAndTheRunGoesOn() {
        QFile blocker(documents->filePath("VANTREL"));
        // A plain file named VANTREL stops the folder from being made.
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        blocker.close();
        Instance run;
        QCOMPARE(Check_for_Crash(run.ctx, docs(), ""), RunCheck::GoOn);
        QVERIFY(QString::fromStdString(run.ui.lastText()).contains("Write_Checkfile  when opening Checkfile"));
        // The intended path is stored even though the record could not be written.
        QCOMPARE(run.m.Check_File, checkFile());
    }
};

}  // namespace vantrel

// QTEST_MAIN supplies main; the moc include after it adds the meta-object code for the Q_OBJECT
// class declared in this source file.
QTEST_MAIN(vantrel::RunStateTest)
#include "run_state_test.moc"
