// The axis and title panels of the 2-D property dialog on a line plot of
// gasoline spectra: showing and hiding the axes, titles typed in place,
// tick-label and title fonts from the font dialog; each change in the live
// QwtPlot and in the plot node's records, nothing sent while building.
#include <QFontDatabase>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include <qwt_plot.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include "PanelHelpers.h"
#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/PlotTittleProperty.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisYProperty.h"
#include "plot2d/properties/PlotTittlePropertyWidget.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/properties/axisXPropertyWidget.h"
#include "plot2d/properties/axisYPropertyWidget.h"

using namespace KVB::Interfaces;

namespace {

// A font unlike the records' defaults, in a family this machine has.
QFont unusualFont()
{
    // DejaVu Serif is taken when installed, otherwise the first family the database lists;
    // value(0) also copes with an empty list.
    const QStringList families = QFontDatabase().families();
    QFont f(families.contains(QStringLiteral("DejaVu Serif")) ? QStringLiteral("DejaVu Serif")
                                                                : families.value(0));
    // 17 points differs from the 9 and 12 points that the tests expect the dialogs to open on, so
    // a check for 17 cannot pass on an unchanged record.
    f.setPointSize(17);
    f.setWeight(QFont::Bold);
    f.setStyle(QFont::StyleItalic);
    // Underline on and strike-out off: the two flags differ, so a panel that mixed them up would
    // fail the record checks.
    f.setUnderline(true);
    f.setStrikeOut(false);
    return f;
}

// Works on any record with the tittleFont fields. A failing QCOMPARE returns from this helper
// only: the failure is recorded, but the calling test runs on.
template <class R>
void compareTitleFont(const R* r, const QFont& f)
{
    QCOMPARE(r->tittleFontFamily, f.family());
    QCOMPARE(r->tittleFontPointSize, f.pointSize());
    QCOMPARE(r->tittleFontStyle, int(f.style()));
    // The record keeps a flag, not a weight: any weight above 50 counts as bold, so a demi-bold
    // font would have to be stored as true too.
    QCOMPARE(r->tittleFontBold, f.weight() > 50);
    QCOMPARE(r->tittleFontUnderline, f.underline());
    QCOMPARE(r->tittleFontStrikeOut, f.strikeOut());
}

// Compares chosen attributes instead of whole QFonts, whose own comparison also covers details
// such as stretch that these tests do not set.
void compareFont(const QFont& shown, const QFont& f)
{
    QCOMPARE(shown.family(), f.family());
    QCOMPARE(shown.pointSize(), f.pointSize());
    QCOMPARE(shown.style(), f.style());
    QCOMPARE(shown.bold(), f.bold());
    QCOMPARE(shown.underline(), f.underline());
}

} // namespace

// Drives the panels against a real plot widget and its node. Panels write into the node's records,
// so Qt Test's init and cleanup give each test, and each data row, a fresh project, plot and panel
// area; no test may rely on what another left behind.
class TestAxisPanels : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_project.reset(new NodeProject);
        NodeMatrix* m = TestFixtures::loadGasoline(m_project.get());
        QVERIFY(m);
        const QStringList rows = m->getRowGUIDs().mid(0, 6);
        m_node = new NodeMatrixSubSetPlot(QStringLiteral("lines"), PlotRowFirst, PlotLine, m, rows,
                                          m->getColGUIDs(), m);
        m_node->setPlotInterface(m->getXrowGUIDs().value(0), QString(), 0, true, true, QString());
        m_widget.reset(new QwtPlotEx(m_node, nullptr));
        m_widget->resize(800, 600);
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget.get(), kPatientMs));
        m_plot = m_widget->getPlot();
        QVERIFY(m_plot);
        // Stands in for the dialog page that hosts the panels. Tests build most panels on the
        // stack as children of it; these die when the test returns, before cleanup deletes the
        // area, so none is deleted twice.
        m_area.reset(new QWidget);
        m_area->resize(320, 460);
        m_area->show();
    }

    void cleanup()
    {
        // The order matters: the area and the plot widget go first, because the widget was built
        // on a node whose matrix was loaded into the project, which goes last.
        m_area.reset();
        m_widget.reset();
        m_project.reset();
    }

    // Built from the records: the controls show them, the panel fills its
    // area, and nothing reaches the plot or the records until the user acts.
    void buildingShowsTheRecordsAndSendsNothing()
    {
        axisXProperty* x = m_node->getAxisXProperty();
        axisYProperty* y = m_node->getAxisYProperty();
        PlotTittleProperty* t = m_node->getTittleProperty();
        x->tittle = QStringLiteral("Wavelength (nm)");
        x->enabled = false;
        y->tittle = QStringLiteral("Absorbance");
        t->tittle = QStringLiteral("Gasoline");
        // The live titles are made to differ from the records, so a panel that sent its record
        // while building would overwrite "before" and be caught below.
        m_plot->setAxisTitle(QwtPlot::xBottom, QStringLiteral("before"));
        m_plot->setTitle(QStringLiteral("before"));
        // The X record now says disabled, while the live axis keeps its state. Filling the check
        // box from the record must not pass that on to the plot.
        const bool bottomShown = m_plot->axisEnabled(QwtPlot::xBottom);

        axisXPropertyWidget xp(m_node, m_plot, m_area.get());
        axisYPropertyWidget yp(m_node, m_plot, m_area.get());
        PlotTittlePropertyWidget tp(m_node, m_plot, m_area.get());
        QCOMPARE(xp.size(), m_area->size());
        QCOMPARE(tp.size(), m_area->size());
        QCOMPARE(xp.enableBox()->title(), QStringLiteral("Enable X-axis"));
        QCOMPARE(yp.enableBox()->title(), QStringLiteral("Enable Y-axis"));
        QCOMPARE(xp.axisFontButton()->text(), QStringLiteral("Font(X-axis)"));
        QCOMPARE(yp.titleFontButton()->text(), QStringLiteral("Font(Y-axis Title)"));
        QVERIFY(!xp.enableBox()->isChecked());
        QVERIFY(yp.enableBox()->isChecked());
        QCOMPARE(xp.titleEdit()->text(), x->tittle);
        QCOMPARE(yp.titleEdit()->text(), y->tittle);
        QCOMPARE(tp.titleEdit()->text(), t->tittle);
        QVERIFY(yp.titleEdit()->isEnabled() && tp.titleEdit()->isEnabled());
        QCOMPARE(m_plot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("before"));
        QCOMPARE(m_plot->title().text(), QStringLiteral("before"));
        QCOMPARE(m_plot->axisEnabled(QwtPlot::xBottom), bottomShown);
        QVERIFY(!x->enabled);
    }

    // Switching on always takes the main axis (bottom, left) and hides the
    // opposite one, whatever axis the record named; switching off hides both
    // and keeps the recorded axis.
    void visibility_data()
    {
        // Axis ids travel as int, the type of the record's axisId, since QCOMPARE wants both sides
        // of one type.
        QTest::addColumn<bool>("isX");
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("opposite");
        QTest::newRow("x") << true << int(QwtPlot::xBottom) << int(QwtPlot::xTop);
        QTest::newRow("y") << false << int(QwtPlot::yLeft) << int(QwtPlot::yRight);
    }

    void visibility()
    {
        QFETCH(bool, isX);
        QFETCH(int, main);
        QFETCH(int, opposite);
        // Both casts go to the common base, as the two branches of the conditional need one type;
        // the rest of the test then serves either axis.
        AxisStyle2D* r = isX ? static_cast<AxisStyle2D*>(m_node->getAxisXProperty())
                             : static_cast<AxisStyle2D*>(m_node->getAxisYProperty());
        // The record starts on the opposite axis, for row "x" on xTop. Switching off must leave
        // that value, and switching on must move it to xBottom, so the two cases can be told
        // apart.
        r->axisId = opposite;
        r->enabled = true;
        r->tittle = QStringLiteral("stored");
        std::unique_ptr<AxisPropertyWidget> panel;
        if (isX)
            panel.reset(new axisXPropertyWidget(m_node, m_plot, m_area.get()));
        else
            panel.reset(new axisYPropertyWidget(m_node, m_plot, m_area.get()));
        // A child added to a parent that is already visible stays hidden until shown itself, and
        // the click below is aimed at the check box's place in the laid-out group box.
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_area.get(), kPatientMs));
        // With the opposite axis visible, the check after the first click proves that the panel
        // hid it; otherwise it might have been hidden all along.
        m_plot->enableAxis(opposite, true);

        clickGroupCheck(panel->enableBox());
        QVERIFY(!panel->enableBox()->isChecked());
        QVERIFY(!m_plot->axisEnabled(main));
        QVERIFY(!m_plot->axisEnabled(opposite));
        QVERIFY(!r->enabled);
        QCOMPARE(r->axisId, opposite);

        // The second click starts from a record that is off and still names the opposite axis. It
        // must also bring the stored title to the main axis, though nothing was typed.
        clickGroupCheck(panel->enableBox());
        QVERIFY(panel->enableBox()->isChecked());
        QVERIFY(m_plot->axisEnabled(main));
        QVERIFY(!m_plot->axisEnabled(opposite));
        QVERIFY(r->enabled);
        QCOMPARE(r->axisId, main);
        QCOMPARE(m_plot->axisTitle(main).text(), QStringLiteral("stored"));
    }

    // Typing goes to the main axis' title in the recorded title font and into
    // the record; an emptied box leaves an empty title.
    void typedTitles_data()
    {
        QTest::addColumn<bool>("isX");
        QTest::addColumn<int>("main");
        QTest::newRow("x") << true << int(QwtPlot::xBottom);
        QTest::newRow("y") << false << int(QwtPlot::yLeft);
    }

    void typedTitles()
    {
        QFETCH(bool, isX);
        QFETCH(int, main);
        AxisStyle2D* r = isX ? static_cast<AxisStyle2D*>(m_node->getAxisXProperty())
                             : static_cast<AxisStyle2D*>(m_node->getAxisYProperty());
        // Set before the panel is built: the box starts empty, so the typed letters are the whole
        // title, and the font is ready for the first key.
        r->tittle.clear();
        r->tittleFontPointSize = 15;
        r->tittleFontBold = true;
        std::unique_ptr<AxisPropertyWidget> panel;
        if (isX)
            panel.reset(new axisXPropertyWidget(m_node, m_plot, m_area.get()));
        else
            panel.reset(new axisYPropertyWidget(m_node, m_plot, m_area.get()));
        QTest::keyClicks(panel->titleEdit(), QStringLiteral("nm"));
        // axisTitle returns a copy, so this is a snapshot after typing; the check after the
        // backspaces has to ask the plot again.
        const QwtText shown = m_plot->axisTitle(main);
        QCOMPARE(shown.text(), QStringLiteral("nm"));
        QCOMPARE(shown.font().pointSize(), 15);
        QVERIFY(shown.font().bold());
        QCOMPARE(r->tittle, QStringLiteral("nm"));

        // One backspace for each typed letter: "nm" becomes "n", then empty.
        QTest::keyClick(panel->titleEdit(), Qt::Key_Backspace);
        QTest::keyClick(panel->titleEdit(), Qt::Key_Backspace);
        QVERIFY(m_plot->axisTitle(main).text().isEmpty());
        QVERIFY(r->tittle.isEmpty());
    }

    // The fonts go to the axis the record names (here the top axis), the
    // title text to the bottom one; a cancelled dialog changes nothing.
    void fontsFollowTheRecordedAxis()
    {
        axisXProperty* r = m_node->getAxisXProperty();
        r->axisId = QwtPlot::xTop;
        r->tittle = QStringLiteral("Wavelength");
        m_plot->enableAxis(QwtPlot::xTop, true);
        axisXPropertyWidget panel(m_node, m_plot, m_area.get());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(m_area.get(), kPatientMs));
        // Remembered to show that the tick font reaches the recorded top axis alone and leaves the
        // bottom ticks as they were.
        const QFont bottomTicks = m_plot->axisFont(QwtPlot::xBottom);

        // The dialog opens on the stored font.
        QFont chosen;
        // The click blocks in the modal dialog until the helper's timer answers it. Later checks
        // compare with chosen, the font the dialog really held, as it may differ from the one
        // asked for.
        const QFont initial = answerFontDialog(panel.axisFontButton(), unusualFont(), true, &chosen);
        QCOMPARE(initial.pointSize(), 9);
        compareFont(m_plot->axisFont(QwtPlot::xTop), chosen);
        QCOMPARE(m_plot->axisFont(QwtPlot::xBottom), bottomTicks);
        QCOMPARE(r->axisFontFamily, chosen.family());
        QCOMPARE(r->axisFontPointSize, 17);
        QCOMPARE(r->axisFontStyle, int(chosen.style()));
        // Guards the style comparison above: had the dialog dropped the italic, both sides would
        // be normal and their equality would prove nothing.
        QVERIFY(chosen.style() != QFont::StyleNormal);
        QVERIFY(r->axisFontBold && r->axisFontUnderline && !r->axisFontStrikeOut);

        answerFontDialog(panel.titleFontButton(), unusualFont(), true, &chosen);
        compareTitleFont(r, chosen);
        compareFont(m_plot->axisWidget(QwtPlot::xTop)->title().font(), chosen);
        // The title font reaches two places: the recorded top axis, checked above, and the bottom
        // axis, which receives the recorded text together with the font.
        const QwtText bottomTitle = m_plot->axisTitle(QwtPlot::xBottom);
        QCOMPARE(bottomTitle.text(), QStringLiteral("Wavelength"));
        compareFont(bottomTitle.font(), chosen);

        // Cancelled: record and plot as they were.
        QFont other = unusualFont();
        // The helper sets this font in the dialog before rejecting it, so the dialog does hold 6
        // points when cancelled. Any leak into record or plot would show as 6 instead of 17.
        other.setPointSize(6);
        answerFontDialog(panel.axisFontButton(), other, false);
        answerFontDialog(panel.titleFontButton(), other, false);
        QCOMPARE(r->axisFontPointSize, 17);
        QCOMPARE(r->tittleFontPointSize, 17);
        QCOMPARE(m_plot->axisFont(QwtPlot::xTop).pointSize(), 17);
        QCOMPARE(m_plot->axisTitle(QwtPlot::xBottom).font().pointSize(), 17);
    }

    void yTickFontOnTheLeftAxis()
    {
        axisYProperty* r = m_node->getAxisYProperty();
        // Unlike the X test, this one relies on the record's default axis, so that precondition is
        // checked first.
        QCOMPARE(r->axisId, int(QwtPlot::yLeft));
        axisYPropertyWidget panel(m_node, m_plot, m_area.get());
        QFont chosen;
        answerFontDialog(panel.axisFontButton(), unusualFont(), true, &chosen);
        compareFont(m_plot->axisFont(QwtPlot::yLeft), chosen);
        QCOMPARE(r->axisFontPointSize, 17);
    }

    // The plot title: typed text in the stored font, a new font from the
    // dialog, both into the record; an emptied box clears the title.
    void plotTitle()
    {
        PlotTittleProperty* r = m_node->getTittleProperty();
        r->tittle.clear();
        PlotTittlePropertyWidget panel(m_node, m_plot, m_area.get());
        QCOMPARE(panel.fontButton()->text(), QStringLiteral("Font"));
        QTest::keyClicks(panel.titleEdit(), QStringLiteral("Gasoline NIR"));
        QCOMPARE(m_plot->title().text(), QStringLiteral("Gasoline NIR"));
        // Typing must use the stored font without altering it: the dialog opened below still has
        // to show the record's 12 points.
        QCOMPARE(m_plot->title().font().pointSize(), r->fontPointSize);
        QVERIFY(m_plot->title().font().bold());
        QCOMPARE(r->tittle, QStringLiteral("Gasoline NIR"));

        QFont chosen;
        const QFont initial = answerFontDialog(panel.fontButton(), unusualFont(), true, &chosen);
        QCOMPARE(initial.pointSize(), 12);
        compareFont(m_plot->title().font(), chosen);
        // A font change has to keep the typed text, although QwtPlot holds text and font together
        // in one QwtText.
        QCOMPARE(m_plot->title().text(), QStringLiteral("Gasoline NIR"));
        QCOMPARE(r->fontFamily, chosen.family());
        QCOMPARE(r->fontPointSize, 17);
        QCOMPARE(r->fontStyle, int(chosen.style()));
        QVERIFY(r->fontBold && r->fontUnderline && !r->fontStrikeOut);

        QFont other = unusualFont();
        other.setPointSize(6);
        answerFontDialog(panel.fontButton(), other, false);
        QCOMPARE(r->fontPointSize, 17);
        QCOMPARE(m_plot->title().font().pointSize(), 17);

        // Selecting all and deleting empties the box in a single edit, where typedTitles gets
        // there letter by letter.
        panel.titleEdit()->selectAll();
        QTest::keyClick(panel.titleEdit(), Qt::Key_Delete);
        QVERIFY(m_plot->title().text().isEmpty());
        QVERIFY(r->tittle.isEmpty());
    }

    // On a result plot the title boxes are disabled; visibility and fonts
    // still work.
    void resultPlotsKeepTheirTitles()
    {
        // The flag is set before the panels are built; a panel already open when it changes is not
        // covered here.
        m_node->setResultPlot(true);
        axisXPropertyWidget xp(m_node, m_plot, m_area.get());
        axisYPropertyWidget yp(m_node, m_plot, m_area.get());
        PlotTittlePropertyWidget tp(m_node, m_plot, m_area.get());
        for (QLineEdit* e : {xp.titleEdit(), yp.titleEdit(), tp.titleEdit()})
            QVERIFY(!e->isEnabled());
        // A child of a disabled widget counts as disabled too, so only the title boxes may be
        // switched off, not the panel around them.
        QVERIFY(xp.isEnabled() && xp.enableBox()->isEnabled() && xp.axisFontButton()->isEnabled());
        QVERIFY(tp.fontButton()->isEnabled());
        QFont chosen;
        answerFontDialog(tp.fontButton(), unusualFont(), true, &chosen);
        QCOMPARE(m_node->getTittleProperty()->fontPointSize, 17);
        // setChecked emits toggled but not clicked, so the panel has to follow the box's state and
        // not just the mouse.
        xp.enableBox()->setChecked(false);
        QVERIFY(!m_plot->axisEnabled(QwtPlot::xBottom));
    }

    // Without a plot node (or plot) there is nothing to edit: the panels are
    // disabled and touch nothing.
    void withoutARecordThePanelsAreDisabled()
    {
        // Either missing pointer is enough: the X and title panels get no node, the Y panel has a
        // node but no plot.
        axisXPropertyWidget xp(nullptr, m_plot, m_area.get());
        axisYPropertyWidget yp(m_node, nullptr, m_area.get());
        PlotTittlePropertyWidget tp(nullptr, m_plot, m_area.get());
        QVERIFY(!xp.isEnabled() && !yp.isEnabled() && !tp.isEnabled());
        const bool shown = m_plot->axisEnabled(QwtPlot::xBottom);
        // setChecked works on a disabled box as well, so this can still reach the panel's handler,
        // which must cope without a record.
        xp.enableBox()->setChecked(!xp.enableBox()->isChecked());
        QCOMPARE(m_plot->axisEnabled(QwtPlot::xBottom), shown);
    }

private:
    // The smart pointers own; m_node and m_plot are borrowed, set anew by init and not to be used
    // after cleanup. Members are destroyed in reverse order, so the declarations repeat cleanup's
    // sequence of area, widget, project.
    std::unique_ptr<NodeProject> m_project;
    NodeMatrixSubSetPlot* m_node = nullptr;
    std::unique_ptr<QwtPlotEx> m_widget;
    QwtPlot* m_plot = nullptr;
    std::unique_ptr<QWidget> m_area;
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestAxisPanels)
#include "test_axispanels.moc"
