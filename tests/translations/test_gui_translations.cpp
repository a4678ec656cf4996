// The interface in the two languages the start-up offers: the translation
// files it installs for its language setting, and what the user then reads
// in the file-type chooser, the import dialogs, the workflow's first step
// page and the step buttons; in Chinese also the names, tags and titles the
// program writes into a project (result tabs and their chooser, plot titles,
// tree nodes, the information pane, table headers, the start page), the
// progress window of a running computation, the reasons in the boxes of
// refused ones and the tree of a project of fitted models; and number
// fields wide enough to show their values whole.
#include "import/LoadDataSelectFileTypeDlg.h"
#include "import/spectra/LoadDataFromFossDlg.h"
#include "import/spectra/LoadDataFromJcampDlg.h"
#include "app/MainWindowNew.h"
#include "app/StartUp.h"
#include "app/StepButtonGroup.h"
#include "import/loadDataFromASCIIDlg.h"
#include "import/loadDataFromExcelDlg.h"
#include "import/loadDataFromExcelDlg2.h"
#include "import/loadDataFromMatlabDlg.h"
#include "import/spectra/loadDataFromSpaDlg.h"
#include "import/spectra/loadDataFromSpcDlg.h"
#include "import/selectMatrixForLoadDataDlg.h"
#include "import/loadFileFromFoldDlg.h"

#include "algorithms/OrvaneDllLanguage.h"
#include "algorithms/ResultText.h"
#include "app/MdiChildStartPage.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/props/PlotTittleProperty_3D.h"
#include "nodes/props/axisXProperty_3D.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeText.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "batch/BatchTreatmentDlg.h"
#include "batch/batchDlg.h"
#include "modeling/ModelDlg_PLS.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NewSampleResults.h"
#include "nodes/predict/NodeNewSampleResult.h"
#include "params/PreciseDoubleSpinBox.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "pretreat/Aliment_COWDialg.h"
#include "pretreat/BaseLineRemove_airPLSDialog.h"
#include "pretreat/BaseLineRemove_Offset.h"
#include "pretreat/CenterScaleDialog.h"
#include "pretreat/DeriDiffDlg.h"
#include "pretreat/DeriSGDlg.h"
#include "pretreat/DeTrendingDialog.h"
#include "pretreat/GapDlg.h"
#include "pretreat/GapSegDlg.h"
#include "pretreat/GaussiaFilterDlg.h"
#include "pretreat/InterpolateDialog.h"
#include "pretreat/MedianFilterDlg.h"
#include "pretreat/MoveAverageDlg.h"
#include "pretreat/MSCDialog.h"
#include "pretreat/NoiseDialog.h"
#include "pretreat/NormalizeDlg.h"
#include "pretreat/OSCDialog.h"
#include "pretreat/QuantileNormDialog.h"
#include "pretreat/ReduceAverageDialog.h"
#include "pretreat/SGDlg.h"
#include "pretreat/SmoothPLSDlg.h"
#include "pretreat/SNVDlg.h"
#include "pretreat/TransposeDlg.h"
#include "report/dataReport.h"
#include "plot3d/About3DGraph_Scatter.h"
#include "plot3dview/plot3D.h"

#include <QListWidget>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QValue3DAxis>
#include "ribbon/RibbonStyle.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "tables/MdiChildMatrix.h"
#include "tables/models/MatrixFixedHTableViewModel.h"
#include "tables/models/MatrixFixedVTableViewModel.h"
#include "workflow/tabs/ResultTabFactory.h"
#include "workflow/tabs/ResultTabWidgetBase.h"
#include "support/ModalDriver.h"
#include "support/TestFixtures.h"
#include "../nodes/ProjectXmlEdit.h"
#include "nodes/io/ProjectFile.h"

#include <qwt_plot.h>
#include <qwt_text.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTextEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <functional>

#include <QListView>
#include <QStringListModel>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

using namespace KVB::Interfaces;

namespace {

QString dataFile(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/") + name;
}

// The step buttons' captions, the same in both languages.
const QStringList kStepCaptions = {
    QStringLiteral(" 第一步：\n 原始谱图"), QStringLiteral(" 第二步：\n 异常检测"), QStringLiteral(" 第三步：\n 样本划分"),
    QStringLiteral(" 第四步：\n 预处理"),   QStringLiteral(" 第五步：\n 波段选择"), QStringLiteral(" 第六步：\n 模型建立"),
    QStringLiteral(" 第七步：\n 模型验证"), QStringLiteral(" 第八步：\n 新样本预测")};

// Every text a widget tree shows: window titles, labels, buttons, group
// titles, combo items, actions, tabs and the first header sections of its
// tables (their cells hold the user's data).
QStringList shownTexts(QWidget* top)
{
    QStringList texts{top->windowTitle()};
    for (auto* w : top->findChildren<QLabel*>())
        texts << w->text();
    for (auto* w : top->findChildren<QAbstractButton*>())
        texts << w->text();
    for (auto* w : top->findChildren<QGroupBox*>())
        texts << w->title();
    for (auto* w : top->findChildren<QComboBox*>())
        if (!w->isEditable())
            for (int i = 0; i < w->count(); ++i)
                texts << w->itemText(i);
    for (auto* a : top->findChildren<QAction*>())
        texts << a->text();
    for (auto* w : top->findChildren<QTabBar*>())
        for (int i = 0; i < w->count(); ++i)
            texts << w->tabText(i);
    for (auto* view : top->findChildren<QTableView*>()) {
        QAbstractItemModel* model = view->model();
        if (!model)
            continue;
        for (int i = 0; i < qMin(model->columnCount(), 8); ++i)
            texts << model->headerData(i, Qt::Horizontal).toString();
        for (int i = 0; i < qMin(model->rowCount(), 8); ++i)
            texts << model->headerData(i, Qt::Vertical).toString();
    }
    texts.removeAll(QString());
    return texts;
}

// The texts that still hold an English word once file patterns, the names
// of products and formats, and the test data's own names (a matrix, the
// workbook's sheets, the MATLAB variables with their sizes) are taken out.
QStringList englishLeft(QWidget* top)
{
    static const QRegularExpression allowed(QStringLiteral(
        "\\([^)]*\\*\\.[^)]*\\)|\\b(Lumetrix|Excel|MATLAB|MAT|SPC|SPA|JCAMP-DX|FOSS|ANSI|UTF-8|BOM|NaN|xyxyxy)\\b"
        "|^(spectra|gasoline|empty)$|^\\w+ \\(\\d+x\\d+\\)$|spectra$"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList left;
    for (const QString& text : shownTexts(top)) {
        QString rest = text;
        rest.remove(QLatin1Char('&'));
        rest.remove(allowed);
        if (rest.contains(word) && !left.contains(text))
            left << text;
    }
    return left;
}

// The texts that still hold an English word once the names in `allowed`
// are taken out.
QStringList englishLeftBut(const QStringList& texts, const QRegularExpression& allowed)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList left;
    for (const QString& text : texts) {
        QString rest = text;
        rest.remove(allowed);
        if (rest.contains(word) && !left.contains(text))
            left << text;
    }
    return left;
}

// The model abbreviations and statistics that read the same in Chinese.
QStringList englishLeftInResults(const QStringList& texts)
{
    static const QRegularExpression allowed(QStringLiteral(
        "\\b(PLS|PLS2|PLS-DA|PCA|PCR|SVC|SVR|XY|SR|VIP|AUC|RMSEC|RMSECV|RMSEP|SEC|SECV|SEP|DModX|DModY|T2|Q2|R2|R2C|R2CV|R2P|"
        "Bias|SD|RPD|gasoline|octane|nm|Wavelength)\\b"));
    return englishLeftBut(texts, allowed);
}

// The text of a line edit fits inside it.
bool showsWhole(QLineEdit* edit)
{
    const QRect inside = edit->contentsRect().marginsRemoved(edit->textMargins());
    // QLineEdit keeps 2 pixels on each side of its text.
    return edit->fontMetrics().horizontalAdvance(edit->text()) <= inside.width() - 4;
}

// The lines the background runner lists.
QStringList runnerLines(BatchRunnerBase& runner)
{
    auto* list = runner.findChild<QListView*>(QStringLiteral("listViewMsg"));
    auto* model = list ? qobject_cast<QStringListModel*>(list->model()) : nullptr;
    return model ? model->stringList() : QStringList();
}

// The method abbreviations, the names the Parts keep in English and the
// test data's own names.
QStringList englishLeftOfComputations(const QStringList& texts)
{
    static const QRegularExpression allowed(QStringLiteral(
        "\\b(PLS2-DA|PLS-DA|PLS2|PLS|PCA|PCR|MLR|SVR|SVC|SVM|KNN|HCA|K-means|NaN|gasoline|octane|"
        "Hotelling|T2|RMSEC|RMSECV|DModX|DModY|AUC|SR|VIP|XY|Lumetrix)\\b"));
    return englishLeftBut(texts, allowed);
}

QAbstractButton* buttonWithText(QWidget* top, const QString& text)
{
    for (auto* b : top->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

class TestGuiTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void interfaceInEachLanguage_data();
    void interfaceInEachLanguage();
    void importDialogsLeaveNoEnglishInChinese();
    void resultsShowTheirNamesInChinese();
    void treeInformationAndTablesInChinese();
    void pretreatmentDialogsInChinese();
    void reportItemsAndThreeDTitlesInChinese();
    void startPageInEachLanguage();
    void numberFieldsShowTheirValuesWhole();
    void progressWindowInChinese();
    void refusalsInChinese();
    void fittedProjectTreeInChinese();
    void damagedProjectReasonsInChinese();

private:
    // Installs what the start-up installs for this language setting; false
    // (and the files in failed) when a translation file does not load.
    bool install(int language, QStringList& failed);

    QTemporaryDir m_settings;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

void TestGuiTranslations::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QApplication::setStyle(new Qtitan::RibbonStyle);
}

void TestGuiTranslations::cleanup()
{
    for (auto& t : m_translators)
        QCoreApplication::removeTranslator(t.get());
    m_translators.clear();
}

bool TestGuiTranslations::install(int language, QStringList& failed)
{
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).setValue(QStringLiteral("language"), language);
    for (const QString& file : StartUp::translationFiles(StartUp::readLanguage())) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(LUMETRIX_QM_DIR) + file))
            failed << file;
        QCoreApplication::installTranslator(translator.get());
        m_translators.push_back(std::move(translator));
    }
    return failed.isEmpty();
}

void TestGuiTranslations::interfaceInEachLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("chooser");   // title, label, first and last type, OK, Cancel
    QTest::addColumn<QStringList>("tableImport");   // title, the comma separator, the Y button
    QTest::addColumn<QStringList>("spcImport");   // title, first two file columns, "De-select all"
    QTest::addColumn<QStringList>("workflow");   // information node, step 1 node and page title, next button

    QTest::newRow("Chinese") << 0
                             << QStringList{QStringLiteral("文件类型选择"), QStringLiteral("请选择数据文件类型："),
                                            QStringLiteral("Excel 文件(*.xls *.xlsx)"),
                                            QStringLiteral("FOSS 文件(*.dat)"), QStringLiteral("确定"),
                                            QStringLiteral("取消")}
                             << QStringList{QStringLiteral("导入文本数据文件"), QStringLiteral("逗号"),
                                            QStringLiteral("Y")}
                             << QStringList{QStringLiteral("导入 SPC 文件"), QStringLiteral("文件名"),
                                            QStringLiteral("样本数"), QStringLiteral("全部取消选择")}
                             << QStringList{QStringLiteral("项目信息"), QStringLiteral("导入数据"),
                                            QStringLiteral("下一步")};
    QTest::newRow("English") << 1
                             << QStringList{QStringLiteral("File type selection"),
                                            QStringLiteral("Please select the data file type:"),
                                            QStringLiteral("Excel file(*.xls *.xlsx)"),
                                            QStringLiteral("Foss file(*.dat)"), QStringLiteral("OK"),
                                            QStringLiteral("Cancel")}
                             << QStringList{QStringLiteral("Load Ascii Data File"), QStringLiteral("Comma"),
                                            QStringLiteral("Y")}
                             << QStringList{QStringLiteral("Load SPC File"), QStringLiteral("File Name"),
                                            QStringLiteral("Sample Number"), QStringLiteral("De-select all")}
                             << QStringList{QStringLiteral("Pattern Info"), QStringLiteral("Import Data"),
                                            QStringLiteral("Next Step")};
}

void TestGuiTranslations::interfaceInEachLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, chooser);
    QFETCH(QStringList, tableImport);
    QFETCH(QStringList, spcImport);
    QFETCH(QStringList, workflow);
    QStringList failed;
    QVERIFY2(install(language, failed), qPrintable(failed.join(QStringLiteral(", "))));

    {
        LoadDataSelectFileTypeDlg dlg;
        QCOMPARE(dlg.windowTitle(), chooser.at(0));
        QCOMPARE(dlg.findChild<QLabel*>()->text(), chooser.at(1));
        QCOMPARE(dlg.typeCombo()->count(), 7);
        QCOMPARE(dlg.typeCombo()->itemText(0), chooser.at(2));
        QCOMPARE(dlg.typeCombo()->itemText(6), chooser.at(3));
        QVERIFY(buttonWithText(&dlg, chooser.at(4)));
        QVERIFY(buttonWithText(&dlg, chooser.at(5)));
    }

    NodeProject root;
    new Pattern_NodeProjectInfo(QStringLiteral("info"), 2, 0x20a000, &root);
    {
        loadDataFromExcelDlg2 dlg(dataFile(QStringLiteral("gasoline.csv")), &root);
        QCOMPARE(dlg.windowTitle(), tableImport.at(0));
        QCOMPARE(dlg.findChildren<QRadioButton*>().at(2)->text(), tableImport.at(1));
        QVERIFY(buttonWithText(&dlg, tableImport.at(2)));
    }
    {
        loadDataFromSpcDlg dlg(&root, nullptr);
        QCOMPARE(dlg.windowTitle(), spcImport.at(0));
        QCOMPARE(dlg.table()->horizontalHeaderItem(0)->text(), spcImport.at(1));
        QCOMPARE(dlg.table()->horizontalHeaderItem(1)->text(), spcImport.at(2));
        QVERIFY(buttonWithText(&dlg, spcImport.at(3)));
    }

    MainWindowNew w;
    QCOMPARE(w.projectInfo()->GetName(), workflow.at(0));
    // The import page shows the project's data.
    w.projectInfo()->GetParent()->PushBackChildNode(
        new NodeMatrix(QStringLiteral("spectra"), arma::mat(3, 4, arma::fill::ones), true, true));
    NodeBase* step1 = w.createPatternNode(1);
    QVERIFY(step1);
    QCOMPARE(step1->GetName(), workflow.at(1));
    QVERIFY(w.showStepWindow(step1));
    QWidget* page = w.centralTabs()->currentWidget();
    QCOMPARE(page->findChild<QPushButton*>(QStringLiteral("nextStep"))->text(), workflow.at(2));
    // The step buttons carry the same captions in both languages.
    QStringList captions;
    for (QPushButton* b : w.stepButtons()->findChildren<QPushButton*>())
        captions << b->text();
    QCOMPARE(captions, kStepCaptions);
}

void TestGuiTranslations::importDialogsLeaveNoEnglishInChinese()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    NodeProject root;
    new Pattern_NodeProjectInfo(QStringLiteral("info"), 2, 0x20a000, &root);
    root.PushBackChildNode(new NodeMatrix(QStringLiteral("spectra"), arma::mat(2, 3, arma::fill::ones), true,
                                          true, nullptr));

    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(new LoadDataSelectFileTypeDlg);
    dialogs.emplace_back(new selectMatrixForLoadDataDlg(&root, true));
    dialogs.emplace_back(new loadDataFromExcelDlg2(dataFile(QStringLiteral("gasoline.csv")), &root));
    dialogs.emplace_back(new loadDataFromExcelDlg2(dataFile(QStringLiteral("import/gasoline.xlsx")), &root));
    dialogs.emplace_back(new loadDataFromASCIIDlg(dataFile(QStringLiteral("gasoline.csv")), &root));
    dialogs.emplace_back(new loadDataFromExcelDlg(dataFile(QStringLiteral("import/gasoline.xlsx")), &root));
    dialogs.emplace_back(new loadDataFromMatlabDlg(dataFile(QStringLiteral("mat/corn.mat")), &root));
    dialogs.emplace_back(new loadDataFromSpcDlg(&root, nullptr));
    dialogs.emplace_back(new loadDataFromSpaDlg(&root, nullptr));
    dialogs.emplace_back(new LoadDataFromJcampDlg(&root, nullptr));
    dialogs.emplace_back(new loadFileFromFoldDlg(static_cast<NodeMatrix*>(root.GetChildren().last())));
    dialogs.emplace_back(new LoadDataFromFossDlg(&root, nullptr));
    QStringList english;
    for (auto& dlg : dialogs) {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get(), kPatientMs));
        for (const QString& text : englishLeft(dlg.get()))
            english << QStringLiteral("%1: \"%2\"").arg(QLatin1String(dlg->metaObject()->className()), text);
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

// A PLS model on gasoline and its validation on the same samples: the tabs,
// the chooser's results and the plot titles the user reads in Chinese, while
// the nodes keep their English names and tags.
void TestGuiTranslations::resultsShowTheirNamesInChinese()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    std::unique_ptr<NodeMatrix> data(TestFixtures::loadGasoline());
    QVERIFY(data);
    auto* command = new NodeCommandModelPLS();
    std::unique_ptr<NodeCommandModel> owner(command);
    command->setParm(KVB::PLS1::PLS_Algorithm(1), KVB::CV_Blocks, KVB::CV_Y_Original, 5, 4, 1, {}, {}, {},
                     KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone);
    NodeBase* out = nullptr;
    QCOMPARE(command->Apply2Matrix(out, data.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
    std::unique_ptr<NodeModelX> model(qobject_cast<NodeModelX*>(out));
    QVERIFY(model);

    std::unique_ptr<ResultTabWidgetBase> modeling(
        ResultTabFactory::instance().create(ResultTabFactory::Modeling, nullptr, model.get()));
    QVERIFY(modeling);
    QTabWidget* tabs = modeling->tabWidget();
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(0), QStringLiteral("得分"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("预测值与参考值"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("预测诊断"));
    QCOMPARE(tabs->tabText(3), QStringLiteral("其他结果"));
    auto* scores = qobject_cast<MdiChildMatrixPlot*>(tabs->widget(0));
    QVERIFY(scores);
    QCOMPARE(scores->plotWidget()->getPlot()->title().text(), QStringLiteral("得分"));
    QCOMPARE(scores->plotWidget()->getPlot()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("主成分 1"));
    // The node keeps its tag and name: files and lookups go by them.
    QCOMPARE(scores->node()->GetTag(), QStringLiteral("Scores"));
    // Every result the chooser offers, and the plot of each, in Chinese.
    QStringList shown;
    QComboBox* chooser = modeling->resultChooser();
    QVERIFY(chooser->count() > 50);
    for (int i = 0; i < chooser->count(); ++i) {
        shown << chooser->itemText(i);
        chooser->setCurrentIndex(i);
        if (auto* plot = qobject_cast<MdiChildMatrixPlot*>(modeling->resultWindow()))
            shown << plot->plotWidget()->getPlot()->title().text();
    }
    QStringList english = englishLeftInResults(shown);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));

    NewSampleResults::Input in;
    in.model = model.get();
    in.samples = data.get();
    in.original = data.get();
    in.yNames = qobject_cast<NodeModelXY*>(model.get())->getYNames();
    std::unique_ptr<NodeNewSampleResult> result;
    QString message;
    QCOMPARE(NewSampleResults::build(in, result, message), 0);
    std::unique_ptr<ResultTabWidgetBase> validation(
        ResultTabFactory::instance().create(ResultTabFactory::Validation, nullptr, result.get()));
    QVERIFY(validation);
    QStringList validationTabs;
    for (int i = 0; i < validation->tabWidget()->count(); ++i)
        validationTabs << validation->tabWidget()->tabText(i);
    QVERIFY2(validationTabs.contains(QStringLiteral("预测值与参考值")), qPrintable(validationTabs.join(", ")));
    shown = validationTabs;
    for (int i = 0; i < validation->resultChooser()->count(); ++i)
        shown << validation->resultChooser()->itemText(i);
    english = englishLeftInResults(shown);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

// The tree shows the program's node names in Chinese and keeps them stored
// in English; the information pane and the table headers follow.
void TestGuiTranslations::treeInformationAndTablesInChinese()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    NodeProject root;
    auto* matrix = new NodeMatrix(QStringLiteral("spectra"), arma::mat(4, 3, arma::fill::randu), true, true);
    root.PushBackChildNode(matrix);
    matrix->resetDescription();
    auto* plots = new NodeFolder(NodeType::FolderPlots, QString(), matrix);
    auto* validation = new NodeFolder(NodeType::FolderValidation, QString(), &root);
    auto* calibration = new NodeMatrixRowSet(QStringLiteral("Calibration Set"), matrix, QVector<int>{0, 1});
    matrix->PushBackChildNode(calibration);

    ProjectTreeModel model(&root);
    const auto shown = [&](NodeBase* n) { return model.data(model.indexOfNode(n), Qt::DisplayRole).toString(); };
    QCOMPARE(shown(plots), QStringLiteral("图形"));
    QCOMPARE(shown(validation), QStringLiteral("验证"));
    QCOMPARE(shown(calibration), QStringLiteral("校正集"));
    QCOMPARE(shown(matrix), QStringLiteral("spectra"));   // the user's own name
    // The workflow's step nodes, shown in the tree and as the step pages' tab titles.
    QCOMPARE(NodeText::shown(QStringLiteral("Pattern Info")), QStringLiteral("项目信息"));
    QCOMPARE(NodeText::shown(QStringLiteral("Anomaly Detection")), QStringLiteral("异常检测"));
    QCOMPARE(NodeText::shown(QStringLiteral("Pretreat Partition")), QStringLiteral("预处理"));
    // A second validation of one model is "Validation1" beside its "Validation" folder.
    QCOMPARE(NodeText::shown(QStringLiteral("Validation1")), QStringLiteral("验证1"));
    QCOMPARE(NodeText::shown(QStringLiteral("Prediction12")), QStringLiteral("预测12"));
    QCOMPARE(NodeText::shown(QStringLiteral("spectra2")), QStringLiteral("spectra2"));
    // What a cancelled computation says.
    QCOMPARE(KVB::cancelledMessage(), QStringLiteral("计算已取消。"));
    QCOMPARE(plots->GetName(), QStringLiteral("Plots"));
    // Handing the shown name back (an edit left as it was) renames nothing;
    // a name typed by the user is kept as typed.
    QVERIFY(model.setData(model.indexOfNode(calibration), QStringLiteral("校正集"), Qt::EditRole));
    QCOMPARE(calibration->GetName(), QStringLiteral("Calibration Set"));
    QVERIFY(model.setData(model.indexOfNode(calibration), QStringLiteral("我的校正集"), Qt::EditRole));
    QCOMPARE(calibration->GetName(), QStringLiteral("我的校正集"));

    ProjectTreePan pane;
    pane.on_currentNodeChanged(matrix);
    QCOMPARE(pane.informationEditor()->toPlainText(), QStringLiteral("矩阵：spectra\n大小：4 X 3"));
    QCOMPARE(matrix->GetDescription(), QStringLiteral("Matrix: spectra\nSize: 4 X 3"));

    MdiChildMatrix table(matrix);
    QCOMPARE(table.fixedColumnModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("样本名"));
    QCOMPARE(table.fixedRowModel()->headerData(0, Qt::Vertical).toString(), QStringLiteral("变量名"));

    // The names of a result's columns are the program's too; the user's
    // matrix shows its own as they are.
    auto* scores = new NodeMatrixDataRef(QStringLiteral("Scores"), arma::mat(2, 2, arma::fill::ones), true, true);
    root.PushBackChildNode(scores);
    QVERIFY(scores->setColName(0, 0, QStringLiteral("PC 1")) && scores->setColName(0, 1, QStringLiteral("Class 2")));
    QVERIFY(matrix->setColName(0, 0, QStringLiteral("PC 1")));
    MdiChildMatrix result(scores);
    MatrixFixedHTableViewModel* names = result.fixedRowModel();
    QCOMPARE(names->data(names->index(0, 0)).toString(), QStringLiteral("主成分 1"));
    QCOMPARE(names->data(names->index(0, 1)).toString(), QStringLiteral("类 2"));
    QCOMPARE(names->data(names->index(0, 0), Qt::EditRole).toString(), QStringLiteral("PC 1"));
    table.updata_model(matrix);
    QCOMPARE(table.fixedRowModel()->data(table.fixedRowModel()->index(0, 0)).toString(), QStringLiteral("PC 1"));
}

// The report dialog's list of items and the 3-D plot's titles show the
// program's names in Chinese; the nodes keep them in English.
// Every pretreatment dialog speaks Chinese, its title too: the dialogs
// translate in their own names, as the catalogue holds their texts.
void TestGuiTranslations::pretreatmentDialogsInChinese()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    NodeProject root;
    new Pattern_NodeProjectInfo(QStringLiteral("info"), 2, 0x20a000, &root);
    root.PushBackChildNode(new NodeMatrix(QStringLiteral("spectra"), arma::mat(2, 3, arma::fill::ones), true,
                                          true, nullptr));
    ProjectTreeModel model(&root);
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.emplace_back(new Aliment_COWDialg(&model, &root));
    dialogs.emplace_back(new BaseLineRemove_airPLSDialog(&model, &root));
    dialogs.emplace_back(new BaseLineRemove_Offset(&model, &root));
    dialogs.emplace_back(new CenterScaleDialog(&model, &root));
    dialogs.emplace_back(new DeriDiffDlg(&model, &root));
    dialogs.emplace_back(new DeriSGDlg(&model, &root));
    dialogs.emplace_back(new DeTrendingDialog(&model, &root));
    dialogs.emplace_back(new GapDlg(&model, &root));
    dialogs.emplace_back(new GapSegDlg(&model, &root));
    dialogs.emplace_back(new GaussiaFilterDlg(&model, &root));
    dialogs.emplace_back(new InterpolateDialog(&model, &root));
    dialogs.emplace_back(new MedianFilterDlg(&model, &root));
    dialogs.emplace_back(new MoveAverageDlg(&model, &root));
    dialogs.emplace_back(new MSCDialog(&model, &root));
    dialogs.emplace_back(new NoiseDialog(&model, &root));
    dialogs.emplace_back(new NormalizeDlg(&model, &root));
    dialogs.emplace_back(new OSCDialog(&model, &root));
    dialogs.emplace_back(new QuantileNormDialog(&model, &root));
    dialogs.emplace_back(new ReduceAverageDialog(&model, &root));
    dialogs.emplace_back(new SGDlg(&model, &root));
    dialogs.emplace_back(new SmoothPLSDlg(&model, &root));
    dialogs.emplace_back(new SNVDlg(&model, &root));
    dialogs.emplace_back(new TransposeDlg(&model, &root));
    QStringList english;
    for (auto& dlg : dialogs) {
        const QString title = dlg->windowTitle();
        QVERIFY2(!title.isEmpty(), dlg->metaObject()->className());
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get(), kPatientMs));
        // The methods' own names and their parameters' symbols read the same
        // in Chinese.
        static const QRegularExpression names(QStringLiteral(
            "\\b(COW|airPLS|Lambda|WEP|DP|Savitzky|Golay|Gap|Seg|MSC|OSC|DOSC|Wold|SNV)\\b"));
        for (const QString& text : englishLeftBut(QStringList(title) + englishLeft(dlg.get()), names))
            english << QStringLiteral("%1: \"%2\"").arg(QLatin1String(dlg->metaObject()->className()), text);
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

void TestGuiTranslations::reportItemsAndThreeDTitlesInChinese()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    NodeProject root;
    auto* matrix = new NodeMatrix(QStringLiteral("spectra"), arma::mat(4, 3, arma::fill::randu), true, true);
    root.PushBackChildNode(matrix);
    auto* calibration = new NodeMatrixRowSet(QStringLiteral("Calibration Set"), matrix, QVector<int>{0, 1});
    matrix->PushBackChildNode(calibration);

    ProjectTreeModel model(&root);
    dataReport report(&model, nullptr);
    QVERIFY(report.moveItemIntoTab(calibration, QString(), QString()));
    QCOMPARE(report.itemList()->item(0)->text(), QStringLiteral("校正集"));
    QCOMPARE(calibration->GetName(), QStringLiteral("Calibration Set"));

    auto* node = new NodeMatrixSubSetPlot_3D("3DScatter", 0, Plot3DScatter, matrix, matrix->getRowGUIDs(),
                                             matrix->getColGUIDs());
    matrix->GetSubNode(NodeType::FolderPlots, true)->PushBackChildNode(node);
    const QString one = PlotInterface::numberFromOneKey();
    node->setPlotInterface(one, one, 0, true, true, QString());
    node->getAxisXProperty3D()->tittle = QStringLiteral("PC 1");
    node->getTittleProperty3D()->tittle = QStringLiteral("Scores");
    plot3D view(node);
    QCOMPARE(view.graphHolder()->m_graph->axisX()->title(), QStringLiteral("主成分 1"));
    QCOMPARE(view.graphHolder()->m_titleLabel->text(), QStringLiteral("得分"));
    QCOMPARE(node->getAxisXProperty3D()->tittle, QStringLiteral("PC 1"));
}

void TestGuiTranslations::startPageInEachLanguage()
{
    for (int language : {0, 1}) {
        QStringList failed;
        QVERIFY2(install(language, failed), qPrintable(failed.join(QStringLiteral(", "))));
        KVB::OrvaneDllLanguage::Instance()->setLanguage(language);
        const QString path = MdiChildStartPage::localPagePath();
        QFile page(path);
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(path));
        const QString html = QString::fromUtf8(page.readAll());
        QCOMPARE(html.contains(QStringLiteral("欢迎使用 Lumetrix")), language == 0);
        QCOMPARE(html.contains(QStringLiteral("Welcome to Lumetrix")), language != 0);
        cleanup();
    }
    KVB::OrvaneDllLanguage::Instance()->setLanguage(0);
}

// A field for an axis value as wide as its widest value: 649.921 and
// 5999.71 show whole, not as "921" and "9.71".
void TestGuiTranslations::numberFieldsShowTheirValuesWhole()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    NodeProject root;
    arma::mat values(3, 2, arma::fill::ones);
    auto* target = new NodeMatrix(QStringLiteral("spectra"), nullptr);
    QVERIFY(target->resetData(QStringLiteral("spectra"), values, {}, {}, {}, {}, {}, arma::mat(3, 0), {},
                              arma::mat{{649.921, 5999.71}}, {QStringLiteral("X")}, &root, true));
    loadFileFromFoldDlg dlg(target);
    dlg.resize(dlg.minimumSizeHint());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    auto* start = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit_impStart"));
    auto* end = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit_impEnd"));
    QVERIFY(start && end);
    QCOMPARE(start->text(), QStringLiteral("649.921"));
    QCOMPARE(end->text(), QStringLiteral("5999.71"));
    for (QLineEdit* e : {start, end})
        QVERIFY2(showsWhole(e), qPrintable(QStringLiteral("%1 in %2 px").arg(e->text()).arg(e->width())));
    // A value the program writes later, wider than the range's ends.
    auto* current = dlg.findChild<QLineEdit*>(QStringLiteral("lineEdit_curStart"));
    current->setText(QStringLiteral("-12345.678901"));
    dlg.resize(dlg.minimumSizeHint());
    QTest::qWait(0);
    QVERIFY2(showsWhole(current), qPrintable(QString::number(current->width())));

    // A spin box that shows a value's shortest text is as wide as that text.
    QWidget holder;
    auto* layout = new QHBoxLayout(&holder);
    auto* box = new PreciseDoubleSpinBox;
    box->setRange(0, 10000);
    box->setValue(5999.7123);
    layout->addWidget(box);
    holder.resize(holder.minimumSizeHint());
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder, kPatientMs));
    QCOMPARE(box->text(), QStringLiteral("5999.7123"));
    QLineEdit* boxEdit = box->findChild<QLineEdit*>();
    QVERIFY2(showsWhole(boxEdit), qPrintable(QString::number(boxEdit->width())));
}

// The background runner while a model is cross-validated, and when it has
// finished: its title, buttons and progress lines in Chinese.
void TestGuiTranslations::progressWindowInChinese()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    ReportMsg::registerMetaTypes();
    std::unique_ptr<NodeMatrix> data(TestFixtures::loadGasoline());
    QVERIFY(data);
    NodeBatchTreatment batch;
    auto* pls = new NodeCommandModelPLS(&batch);
    QVERIFY(pls->setParm(KVB::PLS1::PLS_NIPALS, KVB::CV_Blocks, KVB::CV_Y_Original, 5, 6, 1, {}, {}, {},
                         KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone));
    // The first record of some progress holds the run until the runner is
    // paused, so that the window is seen in the middle of the work.
    std::atomic<int> records{0};
    std::atomic<bool> released{false};
    connect(&batch, &NodeBase::reportMsg2, this, [&](const KVB_OrvaneDLL_CallBackFun_Data* d) {
        if (d->currentStep > 0 && ++records == 1)
            while (!released)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }, Qt::DirectConnection);
    NodeBase* out = nullptr;
    BatchTreatmentDlg runner(&batch, &out, data.get(), true, nullptr, nullptr, nullptr, nullptr,
                             data->getY_Title().toList(), false, true, true, nullptr);
    QTRY_COMPARE(records.load(), 1);
    runner.findChild<QPushButton*>(QStringLiteral("pushButtonPause"))->click();
    released = true;
    runner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&runner, kPatientMs));
    QTRY_VERIFY(runnerLines(runner).size() > 1);
    // For looking at it: LUMETRIX_GRAB_DIR=folder.
    const QString grabs = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (!grabs.isEmpty())
        runner.grab().save(grabs + QStringLiteral("/zh-progress.png"));
    QStringList shown = shownTexts(&runner) + runnerLines(runner);
    QTimer::singleShot(0, &runner, [&runner] {
        runner.findChild<QPushButton*>(QStringLiteral("pushButtonContinue"))->click();
    });
    runner.exec();
    std::unique_ptr<NodeBase> made(out);
    QCOMPARE(runner.result, 0);
    const QStringList lines = runnerLines(runner);
    // The segments, then the model of all calibration samples.
    QVERIFY2(lines.join(QLatin1Char('\n')).contains(QStringLiteral("交叉验证分组")), qPrintable(lines.join('\n')));
    shown << lines;
    const QStringList english = englishLeftOfComputations(shown);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

// Why a computation refused the data, in the box the user reads: models of
// every family refused by the algorithms and by the commands, and the box
// of the tree's model dialog.
void TestGuiTranslations::refusalsInChinese()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    ReportMsg::registerMetaTypes();
    std::unique_ptr<NodeMatrix> data(TestFixtures::loadGasoline());
    QVERIFY(data);
    const QStringList y = data->getY_Title().toList();
    std::unique_ptr<NodeMatrix> withNaN(static_cast<NodeMatrix*>(data->Clone()));
    QVERIFY(withNaN->setMat(3, 7, std::numeric_limits<double>::quiet_NaN()));

    struct Case
    {
        const char* name;
        std::function<NodeCommand*(NodeBatchTreatment*)> make;
        NodeMatrix* data;
    };
    const std::vector<Case> cases = {
        {"PLS, more components than samples",
         [](NodeBatchTreatment* b) {
             auto* c = new NodeCommandModelPLS(b);
             c->setParm(KVB::PLS1::PLS_NIPALS, KVB::CV_Blocks, KVB::CV_Y_Original, 5, 50, 1, {}, {}, {},
                        KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone);
             return c;
         },
         data.get()},
        {"PLS, a value that is not a number",
         [](NodeBatchTreatment* b) {
             auto* c = new NodeCommandModelPLS(b);
             c->setParm(KVB::PLS1::PLS_NIPALS, KVB::CV_Blocks, KVB::CV_Y_Original, 5, 3, 1, {}, {}, {},
                        KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone);
             return c;
         },
         withNaN.get()},
        {"MLR, more variables than samples",
         [](NodeBatchTreatment* b) { return new NodeCommandModelMLR(b); }, data.get()},
        {"PLS-DA, octane as classes",
         [](NodeBatchTreatment* b) { return new NodeCommandModelPLSDA(b); }, data.get()},
        {"K-means, a value that is not a number",
         [](NodeBatchTreatment* b) { return new NodeCommandModelKMeans(b); }, withNaN.get()},
        {"KNN, octane as classes",
         [](NodeBatchTreatment* b) { return new NodeCommandModelKNN(b); }, data.get()},
        {"SVR, a value that is not a number",
         [](NodeBatchTreatment* b) { return new NodeCommandModelSVR(b); }, withNaN.get()},
    };
    QStringList english;
    for (const Case& c : cases) {
        NodeBatchTreatment batch;
        c.make(&batch);
        NodeBase* out = nullptr;
        BatchTreatmentDlg runner(&batch, &out, c.data, true, nullptr, nullptr, nullptr, nullptr, y, false, true,
                                 true, nullptr);
        runner.exec();
        std::unique_ptr<NodeBase> made(out);
        const QString reason = runner.failureReason();
        if (runner.result == 0 || reason.isEmpty()) {
            english << QStringLiteral("%1: not refused").arg(QLatin1String(c.name));
            continue;
        }
        for (const QString& text : englishLeftOfComputations(reason.split(QLatin1Char('\n'))))
            english << QStringLiteral("%1: \"%2\"").arg(QLatin1String(c.name), text);
    }

    // The box the tree's PLS dialog shows for data with a value that is no
    // number: its text and the reason under it.
    MainWindowNew w;
    NodeMatrix* shownData = static_cast<NodeMatrix*>(withNaN->Clone());
    w.treeModel()->beginResetModel();
    w.project()->PushBackChildNode(shownData);
    w.treeModel()->endResetModel();
    ProjectTreeView* view = w.projectPane()->treeView();
    view->setCurrentIndex(w.treeModel()->indexOfNode(shownData));
    emit view->signal_leftMouseClicked();
    QAction* plsAction = nullptr;
    for (QAction* a : w.modelingActions())
        if (a->text() == QStringLiteral("PLS"))
            plsAction = a;
    QVERIFY(plsAction);
    QStringList box;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<ModelDlg_PLS*>(modal)) {
            d->maxLVSpin()->setValue(3);
            d->okButton()->click();
        } else if (auto* b = qobject_cast<QMessageBox*>(modal)) {
            box << b->windowTitle() << b->text() << b->informativeText().split(QLatin1Char('\n'));
            b->button(QMessageBox::Ok)->click();
        }
    });
    poll.start();
    plsAction->trigger();
    poll.stop();
    QVERIFY2(box.size() > 2, qPrintable(box.join(QLatin1Char('\n'))));
    for (const QString& text : englishLeftOfComputations(box))
        english << QStringLiteral("box: \"%1\"").arg(text);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

// A project of fitted models of several families, as the tree shows it:
// every node's name in Chinese but the user's own and the methods'.
void TestGuiTranslations::fittedProjectTreeInChinese()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    NodeProject root;
    NodeMatrix* data = TestFixtures::loadGasoline();
    QVERIFY(data);
    root.PushBackChildNode(data);
    // Octane in three classes, for the classifiers.
    auto* classes = static_cast<NodeMatrix*>(data->Clone());
    classes->SetName(QStringLiteral("gasoline 2"));
    for (int i = 0; i < int(classes->getMat()->n_rows); ++i)
        classes->setY(i, 0, 1.0 + (data->getY(i, 0) > 86.5) + (data->getY(i, 0) > 88.0));
    root.PushBackChildNode(classes);
    const QStringList y = data->getY_Title().toList();

    auto fit = [&](NodeCommandModel* command, NodeMatrix* on) {
        std::unique_ptr<NodeCommandModel> owner(command);
        NodeBase* out = nullptr;
        const int code = command->Apply2Matrix(out, on, y, false, KVB_OrvaneDLL_Control_Data());
        std::unique_ptr<NodeBase> made(out);
        if (code != 0 || !made)
            return false;
        // Named as the tree's model dialogs name it.
        made->SetName(QStringLiteral("%1 (%2)").arg(made->GetName(), on->GetName()));
        root.PushBackChildNode(made.release());
        return true;
    };
    auto* pls = new NodeCommandModelPLS();
    QVERIFY(pls->setParm(KVB::PLS1::PLS_NIPALS, KVB::CV_Blocks, KVB::CV_Y_Original, 5, 4, 1, {}, {}, {},
                         KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone));
    QVERIFY(fit(pls, data));
    QVERIFY(fit(new NodeCommandModelPLSDA(), classes));
    QVERIFY(fit(new NodeCommandModelKNN(), classes));
    QVERIFY(fit(new NodeCommandModelKMeans(), data));
    QVERIFY(fit(new NodeCommandModelHCA(), data));
    QVERIFY(fit(new NodeCommandModelSVR(), data));
    // A prediction keeps the methods it ran in a batch of the prediction dialog's name.
    root.PushBackChildNode(new NodeBatchTreatment(QStringLiteral("Batchtreatment")));

    ProjectTreeModel model(&root);
    QStringList shown;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < model.rowCount(parent); ++r) {
            const QModelIndex i = model.index(r, 0, parent);
            shown << model.data(i, Qt::DisplayRole).toString();
            walk(i);
        }
    };
    walk(QModelIndex());
    QVERIFY(shown.size() > 50);
    if (!qEnvironmentVariableIsEmpty("LUMETRIX_GRAB_DIR")) {
        QTreeView view;
        view.setModel(&model);
        view.expandAll();
        view.resize(420, 1400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, kPatientMs));
        view.grab().save(qEnvironmentVariable("LUMETRIX_GRAB_DIR") + QStringLiteral("/zh-fitted-tree.png"));
    }
    // The pretreatment step keeps its chain on the pretreated matrix;
    // Apply Batch lists it with the matrix, as the tree names both.
    auto* pretreated = static_cast<NodeMatrix*>(data->Clone());
    pretreated->SetName(QStringLiteral("Calibration Set"));
    pretreated->PushBackChildNode(new NodeBatchTreatment(QStringLiteral("Pretreatment Batch")));
    root.PushBackChildNode(pretreated);
    batchDlg apply(&model, &root);
    for (int i = 0; i < apply.batchCombo()->count(); ++i)
        shown << apply.batchCombo()->itemText(i);
    QVERIFY(shown.contains(QStringLiteral("预处理批处理(校正集)")));
    const QStringList english = englishLeftOfComputations(shown);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

// The reasons the project reader gives, in the boxes the user reads when a
// damaged file is opened: a node left out (a K-means model without its
// stored weights, a matrix whose data fail their checksum, a model whose
// factor matrices do not agree) and a file refused (XML that fails its
// checksum).
void TestGuiTranslations::damagedProjectReasonsInChinese()
{
    QStringList failed;
    QVERIFY2(install(0, failed), qPrintable(failed.join(QStringLiteral(", "))));
    ReportMsg::registerMetaTypes();
    QTemporaryDir dir;
    // Gasoline and a PLS model fitted on it.
    const QString soundPath = dir.filePath(QStringLiteral("sound.nzk"));
    {
        NodeProject project(QStringLiteral("sound"));
        NodeMatrix* data = TestFixtures::loadGasoline(&project);
        QVERIFY(data);
        auto* command = new NodeCommandModelPLS();
        std::unique_ptr<NodeCommandModel> owner(command);
        QVERIFY(command->setParm(KVB::PLS1::PLS_NIPALS, KVB::CV_Blocks, KVB::CV_Y_Original, 5, 4, 1, {}, {}, {},
                                 KVB::CDataPretreat::CenterMean, KVB::CDataPretreat::ScaleNone));
        NodeBase* out = nullptr;
        QCOMPARE(command->Apply2Matrix(out, data, {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        QVERIFY(out);
        out->SetName(QStringLiteral("PLS gasoline"));
        project.PushBackChildNode(out);
        QVERIFY(ProjectFile::save(&project, soundPath).ok());
    }
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray sound = bytesOf(soundPath);
    QVERIFY(!sound.isEmpty());

    // The model's loadings pointed at the block of its component variances.
    QDomDocument doc;
    QVERIFY(doc.setContent(ProjectXmlEdit::xmlOf(sound)));
    const QDomElement latent = doc.elementsByTagName(QStringLiteral("LatentModel")).at(0).toElement();
    QDomElement loadings = latent.firstChildElement(QStringLiteral("P"));
    const QDomNamedNodeMap variances = latent.firstChildElement(QStringLiteral("TT")).attributes();
    QVERIFY(!loadings.isNull() && variances.count() > 0);
    for (int i = 0; i < variances.count(); ++i)
        loadings.setAttribute(variances.item(i).nodeName(), variances.item(i).nodeValue());
    const QByteArray factorsDisagree = ProjectXmlEdit::withXml(sound, doc.toByteArray(1));

    QByteArray dataDamaged = sound;
    dataDamaged[5] = char(dataDamaged[5] ^ 0x20);
    QByteArray xmlDamaged = sound;
    const int xmlAt = xmlDamaged.indexOf("PLS gasoline", int(ProjectFile::parseTrailer(sound.right(300)).xmlStart));
    QVERIFY(xmlAt > 0);
    xmlDamaged[xmlAt] = 'Q';

    struct Case
    {
        const char* name;
        QByteArray file;
        bool opens;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"K-means model without its stored weights",
         bytesOf(dataFile(QStringLiteral("models/kmeans-mahalanobis-weights-removed.nzk"))), true,
         QStringLiteral("K-means 模型不完整：缺少其存储的“MetricWeights”")},
        {"matrix data that fail their checksum", dataDamaged, true, QStringLiteral("未通过校验：文件已损坏")},
        {"factor matrices that do not agree", factorsDisagree, true, QStringLiteral("模型：因子矩阵互不一致。")},
        {"XML that fails its checksum", xmlDamaged, false, QStringLiteral("XML 部分未通过校验：文件已损坏")},
    };
    // The user's names, the method names and the file's own element and
    // stored part names.
    static const QRegularExpression allowed(
        QStringLiteral("\\b(KMeans Mahalanobis|K-means|PLS gasoline|gasoline|XML|MetricWeights)\\b|<\\w+>"));
    QStringList wrong;
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("damaged.nzk"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(c.file), qint64(c.file.size()));
        f.close();
        MainWindowNew w;
        ModalDriver driver;
        QString title, text;
        driver.thenMessage(&title, &text);
        const int opened = w.openFile(path);
        QVERIFY2(driver.done(), c.name);
        QVERIFY2(opened == (c.opens ? int(QMessageBox::Ok) : int(QMessageBox::Abort)), c.name);
        if (!text.contains(c.reason))
            wrong << QStringLiteral("%1: no \"%2\" in \"%3\"").arg(QLatin1String(c.name), c.reason, text);
        for (const QString& line : englishLeftBut(QStringList{title} + text.split(QLatin1Char('\n')), allowed))
            wrong << QStringLiteral("%1: \"%2\"").arg(QLatin1String(c.name), line);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestGuiTranslations)
#include "test_gui_translations.moc"
