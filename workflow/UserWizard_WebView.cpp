#include "workflow/UserWizard_WebView.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include "workflow/UserWizard_ObjClass.h"

namespace {

// Serves local files and inline data only: a guide page never reaches the
// network, whatever it links or embeds.
class LocalOnlyAccess : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override
    {
        const QString scheme = request.url().scheme();
        if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc") || scheme == QLatin1String("data"))
            return QNetworkAccessManager::createRequest(op, request, data);
        QNetworkRequest refused(QUrl(QStringLiteral("about:blank")));
        return QNetworkAccessManager::createRequest(op, refused, nullptr);
    }
};

} // namespace

UserWizard_WebView::UserWizard_WebView(QWidget* parent)
    : QWebView(parent)
    , m_obj(new UserWizard_ObjClass(this))
{
    page()->setNetworkAccessManager(new LocalOnlyAccess(page()));
    settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    settings()->setAttribute(QWebSettings::PluginsEnabled, false);
    settings()->setAttribute(QWebSettings::JavaEnabled, false);
    settings()->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
    // Clicked links come to us: the guide's own pages load here, anything
    // else goes to the desktop.
    page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(page(), &QWebPage::linkClicked, this, &UserWizard_WebView::openOutsideLink);
    connect(page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &UserWizard_WebView::addJavaScriptObject);
}

bool UserWizard_WebView::isGuideUrl(const QUrl& url) const
{
    if (!url.isLocalFile() || m_guideFolder.isEmpty())
        return false;
    const QString folder = QDir::cleanPath(QFileInfo(m_guideFolder).absoluteFilePath()) + QLatin1Char('/');
    const QString file = QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath());
    return file.startsWith(folder);
}

void UserWizard_WebView::addJavaScriptObject()
{
    // The window object is cleared before every document: the object is
    // offered again only when the document is one of the guide's pages.
    QWebFrame* frame = page()->mainFrame();
    const QUrl url = frame->requestedUrl().isEmpty() ? frame->url() : frame->requestedUrl();
    if (isGuideUrl(url))
        frame->addToJavaScriptWindowObject(QStringLiteral("m_pObj"), m_obj, QWebFrame::QtOwnership);
}

void UserWizard_WebView::openOutsideLink(const QUrl& url)
{
    if (isGuideUrl(url)) {
        load(url);
        return;
    }
    // In-page anchors of the current page stay here.
    if (url.isRelative() || (url.scheme() == page()->mainFrame()->url().scheme()
                             && url.adjusted(QUrl::RemoveFragment) == page()->mainFrame()->url().adjusted(QUrl::RemoveFragment))) {
        page()->mainFrame()->scrollToAnchor(url.fragment());
        return;
    }
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")
        || url.scheme() == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
}
