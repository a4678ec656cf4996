// The column of workflow step buttons: which buttons are enabled and pressed
// as steps are reached, clicked and disabled, the eighth button's caption,
// and the button heights.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/StepButtonGroup.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using KVB::Interfaces::Pattern_NodeProjectInfo;

namespace {

// Index i holds the caption of step i + 1. The last entry is the one the eighth button starts
// with, and the one it must go back to for a prediction project.
const QStringList kCaptions = {
    QStringLiteral(" 第一步：\n 原始谱图"), QStringLiteral(" 第二步：\n 异常检测"),
    QStringLiteral(" 第三步：\n 样本划分"), QStringLiteral(" 第四步：\n 预处理"),
    QStringLiteral(" 第五步：\n 波段选择"), QStringLiteral(" 第六步：\n 模型建立"),
    QStringLiteral(" 第七步：\n 模型验证"), QStringLiteral(" 第八步：\n 新样本预测")};
// Its first line equals that of kCaptions.at(7) and just the second line differs, so the tests
// compare the whole text.
const QString kValidationCaption = QStringLiteral(" 第八步：\n 新样本验证");

struct ShownGroup {
    StepButtonGroup group{1};
    // Members are initialised in declaration order, so the search runs once the group has built
    // its buttons. The tests read index step - 1 as the button of that step and so rely on the
    // buttons being found in step order.
    QList<QPushButton*> buttons = group.findChildren<QPushButton*>();

    ShownGroup()
    {
        group.resize(240, 660);
        group.show();
        // A timeout gives a warning and the test still runs, so its own checks decide the result.
        if (!QTest::qWaitForWindowExposed(&group, kPatientMs))
            qWarning("step buttons not exposed");
    }

    // "e" enabled, "d" disabled, upper case when pressed; one letter per button.
    QString state() const
    {
        // "eeEddddd" means buttons 1 to 3 are enabled, button 3 is pressed and 4 to 8 are
        // disabled.
        QString s;
        for (const QPushButton* b : buttons) {
            const QChar c = b->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
            // A button that is disabled but still down would give "D", so comparing with a
            // lower-case "d" also proves that it was released.
            s += b->isDown() ? c.toUpper() : c;
        }
        return s;
    }

    // The step counts from 1: for step 2 the sheet of buttons.at(1) must name
    // StepButton2-pressed.png and hold no hover rule. The match includes the closing brackets and
    // a trailing space, so a change of spacing in the sheet makes it fail.
    bool showsPressedImage(int step) const
    {
        return buttons.at(step - 1)->styleSheet().contains(
                   QStringLiteral("border-image: url(:/res/StepButton%1-pressed.png);} ").arg(step))
            && !buttons.at(step - 1)->styleSheet().contains(QStringLiteral(":hover"));
    }
};

} // namespace

// Qt Test runs the private slots in declaration order. Each test builds its own ShownGroup, so no
// button state passes from one to the next.
class TestStepButtons : public QObject
{
    Q_OBJECT
private slots:
    void startsWithEveryButtonDisabled();
    // Qt Test pairs this with reachingSteps by the _data suffix and runs that test once per row.
    void reachingSteps_data();
    void reachingSteps();
    void clickingAReachedStep();
    void disablingLaterSteps();
    void eighthCaptionFollowsProjectKind();
    void buttonHeightsShareTheGroup();
};

void TestStepButtons::startsWithEveryButtonDisabled()
{
    ShownGroup g;
    QCOMPARE(g.group.width(), 240);
    // Checked before the loop, which indexes the list up to 7.
    QCOMPARE(g.buttons.size(), 8);
    QCOMPARE(g.state(), QStringLiteral("dddddddd"));
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(g.buttons.at(i)->text(), kCaptions.at(i));
        QCOMPARE(g.buttons.at(i)->font().pointSize(), 15);
        QVERIFY(g.buttons.at(i)->styleSheet().contains(
            QStringLiteral("QPushButton:disabled{border-image: url(:/res/StepButton%1-disabled.png);}").arg(i + 1)));
        // The first seven buttons are visible; the eighth stays hidden until
        // showEighthButton(true).
        QCOMPARE(g.buttons.at(i)->isVisible(), i < 7);
    }
}

void TestStepButtons::reachingSteps_data()
{
    // The steps are set one after another on one group, and the state is compared after the last
    // of them.
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("state");
    QTest::newRow("step 3") << QList<int>{3} << "eeEddddd";
    // Step 2 alone would give "eEdddddd"; step 5 then enables 3 to 5 and moves the press from 2 to
    // 5.
    QTest::newRow("forward") << QList<int>{2, 5} << "eeeeEddd";
    QTest::newRow("back keeps later buttons enabled") << QList<int>{5, 2} << "eEeeeddd";
    QTest::newRow("0 releases and presses none") << QList<int>{3, 0} << "eeeddddd";
    QTest::newRow("9 changes nothing") << QList<int>{3, 9} << "eeEddddd";
    QTest::newRow("negative changes nothing") << QList<int>{3, -1} << "eeEddddd";
    // The eighth button is enabled and pressed although it is still hidden here.
    QTest::newRow("step 8") << QList<int>{8} << "eeeeeeeE";
}

void TestStepButtons::reachingSteps()
{
    QFETCH(QList<int>, steps);
    QFETCH(QString, state);
    ShownGroup g;
    // The spy is attached before the steps are set: a step set by the program must not emit the
    // signal that a click emits.
    QSignalSpy clicked(&g.group, &StepButtonGroup::signal_Button_onclicked);
    for (int s : steps)
        g.group.slot_setCurrentStep(s);
    QCOMPARE(g.state(), state);
    QVERIFY(clicked.isEmpty());
    // The pressed button shows the pressed image; the others the normal set.
    for (int step = 1; step <= 8; ++step)
        QCOMPARE(g.showsPressedImage(step), state.at(step - 1).isUpper());
}

void TestStepButtons::clickingAReachedStep()
{
    ShownGroup g;
    QSignalSpy clicked(&g.group, &StepButtonGroup::signal_Button_onclicked);
    g.group.slot_setCurrentStep(4);

    // Index 1 is step 2. Steps 1 to 4 are enabled at this point, so going back by a click is
    // possible.
    QTest::mouseClick(g.buttons.at(1), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    // takeFirst also empties the spy, so the isEmpty checks below see later emissions only.
    QCOMPARE(clicked.takeFirst().at(0).toInt(), 2);
    QCOMPARE(g.state(), QStringLiteral("eEeedddd"));
    QVERIFY(g.showsPressedImage(2));
    QVERIFY(!g.showsPressedImage(4));

    // The current step's button and a disabled one emit nothing.
    QTest::mouseClick(g.buttons.at(1), Qt::LeftButton);
    // Index 5 is step 6, which has not been reached and is disabled.
    QTest::mouseClick(g.buttons.at(5), Qt::LeftButton);
    QVERIFY(clicked.isEmpty());
    QCOMPARE(g.state(), QStringLiteral("eEeedddd"));

    // A direct call without a button as sender does nothing.
    g.group.slot_Button_onclicked();
    QVERIFY(clicked.isEmpty());
}

void TestStepButtons::disablingLaterSteps()
{
    {
        // The group is not handed this object, so the getCurrentStep checks show that disabling
        // also updates the project information that exists at the time.
        Pattern_NodeProjectInfo info(QStringLiteral("Pattern Info"), 2);
        info.setCurrentStep(6);
        ShownGroup g;
        g.group.slot_setCurrentStep(6);
        g.group.slot_DisableLaterButton(8);   // nothing after the last button
        QCOMPARE(g.state(), QStringLiteral("eeeeeEdd"));
        QCOMPARE(info.getCurrentStep(), 6);
        // Button 3 itself stays enabled and 4 to 8 are disabled. The press on 6 is released, not
        // moved to 3, while the project's step drops from 6 to 3.
        g.group.slot_DisableLaterButton(3);
        QCOMPARE(g.state(), QStringLiteral("eeeddddd"));
        QCOMPARE(info.getCurrentStep(), 3);
        g.group.slot_DisableLaterButton(0);
        QCOMPARE(g.state(), QStringLiteral("dddddddd"));
        QCOMPARE(info.getCurrentStep(), 0);
        // The current step is kept: asking for it again changes nothing.
        g.group.slot_setCurrentStep(6);
        QCOMPARE(g.state(), QStringLiteral("dddddddd"));
    }
    // A single node opened as a file has no project information.
    QVERIFY(!KVB::Interfaces::gPattern_NodeProjectInfo);
    // With the global pointer null, disabling must still work on the buttons alone.
    ShownGroup g;
    g.group.slot_setCurrentStep(5);
    g.group.slot_DisableLaterButton(2);
    QCOMPARE(g.state(), QStringLiteral("eedddddd"));
}

void TestStepButtons::eighthCaptionFollowsProjectKind()
{
    // One group serves all the blocks, so the caption set in one carries into the next and their
    // order matters. Each project information object ends with its block, before the next is made.
    ShownGroup g;
    QPushButton* eighth = g.buttons.last();
    {
        Pattern_NodeProjectInfo validation(QStringLiteral("Pattern Info"), 4);
        g.group.showEighthButton(true);
        QCOMPARE(eighth->text(), kValidationCaption);
        QVERIFY(eighth->isVisible());
    }
    {
        // Neither validation nor prediction: the caption stays as it was.
        Pattern_NodeProjectInfo model(QStringLiteral("Pattern Info"), 2);
        g.group.showEighthButton(false);
        QCOMPARE(eighth->text(), kValidationCaption);
        QVERIFY(!eighth->isVisible());
    }
    {
        Pattern_NodeProjectInfo prediction(QStringLiteral("Pattern Info"), 5);
        g.group.showEighthButton(true);
        QCOMPARE(eighth->text(), kCaptions.at(7));
    }
    g.group.showEighthButton(false);   // no project information at all
    QVERIFY(!eighth->isVisible());
}

void TestStepButtons::buttonHeightsShareTheGroup()
{
    ShownGroup g;
    g.group.resize(240, 500);
    // The divisor is one more than the number of visible buttons: seven are visible here, giving
    // 480 / 8. The layout may settle late, hence the retrying compare.
    QTRY_COMPARE(g.buttons.first()->height(), 60);   // (500 - 20) / 8
    for (const QPushButton* b : qAsConst(g.buttons))
        QCOMPARE(b->maximumHeight(), 60);
    g.group.showEighthButton(true);
    // One pixel more guarantees a resize event, as resizing to the present size sends none. With
    // eight visible buttons 481 / 9 is 53.4, cut to 53.
    g.group.resize(240, 501);
    QTRY_COMPARE(g.buttons.first()->maximumHeight(), 53);   // (501 - 20) / 9

    // The background image fills the group at its size.
    const QBrush bg = g.group.palette().brush(QPalette::Inactive, QPalette::Window);
    QCOMPARE(bg.texture().size(), QSize(240, 501));
    const QImage seen = g.group.grab().toImage();
    const QImage expected = QPixmap(QStringLiteral(":/res/StepButtonBK.png")).toImage();
    const QColor corner = seen.pixelColor(1, 1);
    // Just the red channel near the corner is compared, and with a tolerance, because scaling the
    // image can blend neighbouring pixels.
    QVERIFY2(qAbs(corner.red() - expected.pixelColor(1, 1).red()) < 12, qPrintable(corner.name()));
}

// Provides a main function with the application object that widgets need. The .moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestStepButtons)
#include "test_stepbuttons.moc"
