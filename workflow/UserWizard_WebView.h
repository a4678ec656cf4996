#pragma once

#include <QUrl>
#include <QWebView>

class UserWizard_ObjClass;

// The web view of a guide page. Only the guide's own pages (local files
// under the guide folder) get the script object "m_pObj"; plugins are off,
// nothing is fetched from the network, and a link that leaves the guide
// opens in the desktop's browser instead of inside the wizard.
class UserWizard_WebView : public QWebView
{
    Q_OBJECT
public:
    explicit UserWizard_WebView(QWidget* parent = nullptr);

    UserWizard_ObjClass* scriptObject() const { return m_obj; }
    // The folder whose files count as the guide's own pages.
    void setGuideFolder(const QString& folder) { m_guideFolder = folder; }
    bool isGuideUrl(const QUrl& url) const;

public slots:
    void addJavaScriptObject();

private slots:
    void openOutsideLink(const QUrl& url);

private:
    UserWizard_ObjClass* m_obj = nullptr;
    QString m_guideFolder;
};
