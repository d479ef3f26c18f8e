// The program's hooks hand each call that a later screen answers to the
// answers registered in the context, with the values the engine gave.
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include "dynamics/ui/frm_massprop.h"
#include "platform/qt_text.h"
#include "program_fixture.h"
#include "screens/input/frm_inputnew.h"

namespace vantrel {

// Each test gets a fresh ProgramFixture in init, and cleanup destroys it, so answers registered in
// one test never reach another.
class QtHooksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::ProgramFixture> f;

private slots:
    void init() { f = std::make_unique<test::ProgramFixture>(); }
    void cleanup() { f.reset(); }

    // Registers one answer on each hook, owned by a plain QObject, and calls each hook once.
    // Because the heard list is in call order, each answer must run within its hook's call, before
    // the next hook is called.
    void everyForwardedHookReachesItsAnswerWithItsValues() {
        QObject screen;
        ScreenAnswers& answers = f->ctx.answers;
        QStringList heard;
        answers.ResultsDiscarded.Register(&screen, [&] { heard << "discarded"; });
        // A[1][9] = 2.5 and B[9] = -4 sit at the last column and last element, so "matrix 2.5 -4"
        // shows that both arrays reach the answer with their values.
        answers.PrintAmatrix.Register(&screen, [&](const auto& A, const auto& B) {
            heard << QString("matrix %1 %2").arg(A[1][9]).arg(B[9]);
        });
        answers.PutMassPropBoxes.Register(&screen, [&](const MassPropBoxTexts& boxes) {
            heard << QString("mass boxes %1").arg(ToQt(boxes.Mass[3]));
        });
        answers.EnableTorqueBox.Register(&screen, [&](int index) { heard << QString("torque box %1").arg(index); });
        answers.EnableSolve.Register(&screen, [&] { heard << "solve"; });
        answers.ClearTorqueCheck.Register(&screen, [&] { heard << "torque check"; });
        // Compares addresses, so the answer passes only if it receives the model object itself,
        // not another one.
        answers.PutSynthesisLinkage.Register(&screen, [&](const Model& m) {
            heard << QString("linkage %1").arg(&m == &f->m ? "of the model" : "of another model");
        });
        answers.GrashofClass.Register(&screen, [&](const std::string& text) { heard << ToQt(text); });

        Hooks& hooks = f->ctx.hooks();
        Table2<double, 10, 10> A{};
        A[1][9] = 2.5;
        std::array<double, 10> B{};
        B[9] = -4;
        MassPropBoxTexts boxes;
        boxes.Mass[3] = "0.01";
        hooks.ResultsDiscarded();
        hooks.PrintAmatrix(A, B);
        hooks.PutMassPropBoxes(boxes);
        hooks.EnableTorqueBox(4);
        hooks.EnableSolve();
        hooks.ClearTorqueCheck();
        hooks.PutSynthesisLinkage(f->m);
        // Of the two texts, the registered answer hears the first; the second is checked on the
        // input screen's label below.
        hooks.ShowGrashofClass("Grashof Double-Rocker", "Grashof");

        QCOMPARE(heard, QStringList({"discarded", "matrix 2.5 -4", "mass boxes 0.01", "torque box 4", "solve",
                                     "torque check", "linkage of the model", "Grashof Double-Rocker"}));
        // The input screen keeps its short class text.
        QCOMPARE(f->ctx.form<frm_Inputnew>().findChild<QLabel*>("lbl_Grashof")->text(), QString("Grashof"));
    }

    // A torque imported for link 4 that does not fit the run: the user is
    // told over the dynamics screen, by the caption of its check box, what to
    // do there; a withdrawn torque takes the tick with it, one refused by
    // Solve leaves it.
    void aTorqueThatDoesNotFitIsToldByTheDynamicsScreensBox_data() {
        QTest::addColumn<bool>("withdrawn");
        QTest::newRow("withdrawn") << true;
        QTest::newRow("refused by Solve") << false;
    }
    // Setting Torque_Imported before Show makes the screen open with chk_Torque ticked. The hook
    // then reports a torque of 37 values for a run of one position.
    void aTorqueThatDoesNotFitIsToldByTheDynamicsScreensBox() {
        QFETCH(bool, withdrawn);
        f->StartAtHome();
        auto& dynamics = f->ctx.form<frm_MassProp>();
        f->m.Torque_Imported = true;
        dynamics.Show();
        QVERIFY(QTest::qWaitForWindowActive(&dynamics));
        QVERIFY(dynamics.chk_Torque->isChecked());
        bool tickShown = true;
        // Runs while the message is up, so tickShown records whether the tick is already gone when
        // the user reads the text. For a withdrawn torque it must be gone; for a refused one it
        // must remain.
        f->ui.whileShown = [&](const test::ShownMessage&) { tickShown = dynamics.chk_Torque->isChecked(); };
        f->ctx.hooks().ImportedTorqueDoesNotFit(withdrawn ? TorqueFate::Withdrawn : TorqueFate::Refused, 37, 1);
        QCOMPARE(f->ui.messages.size(), std::size_t(1));
        const QString text = ToQt(f->ui.lastText());
        // The message is a single box in the Exclamation style, with no other flags.
        QCOMPARE(f->ui.messages[0].style, MsgStyle::Exclamation);
        QVERIFY(text.contains("has 37 values") && text.contains("runs through 1 position."));
        // The message quotes the check box's caption, trimmed, so renaming the box changes what
        // the message tells the user to look for.
        QVERIFY(text.contains("\"" + dynamics.chk_Torque->text().trimmed() + "\""));
        QVERIFY(text.contains("choose a file of 1 value."));
        QCOMPARE(text.contains("has been withdrawn"), withdrawn);
        QCOMPARE(tickShown, !withdrawn);
        QCOMPARE(dynamics.chk_Torque->isChecked(), !withdrawn);
    }

    // Answers to one hook run in the order they were registered, and an answer stops running once
    // its owner is destroyed.
    void answersRunInOrderAndEndWithTheirScreen() {
        QStringList heard;
        auto first = std::make_unique<QObject>();
        QObject second;
        f->ctx.answers.ResultsDiscarded.Register(first.get(), [&] { heard << "first"; });
        f->ctx.answers.ResultsDiscarded.Register(&second, [&] { heard << "second"; });
        f->ctx.hooks().ResultsDiscarded();
        QCOMPARE(heard, QStringList({"first", "second"}));

        // Destroying the owner removes its answer, so the next call hears only "second" and never
        // calls the lambda of the destroyed owner.
        first.reset();
        f->ctx.hooks().ResultsDiscarded();
        QCOMPARE(heard, QStringList({"first", "second", "second"}));
    }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::QtHooksTest)
#include "qt_hooks_test.moc"
