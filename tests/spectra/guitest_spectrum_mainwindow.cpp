// The road of a user from a new PCA project through the file-type chooser
// to a folder of spectrum files: the main window opens the folder dialog of
// the chosen type, the new matrix lands in the project and step 1 opens;
// a folder dialog left with "Cancel" adds nothing and opens no step.
#include <QtTest>

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

#include "support/ModalDriver.h"
#include "import/spectra/LoadDataFromFossDlg.h"
#include "import/spectra/LoadDataFromJcampDlg.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "app/MainWindowNew.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "ribbon/RibbonStyle.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

namespace {

QPushButton* buttonOf(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QList<NodeMatrix*> matrices(MainWindowNew& w)
{
    QList<NodeMatrix*> out;
    for (NodeBase* c : w.project()->GetChildren())
        if (auto* m = qobject_cast<NodeMatrix*>(c))
            out << m;
    return out;
}

} // namespace

class TestSpectrumMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fossFolderIntoNewPcaProject();
    void cancelledFolderDialogOpensNoStep();

private:
    QTemporaryDir m_settings;
};

void TestSpectrumMainWindow::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QApplication::setStyle(new Qtitan::RibbonStyle);
}

void TestSpectrumMainWindow::fossFolderIntoNewPcaProject()
{
    QTemporaryDir dir;
    QFile f(dir.filePath("run1.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("# NX_VARIABLES = 3\n# NY_VARIABLES = 1\n# FIRST_WAVELENGTH = 1100\n# LAST_WAVELENGTH = 1104\n"
            "# WAVELENGTH_INCREMENT = 2\n# YNAME = Protein\nA1 1 2 3\n10\nA2 4 5 6\n11\n");
    f.close();
    MainWindowNew w;
    w.show();
    ModalDriver driver;
    QString chosenType;
    driver.then([&chosenType](QWidget* d) {
        auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(d);
        QVERIFY(chooser);
        chooser->typeCombo()->setCurrentIndex(6);
        chosenType = chooser->typeCombo()->currentText();
        chooser->accept();
    });
    bool sawFossDialog = false;
    driver.then([&dir, &sawFossDialog](QWidget* d) {
        auto* foss = qobject_cast<LoadDataFromFossDlg*>(d);
        QVERIFY(foss);
        sawFossDialog = true;
        foss->directoryCombo()->setEditText(dir.path());
        QVERIFY(foss->setFileChecked(QStringLiteral("run1.dat"), true));
        // Clicked once this handler is done, so that a message the import
        // might show is seen by the driver.
        QTimer::singleShot(0, buttonOf(foss, QStringLiteral("Ok")), &QPushButton::click);
    });
    w.newProject_PCA();
    QVERIFY(driver.done());
    QCOMPARE(chosenType, QStringLiteral("Foss file(*.dat)"));
    QVERIFY(sawFossDialog);
    const QList<NodeMatrix*> ms = matrices(w);
    QCOMPARE(ms.size(), 1);
    QCOMPARE(ms[0]->GetName(), QStringLiteral("new Data"));
    QCOMPARE(ms[0]->rowCount(), 2);
    QCOMPARE(ms[0]->colCount(), 3);
    // The import counts as done: the project goes on to step 1.
    QVERIFY(w.getPatternNode(1));
}

void TestSpectrumMainWindow::cancelledFolderDialogOpensNoStep()
{
    MainWindowNew w;
    w.show();
    ModalDriver driver;
    driver.then([](QWidget* d) {
        auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(d);
        QVERIFY(chooser);
        chooser->typeCombo()->setCurrentIndex(5);
        chooser->accept();
    });
    driver.then([](QWidget* d) {
        auto* jcamp = qobject_cast<LoadDataFromJcampDlg*>(d);
        QVERIFY(jcamp);
        QCOMPARE(jcamp->windowTitle(), QStringLiteral("Load JCAMP-DX Files"));
        buttonOf(jcamp, QStringLiteral("Cancel"))->click();
    });
    w.newProject_PCA();
    QVERIFY(driver.done());
    QVERIFY(matrices(w).isEmpty());
    QVERIFY(!w.getPatternNode(1));
}

QTEST_MAIN(TestSpectrumMainWindow)
#include "guitest_spectrum_mainwindow.moc"
