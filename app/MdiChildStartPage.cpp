/*
 * Shows a local welcome page in a web view with scripts and plugins off, and passes clicked links
 * to the desktop. The constructor sets up the page, connects its signals and starts the load; the
 * outcome comes back in on_webView_loadFinished(). m_failedLoads counts failures over the window's
 * life and decides between a retry, a built-in text and doing nothing.
 */
#include "app/MdiChildStartPage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTimer>
#include <QWebPage>
#include <QWebSettings>

#include "algorithms/OrvaneDllLanguage.h"
#include "app/LocalOnlyNetworkAccessManager.h"
#include "app/MyWebView.h"

MdiChildStartPage::MdiChildStartPage()
    : MdiChild(nullptr)
{
    resize(500, 400);
    m_webView = new MyWebView(this);
    m_webView->setContextMenuPolicy(Qt::NoContextMenu);

    QWebPage* page = m_webView->page();
    // The manager, the settings and both connections are in place before load(), so the first
    // request already runs under them.
    page->setNetworkAccessManager(new LocalOnlyNetworkAccessManager(page));
    QWebSettings* settings = page->settings();
    settings->setAttribute(QWebSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebSettings::PluginsEnabled, false);
    settings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    // With links delegated, the page emits linkClicked instead of navigating, so on_linkClicked()
    // decides what a click does.
    page->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(page, SIGNAL(linkClicked(const QUrl&)), this, SLOT(on_linkClicked(const QUrl&)));
    connect(m_webView, SIGNAL(loadFinished(bool)), this, SLOT(on_webView_loadFinished(bool)));

    m_webView->load(QUrl::fromLocalFile(localPagePath()));
    m_webView->show();

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_webView);
    setLayout(layout);
    setWindowTitle(tr("Start Page"));
}

QString MdiChildStartPage::localPagePath()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/res/");
    // The Chinese edition where the interface is Chinese and it is there.
    const QString zh = folder + QStringLiteral("zh/Pellarin.html");
    if (KVB::OrvaneDllLanguage::Instance()->isChinese() && QFileInfo(zh).isFile())
        return zh;
    return folder + QStringLiteral("Pellarin.html");
}

void MdiChildStartPage::on_webView_loadFinished(bool ok)
{
    if (ok)
        return;
    // The page is tried once more (a passing failure), then a short text of
    // our own is shown; nothing is loaded again after that. The next load
    // starts once the failed one has been reported to everyone.
    ++m_failedLoads;
    // A first failure reloads, a second sets the text, and a third, should even the text fail,
    // does nothing, so there is no endless loop. A success does not reset the count.
    if (m_failedLoads == 1) {
        // The view is the timer's context object: if it is destroyed before the timer fires, the
        // lambda is dropped.
        QTimer::singleShot(0, m_webView, [this] { m_webView->load(QUrl::fromLocalFile(localPagePath())); });
    } else if (m_failedLoads == 2) {
        const QString text = tr("<html><body style=\"font-family: sans-serif; margin: 2em;\">"
                                "<h2>Welcome to Lumetrix</h2>"
                                "<p>Create a new project or open an existing one from the File menu.</p>"
                                "</body></html>");
        QTimer::singleShot(0, m_webView, [this, text] { m_webView->setHtml(text); });
    }
}

void MdiChildStartPage::on_linkClicked(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}
