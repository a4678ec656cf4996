// The JCAMP-DX folder import dialog on a folder of real files.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <QGroupBox>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/TaggedCurve.h"
#include "import/spectra/LoadDataFromJcampDlg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "projectmodel/ProjectTreeModel.h"

using KVB::Interfaces::NodeMatrix;

// Drives the dialog the way a user would: name a folder, check files in the table, then accept or
// look at the preview. Listing fills one table row per readable file and puts problems into the
// message label, where the tests look for them. Checking an item makes the dialog respond at once,
// be it by taking the mark back, checking others or redrawing the preview. slot_ok() turns the
// checked files into one matrix below the project root and announces it by a signal, through which
// the tests find the node.
class TestJcampDialog : public QObject
{
    Q_OBJECT
private slots:
    void importFolder();
    void previewShowsTheCheckedSpectra();
    void unevenTablesAndRefusedFiles();
};

namespace {

// Looks the file up by the name in column 0, so the tests do not depend on the order of the table.
// -1 means not listed, which one test uses to show that a file was refused.
int rowOf(QTableWidget* t, const QString& name)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == name)
            return r;
    return -1;
}

// The file must be listed, since row -1 has no item. Setting the state triggers the dialog's own
// handling, so the mark may already be gone again when this returns; checked() tells what became
// of it.
void check(QTableWidget* t, const QString& name)
{
    t->item(rowOf(t, name), 0)->setCheckState(Qt::Checked);
}

bool checked(QTableWidget* t, const QString& name)
{
    return t->item(rowOf(t, name), 0)->checkState() == Qt::Checked;
}

QCheckBox* findCheck(QDialog* d, const QString& text)
{
    for (QCheckBox* c : d->findChildren<QCheckBox*>())
        if (c->text() == text)
            return c;
    return nullptr;
}

// The cast needs no check because itemList() was asked for curves only, leaving out grids, markers
// and other plot items.
QList<QwtPlotCurve*> curvesOf(QwtPlot* plot)
{
    QList<QwtPlotCurve*> out;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        out << static_cast<QwtPlotCurve*>(item);
    return out;
}

} // namespace

void TestJcampDialog::importFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"blckpac1.jdx", "o01.jdx", "o04.jdx"})
        QVERIFY(QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/jcamp/") + name, dir.filePath(name)));
    // Copied under another name in capitals and with the other extension, so the listing has to
    // accept .dx as well as .jdx, whatever the case.
    QVERIFY(QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/jcamp/o02.jdx"), dir.filePath("O02.DX")));
    {
        // The inner block ends the file's life before the dialog lists the folder; only then is
        // the text sure to be written out and the file closed.
        QFile bad(dir.filePath("notes.dx"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("no JCAMP-DX here\n");
    }

    KVB::Interfaces::NodeProject root;
    ProjectTreeModel model(&root);
    LoadDataFromJcampDlg dialog(&root, &model);
    // The spy has to be connected before slot_ok() runs, or the one signal it emits would be
    // missed.
    QSignalSpy added(&dialog, &LoadDataFromJcampDlg::selectedNewNode);
    dialog.show();

    // Listing: the unreadable file gets no row and is named in the message
    // label, without a box.
    dialog.directoryCombo()->setEditText(dir.path());
    // Lists the same folder once more. The table must still hold 4 rows afterwards, so a new
    // listing replaces the old one instead of adding to it.
    dialog.slot_directoryChanged(dir.path());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY2(dialog.message()->text().contains(QLatin1String("notes.dx")), qPrintable(dialog.message()->text()));
    QTableWidget* table = dialog.table();
    QCOMPARE(table->rowCount(), 4);
    const int block = rowOf(table, QStringLiteral("blckpac1.jdx"));
    // Columns 1 to 4 hold the number of spectra, the points of each, and the first and last X
    // value.
    QCOMPARE(table->item(block, 1)->text(), QStringLiteral("5"));
    QCOMPARE(table->item(block, 2)->text(), QStringLiteral("176"));
    QCOMPARE(table->item(block, 3)->text(), QStringLiteral("350"));
    QCOMPARE(table->item(block, 4)->text(), QStringLiteral("700"));

    // A first file is accepted; a file of another size is refused.
    check(table, QStringLiteral("o01.jdx"));
    check(table, QStringLiteral("blckpac1.jdx"));
    // blckpac1.jdx has 176 points and o01.jdx 8192. They cannot share a matrix, so the dialog
    // takes the second mark back itself and says why. The first file chosen sets the size.
    QVERIFY(!checked(table, QStringLiteral("blckpac1.jdx")));
    QCOMPARE(dialog.message()->text(), QStringLiteral("Data Length not Matched with the Selected Samples!"));
    // The automatic selection checks the other files of the same size.
    findCheck(&dialog, "Select Size-Matched Data automatically.")->setChecked(true);
    QVERIFY(checked(table, QStringLiteral("o04.jdx")));
    QVERIFY(checked(table, QStringLiteral("O02.DX")));
    QVERIFY(!checked(table, QStringLiteral("blckpac1.jdx")));

    dialog.slot_ok();
    QCOMPARE(added.count(), 1);
    // The signal's first argument identifies the new node, which is then searched from the root;
    // this shows that the matrix really was put into the project tree. The cast gives null if the
    // node is of another type.
    auto* node = qobject_cast<NodeMatrix*>(root.FindNodeInWholeTree(added.at(0).at(0).toString()));
    QVERIFY(node);
    QCOMPARE(node->GetName(), QStringLiteral("new Data"));
    // One row for each of the three checked files, one column for each of the 8192 points.
    QCOMPARE(int(node->getMat()->n_rows), 3);
    QCOMPARE(int(node->getMat()->n_cols), 8192);
    QCOMPARE(node->getRowNames().value(0).value(0), QStringLiteral("o-dichlorobenzene"));
    // The three compression forms gave the same spectrum.
    const arma::mat& m = *node->getMat();
    // The tolerance is zero because the forms differ only in how they write the numbers. As the
    // rows are equal, it does not matter which file became which row.
    QVERIFY(arma::approx_equal(m.row(0), m.row(1), "absdiff", 0.0));
    QVERIFY(arma::approx_equal(m.row(0), m.row(2), "absdiff", 0.0));
    const arma::rowvec axis = node->getRowX();
    QCOMPARE(int(axis.n_elem), 8192);
    // The matrix axis has to rise from the first column to the last.
    QVERIFY(axis[0] < axis[8191]);
}

void TestJcampDialog::previewShowsTheCheckedSpectra()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"blckpac1.jdx", "o01.jdx", "o03.jdx"})
        QVERIFY(QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/jcamp/") + name, dir.filePath(name)));
    KVB::Interfaces::NodeProject root;
    LoadDataFromJcampDlg dialog(&root, nullptr);
    dialog.show();
    // The window must be on screen before positions and visibility are compared, since the layout
    // is only settled then.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kPatientMs));
    dialog.directoryCombo()->setEditText(dir.path());
    QTableWidget* table = dialog.table();
    QCOMPARE(table->rowCount(), 3);

    // The encoding row sits between the preview box and the message row.
    auto top = [&dialog](QWidget* w) { return w->mapTo(&dialog, QPoint(0, 0)).y(); };
    QGroupBox* box = dialog.findChild<QGroupBox*>();
    QVERIFY(box);
    // mapTo() gives positions in the dialog's coordinates, so widgets with different parents can
    // be compared. Top plus height less one is the box's last pixel line, and the encoding row has
    // to begin below it.
    QVERIFY(top(dialog.encoding()) > top(box) + box->height() - 1);
    QVERIFY(top(dialog.message()) > top(dialog.encoding()));
    QCOMPARE(dialog.encoding()->count(), 3);
    QCOMPARE(dialog.encoding()->itemText(0), QStringLiteral("ANSI"));

    QCheckBox* preview = findCheck(&dialog, "Data Preview");
    QVERIFY(preview);
    preview->setChecked(true);
    // Switching the preview on with nothing checked creates no plot; the label asks for a
    // selection, and the request disappears as soon as a file is checked.
    QVERIFY(!dialog.previewPlotWidget());
    QCOMPARE(dialog.message()->text(), QStringLiteral("Please Select Data First!"));

    // A file of five spectra: five curves over its 176 points from 350 to 700.
    check(table, QStringLiteral("blckpac1.jdx"));
    QwtPlot* plot = dialog.previewPlotWidget();
    QVERIFY(plot);
    // Visibility is asked relative to the dialog, so the answer does not depend on whether the
    // dialog itself is shown.
    QVERIFY(plot->isVisibleTo(&dialog));
    QCOMPARE(dialog.message()->text(), QString());
    QList<QwtPlotCurve*> curves = curvesOf(plot);
    QCOMPARE(curves.size(), 5);
    for (QwtPlotCurve* c : curves) {
        QVERIFY(dynamic_cast<TaggedCurve*>(c));
        QCOMPARE(int(c->dataSize()), 176);
        QCOMPARE(c->sample(0).x(), 350.0);
        // With 176 points the last index is 175.
        QCOMPARE(c->sample(175).x(), 700.0);
    }
    // The curves differ (five distinct spectra) and have different colours.
    QVERIFY(curves[0]->sample(50).y() != curves[4]->sample(50).y()
            || curves[0]->sample(100).y() != curves[4]->sample(100).y());
    QVERIFY(curves[0]->pen().color() != curves[1]->pen().color());
    // Rubber-band zoom over the whole plot as its base.
    auto* zoomer = plot->canvas()->findChild<QwtPlotZoomerEx*>();
    QVERIFY(zoomer);
    // The zoom base has to agree with the scale now drawn, because zooming all the way out returns
    // to it.
    QCOMPARE(zoomer->zoomBase().left(), plot->axisScaleDiv(QwtPlot::xBottom).lowerBound());
    // Compared as bounds, not for equality: the scale may reach beyond the data to round values,
    // but must not cut any of it off.
    QVERIFY(plot->axisScaleDiv(QwtPlot::xBottom).lowerBound() <= 350.0);
    QVERIFY(plot->axisScaleDiv(QwtPlot::xBottom).upperBound() >= 700.0);
    // Lets the event loop paint the plot. The picture is saved only when the environment variable
    // names a folder, and the test's result does not depend on it.
    QTest::qWait(50);
    if (!qEnvironmentVariableIsEmpty("LUMETRIX_SCREENSHOTS"))
        dialog.grab().save(qEnvironmentVariable("LUMETRIX_SCREENSHOTS") + "/jcamp_preview.png");

    // Another selection: the preview follows it.
    dialog.slot_deselectAll();
    // With no file checked the plot goes away although the preview is still switched on. The old
    // pointer must not be used after this, so it is fetched again below.
    QVERIFY(!dialog.previewPlotWidget());
    check(table, QStringLiteral("o01.jdx"));
    check(table, QStringLiteral("o03.jdx"));
    plot = dialog.previewPlotWidget();
    QVERIFY(plot);
    curves = curvesOf(plot);
    // One curve for each single-spectrum file, and none left over from the five drawn before.
    QCOMPARE(curves.size(), 2);
    QCOMPARE(int(curves[1]->dataSize()), 8192);
    // The two compression forms draw the same spectrum.
    QCOMPARE(curves[0]->sample(4000).y(), curves[1]->sample(4000).y());

    preview->setChecked(false);
    QVERIFY(!dialog.previewPlotWidget());
}

void TestJcampDialog::unevenTablesAndRefusedFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Reports failure on a short write too, so a test never goes on with half a file. The file is
    // closed when f goes out of scope, before the dialog reads it.
    auto write = [&dir](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    // The title is left out because each file puts its own in front. With both factors at 1, the
    // numbers in the tables are the values themselves.
    const QByteArray header = "##JCAMP-DX= 4.24\n##DATA TYPE= INFRARED SPECTRUM\n##XFACTOR=1\n##YFACTOR=1\n";
    // Pairs at uneven X on the line y = x - 99.
    QVERIFY(write("uneven.jdx", "##TITLE= uneven\n" + header
                                    + "##NPOINTS=4\n##XYPOINTS=(XY..XY)\n100,1; 101,2; 103,4; 106,7\n##END=\n"));
    // Three values where four are declared.
    QVERIFY(write("short.jdx", "##TITLE= short\n" + header
                                   + "##FIRSTX=100\n##LASTX=106\n##NPOINTS=4\n##XYDATA=(X++(Y..Y))\n"
                                     "100 1 3 5\n##END=\n"));
    // Complete, but its second line says it begins four steps further on.
    QVERIFY(write("labels.jdx", "##TITLE= labels\n" + header
                                    + "##FIRSTX=100\n##LASTX=106\n##NPOINTS=4\n##XYDATA=(X++(Y..Y))\n"
                                      "100 1 3\n112 5 7\n##END=\n"));

    KVB::Interfaces::NodeProject root;
    LoadDataFromJcampDlg dialog(&root, nullptr);
    // Connected before the import, as the count of one signal further down depends on it.
    QSignalSpy added(&dialog, &LoadDataFromJcampDlg::selectedNewNode);
    dialog.show();
    // Listing the folder raises no box: the refused file is named with its
    // reason in the message label, and the other two are listed, one with
    // the remark on its X values.
    dialog.directoryCombo()->setEditText(dir.path());
    dialog.slot_directoryChanged(dir.path());
    QVERIFY(!QApplication::activeModalWidget());
    const QString text = dialog.message()->text();
    QVERIFY2(text.startsWith(QLatin1String("Left out of the list:")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Read with remarks:")), qPrintable(text));
    QTableWidget* table = dialog.table();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(rowOf(table, QStringLiteral("short.jdx")), -1);
    // The message gives both counts, 3 found against 4 declared, so the user can tell what is
    // wrong with the file.
    QVERIFY2(text.contains(QLatin1String("short.jdx: the data table holds 3 points, but ##NPOINTS declares 4")),
             qPrintable(text));
    // The step is (106 - 100) / 3 = 2. The first line holds the values at 100 and 102, so the
    // second should begin at 104; 112 is four steps further. As the number of values is right, the
    // file is read all the same and only gets a remark.
    QVERIFY2(text.contains(QLatin1String("labels.jdx: line 2 of the data table begins at X = 112")), qPrintable(text));
    const int uneven = rowOf(table, QStringLiteral("uneven.jdx"));
    QCOMPARE(table->item(uneven, 2)->text(), QStringLiteral("4"));
    QCOMPARE(table->item(uneven, 3)->text(), QStringLiteral("100"));
    QCOMPARE(table->item(uneven, 4)->text(), QStringLiteral("106"));

    // Both files are imported on the even axis from 100 to 106: the pairs
    // resampled from their own X, the complete table as it stands.
    check(table, QStringLiteral("uneven.jdx"));
    check(table, QStringLiteral("labels.jdx"));
    // Accepted next to uneven.jdx: both have 4 points from 100 to 106.
    QVERIFY(checked(table, QStringLiteral("labels.jdx")));
    dialog.slot_ok();
    QCOMPARE(added.count(), 1);
    auto* node = qobject_cast<NodeMatrix*>(root.FindNodeInWholeTree(added.at(0).at(0).toString()));
    QVERIFY(node);
    QVERIFY(arma::approx_equal(node->getRowX(), arma::rowvec{100, 102, 104, 106}, "absdiff", 1e-12));
    const arma::mat& m = *node->getMat();
    QCOMPARE(int(m.n_rows), 2);
    // The row is found by the spectrum's title, so the order of import does not matter. With two
    // rows in the matrix, 1 - row is the other one.
    const int row = node->getRowNames().value(0).indexOf(QStringLiteral("uneven"));
    QVERIFY(row >= 0);
    // X = 102 lies halfway between 101 and 103, so 2 and 4 give 3; 104 lies a third of the way
    // from 103 to 106, so 4 and 7 give 5. The small tolerance allows for rounding in this
    // calculation.
    QVERIFY(arma::approx_equal(m.row(arma::uword(row)), arma::rowvec{1, 3, 5, 7}, "absdiff", 1e-12));
    // No tolerance here: the values 1, 3, 5, 7 are taken over without resampling, and the wrong
    // line label has not shifted them.
    QVERIFY(arma::approx_equal(m.row(arma::uword(1 - row)), arma::rowvec{1, 3, 5, 7}, "absdiff", 0.0));
}

// The dialog and its plot are widgets and need a full QApplication, which this macro creates.
QTEST_MAIN(TestJcampDialog)
#include "guitest_jcamp_dialog.moc"
