#pragma once

#include <QWizardPage>

class QResizeEvent;
class UserWizard_WebView;

// A page of the user guide: one HTML file of the guide folder in a web
// view that fills the page.
class PageBase : public QWizardPage
{
    Q_OBJECT
public:
    explicit PageBase(QWidget* parent = nullptr);
    ~PageBase() override;

    UserWizard_WebView* webView() const { return m_webView; }
    // Shows the guide file at path, relative to the guide's folder (the
    // program folder); the Chinese edition of the page when the program
    // speaks Chinese and the folder has one.
    void loadGuideFile(const QString& path);
    // The folder the guide files are looked up in: the program folder.
    static QString guideRoot();
    static void setGuideRoot(const QString& folder);

public slots:
    void doWhenSizeChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    UserWizard_WebView* m_webView = nullptr;
};
