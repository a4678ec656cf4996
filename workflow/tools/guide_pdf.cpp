// Build step: prints the user guide's pages, UserGuid_html1.html to
// UserGuid_html<N>.html of one folder, into one PDF, each page of the guide
// starting on a new sheet.
//
//   guide_pdf FOLDER PAGES OUT.pdf [MORE_OUT.pdf ...]
//
// Fails (exit 1) when a page is missing or cannot be read, so that a build
// never ships a guide with holes. Needs no display (run with
// QT_QPA_PLATFORM=offscreen).

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTextStream>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <cstdio>

namespace {

bool loadInto(QWebPage& page, const QUrl& url, const QString& html = QString())
{
    QEventLoop loop;
    bool ok = false, finished = false;
    const QMetaObject::Connection c = QObject::connect(&page, &QWebPage::loadFinished, &loop, [&](bool done) {
        ok = done;
        finished = true;
        loop.quit();
    });
    if (html.isNull())
        page.mainFrame()->load(url);
    else
        page.mainFrame()->setHtml(html, url);
    // A document without outside parts may be finished before we wait.
    if (!finished)
        loop.exec();
    QObject::disconnect(c);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool countOk = false;
    const int pages = args.size() >= 4 ? args.at(2).toInt(&countOk) : 0;
    if (!countOk || pages < 1) {
        std::fprintf(stderr, "usage: guide_pdf FOLDER PAGES OUT.pdf [MORE_OUT.pdf ...]\n");
        return 2;
    }
    const QDir folder(args.at(1));

    QWebPage page;
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::PluginsEnabled, false);

    // The head (title, style sheet) of the first page, the bodies of all.
    QString head, bodies;
    for (int i = 1; i <= pages; ++i) {
        const QString file = folder.absoluteFilePath(QStringLiteral("UserGuid_html%1.html").arg(i));
        if (!QFileInfo(file).isFile() || !loadInto(page, QUrl::fromLocalFile(file))) {
            std::fprintf(stderr, "guide_pdf: cannot read %s\n", qPrintable(file));
            return 1;
        }
        const QWebElement doc = page.mainFrame()->documentElement();
        if (i == 1)
            head = doc.findFirst(QStringLiteral("head")).toInnerXml();
        bodies += QStringLiteral("<div class=\"guide-page\"%1>%2</div>\n")
                      .arg(i == 1 ? QString() : QStringLiteral(" style=\"page-break-before: always\""),
                           doc.findFirst(QStringLiteral("body")).toInnerXml());
    }
    const QString whole = QStringLiteral("<!DOCTYPE html><html><head>%1</head><body>%2</body></html>").arg(head, bodies);
    // Relative links (images, style sheet) resolve against the folder.
    if (!loadInto(page, QUrl::fromLocalFile(folder.absolutePath() + QLatin1Char('/')), whole)) {
        std::fprintf(stderr, "guide_pdf: cannot lay out the guide\n");
        return 1;
    }

    for (int k = 3; k < args.size(); ++k) {
        const QString out = args.at(k);
        QDir().mkpath(QFileInfo(out).absolutePath());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printer.setOutputFileName(out);
        page.mainFrame()->print(&printer);
        if (!QFileInfo(out).isFile() || QFileInfo(out).size() == 0) {
            std::fprintf(stderr, "guide_pdf: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
