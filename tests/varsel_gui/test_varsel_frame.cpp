// The frame every variable-selection dialog and pane stands on, driven
// through a probe member that computes nothing: choosing data from the tree,
// the cross-validation page, the forced variable lists, the result table and
// the checks before a run.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

#include "support/BoxCatcher.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "project/DefineRangeDlg.h"
#include "projectmodel/ProjectTreeModel.h"
#include "varsel/frame/VarSelectBaseDialog.h"

using namespace KVB::Interfaces;

namespace {

// A member that only counts its computes.
class ProbeDialog : public VarSelectBaseDialog
{
public:
    ProbeDialog(QAbstractItemModel* model, NodeBase* project) : VarSelectBaseDialog(model, project)
    {
        setupFrame(nullptr);
        connect(this, &VarSelectBaseDialog::updateRangeOfMaxPCSignal, this, [this] { updateRangeOfMaxPC(); });
        maxPCSpinBox->setRange(1, 10000000);
        maxVarNumSpinBox->setRange(1, 10000000);
    }
    void on_computeBtn_clicked() override { ++computes; }
    void on_okBtn_clicked() override {}
    void doWhenFixedParaChanged() override {}
    void saveOtherPara() override {}
    bool isOtherParaChanged() override { return false; }
    void selfDoWhenMatChanged() override {}
    void setParaDefaultValue() override {}
    int computes = 0;
};

NodeMatrix* matrix(const QString& name, arma::uword rows, arma::uword cols, NodeBase* parent)
{
    auto* m = new NodeMatrix(name);
    arma::arma_rng::set_seed(7);
    arma::mat y(rows, 1, arma::fill::randn);
    m->resetData(name, arma::mat(rows, cols, arma::fill::randu), {}, {}, {}, {}, SampleClassTables(), y,
                 {QStringLiteral("y")}, arma::mat(), {}, parent, false);
    return m;
}

// A project of two matrices (10 x 6 and 8 x 4), a row set and a column set
// of the first, a column set of the second and an empty matrix, shown in the
// project tree model the dialog gets.
struct Project
{
    Project()
    {
        first = matrix(QStringLiteral("first"), 10, 6, &root);
        second = matrix(QStringLiteral("second"), 8, 4, &root);
        rows = new NodeMatrixRowSet(QStringLiteral("rows"), first, QVector<int>{1, 3, 5, 7}, &root);
        rows2 = new NodeMatrixRowSet(QStringLiteral("rows2"), first, QVector<int>{0, 2}, &root);
        cols = new NodeMatrixColSet(QStringLiteral("cols"), first, QVector<int>{0, 4}, &root);
        otherCols = new NodeMatrixColSet(QStringLiteral("otherCols"), second, QVector<int>{1}, &root);
        empty = new NodeMatrix(QStringLiteral("empty"), &root);
        model.reset(new ProjectTreeModel(&root));
        dialog.reset(new ProbeDialog(model.get(), &root));
    }
    QModelIndex indexOf(NodeBase* node) const
    {
        const int row = root.GetChildren().indexOf(node);
        return model->index(row, 0);
    }
    // Makes the node current in the tree; true when Add is enabled for it.
    bool offers(NodeBase* node) const
    {
        dialog->setCurrentTreeIndex(indexOf(node));
        return dialog->addBtn->isEnabled();
    }
    void add(NodeBase* node) const
    {
        dialog->setCurrentTreeIndex(indexOf(node));
        dialog->clickAddBtn();
    }

    NodeProject root;
    NodeMatrix* first = nullptr;
    NodeMatrix* second = nullptr;
    NodeMatrixRowSet* rows = nullptr;
    NodeMatrixRowSet* rows2 = nullptr;
    NodeMatrixColSet* cols = nullptr;
    NodeMatrixColSet* otherCols = nullptr;
    NodeMatrix* empty = nullptr;
    std::unique_ptr<ProjectTreeModel> model;
    std::unique_ptr<ProbeDialog> dialog;
};

QStringList column(QTableWidget* table, int c)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r)
        out << (table->item(r, c) ? table->item(r, c)->text() : QString());
    return out;
}

} // namespace

class TestVarSelFrame : public QObject
{
    Q_OBJECT
private slots:
    void choosingData();
    void pairResolvesToItsRowsAndColumns();
    void crossValidationPage();
    void customSegments();
    void forcedListChecks_data();
    void forcedListChecks();
    void forcedExcludeAgainstInclude();
    void forcedListsFromTheColumnDialog();
    void resultTableSorts();
    void codes();
    void workingCopies();
};

void TestVarSelFrame::choosingData()
{
    Project p;
    ProbeDialog* d = p.dialog.get();
    // Fresh: nothing chosen, everything that needs data disabled; the first
    // node of the tree is current and acceptable.
    QVERIFY(d->addBtn->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(d->removeBtn), static_cast<QWidget*>(d->computeBtn),
                       static_cast<QWidget*>(d->okBtn), static_cast<QWidget*>(d->includeLineEdit),
                       static_cast<QWidget*>(d->includeSelectBtn)})
        QVERIFY(!w->isEnabled());
    QVERIFY(!p.offers(p.empty));

    // A matrix alone: nothing else may join it.
    p.add(p.first);
    QCOMPARE(d->dataListWidget->count(), 1);
    QVERIFY(d->computeBtn->isEnabled() && d->removeBtn->isEnabled() && d->includeLineEdit->isEnabled());
    QCOMPARE(d->yComboBox->currentText(), QStringLiteral("y"));
    QCOMPARE(d->cvTypeComboBox->currentIndex(), 3);
    QCOMPARE(d->segNumSpinBox->maximum(), 10);
    for (NodeBase* other : {static_cast<NodeBase*>(p.second), static_cast<NodeBase*>(p.rows),
                            static_cast<NodeBase*>(p.cols), static_cast<NodeBase*>(p.first)})
        QVERIFY(!p.offers(other));

    // Removing the last entry takes everything back.
    d->dataListWidget->setCurrentRow(0);
    d->removeBtn->click();
    QCOMPARE(d->dataListWidget->count(), 0);
    for (QWidget* w : {static_cast<QWidget*>(d->removeBtn), static_cast<QWidget*>(d->computeBtn),
                       static_cast<QWidget*>(d->okBtn), static_cast<QWidget*>(d->includeLineEdit),
                       static_cast<QWidget*>(d->excludeSelectBtn)})
        QVERIFY(!w->isEnabled());

    // A row set pairs with a column set of the same matrix only.
    p.add(p.rows);
    QVERIFY(!p.offers(p.rows2));
    QVERIFY(!p.offers(p.otherCols));
    QVERIFY(!p.offers(p.first));
    QVERIFY(p.offers(p.cols));
}

void TestVarSelFrame::pairResolvesToItsRowsAndColumns()
{
    Project p;
    p.add(p.rows);
    p.add(p.cols);
    ProbeDialog* d = p.dialog.get();
    int n = 0, m = 0;
    QVERIFY(d->getSampleCount(n) && d->getVariableCount(m));
    QCOMPARE(n, 4);
    QCOMPARE(m, 2);
    QVERIFY(d->getSelectedMatrix());
    const arma::mat expected = p.first->getMat()->submat(arma::uvec{1, 3, 5, 7}, arma::uvec{0, 4});
    QVERIFY(arma::approx_equal(*d->workingMatrix()->getMat(), expected, "absdiff", 0.0));
}

void TestVarSelFrame::crossValidationPage()
{
    Project p;
    p.add(p.first); // 10 samples
    ProbeDialog* d = p.dialog.get();
    // The counts settle on a consistent pair.
    d->segNumSpinBox->setValue(4);
    QCOMPARE(d->segNumSpinBox->value(), 5);
    QCOMPARE(d->samplesPerSegSpinBox->value(), 2);
    QCOMPARE(d->sampleTable->rowCount(), 5);
    QCOMPARE(column(d->sampleTable, 1), (QStringList{"2", "2", "2", "2", "2"}));
    // The latent variables leave room for the largest segment.
    d->selectCVType(2); // blocks of 112233
    d->segNumSpinBox->setValue(3);
    QCOMPARE(d->maxPCSpinBox->maximum(), 10 - d->maxSamplesInSegment() - 1);
    // Leave-one-out: one sample per segment, both counts fixed.
    d->selectCVType(0);
    QCOMPARE(d->segNumSpinBox->value(), 10);
    QCOMPARE(d->samplesPerSegSpinBox->value(), 1);
    QVERIFY(!d->segNumSpinBox->isEnabled() && !d->samplesPerSegSpinBox->isEnabled());
    QCOMPARE(d->sampleTable->rowCount(), 10);
    const arma::Col<unsigned int> v = d->currentCVIndex();
    QCOMPARE(v.n_elem, arma::uword(10));
}

void TestVarSelFrame::customSegments()
{
    Project p;
    p.add(p.first); // 10 samples, 5 interleaved segments of 2
    ProbeDialog* d = p.dialog.get();
    d->segNumSpinBox->setValue(5);
    d->selectCVType(4);
    QVERIFY(d->segmentLineEdit->isEnabled());
    // Typing a segment keeps numbers in range once, sorted, and takes them
    // out of the other segments.
    d->sampleTable->setCurrentCell(0, 2);
    d->segmentLineEdit->setText(QStringLiteral("3,1,3,12,2"));
    d->writeLineEditToCol3();
    QCOMPARE(d->segmentLineEdit->text(), QStringLiteral("1,2,3"));
    QCOMPARE(d->sampleTable->item(0, 2)->text(), QStringLiteral("1,2,3"));
    for (int r = 1; r < d->sampleTable->rowCount(); ++r)
        for (const QString& s : d->sampleTable->item(r, 2)->text().split(QLatin1Char(','), Qt::SkipEmptyParts))
            QVERIFY(s.toInt() > 3);
    int listed = 0;
    for (int r = 0; r < d->sampleTable->rowCount(); ++r)
        listed += d->sampleTable->item(r, 1)->text().toInt();
    QCOMPARE(listed + d->notFoundLineEdit->text().split(QLatin1Char(','), Qt::SkipEmptyParts).size(), 10);

    // Every sample placed: the segment vector follows the table.
    d->sampleTable->setCurrentCell(1, 2);
    d->segmentLineEdit->setText(QStringLiteral("4,5,6,7,8,9,10"));
    d->writeLineEditToCol3();
    d->segNumSpinBox->setValue(2);
    QCOMPARE(d->sampleTable->rowCount(), 2);
    QVERIFY(d->notFoundLineEdit->text().isEmpty());
    QVERIFY(arma::all(d->currentCVIndex() == arma::Col<unsigned int>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));

    // Samples left out of every segment: shown, and Run refuses to go on.
    d->sampleTable->setCurrentCell(1, 2);
    d->segmentLineEdit->setText(QStringLiteral("4,5,6"));
    d->writeLineEditToCol3();
    QCOMPARE(d->notFoundLineEdit->text(), QStringLiteral("7,8,9,10"));
    QVERIFY(!d->okBtn->isEnabled());
    BoxCatcher boxes;
    d->computeBtn->click();
    QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("Please Check the Sample Table for Cross-validation.")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning!")});
    QCOMPARE(d->computes, 0);
}

void TestVarSelFrame::forcedListChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("tip");
    QTest::newRow("repeats and range") << "5,200,5,7,7,5" << "5,7" << "200 are out of range. 5 7 are repetitive. ";
    QTest::newRow("bounds") << "100,101,0,1" << "100,1" << "101 0 are out of range. ";
    QTest::newRow("trailing commas") << "1,2,," << "1,2" << "";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("too large for 32 bits") << "99999999999,3" << "3" << "99999999999 are out of range. ";
}

void TestVarSelFrame::forcedListChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, tip);
    NodeProject root;
    NodeMatrix* data = matrix(QStringLiteral("wide"), 6, 100, &root);
    ProjectTreeModel model(&root);
    ProbeDialog d(&model, &root);
    d.setCurrentTreeIndex(model.index(root.GetChildren().indexOf(data), 0));
    d.clickAddBtn();
    d.includeLineEdit->setToolTip(QStringLiteral("an earlier finding"));
    d.includeLineEdit->setText(typed);
    d.checkLineEditIncludeContents();
    QCOMPARE(d.includeLineEdit->text(), kept);
    QCOMPARE(d.includeLineEdit->toolTip(), tip);
}

void TestVarSelFrame::forcedExcludeAgainstInclude()
{
    Project p;
    p.add(p.first); // 6 variables
    ProbeDialog* d = p.dialog.get();
    d->includeLineEdit->setText(QStringLiteral("3,4"));
    d->excludeLineEdit->setText(QStringLiteral("4,4,5"));
    d->checkLineEditExcludeContents();
    QCOMPARE(d->excludeLineEdit->text(), QStringLiteral("5"));
    QCOMPARE(d->excludeLineEdit->toolTip(), QStringLiteral("4 4 had been in forceInclude lineEdit. "));
    QCOMPARE(d->includeLineEdit->text(), QStringLiteral("3,4"));
    // The index vectors: 0-based, sorted, once each, in range; 7 and 07 are
    // one variable.
    d->includeLineEdit->setText(QStringLiteral("6,07,2,7,6,9"));
    QVERIFY(arma::all(d->forceIncludeIndices() == arma::Col<unsigned int>{1, 5}));
    d->includeLineEdit->clear();
    QVERIFY(d->forceIncludeIndices().is_empty());
}

// Accepts the next column-range dialog with the given text.
static void acceptColumns(const QString& text)
{
    QTimer::singleShot(100, [text] {
        auto* dlg = qobject_cast<DefineColRangeDlg*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->rangeEdit()->setText(text);
        dlg->accept();
    });
}

void TestVarSelFrame::forcedListsFromTheColumnDialog()
{
    NodeProject root;
    NodeMatrix* data = matrix(QStringLiteral("wide"), 6, 20, &root);
    ProjectTreeModel model(&root);
    ProbeDialog d(&model, &root);
    d.setCurrentTreeIndex(model.index(root.GetChildren().indexOf(data), 0));
    d.clickAddBtn();
    // Forcing more variables in than the maximum raises the maximum.
    d.maxVarNumSpinBox->setValue(5);
    acceptColumns(QStringLiteral("1,2,3"));
    d.includeSelectBtn->click();
    QCOMPARE(d.includeLineEdit->text(), QStringLiteral("1,2,3"));
    QCOMPARE(d.maxVarNumSpinBox->value(), 5);
    acceptColumns(QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
    d.includeSelectBtn->click();
    QCOMPARE(d.maxVarNumSpinBox->value(), 10);
    // The exclude list is checked against the include list at once.
    acceptColumns(QStringLiteral("2,15"));
    d.excludeSelectBtn->click();
    QCOMPARE(d.excludeLineEdit->text(), QStringLiteral("15"));
    QCOMPARE(d.excludeLineEdit->toolTip(), QStringLiteral("2 had been in forceInclude lineEdit. "));
}

void TestVarSelFrame::resultTableSorts()
{
    Project p;
    p.add(p.first);
    ProbeDialog* d = p.dialog.get();
    NodeCommandVarSelPLSUVE command;
    command.setSelectedIndex(arma::Col<unsigned int>{4, 0, 2, 3});
    const arma::mat values{{10.0, 0.0, 9.5, 10.0, 100.0, 0.0}};
    d->includeLineEdit->setText(QStringLiteral("3"));
    d->resultShown = true;
    d->drawVariableStates(values, d->resultPlot, &command);
    d->fillResultTable(values, &command);
    // Filled and sorted by variable, states from the marks; the result
    // enables OK.
    QCOMPARE(column(d->resultTable, 0), (QStringList{"1", "3", "4", "5"}));
    QCOMPARE(column(d->resultTable, 2), (QStringList{"Selected", "Included by Force", "Selected", "Selected"}));
    QVERIFY(d->okBtn->isEnabled());
    // Values sort as numbers; equal values keep their order both ways.
    d->changeSort(1);
    QCOMPARE(column(d->resultTable, 0), (QStringList{"5", "1", "4", "3"}));
    d->changeSort(1);
    QCOMPARE(column(d->resultTable, 0), (QStringList{"3", "1", "4", "5"}));
    // The first click on "Variable" after a fill sorts descending.
    d->fillResultTable(values, &command);
    d->changeSort(0);
    QCOMPARE(column(d->resultTable, 0), (QStringList{"5", "4", "3", "1"}));
    d->changeSort(0);
    QCOMPARE(column(d->resultTable, 0), (QStringList{"1", "3", "4", "5"}));
}

void TestVarSelFrame::codes()
{
    Project p;
    ProbeDialog* d = p.dialog.get();
    const int scaleCodes[] = {-1, 1, 0, 2};
    const int centerCodes[] = {-1, 0, 1, 2};
    for (int i = 0; i < 4; ++i) {
        d->scaleComboBox->setCurrentIndex(i);
        QCOMPARE(d->currentScaleMethod(), scaleCodes[i]);
        d->centerComboBox->setCurrentIndex(i);
        QCOMPARE(d->currentCenterMethod(), centerCodes[i]);
        d->selectScaleMethod(scaleCodes[i]);
        QCOMPARE(d->scaleComboBox->currentIndex(), i);
        d->selectCenterMethod(centerCodes[i]);
        QCOMPARE(d->centerComboBox->currentIndex(), i);
    }
    d->selectScaleMethod(7);
    QCOMPARE(d->scaleComboBox->currentIndex(), 0);
}

// A run or an apply cuts the matrix it is given, so it always gets a new
// node: a clone of a data matrix, a plain matrix filled from a result
// matrix.
void TestVarSelFrame::workingCopies()
{
    const arma::mat values(5, 3, arma::fill::randu);
    NodeMatrixDataRef result(QStringLiteral("scores"), values, true, true);
    std::unique_ptr<NodeMatrix> copy(VarSelectFrameCore::makeWorkingCopy(&result));
    QVERIFY(copy);
    QVERIFY(copy.get() != &result);
    QCOMPARE(copy->GetNodeType(), int(NodeType::Matrix));
    QCOMPARE(copy->GetName(), QStringLiteral("scores"));
    QVERIFY(arma::approx_equal(*copy->getMat(), values, "absdiff", 0.0));

    std::unique_ptr<NodeMatrix> plain(matrix(QStringLiteral("plain"), 4, 2, nullptr));
    std::unique_ptr<NodeMatrix> clone(VarSelectFrameCore::makeWorkingCopy(plain.get()));
    QVERIFY(clone && clone.get() != plain.get());
    QVERIFY(arma::approx_equal(*clone->getMat(), *plain->getMat(), "absdiff", 0.0));
    QVERIFY(!VarSelectFrameCore::makeWorkingCopy(nullptr));
}

QTEST_MAIN(TestVarSelFrame)
#include "test_varsel_frame.moc"
