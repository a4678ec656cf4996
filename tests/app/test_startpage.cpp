// The start page: the local welcome page, no network, links handed to the
// desktop, Ctrl+wheel zoom, and a bounded fallback when the page is missing.
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

#include "algorithms/OrvaneDllLanguage.h"
#include "app/LocalOnlyNetworkAccessManager.h"
#include "app/MdiChildStartPage.h"
#include "app/MyWebView.h"

namespace {

// Takes the URLs the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by its name and passes the URL, so both the name and the
    // QUrl parameter are part of the contract.
    void open(const QUrl& url) { urls << url; }
};

struct ShownPage {
    // Members are initialised in this order: the view is looked up in the finished page, and the
    // spy needs the view. It listens before the constructor body waits in the event loop, so the
    // first load is counted.
    MdiChildStartPage* page = new MdiChildStartPage;
    MyWebView* view = page->findChild<MyWebView*>();
    QSignalSpy loads{view, SIGNAL(loadFinished(bool))};

    ShownPage()
    {
        page->show();
        if (!QTest::qWaitForWindowExposed(page, kPatientMs))
            qWarning("start page not exposed");
    }
    ~ShownPage() { delete page; }

    QWebFrame* frame() const { return view->page()->mainFrame(); }

    // delta is in eighths of a degree, 120 to a notch. sendEvent() delivers at once, so callers
    // can read the zoom factor on the next line.
    void wheel(int delta, Qt::KeyboardModifiers modifiers)
    {
        const QPointF pos(view->width() / 2, view->height() / 2);
        QWheelEvent e(pos, view->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &e);
    }

    // Clicks the first link of the page as the user would.
    void clickLink()
    {
        const QWebElement a = frame()->findFirstElement(QStringLiteral("a"));
        QVERIFY(!a.isNull());
        // Element geometry is in page coordinates. Scrolling aims to put the link 40 pixels below
        // the top edge; a short page may not scroll that far, so the click subtracts the position
        // really reached.
        frame()->setScrollPosition(a.geometry().topLeft() - QPoint(0, 40));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, a.geometry().center() - frame()->scrollPosition());
    }
};

} // namespace

class TestStartPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheLocalPage();
    void wheelZoom_data();
    void wheelZoom();
    void doubleClickResetsZoom();
    void linksOpenOutside_data();
    void linksOpenOutside();
    void reachesNoNetwork();
    void missingPageGivesBuiltInText();

private:
    // Shared by the tests and registered for the whole run, so a test must clear urls before it
    // counts.
    UrlCatcher m_catcher;
};

void TestStartPage::initTestCase()
{
    // The English edition of the page (the Chinese one is checked with the
    // translations).
    KVB::OrvaneDllLanguage::Instance()->setLanguage(1);
    // Links of these schemes go to m_catcher instead of starting a program. cleanupTestCase() must
    // unset the handlers while m_catcher still exists.
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
    QVERIFY2(QFile::exists(MdiChildStartPage::localPagePath()), qPrintable(MdiChildStartPage::localPagePath()));
}

void TestStartPage::cleanupTestCase()
{
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestStartPage::showsTheLocalPage()
{
    ShownPage p;
    QCOMPARE(p.page->windowTitle(), QStringLiteral("Start Page"));
    QVERIFY(!p.page->node());
    QCOMPARE(p.view->contextMenuPolicy(), Qt::NoContextMenu);
    QTRY_COMPARE(p.loads.size(), 1);
    QCOMPARE(p.loads.first().first().toBool(), true);
    QCOMPARE(p.frame()->url(), QUrl::fromLocalFile(MdiChildStartPage::localPagePath()));
    QVERIFY(p.frame()->toPlainText().contains(QStringLiteral("Welcome to Lumetrix")));
    QCOMPARE(p.view->zoomFactor(), 1.0);
}

void TestStartPage::wheelZoom_data()
{
    QTest::addColumn<QList<int>>("notches");   // wheel deltas, all with Ctrl
    QTest::addColumn<double>("zoom");
    QTest::newRow("one forward") << QList<int>{120} << 1.1;
    // Notches add 0.1 each instead of multiplying: 1.3, not 1.1 * 1.1 * 1.1 = 1.331.
    QTest::newRow("three forward") << QList<int>{120, 120, 120} << 1.3;
    QTest::newRow("forward and back") << QList<int>{120, 120, -120} << 1.1;
    QTest::newRow("never below 100 %") << QList<int>{-120, -120} << 1.0;
    // The notch swallowed by the floor leaves no debt: from 1.0 one notch forward gives 1.1 at
    // once.
    QTest::newRow("back then forward from the floor") << QList<int>{-120, 120} << 1.1;
    // The step follows the size of the delta, 240 / 120 = 2 notches, not the number of events.
    QTest::newRow("two notches at once") << QList<int>{240} << 1.2;
}

void TestStartPage::wheelZoom()
{
    QFETCH(QList<int>, notches);
    QFETCH(double, zoom);
    ShownPage p;
    QTRY_COMPARE(p.loads.size(), 1);
    for (int delta : notches)
        p.wheel(delta, Qt::ControlModifier);
    // Sums of 0.1 are not exact in binary, so the factor is compared with a tolerance.
    QVERIFY(qAbs(p.view->zoomFactor() - zoom) < 1e-6);
}

void TestStartPage::doubleClickResetsZoom()
{
    ShownPage p;
    QTRY_COMPARE(p.loads.size(), 1);
    p.view->resize(500, 200);   // the page is longer than the view

    // Ctrl with another modifier, or no modifier, scrolls and does not zoom.
    p.wheel(-120, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p.view->zoomFactor(), 1.0);
    p.wheel(-120, Qt::NoModifier);
    QCOMPARE(p.view->zoomFactor(), 1.0);
    QTRY_VERIFY(p.frame()->scrollPosition().y() > 0);

    p.wheel(120, Qt::ControlModifier);
    p.wheel(120, Qt::ControlModifier);
    QVERIFY(qAbs(p.view->zoomFactor() - 1.2) < 1e-6);
    QTest::mouseDClick(p.view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(p.view->zoomFactor(), 1.0);
    // The next notch counts from 100 % again.
    p.wheel(120, Qt::ControlModifier);
    // Had the reset left the two earlier notches counted, this would read 1.3.
    QVERIFY(qAbs(p.view->zoomFactor() - 1.1) < 1e-6);
}

void TestStartPage::linksOpenOutside_data()
{
    QTest::addColumn<QString>("html");   // empty: the welcome page itself
    QTest::addColumn<QString>("target");
    // Only the end of the URL is compared, because the full path depends on where the page is
    // installed.
    QTest::newRow("welcome page") << QString() << QStringLiteral("UserGuid/Lumetrix_Help.pdf");
    QTest::newRow("web link") << QStringLiteral("<html><body><p><a href=\"https://example.org/guide\">guide</a></p>"
                                                 "</body></html>")
                              << QStringLiteral("https://example.org/guide");
}

void TestStartPage::linksOpenOutside()
{
    QFETCH(QString, html);
    QFETCH(QString, target);
    ShownPage p;
    QTRY_COMPARE(p.loads.size(), 1);
    if (!html.isEmpty()) {
        p.view->setHtml(html);
        QTRY_COMPARE(p.loads.size(), 2);
    }
    const QUrl shown = p.frame()->url();
    m_catcher.urls.clear();
    p.clickLink();
    QTRY_COMPARE(m_catcher.urls.size(), 1);
    QVERIFY2(m_catcher.urls.first().toString().endsWith(target), qPrintable(m_catcher.urls.first().toString()));
    // The page itself does not navigate.
    QTest::qWait(100);
    // A navigation would come later through the event loop, hence the wait before the URL and the
    // load count are compared.
    QCOMPARE(p.frame()->url(), shown);
    QCOMPARE(p.loads.size(), html.isEmpty() ? 1 : 2);
}

void TestStartPage::reachesNoNetwork()
{
    // The server takes a free port on this machine, so a request that got through would show up as
    // a connection.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QUrl remote(QStringLiteral("http://127.0.0.1:%1/start.html").arg(server.serverPort()));

    LocalOnlyNetworkAccessManager manager;
    // The caller owns the reply from get(). A refusal also ends as a finished reply, with an error
    // set.
    std::unique_ptr<QNetworkReply> refused(manager.get(QNetworkRequest(remote)));
    QTRY_VERIFY(refused->isFinished());
    QVERIFY(refused->error() != QNetworkReply::NoError);
    std::unique_ptr<QNetworkReply> local(manager.get(QNetworkRequest(QUrl::fromLocalFile(MdiChildStartPage::localPagePath()))));
    QTRY_VERIFY(local->isFinished());
    QCOMPARE(local->error(), QNetworkReply::NoError);
    QVERIFY(local->readAll().contains("Lumetrix"));

    // A page that asks for a remote image and a remote frame: nothing connects.
    ShownPage p;
    QTRY_COMPARE(p.loads.size(), 1);
    p.view->setHtml(QStringLiteral("<html><body><img src=\"%1\"><iframe src=\"%1\"></iframe></body></html>")
                        .arg(remote.toString()));
    QTRY_COMPARE(p.loads.size(), 2);
    QTest::qWait(200);
    // Connections are never taken from the server, so one made by the direct request above would
    // still be pending here too.
    QVERIFY(!server.hasPendingConnections());
    QVERIFY(!server.waitForNewConnection(100));
}

void TestStartPage::missingPageGivesBuiltInText()
{
    const QString page = MdiChildStartPage::localPagePath();
    const QString aside = page + QStringLiteral(".aside");
    // QFile::rename() does not overwrite, so a file already under that name has to go first.
    QFile::remove(aside);
    QVERIFY(QFile::rename(page, aside));
    // The guard runs on every exit, including the early return of a failed check, so the page is
    // back for later tests. It is declared before p, so the page object is deleted first.
    const auto restore = qScopeGuard([&] { QFile::rename(aside, page); });

    ShownPage p;
    // Two failed loads of the page, then the built-in text; nothing more.
    QTRY_COMPARE(p.loads.size(), 3);
    QCOMPARE(p.loads.at(0).first().toBool(), false);
    QCOMPARE(p.loads.at(1).first().toBool(), false);
    QCOMPARE(p.loads.at(2).first().toBool(), true);
    QVERIFY(p.frame()->toPlainText().contains(QStringLiteral("Welcome to Lumetrix")));
    QVERIFY(p.frame()->toPlainText().contains(QStringLiteral("File menu")));
    // Gives a further retry time to appear; the count must stay at 3.
    QTest::qWait(300);
    QCOMPARE(p.loads.size(), 3);
}

QTEST_MAIN(TestStartPage)
#include "test_startpage.moc"
