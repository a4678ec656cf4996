// The interface in the two languages the start-up offers: the translation
// files it installs for its language setting, and what the user then reads
// in the file-type chooser, the import dialogs, the workflow's first step
// page and the step buttons.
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

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "ribbon/RibbonStyle.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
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
#include <QTranslator>
#include <QtTest>

#include <memory>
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
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        for (const QString& text : englishLeft(dlg.get()))
            english << QStringLiteral("%1: \"%2\"").arg(QLatin1String(dlg->metaObject()->className()), text);
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestGuiTranslations)
#include "test_gui_translations.moc"
