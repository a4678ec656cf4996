// The user guide wizard, reached from the Help page's "User Guide": its
// pages come from the program folder whatever the working directory, the
// guide's script object reaches the main window only from the pages that
// offer an action and only on the guide's own documents, outside links
// leave the wizard, and "Save as a whole" saves the guide PDF.

#include <QtTest>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

#include "support/ModalDriver.h"
#include "app/MainWindowNew.h"
#include "import/selectMatrixForLoadDataDlg.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonSystemPopupBar.h"
#include "workflow/PageBase.h"
#include "workflow/UserWizard.h"
#include "workflow/UserWizard_WebView.h"

namespace {

bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A guide of 18 pages in a folder of its own, each page naming itself; page
// 1 has a link to the web, and the guide PDF beside it.
bool writeGuide(const QString& root)
{
    for (int i = 1; i <= 18; ++i) {
        QByteArray html = "<html><head><meta charset=\"utf-8\"></head><body><p id=\"name\">page " + QByteArray::number(i)
                          + "</p>";
        if (i == 1)
            html += "<p><a id=\"web\" href=\"http://example.org/outside\" style=\"font-size:40px\">web</a></p>";
        html += "</body></html>";
        if (!writeFile(root + QStringLiteral("/UserGuidHtml/UserGuid_html%1.html").arg(i), html))
            return false;
    }
    return writeFile(root + QStringLiteral("/res/UserGuid.pdf"), "%PDF-1.4 guide\n")
        && writeFile(root + QStringLiteral("/outside.html"), "<html><body><p>not the guide</p></body></html>");
}

QWebFrame* frameOf(UserWizard* w, int id)
{
    auto* page = qobject_cast<PageBase*>(w->page(id));
    return page ? page->webView()->page()->mainFrame() : nullptr;
}

QString evaluate(UserWizard* w, int id, const QString& script)
{
    QWebFrame* f = frameOf(w, id);
    return f ? f->evaluateJavaScript(script).toString() : QString();
}

} // namespace

// Receives the URLs the desktop is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(QList<QUrl>* urls)
        : m_urls(urls)
    {
    }
public slots:
    void open(const QUrl& url) { m_urls->append(url); }

private:
    QList<QUrl>* m_urls;
};

class TestUserGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid() && m_elsewhere.isValid());
        QVERIFY(writeGuide(m_root.path()));
        PageBase::setGuideRoot(m_root.path());
        // Started from another folder: the guide must not be looked up there.
        QVERIFY(QDir::setCurrent(m_elsewhere.path()));
    }

    // "User Guide" on the Help page makes one wizard, 839 x 613, titled by
    // the command, with the eighteen pages of the program folder.
    void helpCommandOpensTheGuide()
    {
        MainWindowNew w;
        QAction* guide = w.findChild<QAction*>(QStringLiteral("userGuideAct"));
        QVERIFY(guide && guide->isEnabled());
        QCOMPARE(guide->text(), QStringLiteral("User Guide"));
        guide->trigger();
        UserWizard* wizard = findWizard();
        QVERIFY(wizard);
        QTRY_VERIFY(wizard->isVisible());
        QCOMPARE(wizard->size(), QSize(839, 613));
        QCOMPARE(wizard->windowTitle(), QStringLiteral("User Guide"));
        QCOMPARE(wizard->pageIds().size(), 18);
        for (int id : {0, 12, 17})
            QTRY_COMPARE(evaluate(wizard, id, QStringLiteral("document.getElementById('name').textContent")),
                         QStringLiteral("page %1").arg(id + 1));
        QVERIFY(wizard->button(QWizard::CustomButton1)->isVisible());
        QCOMPARE(wizard->button(QWizard::CustomButton1)->text(), QStringLiteral("Save as a whole"));

        // A second time: the same wizard, still on the page it was left on.
        wizard->next();
        wizard->hide();
        guide->trigger();
        QCOMPARE(findWizards(), 1);
        QCOMPARE(wizard->currentId(), 1);

        // Page 2's new-project link opens the File menu on New Project.
        QVERIFY(frameOf(wizard, 1));
        QTRY_COMPARE(evaluate(wizard, 1, QStringLiteral("typeof m_pObj")), QStringLiteral("object"));
        evaluate(wizard, 1, QStringLiteral("m_pObj.emitNewProjectSignal()"));
        Qtitan::RibbonSystemPopupBar* popup = w.ribbonBar()->systemButton()->systemPopupBar();
        QTRY_VERIFY(popup->isVisible());
        popup->hide();

        // Page 3's folder import asks which matrix the files go to.
        QTRY_COMPARE(evaluate(wizard, 2, QStringLiteral("typeof m_pObj")), QStringLiteral("object"));
        ModalDriver driver;
        QString chooserTitle;
        driver.then([&chooserTitle](QWidget* dlg) {
            chooserTitle = dlg->windowTitle();
            QVERIFY(qobject_cast<selectMatrixForLoadDataDlg*>(dlg));
            static_cast<selectMatrixForLoadDataDlg*>(dlg)->slot_cancel();
        });
        evaluate(wizard, 2, QStringLiteral("m_pObj.emitImportDataFromFoldSignal()"));
        QTRY_VERIFY(driver.done());
        QCOMPARE(chooserTitle, QStringLiteral("Select a Matrix"));
    }

    // The script object is passed on from the pages that offer its action
    // only, and is not given to a document outside the guide.
    void scriptObjectOnlyWhereOffered()
    {
        UserWizard w;
        QSignalSpy batch(&w, &UserWizard::newBatchSignal);
        QTRY_COMPARE(evaluate(&w, 12, QStringLiteral("typeof m_pObj")), QStringLiteral("object"));
        QTRY_COMPARE(evaluate(&w, 4, QStringLiteral("typeof m_pObj")), QStringLiteral("object"));
        evaluate(&w, 4, QStringLiteral("m_pObj.emitNewBatchSignal()"));
        QCOMPARE(batch.count(), 0);
        evaluate(&w, 12, QStringLiteral("m_pObj.emitNewBatchSignal()"));
        QCOMPARE(batch.count(), 1);

        auto* view = qobject_cast<PageBase*>(w.page(2))->webView();
        QSignalSpy loaded(view, &QWebView::loadFinished);
        view->load(QUrl::fromLocalFile(m_root.filePath(QStringLiteral("outside.html"))));
        QTRY_COMPARE(loaded.count(), 1);
        QCOMPARE(evaluate(&w, 2, QStringLiteral("typeof m_pObj")), QStringLiteral("undefined"));
    }

    // A click on a web link goes to the desktop's browser; the page stays.
    void webLinksLeaveTheWizard()
    {
        UserWizard w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        auto* view = qobject_cast<PageBase*>(w.page(0))->webView();
        QTRY_VERIFY(!view->page()->mainFrame()->findFirstElement(QStringLiteral("#web")).isNull());
        const QUrl before = view->url();
        QList<QUrl> opened;
        UrlCatcher catcher(&opened);
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        const QRect link = view->page()->mainFrame()->findFirstElement(QStringLiteral("#web")).geometry();
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, link.center());
        QTRY_COMPARE(opened.size(), 1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(opened.first(), QUrl(QStringLiteral("http://example.org/outside")));
        QTest::qWait(100);
        QCOMPARE(view->url(), before);
    }

    // Finish brings the next showing back to the first page.
    void finishRestarts()
    {
        UserWizard w;
        w.show();
        while (w.currentId() < 17)
            w.next();
        w.button(QWizard::FinishButton)->click();
        QCOMPARE(w.currentId(), 0);
    }

    // "Save as a whole": a name in capitals keeps its suffix, a confirmed
    // replacement replaces, and a failed copy leaves the file there as it was.
    void saveAsAWhole()
    {
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("guide.PDF"));
        UserWizard w;
        {
            ModalDriver driver;
            driver.thenFile(path);
            w.button(QWizard::CustomButton1)->click();
            QTRY_VERIFY(driver.done());
        }
        QCOMPARE(readFile(path), QByteArray("%PDF-1.4 guide\n"));
        QVERIFY(!QFile::exists(path + QStringLiteral(".pdf")));

        // Saved again over it (the file dialog has asked): the new guide.
        QVERIFY(writeFile(m_root.filePath(QStringLiteral("res/UserGuid.pdf")), "%PDF-1.4 second\n"));
        {
            ModalDriver driver;
            driver.thenFile(path);
            w.button(QWizard::CustomButton1)->click();
            QTRY_VERIFY(driver.done());
        }
        QCOMPARE(readFile(path), QByteArray("%PDF-1.4 second\n"));

        // Without the guide PDF: the box, and the saved file untouched.
        QVERIFY(QFile::remove(m_root.filePath(QStringLiteral("res/UserGuid.pdf"))));
        QString title, text;
        {
            ModalDriver driver;
            driver.thenFile(path);
            driver.thenMessage(&title, &text);
            w.button(QWizard::CustomButton1)->click();
            QTRY_VERIFY(driver.done());
        }
        QCOMPARE(title, QStringLiteral("Information"));
        QCOMPARE(text, QStringLiteral("User Guide File Saved in Failure."));
        QCOMPARE(readFile(path), QByteArray("%PDF-1.4 second\n"));
        QVERIFY(writeFile(m_root.filePath(QStringLiteral("res/UserGuid.pdf")), "%PDF-1.4 guide\n"));
    }

private:
    static UserWizard* findWizard()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wizard = qobject_cast<UserWizard*>(w))
                return wizard;
        return nullptr;
    }
    static int findWizards()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<UserWizard*>(w) ? 1 : 0;
        return n;
    }

    QTemporaryDir m_root, m_elsewhere;
};

QTEST_MAIN(TestUserGuide)
#include "test_userguide.moc"
