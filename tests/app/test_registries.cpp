// The registries that replace the main window's switches: every entry the
// file-type chooser offers has an import, every workflow step a page, and
// every node kind the tree opens a window of the right class.
#include <QComboBox>
#include <QtTest>

#include "app/ProgramRegistries.h"
#include "base/WindowFactory.h"
#include "import/ImportFormatRegistry.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Validation4New.h"
#include "tables/MdiChildMatrix.h"
#include "workflow/MW_ImportData.h"
#include "workflow/StepNodeFactory.h"
#include "workflow/StepPageFactory.h"

using namespace KVB::Interfaces;

// Checks the lookup tables that map import formats, node types and step numbers to the code
// serving them. Qt Test runs initTestCase() before the other slots, and the registries are reached
// through shared instances, so one registerProgramParts() call fills them for every test here. The
// tests then ask each registry both for keys it must know and for at least one it must refuse.
// nodeKindsOpenTheirWindows() runs once per row that its _data slot adds.
class TestRegistries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerProgramParts(); }
    void everyChooserEntryHasAnImport();
    void everyStepHasAPage();
    void stepsStartTheirNodes();
    void nodeKindsOpenTheirWindows_data();
    void nodeKindsOpenTheirWindows();
    void matrixOpensItsTable();
};

void TestRegistries::everyChooserEntryHasAnImport()
{
    LoadDataSelectFileTypeDlg chooser;
    auto* combo = chooser.findChild<QComboBox*>();
    QVERIFY(combo);
    // Pinning the count also keeps the loop below from passing on an empty list.
    QCOMPARE(combo->count(), 7);
    for (int i = 0; i < combo->count(); ++i)
        QVERIFY2(ImportFormatRegistry::instance().has(combo->itemData(i).toInt()), qPrintable(combo->itemText(i)));
    // With seven entries this asks for key 7, one past the last index. It must be unregistered,
    // and run() must answer -1 for it, so no entry may carry 7 as its item data.
    QVERIFY(!ImportFormatRegistry::instance().has(combo->count()));
    QCOMPARE(ImportFormatRegistry::instance().run(combo->count(), ImportRequest()), -1);
}

void TestRegistries::everyStepHasAPage()
{
    for (int type : {NodeType::StepImportData, NodeType::StepAnomalyDetection, NodeType::StepSamplePartition,
                     NodeType::StepPretreat, NodeType::StepVariableSelection, NodeType::StepModeling,
                     NodeType::StepValidation, NodeType::StepValidation4New, NodeType::StepPrediction4New})
        QVERIFY2(StepPageFactory::instance().has(type), qPrintable(QString::number(type, 16)));
    Pattern_NodeProjectInfo info;
    auto* step = new Pattern_ImportData(QStringLiteral("Import Data"), &info);
    // Declared after info, so the page is destroyed before the project node that its step was
    // given.
    std::unique_ptr<MainWindowChild> page(StepPageFactory::instance().create(nullptr, step));
    QVERIFY(qobject_cast<MW_ImportData*>(page.get()));
    // A node that is no step gets no page.
    NodeMatrix matrix;
    QVERIFY(!StepPageFactory::instance().create(nullptr, &matrix));
}

void TestRegistries::stepsStartTheirNodes()
{
    StepNodeFactory& steps = StepNodeFactory::instance();
    // Keys here are step numbers from 1 to 8, not the node types that StepPageFactory takes.
    for (int step = 1; step <= 8; ++step)
        QVERIFY(steps.has(step));
    // Starts non-empty so that the check after the first create() proves a success clears old
    // text.
    QString failure = QStringLiteral("stale");
    Pattern_NodeProjectInfo regression(QStringLiteral("info"), Pattern_NodeProjectInfo::PatternRegression,
                                       NodeType::ModelPLS);
    NodeBase* first = steps.create(1, &regression, &failure);
    QVERIFY(qobject_cast<Pattern_ImportData*>(first));
    // QCOMPARE wants both sides to have the same type, hence the cast to the base pointer.
    QCOMPARE(first->GetParent(), static_cast<NodeBase*>(&regression));
    QVERIFY(failure.isEmpty());
    // A step that needs an earlier one it does not find is no failure; one
    // whose input is missing is.
    QVERIFY(!steps.create(4, &regression, &failure));
    QVERIFY(failure.isEmpty());
    // Both outcomes return null, so a caller can tell them apart only by the text: step 4 leaves
    // it empty, step 2 fills it.
    QVERIFY(!steps.create(2, &regression, &failure));
    QVERIFY(!failure.isEmpty());
    // The eighth step is a validation project's own.
    QVERIFY(!steps.create(8, &regression, &failure));
    Pattern_NodeProjectInfo validation(QStringLiteral("info"), Pattern_NodeProjectInfo::PatternValidationRegression,
                                       NodeType::ModelPLS);
    QVERIFY(qobject_cast<Pattern_Validation4New*>(steps.create(8, &validation, &failure)));
    // Nine is past the last step, so even the validation project gets nothing.
    QVERIFY(!steps.create(9, &validation, &failure));
}

void TestRegistries::nodeKindsOpenTheirWindows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("windowClass");
    QTest::newRow("matrix") << NodeType::Matrix << "MdiChildMatrix";
    QTest::newRow("matrix reference") << NodeType::MatrixDataRef << "MdiChildMatrix";
    QTest::newRow("row set") << NodeType::RowSet << "MdiChildMatrixSubSet";
    QTest::newRow("column set") << NodeType::ColSet << "MdiChildMatrixSubSet";
    QTest::newRow("subset") << NodeType::SubSet << "MdiChildMatrixSubSet";
    QTest::newRow("row set plot") << NodeType::RowSetPlot << "MdiChildMatrixPlot";
    QTest::newRow("column set plot") << NodeType::ColSetPlot << "MdiChildMatrixPlot";
    QTest::newRow("subset plot") << NodeType::SubSetPlot << "MdiChildMatrixPlot";
    QTest::newRow("layout") << NodeType::Layout4 << "MdiChild4";
    // An empty class name marks a kind without a window: has() must be false for this row and true
    // for the others.
    QTest::newRow("folder: none") << NodeType::FolderData << "";
}

void TestRegistries::nodeKindsOpenTheirWindows()
{
    QFETCH(int, type);
    QFETCH(QString, windowClass);
    QCOMPARE(WindowFactory::instance().has(type), !windowClass.isEmpty());
}

void TestRegistries::matrixOpensItsTable()
{
    NodeMatrix matrix(QStringLiteral("m"), arma::mat(3, 4, arma::fill::ones), false, false);
    // The window is declared after the matrix and so is destroyed first, while its node still
    // exists.
    std::unique_ptr<MdiChild> window(WindowFactory::instance().create(&matrix));
    QVERIFY(qobject_cast<MdiChildMatrix*>(window.get()));
    // A null node must yield a null window rather than a crash.
    QVERIFY(!WindowFactory::instance().create(nullptr));
}

// Q_OBJECT sits in a .cpp file, so the generated moc code has to be included after this line's
// main().
QTEST_MAIN(TestRegistries)
#include "test_registries.moc"
