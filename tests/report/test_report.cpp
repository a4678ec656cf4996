// Reports: index ranges, the item list's rules, what a report prints (cell
// numbers, names, page numbers, the title face, plots) and how a run that
// cannot write, or is cancelled, leaves an earlier report alone.
#include <QCheckBox>
#include <QListWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSet>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QLineEdit>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

#include "support/BoxCatcher.h"
#include "support/Patience.h"
#include "support/TestFixtures.h"
#include "app/ProgramRegistries.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "projectmodel/ProjectTreeModel.h"
#include "report/dataReport.h"

using namespace KVB::Interfaces;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(kPatientMs);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& file)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<NodeProject> m_project;
    std::unique_ptr<ProjectTreeModel> m_model;
    NodeMatrix* m_gasoline = nullptr;

    std::unique_ptr<dataReport> dialog()
    {
        auto d = std::make_unique<dataReport>(m_model.get(), nullptr);
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        return d;
    }

private slots:
    void initTestCase() { registerProgramParts(); }
    void init()
    {
        m_project = std::make_unique<NodeProject>(QStringLiteral("gas"));
        m_gasoline = TestFixtures::loadGasoline(m_project.get());
        QVERIFY(m_gasoline);
        m_model = std::make_unique<ProjectTreeModel>(m_project.get());
    }
    void cleanup()
    {
        m_model.reset();
        m_project.reset();
    }

    void indexRanges_data()
    {
        QTest::addColumn<QVector<unsigned>>("indices");
        QTest::addColumn<QString>("text");
        QTest::newRow("runs") << QVector<unsigned>{0, 1, 2, 5, 7, 8} << "1-3; 6; 8-9; ";
        QTest::newRow("calibration") << QVector<unsigned>{0, 1, 2, 9} << "1-3; 10; ";
        QTest::newRow("single") << QVector<unsigned>{4} << "5; ";
        QTest::newRow("empty") << QVector<unsigned>{} << "";
    }
    void indexRanges()
    {
        QFETCH(QVector<unsigned>, indices);
        QFETCH(QString, text);
        arma::Col<unsigned int> v(indices.size());
        for (int i = 0; i < indices.size(); ++i)
            v[i] = indices.at(i);
        QCOMPARE(dataReport::indexRangeText(v), text);
    }

    // A node is added once (also after a move); 3-D plots and surfaces
    // are no report items; removing the last item disables the buttons.
    void itemListRules()
    {
        auto d = dialog();
        auto* scatter3D = new NodeMatrixSubSetPlot_3D("3D", 0, Plot3DScatter, m_gasoline, m_gasoline->getRowGUIDs(),
                                                      m_gasoline->getColGUIDs());
        m_gasoline->GetSubNode(NodeType::FolderPlots, true)->PushBackChildNode(scatter3D);
        auto* surface = new NodeMatrixSubSetPlot("S", 0, Plot3DSurface, m_gasoline, m_gasoline->getRowGUIDs(),
                                                 m_gasoline->getColGUIDs());
        m_gasoline->GetSubNode(NodeType::FolderPlots, true)->PushBackChildNode(surface);
        auto* line = new NodeMatrixSubSetPlot("L", 0, PlotLine, m_gasoline, m_gasoline->getRowGUIDs(),
                                              m_gasoline->getColGUIDs());
        m_gasoline->GetSubNode(NodeType::FolderPlots, true)->PushBackChildNode(line);
        for (NodeBase* n : {static_cast<NodeBase*>(scatter3D), static_cast<NodeBase*>(surface)}) {
            NodeBase* node = n;
            QVERIFY(!d->isEligible(node));
        }
        QVERIFY(d->moveItemIntoTab(m_gasoline, QString(), QStringLiteral("all samples")));
        QVERIFY(!d->moveItemIntoTab(m_gasoline, QStringLiteral("again"), QString()));
        QVERIFY(d->moveItemIntoTab(line, QStringLiteral("the lines"), QString()));
        QCOMPARE(d->itemList()->count(), 2);
        QVERIFY(d->upButton()->isEnabled());
        d->itemList()->setCurrentRow(0);
        d->moveUpInTab();
        QCOMPARE(d->itemList()->item(0)->text(), QStringLiteral("gasoline"));
        QCOMPARE(d->itemList()->item(0)->data(dataReport::TextRole).toString(), QStringLiteral("all samples"));
        QVERIFY(!d->moveItemIntoTab(m_gasoline, QString(), QString()));
        d->itemList()->setCurrentRow(1);
        // Each item keeps its own text in the editor.
        d->itemTextEditor()->setPlainText(QStringLiteral("lines text"));
        d->itemList()->setCurrentRow(0);
        QCOMPARE(d->itemTextEditor()->toPlainText(), QStringLiteral("all samples"));
        d->itemList()->setCurrentRow(1);
        QCOMPARE(d->itemTextEditor()->toPlainText(), QStringLiteral("lines text"));
        delete d->moveOutOfTab();
        delete d->moveOutOfTab();
        QCOMPARE(d->itemList()->count(), 0);
        for (QPushButton* b : {d->removeButton(), d->upButton(), d->downButton(), d->okButton(), d->applyButton()})
            QVERIFY(!b->isEnabled());
        QVERIFY(d->descriptionView()->toPlainText().isEmpty());
    }

    // An empty project: no items, nothing to write, no crash.
    void emptyProject()
    {
        NodeProject empty(QStringLiteral("empty"));
        ProjectTreeModel model(&empty);
        dataReport d(&model, nullptr);
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(d.itemList()->count(), 0);
        QVERIFY(!d.okButton()->isEnabled());
        QVERIFY(!d.addButton()->isEnabled());
        QVERIFY(!d.moveItemIntoTab());
    }

    // A table prints four significant digits, names and header cells; every
    // page shows "n / total"; the title is in the Chinese sans serif face.
    void tableReport()
    {
        arma::mat values{{1234.5678, 0.000123456, 123456}};
        auto* m = new NodeMatrix(QStringLiteral("numbers"), values, true, true);
        m_project->PushBackChildNode(m);
        m_model = std::make_unique<ProjectTreeModel>(m_project.get());
        auto d = dialog();
        QVERIFY(d->moveItemIntoTab(m, QStringLiteral("Numbers"), QStringLiteral("three values")));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.pdf"));
        d->setOutputFile(file);
        BoxCatcher boxes;
        QVERIFY(d->print_report());
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Report Generation Success!")});
        const QString text = pdfText(file);
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b1\\s*/\\s*1\\b"))));
        for (const char* expected : {"1235", "0.0001235", "1.235e+05", "Numbers", "three values", "V2"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(QLatin1String(expected) + QLatin1String(" not in:\n") + text));
        QVERIFY(run(QStringLiteral("pdffonts"), {file}).contains(QLatin1String("WenQuanYi")));
    }

    // A new report is created under the process's umask, as a project file
    // is; a report that replaces one keeps that one's permissions.
    void reportModeFollowsTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("earlier");   // mode of the file replaced, -1 for none
        QTest::addColumn<int>("expected");
        QTest::newRow("new, umask 022") << 022 << -1 << 0644;
        QTest::newRow("new, umask 077") << 077 << -1 << 0600;
        QTest::newRow("replacing a 0640 file, umask 077") << 077 << 0640 << 0640;
    }
    void reportModeFollowsTheUmask()
    {
        QFETCH(int, mask);
        QFETCH(int, earlier);
        QFETCH(int, expected);
        auto* m = new NodeMatrix(QStringLiteral("numbers"), arma::mat{{1.0, 2.0}}, true, true);
        m_project->PushBackChildNode(m);
        m_model = std::make_unique<ProjectTreeModel>(m_project.get());
        auto d = dialog();
        QVERIFY(d->moveItemIntoTab(m, QString(), QString()));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.pdf"));
        if (earlier >= 0) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.close();
            QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(earlier)) == 0);
        }
        d->setOutputFile(file);
        const mode_t before = ::umask(mode_t(mask));
        BoxCatcher boxes;
        const bool printed = d->print_report();
        ::umask(before);
        QVERIFY(printed);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Report Generation Success!")});
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), expected);
        QVERIFY(pdfText(file).contains(QLatin1String("numbers")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("r.pdf")});
    }

    // The header's labels stand apart from their values; a long item text
    // (the selected variables of a wide spectrum) wraps inside the page:
    // every number is printed and no word reaches past the right margin.
    void headerAndLongLines()
    {
        auto* m = new NodeMatrix(QStringLiteral("few"), arma::mat{{1, 2}}, true, true);
        m_project->PushBackChildNode(m);
        m_model = std::make_unique<ProjectTreeModel>(m_project.get());
        auto d = dialog();
        d->userField()->setText(QStringLiteral("Test Chemist"));
        QString indices;
        for (int i = 1; i <= 799; i += 2)
            indices += QStringLiteral("%1; ").arg(i);
        QVERIFY(d->moveItemIntoTab(m, QStringLiteral("Selection"),
                                   QStringLiteral("\t   Selected variable index: ") + indices));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.pdf"));
        d->setOutputFile(file);
        BoxCatcher boxes;
        QVERIFY(d->print_report());
        const QString text = pdfText(file);
        for (const char* label : {"User Name: Test Chemist", "Date: \\d", "Time: \\d", "Company Name:",
                                  "Purpose for Data Processing:", "Remarks:"})
            QVERIFY2(text.contains(QRegularExpression(QLatin1String(label))),
                     qPrintable(QLatin1String(label) + QLatin1String(" not in:\n") + text));

        // Every word's box lies inside the page's printable width.
        const QString words = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
        const QRegularExpressionMatch pm = page.match(words);
        QVERIFY(pm.hasMatch());
        const double width = pm.captured(1).toDouble();
        // Inside the page with room to spare (the report keeps a margin).
        const double right = width - 5.0;
        const QRegularExpression word(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
        QSet<int> printed;
        for (auto it = word.globalMatch(words); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            QVERIFY2(w.captured(1).toDouble() <= right,
                     qPrintable(w.captured(2) + QLatin1String(" ends at ") + w.captured(1)));
            bool ok = false;
            const int n = QString(w.captured(2)).remove(QLatin1Char(';')).toInt(&ok);
            if (ok)
                printed << n;
        }
        for (int i = 1; i <= 799; i += 2)
            QVERIFY2(printed.contains(i), qPrintable(QString::number(i)));
    }

    // A plot of all sixty spectra: its legend of sixty entries is taller
    // than the plot, so it is left out rather than run down the page and over
    // the table that follows; every word stays on the page.
    void tallLegendsStayOffThePage()
    {
        auto* line = new NodeMatrixRowSetPlot(QStringLiteral("All"), PlotRowFirst, PlotLine, m_gasoline,
                                              m_gasoline->getRowGUIDs());
        m_gasoline->GetSubNode(NodeType::FolderPlots, true)->PushBackChildNode(line);
        auto* small = new NodeMatrix(QStringLiteral("small"), arma::mat{{1.5, 2.5}}, true, true);
        m_project->PushBackChildNode(small);
        m_model = std::make_unique<ProjectTreeModel>(m_project.get());
        auto d = dialog();
        QVERIFY(d->moveItemIntoTab(line, QStringLiteral("Spectra"), QString()));
        QVERIFY(d->moveItemIntoTab(small, QStringLiteral("Summary"), QString()));
        QTemporaryDir dir;
        const QString file = qEnvironmentVariable("REPORT_KEEP", dir.filePath(QStringLiteral("r.pdf")));
        d->setOutputFile(file);
        BoxCatcher boxes;
        QVERIFY(d->print_report());
        const QString words = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
        const QRegularExpressionMatch pm = page.match(words);
        QVERIFY(pm.hasMatch());
        const double height = pm.captured(2).toDouble();
        // The words from the table's title down are the table's and the
        // page number; the legend's entries never reach there.
        const QRegularExpression word(
            QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        QList<QPair<double, QString>> found;
        double tableTop = -1;
        for (auto it = word.globalMatch(words); it.hasNext();) {
            const QRegularExpressionMatch w = it.next();
            QVERIFY2(w.captured(2).toDouble() <= height, qPrintable(w.captured(3)));
            found.append({w.captured(1).toDouble(), w.captured(3)});
            if (w.captured(3) == QLatin1String("Summary"))
                tableTop = w.captured(1).toDouble();
        }
        QVERIFY(tableTop > 0);
        const QStringList below{"Summary", "V1", "V2", "#1", "1.5", "2.5", "1", "/"};
        for (const auto& w : found)
            if (w.first >= tableTop - 2)
                QVERIFY2(below.contains(w.second), qPrintable(w.second));
    }

    // A favourite stands for its node; a row set prints every column of its
    // matrix for its rows; after Apply and a removal, OK prints the rest.
    void favouritesSubsetsAndSecondRuns()
    {
        auto* rows = new NodeMatrixRowSet(QStringLiteral("rows"), m_gasoline, QVector<int>{2, 5});
        m_gasoline->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
        auto* favourite = new NodeProjectFavorites(QString(), rows, m_project.get());
        m_project->PushBackChildNode(favourite);
        m_model = std::make_unique<ProjectTreeModel>(m_project.get());
        auto d = dialog();
        NodeBase* node = favourite;
        QVERIFY(d->isEligible(node));
        QCOMPARE(node, static_cast<NodeBase*>(rows));
        d->treeView()->setCurrentIndex(m_model->indexOfNode(favourite));
        QVERIFY(d->addButton()->isEnabled());
        QVERIFY(d->moveItemIntoTab());
        QCOMPARE(d->itemList()->item(0)->data(dataReport::GuidRole).toString(), rows->GetGUID());
        QVERIFY(!d->moveItemIntoTab(rows, QString(), QString()));
        QVERIFY(d->moveItemIntoTab(m_gasoline, QStringLiteral("all"), QString()));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.pdf"));
        d->setOutputFile(file);
        BoxCatcher boxes;
        QVERIFY(d->print_report());
        const int both = d->lastPageCount();
        QString text = pdfText(file);
        // Sample 3 and 6 of the row set, the last wavelength of its columns.
        QVERIFY(text.contains(QLatin1String("G3")) && text.contains(QLatin1String("G6")));
        QVERIFY(text.contains(QLatin1String("1700")));
        d->itemList()->setCurrentRow(1);
        delete d->moveOutOfTab();
        QVERIFY(d->print_report());
        QVERIFY(d->lastPageCount() < both);
        text = pdfText(file);
        QVERIFY(!text.contains(QLatin1String("G60")));
    }

    // A wide table and a plot: the gasoline spectra (401 columns) print in
    // blocks over pages, the line plot of its samples on a page of its own.
    void plotsAndWideTables()
    {
        auto* line = new NodeMatrixSubSetPlot("Line", 0, PlotLine, m_gasoline, m_gasoline->getRowGUIDs().mid(0, 5),
                                              m_gasoline->getColGUIDs());
        m_gasoline->GetSubNode(NodeType::FolderPlots, true)->PushBackChildNode(line);
        auto d = dialog();
        QVERIFY(d->moveItemIntoTab(line, QString(), QString()));
        QVERIFY(d->moveItemIntoTab(m_gasoline, QString(), QString()));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("r.pdf"));
        d->setOutputFile(file);
        BoxCatcher boxes;
        QVERIFY(d->print_report());
        QVERIFY(d->lastPageCount() > 2);
        const QString text = pdfText(file);
        const int pages = d->lastPageCount();
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\b\\d+\\s*/\\s*%1\\b").arg(pages))), pages);
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b%1\\s*/\\s*%1\\b").arg(pages))));
        // The spectra print in blocks: the last wavelength column is there.
        QVERIFY(text.contains(QStringLiteral("1700")));
    }

    // A folder that cannot take the file: the failure is said and no file
    // appears. A cancelled run leaves the earlier report as it was.
    void failuresKeepEarlierReports()
    {
        auto d = dialog();
        QVERIFY(d->moveItemIntoTab(m_gasoline, QString(), QString()));
        QTemporaryDir dir;
        {
            d->setOutputFile(dir.filePath(QStringLiteral("missing/r.pdf")));
            BoxCatcher boxes;
            QVERIFY(!d->print_report());
            QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning!")});
            QVERIFY(boxes.texts.value(0).startsWith(QLatin1String("Report Generation Failed!")));
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/r.pdf"))));
        }
        const QString file = dir.filePath(QStringLiteral("r.pdf"));
        {
            QFile earlier(file);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier report");
        }
        d->setOutputFile(file);
        QTimer cancel;
        connect(&cancel, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<QProgressDialog*>(w))
                    progress->cancel();
        });
        cancel.start(0);
        BoxCatcher boxes;
        QVERIFY(!d->print_report());
        QVERIFY(boxes.texts.isEmpty());
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier report"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("r.pdf")});
    }
};

QTEST_MAIN(TestReport)
#include "test_report.moc"
