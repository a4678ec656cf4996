// The Office themes as colour schemes, the hover animation switch, the
// ribbon tool tips and the About box.
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "ribbon/AboutDialog.h"
#include "ribbon/OfficeColorScheme.h"
#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonStyle.h"
#include "RibbonTestWindow.h"
#include "ribbon/RibbonToolTip.h"
#include "support/ColourTolerance.h"

using namespace Qtitan;

// Checks what a style installed on the whole application does to a ribbon window: palettes and
// grabbed pixels are compared with the colour scheme of the theme, hover levels with the animation
// switch, and tool tip and About box texts with fixed strings. The application style outlives a
// single test, so tests that depend on it install their own first. Hover and tool tip events are
// sent by hand, which keeps the results independent of where the pointer is.
class TestRibbonStyle : public QObject
{
    Q_OBJECT
private slots:
    void barFollowsTheApplicationStyle();
    void everyThemeRecoloursTheRibbon();
    void themeOutsideTheTableIsKeptAndPaintsAsTheFirst();
    void hoverFadesOnlyWithAnimation();
    void toolTipsShowTitleAndDescription();
    void aboutBox();
};

namespace {

// The theme is set before the style is installed, so widgets never see the style with another one.
// QApplication takes ownership and deletes the style when the next one is set, so the returned
// pointer is good only until then.
RibbonStyle* installRibbonStyle(OfficeStyle::Theme theme)
{
    auto* style = new RibbonStyle;
    style->setTheme(theme);
    QApplication::setStyle(style);
    return style;
}

} // namespace

void TestRibbonStyle::barFollowsTheApplicationStyle()
{
    // Replaces whatever style an earlier test left on the application.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RibbonTestWindow w;
    // Not an Office style: the ribbon paints in Office 2010 Blue.
    QCOMPARE(OfficeColorScheme::forWidget(w.bar).theme, int(OfficeStyle::Office2010Blue));
    QCOMPARE(w.bar->palette().color(QPalette::Window), OfficeColorScheme::forTheme(OfficeStyle::Office2010Blue).frame);
    // A ribbon style installed later takes over at once.
    installRibbonStyle(OfficeStyle::Office2007Black);
    // Polls with the event loop running, so the change may arrive through events; the plain
    // comparison after it relies on that having happened.
    QTRY_COMPARE(w.bar->palette().color(QPalette::Window), OfficeColorScheme::forTheme(OfficeStyle::Office2007Black).frame);
    QCOMPARE(w.home->palette().color(QPalette::ButtonText), OfficeColorScheme::forTheme(OfficeStyle::Office2007Black).text);
}

void TestRibbonStyle::everyThemeRecoloursTheRibbon()
{
    RibbonStyle* style = installRibbonStyle(OfficeStyle::Office2010Blue);
    RibbonTestWindow w;
    // Attached after installation, so the theme set there is not counted.
    QSignalSpy changed(style, &OfficeStyle::themeChanged);
    QSet<QString> seen;
    for (int t = 0; t <= 9; ++t) {
        style->setTheme(OfficeStyle::Theme(t));
        QCOMPARE(style->theme(), OfficeStyle::Theme(t));
        const OfficeColorScheme scheme = OfficeColorScheme::forTheme(t);
        // The bar, its pages and the application take the theme's colours.
        QCOMPARE(w.bar->palette().color(QPalette::Window), scheme.frame);
        QCOMPARE(w.bar->palette().color(QPalette::ButtonText), scheme.frameText);
        QCOMPARE(w.home->palette().color(QPalette::ButtonText), scheme.text);
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), scheme.systemButton);
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), scheme.text);
        // What is on the screen: the frame beside the tabs, the page under them.
        const QImage image = w.bar->grab().toImage();
        const QRect tabs = w.bar->tabBar()->geometry();
        // Lies inside the tab bar's rectangle, 2 pixels in from its right and top edges, and so
        // relies on the tabs not filling the whole bar.
        const QPoint besideTabs(tabs.right() - 2, tabs.top() + 2);
        QVERIFY2(TestSupport::coloursNear(image.pixelColor(besideTabs), scheme.frame, 24),
                 qPrintable(QStringLiteral("theme %1 frame").arg(t)));
        const QRect area = w.bar->pageArea()->geometry();
        // Near the right end, where no group reaches, and 3 pixels below the top edge, so the
        // colour to expect is that of the top of the page.
        const QPoint emptyPage(area.right() - 20, area.top() + 3);
        QVERIFY2(TestSupport::coloursNear(image.pixelColor(emptyPage), scheme.pageTop, 40),
                 qPrintable(QStringLiteral("theme %1 page").arg(t)));
        // Joins four colours into one key. Themes may share some of them, but two that agree in
        // all four would collapse into one entry and leave fewer than 10.
        seen.insert(scheme.frame.name() + scheme.pageBottom.name() + scheme.text.name() + scheme.groupBorder.name());
    }
    QCOMPARE(seen.size(), 10);
    // One signal for each of the ten setTheme calls in the loop.
    QCOMPARE(changed.count(), 10);
    // The dark themes write light text on the frame.
    QVERIFY(OfficeColorScheme::forTheme(OfficeStyle::Office2010Black).frameText.lightness() > 200);
    QVERIFY(OfficeColorScheme::forTheme(OfficeStyle::Office2013White).flat);
}

void TestRibbonStyle::themeOutsideTheTableIsKeptAndPaintsAsTheFirst()
{
    RibbonStyle* style = installRibbonStyle(OfficeStyle::Office2010Blue);
    RibbonTestWindow w;
    // The loop above covers 0 to 9, so 12 lies past the end and -1, used below, before the start.
    // The style reports the number unchanged; only the colour lookup falls back.
    style->setTheme(OfficeStyle::Theme(12));
    QCOMPARE(int(style->theme()), 12);
    QCOMPARE(style->colorScheme().frame, OfficeColorScheme::forTheme(OfficeStyle::Office2007Blue).frame);
    QCOMPARE(w.bar->palette().color(QPalette::Window), OfficeColorScheme::forTheme(OfficeStyle::Office2007Blue).frame);
    style->setTheme(OfficeStyle::Theme(-1));
    QCOMPARE(int(style->theme()), -1);
    QCOMPARE(style->standardPalette().color(QPalette::Highlight),
             OfficeColorScheme::forTheme(OfficeStyle::Office2007Blue).systemButton);
}

void TestRibbonStyle::hoverFadesOnlyWithAnimation()
{
    RibbonStyle* style = installRibbonStyle(OfficeStyle::Office2010Blue);
    RibbonTestWindow w;
    auto* button = qobject_cast<RibbonButton*>(w.file->widgetForAction(w.open));
    QVERIFY(button);
    QVERIFY(style->isAnimationEnabled());
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);

    style->setAnimationEnabled(false);
    QVERIFY(!style->isAnimationEnabled());
    // sendEvent delivers before it returns, and no event loop runs before the check, so without
    // animation the level must jump straight to its end value.
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(button->hoverLevel(), 1.0);
    QCoreApplication::sendEvent(button, &leave);
    QCOMPARE(button->hoverLevel(), 0.0);

    style->setAnimationEnabled(true);
    QCoreApplication::sendEvent(button, &enter);
    // Read right after the event, the fade cannot have finished yet; the next line lets the event
    // loop run until it has. Leaving is checked the same way in the other direction.
    QVERIFY(button->hoverLevel() < 1.0);
    QTRY_COMPARE(button->hoverLevel(), 1.0);
    QCoreApplication::sendEvent(button, &leave);
    QVERIFY(button->hoverLevel() > 0.0);
    QTRY_COMPARE(button->hoverLevel(), 0.0);
}

void TestRibbonStyle::toolTipsShowTitleAndDescription()
{
    QCOMPARE(RibbonToolTip::wrapMode(), RibbonToolTip::NoWrap);
    // The description holds a line break and angle brackets: the first must become a markup break,
    // the second must be escaped, or the version would be read as a tag.
    const QString plain = RibbonToolTip::formatText(QStringLiteral("About"), QStringLiteral("Basic information\nVersion <1.0>"));
    QVERIFY(plain.contains(QLatin1String("<b>About</b>")));
    QVERIFY(plain.contains(QLatin1String("Basic information<br>Version &lt;1.0&gt;")));
    QVERIFY(plain.contains(QLatin1String("white-space:pre")));
    // A description that only repeats the title is left out.
    QVERIFY(!RibbonToolTip::formatText(QStringLiteral("Open"), QStringLiteral("Open")).contains(QLatin1String("<br>")));
    QVERIFY(RibbonToolTip::formatText(QString(), QString()).isEmpty());
    RibbonToolTip::setWrapMode(RibbonToolTip::WrapLongText);
    QVERIFY(!RibbonToolTip::formatText(QStringLiteral("T"), QStringLiteral("D")).contains(QLatin1String("white-space:pre")));
    // The wrap mode is static and shared by all tool tips, so the default checked at the start is
    // put back.
    RibbonToolTip::setWrapMode(RibbonToolTip::NoWrap);

    // The tool tip of a ribbon button, as the user sees it on hovering.
    installRibbonStyle(OfficeStyle::Office2010Blue);
    RibbonTestWindow w;
    w.open->setToolTip(QStringLiteral("Open an Existing Project."));
    // The shortcut is expected in brackets after the title, within the bold part.
    w.open->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QWidget* button = w.file->widgetForAction(w.open);
    QHelpEvent help(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    QCoreApplication::sendEvent(button, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QLatin1String("<b>Open (Ctrl+O)</b>")));
    QVERIFY(QToolTip::text().contains(QLatin1String("Open an Existing Project.")));
    // Keeps the tip from staying up after the test.
    QToolTip::hideText();
}

void TestRibbonStyle::aboutBox()
{
    // showAboutBox blocks until the box is closed, so the timer is armed first and fires inside
    // the box's own event loop. There it reads the texts and accepts the box, which lets the call
    // return. Capturing the local strings by reference works because this function is still
    // waiting at that point.
    const auto showAndRead = [this](const QString& title) {
        QString text, informative, windowTitle;
        QTimer::singleShot(100, this, [&] {
            auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            informative = box->informativeText();
            windowTitle = box->windowTitle();
            box->accept();
        });
        QWidget parent;
        AboutDialog::showAboutBox(&parent, title, QStringLiteral("1.0.0"));
        // The indexes used below follow this order: 0 text, 1 informative text, 2 window title.
        return QStringList{text, informative, windowTitle};
    };
    const QStringList given = showAndRead(QStringLiteral("About Us"));
    QCOMPARE(given.at(0), QStringLiteral("<h3>Lumetrix</h3><p>Version 1.0.0</p>"));
    QVERIFY(given.at(1).contains(QLatin1String("Copyright")));
    QCOMPARE(given.at(2), QStringLiteral("About Us"));
    // An empty title falls back to the default one, while the version still appears in the text.
    const QStringList untitled = showAndRead(QString());
    QCOMPARE(untitled.at(2), QStringLiteral("About Us"));
    QVERIFY(untitled.at(0).contains(QLatin1String("1.0.0")));
}

QTEST_MAIN(TestRibbonStyle)
#include "test_ribbon_style.moc"
