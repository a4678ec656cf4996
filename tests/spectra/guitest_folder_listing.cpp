// Naming the folder of the folder spectrum imports: a typed path is listed
// once typing pauses (never a listing, nor a message box, per keystroke),
// and the files a listing leaves out are named in the message label.
#include <QtTest>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "import/spectra/LoadDataFromFossDlg.h"
#include "import/spectra/LoadDataFromJcampDlg.h"
#include "nodes/core/NodeProject.h"
#include "import/spectra/loadDataFromSpaDlg.h"
#include "import/spectra/loadDataFromSpcDlg.h"

using KVB::Interfaces::NodeProject;

namespace {

QString testData(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/") + name;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Closes and counts every modal dialog that opens while it lives.
class ModalWatch : public QObject
{
public:
    ModalWatch()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            ++count;
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                texts << box->text();
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
        });
        m_timer.start();
    }
    int count = 0;
    QStringList texts;

private:
    QTimer m_timer;
};

struct Kind
{
    const char* name;
    std::function<FolderSpectrumImportDlg*(NodeProject*)> make;
    const char* goodSource;   // a readable file of the kind
    const char* goodName;
    const char* badName;      // a file of the kind's pattern that is not one
};

QList<Kind> kinds()
{
    return {
        {"SPC", [](NodeProject* p) { return new loadDataFromSpcDlg(p, nullptr); }, "spc/nir.spc", "nir.spc",
         "notes.spc"},
        {"SPA", [](NodeProject* p) { return new loadDataFromSpaDlg(p, nullptr); }, "spa/7_CZ0-100_Pd_3.SPA", "pd3.spa",
         "notes.spa"},
        {"FOSS", [](NodeProject* p) { return new LoadDataFromFossDlg(p, nullptr); }, nullptr, "run.dat", nullptr},
        {"JCAMP-DX", [](NodeProject* p) { return new LoadDataFromJcampDlg(p, nullptr); }, "jcamp/o01.jdx", "o01.jdx",
         "notes.dx"},
    };
}

QTimer* messageTimer(QDialog* d)
{
    for (QTimer* t : d->findChildren<QTimer*>())
        if (t->interval() == 5000)
            return t;
    return nullptr;
}

} // namespace

class TestFolderListing : public QObject
{
    Q_OBJECT
private slots:
    void typedFolderIsListedAfterThePause();
    void returnListsAtOnce();
    void leftOutFilesAreNamed();
    void manyLeftOutFilesStayShort();
};

void TestFolderListing::typedFolderIsListedAfterThePause()
{
    for (const Kind& kind : kinds()) {
        // The typed folder lies inside one that holds an unreadable file of
        // the kind, so that the path passes through a folder with a problem.
        QTemporaryDir dir;
        const QString inner = dir.filePath(QStringLiteral("spectra"));
        QVERIFY(QDir().mkpath(inner));
        if (kind.badName)
            QVERIFY(write(dir.filePath(QLatin1String(kind.badName)), "not a spectrum\n"));
        const QString good = inner + QLatin1Char('/') + QLatin1String(kind.goodName);
        if (kind.goodSource)
            QVERIFY(QFile::copy(testData(QLatin1String(kind.goodSource)), good));
        else
            QVERIFY(write(good, "#NX_VARIABLES 3\n#FIRST_WAVELENGTH 1100\n#LAST_WAVELENGTH 1104\n"));

        NodeProject project;
        std::unique_ptr<FolderSpectrumImportDlg> dlg(kind.make(&project));
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get(), kPatientMs));
        QComboBox* field = dlg->directoryCombo();
        QLineEdit* edit = field->lineEdit();
        field->setFocus();

        ModalWatch watch;
        QTest::keyClicks(field, inner);
        // Every character arrived, nothing was listed yet, nothing popped up.
        QCOMPARE(edit->text(), inner);
        QCOMPARE(dlg->table()->rowCount(), 0);
        QTest::qWait(50);
        QVERIFY2(watch.count == 0, qPrintable(QLatin1String(kind.name) + ": " + watch.texts.join(" | ")));
        // The pause lists the typed folder.
        QTRY_COMPARE(dlg->table()->rowCount(), 1);
        QCOMPARE(dlg->table()->item(0, 0)->text(), QLatin1String(kind.goodName));
        QCOMPARE(watch.count, 0);

        // A path that names no folder says so in the label, after the pause too.
        QTest::keyClicks(field, QStringLiteral("-missing"));
        QCOMPARE(dlg->messageLabelWidget()->text(), QString());
        QTRY_COMPARE(dlg->messageLabelWidget()->text(), QStringLiteral("Invalid Directory!"));
        QCOMPARE(dlg->table()->rowCount(), 1);
        QCOMPARE(watch.count, 0);
    }
}

void TestFolderListing::returnListsAtOnce()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(testData(QStringLiteral("spc/nir.spc")), dir.filePath(QStringLiteral("nir.spc"))));
    NodeProject project;
    loadDataFromSpcDlg dlg(&project, nullptr);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    QComboBox* field = dlg.directoryCombo();
    field->setFocus();
    QTest::keyClicks(field, dir.path());
    QCOMPARE(dlg.table()->rowCount(), 0);
    // Return lists the folder, and only that (no folder dialog opens).
    ModalWatch watch;
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(dlg.table()->rowCount(), 1);
    QTest::qWait(50);
    QCOMPARE(watch.count, 0);
    // A folder set rather than typed (browsing, a listed entry) lists at once.
    QTemporaryDir empty;
    dlg.directoryCombo()->setEditText(empty.path());
    QCOMPARE(dlg.table()->rowCount(), 0);
    dlg.directoryCombo()->setEditText(dir.path());
    QCOMPARE(dlg.table()->rowCount(), 1);
}

void TestFolderListing::leftOutFilesAreNamed()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(testData(QStringLiteral("spc/nir.spc")), dir.filePath(QStringLiteral("nir.spc"))));
    QVERIFY(QFile::copy(testData(QStringLiteral("spc/not-spc-ole-container.spc")),
                        dir.filePath(QStringLiteral("container.spc"))));
    QVERIFY(write(dir.filePath(QStringLiteral("notes.spc")), "1100,0.5\n1102,0.6\n"));
    QFile nir(testData(QStringLiteral("spc/nir.spc")));
    QVERIFY(nir.open(QIODevice::ReadOnly));
    QVERIFY(write(dir.filePath(QStringLiteral("truncated.spc")), nir.read(5000)));

    NodeProject project;
    loadDataFromSpcDlg dlg(&project, nullptr);
    QTimer* clearing = messageTimer(&dlg);
    QVERIFY(clearing);
    // Late in the clearing period, a new message still stays its full time:
    // the period starts again with it. The period started again has at
    // least its length (less the 5 % a coarse timer may take) less the time
    // since we looked; one not started again would have less than it had.
    QTRY_VERIFY(clearing->remainingTime() < 2000);
    QElapsedTimer sinceLate;
    sinceLate.start();
    dlg.directoryCombo()->setEditText(dir.path());
    const qint64 left = clearing->remainingTime();
    QVERIFY2(left + sinceLate.elapsed() >= clearing->interval() * 19 / 20 - 1, qPrintable(QString::number(left)));
    QCOMPARE(dlg.table()->rowCount(), 1);
    const QString text = dlg.messageLabelWidget()->text();
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Left out of the list:"));
    QVERIFY2(lines[1].startsWith(QLatin1String("container.spc: Not an SPC file")), qPrintable(text));
    QVERIFY2(lines[2].startsWith(QLatin1String("notes.spc: Not an SPC file")), qPrintable(text));
    QVERIFY2(lines[3].startsWith(QLatin1String("truncated.spc: Corrupt SPC file")), qPrintable(text));
    // Names, not paths: the folder appears nowhere.
    QVERIFY2(!text.contains(dir.path()), qPrintable(text));

    // The SPA dialog names its unreadable files with the reader's reason.
    QTemporaryDir spaDir;
    QVERIFY(write(spaDir.filePath(QStringLiteral("short.spa")), "abc"));
    loadDataFromSpaDlg spa(&project, nullptr);
    spa.directoryCombo()->setEditText(spaDir.path());
    QCOMPARE(spa.messageLabelWidget()->text(),
             QStringLiteral("Left out of the list:\nshort.spa: Not an SPA file: the file is too short."));
}

void TestFolderListing::manyLeftOutFilesStayShort()
{
    QTemporaryDir dir;
    for (int i = 0; i < 500; ++i)
        QVERIFY(write(dir.filePath(QStringLiteral("bad%1.spc").arg(i, 3, 10, QLatin1Char('0'))), "text\n"));
    NodeProject project;
    loadDataFromSpcDlg dlg(&project, nullptr);
    dlg.directoryCombo()->setEditText(dir.path());
    QCOMPARE(dlg.table()->rowCount(), 0);
    const QStringList lines = dlg.messageLabelWidget()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[1].startsWith(QLatin1String("bad000.spc: ")));
    QVERIFY(lines[3].startsWith(QLatin1String("bad002.spc: ")));
    QCOMPARE(lines[4], QStringLiteral("and 497 more"));
}

QTEST_MAIN(TestFolderListing)
#include "guitest_folder_listing.moc"
