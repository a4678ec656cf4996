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

#include "../app/ModalDriver.h"
#include "LoadDataFromJcampDlg.h"
#include "NodeMatrix.h"
#include "NodeProject.h"
#include "ProjectTreeModel.h"

using KVB::Interfaces::NodeMatrix;

class TestJcampDialog : public QObject
{
    Q_OBJECT
private slots:
    void importFolder();
};

namespace {

int rowOf(QTableWidget* t, const QString& name)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == name)
            return r;
    return -1;
}

void check(QTableWidget* t, const QString& name)
{
    t->item(rowOf(t, name), 0)->setCheckState(Qt::Checked);
}

bool checked(QTableWidget* t, const QString& name)
{
    return t->item(rowOf(t, name), 0)->checkState() == Qt::Checked;
}

} // namespace

void TestJcampDialog::importFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"blckpac1.jdx", "o01.jdx", "o04.jdx"})
        QVERIFY(QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/jcamp/") + name, dir.filePath(name)));
    QVERIFY(QFile::copy(QStringLiteral(LUMETRIX_TEST_DATA "/jcamp/o02.jdx"), dir.filePath("O02.DX")));
    {
        QFile bad(dir.filePath("notes.dx"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("no JCAMP-DX here\n");
    }

    KVB::Interfaces::NodeProject root;
    ProjectTreeModel model(&root);
    LoadDataFromJcampDlg dialog(&root, &model);
    QSignalSpy added(&dialog, &LoadDataFromJcampDlg::selectedNewNode);
    dialog.show();

    // Listing: the unreadable file gets no row and is named in one warning.
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    dialog.directoryCombo()->setEditText(dir.path());
    QTRY_VERIFY(driver.done());
    QVERIFY(text.contains(QLatin1String("notes.dx")));
    QTableWidget* table = dialog.table();
    QCOMPARE(table->rowCount(), 4);
    const int block = rowOf(table, QStringLiteral("blckpac1.jdx"));
    QCOMPARE(table->item(block, 1)->text(), QStringLiteral("5"));
    QCOMPARE(table->item(block, 2)->text(), QStringLiteral("176"));
    QCOMPARE(table->item(block, 3)->text(), QStringLiteral("350"));
    QCOMPARE(table->item(block, 4)->text(), QStringLiteral("700"));

    // A first file is accepted; a file of another size is refused.
    check(table, QStringLiteral("o01.jdx"));
    check(table, QStringLiteral("blckpac1.jdx"));
    QVERIFY(!checked(table, QStringLiteral("blckpac1.jdx")));
    QCOMPARE(dialog.message()->text(), QStringLiteral("Data Length not Matched with the Selected Samples!"));
    // The automatic selection checks the other files of the same size.
    dialog.findChild<QCheckBox*>()->setChecked(true);
    QVERIFY(checked(table, QStringLiteral("o04.jdx")));
    QVERIFY(checked(table, QStringLiteral("O02.DX")));
    QVERIFY(!checked(table, QStringLiteral("blckpac1.jdx")));

    dialog.slot_ok();
    QCOMPARE(added.count(), 1);
    auto* node = qobject_cast<NodeMatrix*>(root.FindNodeInWholeTree(added.at(0).at(0).toString()));
    QVERIFY(node);
    QCOMPARE(node->GetName(), QStringLiteral("new Data"));
    QCOMPARE(int(node->getMat()->n_rows), 3);
    QCOMPARE(int(node->getMat()->n_cols), 8192);
    QCOMPARE(node->getRowNames().value(0).value(0), QStringLiteral("o-dichlorobenzene"));
    // The three compression forms gave the same spectrum.
    const arma::mat& m = *node->getMat();
    QVERIFY(arma::approx_equal(m.row(0), m.row(1), "absdiff", 0.0));
    QVERIFY(arma::approx_equal(m.row(0), m.row(2), "absdiff", 0.0));
    const arma::rowvec axis = node->getRowX();
    QCOMPARE(int(axis.n_elem), 8192);
    QVERIFY(axis[0] < axis[8191]);
}

QTEST_MAIN(TestJcampDialog)
#include "guitest_jcamp_dialog.moc"
