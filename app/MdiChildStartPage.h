#pragma once

#include <QUrl>

#include "base/MdiChild.h"

class MyWebView;

// The start page: the welcome page from the program folder in a web view.
// It never reaches the network; links open in the desktop's browser and the
// page itself stays where it is. Ctrl and the mouse wheel zoom it.
class MdiChildStartPage : public MdiChild
{
    Q_OBJECT
public:
    MdiChildStartPage();

    // <program folder>/res/Pellarin.html, or res/zh/Pellarin.html in Chinese
    // where that is there.
    static QString localPagePath();

private slots:
    void on_webView_loadFinished(bool ok);
    void on_linkClicked(const QUrl& url);

private:
    MyWebView* m_webView = nullptr;
    int m_failedLoads = 0;
};
