/*
 * Puts one HTML page of the guide into a web view that fills a wizard page, and keeps the view at
 * least as tall as the page's parent. loadGuideFile builds the path from guideRoot, which reads a
 * folder shared by the pages and uses the program folder while that is empty. A folder set through
 * setGuideRoot therefore counts only for pages loaded after it.
 */
#include "workflow/PageBase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QUrl>

#include "algorithms/OrvaneDllLanguage.h"
#include "workflow/UserWizard_WebView.h"

namespace {
QString& rootOverride()
{
    static QString root;
    return root;
}
} // namespace

PageBase::PageBase(QWidget* parent)
    : QWizardPage(parent)
    , m_webView(new UserWizard_WebView(this))
{
    m_webView->setContextMenuPolicy(Qt::NoContextMenu);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_webView, 0, 0);
    grid->setContentsMargins(0, 0, 0, 0);
}

PageBase::~PageBase()
{
    delete m_webView;
}

QString PageBase::guideRoot()
{
    return rootOverride().isEmpty() ? QCoreApplication::applicationDirPath() : rootOverride();
}

void PageBase::setGuideRoot(const QString& folder)
{
    rootOverride() = folder;
}

void PageBase::loadGuideFile(const QString& path)
{
    // Looked up beside the program, whatever the working directory: a
    // program started elsewhere shows the same guide.
    const QFileInfo file(guideRoot() + QLatin1Char('/') + path);
    QString chosen = file.absoluteFilePath();
    if (KVB::OrvaneDllLanguage::Instance()->isChinese()) {
        // With a root of /app, UserGuidHtml/UserGuid_html3.html is looked for as
        // /app/UserGuidHtml/zh/UserGuid_html3.html.
        const QFileInfo zh(file.absolutePath() + QStringLiteral("/zh/") + file.fileName());
        if (zh.isFile())
            chosen = zh.absoluteFilePath();
    }
    // The view's guide folder stays the one without zh even when the Chinese page is chosen.
    m_webView->setGuideFolder(QFileInfo(guideRoot() + QLatin1Char('/') + path).absolutePath());
    m_webView->load(QUrl::fromLocalFile(chosen));
}

void PageBase::doWhenSizeChanged()
{
    if (QWidget* area = parentWidget())
        m_webView->setMinimumHeight(area->height());
}

void PageBase::resizeEvent(QResizeEvent* event)
{
    doWhenSizeChanged();
    QWizardPage::resizeEvent(event);
}
