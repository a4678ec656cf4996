// DPI awareness of the ribbon, on a screen of 144 dots per inch.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonStyle.h"
#include "RibbonTestWindow.h"

using namespace Qtitan;

// Measures a ribbon at 144 dots per inch with scaling on, then switches scaling off and on again
// through the style, expecting smaller sizes and then exactly the first ones. The heights taken at
// the start are the reference for both later steps.
class TestRibbonDpi : public QObject
{
    Q_OBJECT
private slots:
    void ribbonScalesWithTheScreenWhileDpiAware();
};

void TestRibbonDpi::ribbonScalesWithTheScreenWhileDpiAware()
{
    auto* style = new RibbonStyle;
    QApplication::setStyle(style);
    RibbonTestWindow w;
    if (w.bar->logicalDpiX() != 144)
        QSKIP("the display does not take the DPI asked for");
    QVERIFY(style->isDpiAwareEnabled());
    // 144 / 96 = 1.5, with 96 dots per inch as the unscaled base.
    QCOMPARE(RibbonStyle::scaleFor(w.bar), 1.5);
    QWidget* open = w.file->widgetForAction(w.open);
    const int awareHeight = w.bar->pageArea()->height();
    const int awareButton = open->sizeHint().height();

    QSignalSpy changed(style, &RibbonStyle::dpiAwarenessChanged);
    style->setDpiAwareEnabled(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(RibbonStyle::scaleFor(w.bar), 1.0);
    // The 48-pixel icons and rows become 32- and 22-pixel ones: the ribbon
    // shrinks (the text keeps its size).
    QTRY_VERIFY(w.bar->pageArea()->height() < awareHeight);
    // Only the icon's share changes: 48 - 32 = 16 pixels.
    QCOMPARE(open->sizeHint().height(), awareButton - 16);
    // Setting the value already held must not signal again.
    style->setDpiAwareEnabled(false);
    QCOMPARE(changed.count(), 1);

    style->setDpiAwareEnabled(true);
    QTRY_COMPARE(w.bar->pageArea()->height(), awareHeight);
    QCOMPARE(open->sizeHint().height(), awareButton);
}

int main(int argc, char** argv)
{
    // Must precede QApplication, which reads the variable while starting up.
    qputenv("QT_FONT_DPI", "144");
    QApplication app(argc, argv);
    TestRibbonDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ribbon_dpi.moc"
