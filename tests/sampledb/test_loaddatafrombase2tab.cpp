// The dialog that copies checked sample records into a project matrix:
// driven through its widgets under Xvfb, checked on the message boxes it
// shows and on the rows, X axis and row GUIDs the matrix ends up with, and
// for a matrix of a project on its sets and the models made on it.

#include "support/BoxCatcher.h"
#include "support/BoxQueue.h"
#include "support/TecatorProject.h"

#include "import/core/LoadModeMatrixBuilder.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/matrix/NodeMatrix.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/SampleRecord.h"
#include "sampledb/core/dataBaseModel.h"
#include "sampledb/loadDataFromBase2Tab.h"
#include "support/Tolerance.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTimer>
#include <QUuid>
#include <QtTest>

#include <cstring>
#include <memory>

using KVB::Interfaces::NodeMatrix;

namespace {

// The dialog on a matrix, over the records checked in a fresh model.
struct Session
{
    dataBaseModel model{nullptr, nullptr};
    std::unique_ptr<loadDataFromBase2Tab> dlg;

    void open(NodeMatrix* matrix)
    {
        model.runBaseQuery();
        for (int r = 0; r < model.rowCount(); ++r)
            model.setData(model.index(r, 0), Qt::Checked, Qt::CheckStateRole);
        dlg.reset(new loadDataFromBase2Tab(matrix, &model, nullptr));
        dlg->show();
    }
    template <class T> T* w(const char* name) const { return dlg->findChild<T*>(QLatin1String(name)); }
    QLineEdit* edit(const char* name) const { return w<QLineEdit>(name); }
    QComboBox* samples() const { return w<QComboBox>("sampleList"); }
    QAbstractItemModel* preview() const { return w<QTableView>("previewTable")->model(); }
    void type(const char* name, const QString& text) const
    {
        QLineEdit* e = edit(name);
        e->clear();
        QTest::keyClicks(e, text);
    }
    void setMode(int mode) const { w<QComboBox>("xModeBox")->setCurrentIndex(mode); }
    void click(const char* name) const { QTest::mouseClick(w<QPushButton>(name), Qt::LeftButton); }
    // Clicks a check box on its indicator.
    void tick(const char* name) const
    {
        auto* box = w<QCheckBox>(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(box->isChecked());
    }
};

} // namespace

class TestLoadDataFromBase2Tab : public QObject
{
    Q_OBJECT

    // Stores a record and gives its GUID.
    static QString addRecord(const QString& name, const arma::rowvec& x, const arma::rowvec& y)
    {
        SampleRecord rec;
        rec.Sam_RecordName = name;
        rec.Sam_DataX = x;
        rec.Sam_DataY = y;
        rec.Sam_DataPoints = int(y.n_elem);
        rec.Sam_GUIDs = QUuid::createUuid().toString();
        return SampleDatabase::insert(rec) ? rec.Sam_GUIDs : QString();
    }

private slots:
    void initTestCase() { QVERIFY(SampleDatabase::open()); }
    void init() { QVERIFY(QSqlQuery().exec(QStringLiteral("delete from sample"))); }

    // A record with its own X, mode 1 at location 1, onto a new matrix with
    // a target axis reaching past the record's X on both sides.
    void dataRowAxisIntoNewMatrix()
    {
        arma::rowvec x(700), y(700);
        for (int i = 0; i < 700; ++i) {
            x[i] = 1101.3 + 2.0 * i;
            y[i] = 0.5 + 0.001 * x[i];
        }
        const QString guid = addRecord(QStringLiteral("spectrum"), x, y);
        QVERIFY(!guid.isEmpty());

        NodeMatrix matrix(QStringLiteral("Data"));
        Session s;
        s.open(&matrix);
        QCOMPARE(s.samples()->count(), 1);
        QCOMPARE(s.preview()->rowCount(), 2);
        QCOMPARE(s.preview()->columnCount(), 700);
        QCOMPARE(s.preview()->index(0, 0).data().toString(), QStringLiteral("1101.3"));

        s.setMode(1);
        QVERIFY(s.edit("locationEdit")->isEnabled());
        QVERIFY(!s.edit("manualStartEdit")->isEnabled());
        s.type("locationEdit", QStringLiteral("1"));
        // The location's row proposes the target: its ends cut to integers.
        QCOMPARE(s.edit("targetStartEdit")->text(), QStringLiteral("1101"));
        QCOMPARE(s.edit("targetEndEdit")->text(), QStringLiteral("2499"));
        QCOMPARE(s.edit("targetPointsEdit")->text(), QStringLiteral("700"));

        s.type("targetStartEdit", QStringLiteral("1100"));
        s.type("targetEndEdit", QStringLiteral("2500"));
        s.type("targetPointsEdit", QStringLiteral("701"));
        BoxCatcher boxes;
        s.click("applyButton");
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));

        QCOMPARE(int(matrix.getMat()->n_rows), 1);
        QCOMPARE(int(matrix.getMat()->n_cols), 701);
        const arma::rowvec ax = matrix.getRowX();
        QCOMPARE(int(ax.n_elem), 701);
        QCOMPARE(ax[0], 1100.0);
        QCOMPARE(ax[1], 1102.0);
        QCOMPARE(ax[700], 2500.0);
        const arma::rowvec row = matrix.getMat()->row(0);
        QCOMPARE(row[0], 0.0);                              // before the record's X
        QVERIFY(qAbs(row[1] - (0.5 + 1.102)) < 1e-12);      // 1102 lies inside it
        QVERIFY(qAbs(row[699] - (0.5 + 2.498)) < 1e-12);
        QCOMPARE(row[700], 0.0);                            // 2500 is past 2499.3
        QCOMPARE(matrix.getRowGUIDs(), QStringList{guid});

        QCOMPARE(s.edit("currentStartEdit")->text(), QStringLiteral("1100"));
        QCOMPARE(s.edit("currentEndEdit")->text(), QStringLiteral("2500"));
        QCOMPARE(s.edit("currentPointsEdit")->text(), QStringLiteral("701"));
        QCOMPARE(s.samples()->count(), 0);
        QVERIFY(!s.preview());
    }

    // Mode 0 with "Settings Used to all Samples" and OK: the records' Y rows,
    // bit for bit although the preview shows 6 digits, with the records'
    // GUIDs; the records' X rows are not taken as samples.
    void valuesOnlyIntoNewMatrixKeepFullPrecision()
    {
        const arma::rowvec x = LoadModeMatrixBuilder::evenAxis(900, 918, 10);
        arma::rowvec y1(10), y2(10);
        for (int i = 0; i < 10; ++i) {
            y1[i] = (i + 1) / 3.0 + 1e-9 * std::sqrt(2.0);
            y2[i] = std::acos(-1.0) * (i + 1) / 7.0;
        }
        const QString g1 = addRecord(QStringLiteral("a"), x, y1);
        const QString g2 = addRecord(QStringLiteral("b"), x, y2);

        NodeMatrix matrix(QStringLiteral("Data"));
        Session s;
        s.open(&matrix);
        QCOMPARE(s.preview()->index(1, 0).data().toString(), QStringLiteral("0.333333"));
        s.tick("allSamplesCheck");
        BoxCatcher boxes;
        s.click("okButton");
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!s.dlg->isVisible());

        QCOMPARE(int(matrix.getMat()->n_rows), 2);
        QVERIFY(matrix.isX_Empty());
        QVERIFY(TestSupport::sameBits(matrix.getMat()->row(0), y1));
        QVERIFY(TestSupport::sameBits(matrix.getMat()->row(1), y2));
        QCOMPARE(matrix.getRowGUIDs(), (QStringList{g1, g2}));
    }

    // A matrix with data and X: the questions of the X pass and the failures
    // that leave the matrix as it was.
    void intoMatrixWithAxis_data()
    {
        QTest::addColumn<bool>("constantX");
        QTest::addColumn<bool>("brokenMatrixAxis");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("left");

        QTest::newRow("illegal location, OK uses row 1")
            << false << false << "3" << "1098"
            << QStringList{QStringLiteral("Chemical Coordinate Location is Illegal, whether to Ignore the Setting "
                                          "to Continue (without Chemical Coordinate)?")}
            << 1 << 0;
        QTest::newRow("constant first row is no axis")
            << true << false << "1" << "1098"
            << QStringList{QStringLiteral("No Chemical Coordinate in the Current File, whether to Skip it?")} << 0
            << 0;
        QTest::newRow("end field not an integer")
            << false << false << "1" << "2500.5"
            << QStringList{QStringLiteral("Errors Happen, Please Check the Parameters!")} << 0 << 1;
        QTest::newRow("matrix axis cannot be resampled")
            << false << true << "1" << "1098"
            << QStringList{QStringLiteral("The Records could not be Added to the Table.")} << 0 << 0;
    }
    void intoMatrixWithAxis()
    {
        QFETCH(bool, constantX);
        QFETCH(bool, brokenMatrixAxis);
        QFETCH(QString, location);
        QFETCH(QString, end);
        QFETCH(QStringList, messages);
        QFETCH(int, added);
        QFETCH(int, left);

        const arma::rowvec x = LoadModeMatrixBuilder::evenAxis(1000, 1098, 50);
        arma::rowvec y(50);
        for (int i = 0; i < 50; ++i)
            y[i] = std::sin(0.1 * i) + 2.0;
        const QString guid = addRecord(QStringLiteral("r"), constantX ? arma::rowvec(50, arma::fill::ones) : x, y);

        arma::rowvec matrixAxis = LoadModeMatrixBuilder::evenAxis(1000, 1196, 50);
        if (brokenMatrixAxis)
            matrixAxis[1] = matrixAxis[0];
        NodeMatrix matrix(QStringLiteral("Data"));
        QVERIFY(matrix.setMatData(arma::mat(1, 50, arma::fill::ones), matrixAxis, {}, {}));
        const QStringList oldGuids = matrix.getRowGUIDs();

        Session s;
        s.open(&matrix);
        QCOMPARE(s.edit("currentStartEdit")->text(), QStringLiteral("1000"));
        QCOMPARE(s.edit("currentEndEdit")->text(), QStringLiteral("1196"));
        QCOMPARE(s.edit("currentPointsEdit")->text(), QStringLiteral("50"));
        s.setMode(1);
        s.type("locationEdit", location);
        s.type("targetStartEdit", QStringLiteral("1000"));
        s.type("targetEndEdit", end);
        s.type("targetPointsEdit", QStringLiteral("50"));
        BoxCatcher boxes;
        s.click("applyButton");
        QCOMPARE(boxes.texts, messages);
        for (const QString& t : boxes.titles)
            QCOMPARE(t, QStringLiteral("Warning!"));

        QCOMPARE(int(matrix.getMat()->n_rows), 1 + added);
        QCOMPARE(s.samples()->count(), left);
        if (added) {
            // The target is the record's own axis: the values come through.
            QVERIFY(arma::approx_equal(arma::rowvec(matrix.getMat()->row(1)), y, "absdiff", 1e-12));
            QCOMPARE(matrix.getRowGUIDs(), oldGuids + QStringList{guid});
            QCOMPARE(matrix.getRowX()[49], 1098.0);
        } else {
            QCOMPARE(matrix.getRowGUIDs(), oldGuids);
            QCOMPARE(matrix.getRowX()[49], 1196.0);
        }
    }

    // A matrix with data and no X, every sample at once: a sample of the
    // wrong length asks; No stops the run but hands over the rows collected
    // before, OK skips it and goes on.
    void intoMatrixWithoutAxis_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<int>>("addedRecords");
        QTest::addColumn<QString>("current");

        const QString mismatch =
            QStringLiteral("Data Length of the Current Sample don't Match the Existing Samples in Basic Table");
        QTest::newRow("length mismatch, No stops")
            << 0 << int(QMessageBox::No) << mismatch << "Warning!" << QList<int>{0} << "r2";
        QTest::newRow("length mismatch, OK skips")
            << 0 << int(QMessageBox::Ok) << mismatch << "Warning!" << QList<int>{0, 2} << "";
        QTest::newRow("an axis asked for, No stops")
            << 1 << int(QMessageBox::No)
            << "The Current Basic Table Isn't Contain X Axis! Do You Want To Skip The File ?"
            << "Warning" << QList<int>{} << "r1";
    }
    void intoMatrixWithoutAxis()
    {
        QFETCH(int, mode);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QList<int>, addedRecords);
        QFETCH(QString, current);

        const QList<arma::rowvec> ys = {arma::linspace<arma::rowvec>(1, 2, 20),
                                        arma::linspace<arma::rowvec>(3, 4, 21),
                                        arma::linspace<arma::rowvec>(5, 6, 20)};
        QStringList guids;
        for (int i = 0; i < ys.size(); ++i)
            guids << addRecord(QStringLiteral("r%1").arg(i + 1), arma::rowvec(), ys.at(i));

        NodeMatrix matrix(QStringLiteral("Data"));
        QVERIFY(matrix.setMatData(arma::mat(1, 20, arma::fill::zeros), arma::rowvec(), {}, {}));
        const QStringList oldGuids = matrix.getRowGUIDs();

        Session s;
        s.open(&matrix);
        QCOMPARE(s.preview()->rowCount(), 1);
        s.setMode(mode);
        s.tick("allSamplesCheck");
        BoxCatcher boxes{20, QMessageBox::StandardButton(answer)};
        s.click("applyButton");
        QCOMPARE(boxes.texts, QStringList{message});
        QCOMPARE(boxes.titles, QStringList{title});

        QCOMPARE(int(matrix.getMat()->n_rows), 1 + addedRecords.size());
        QStringList expectedGuids = oldGuids;
        for (int k = 0; k < addedRecords.size(); ++k) {
            const int rec = addedRecords.at(k);
            QVERIFY(TestSupport::sameBits(matrix.getMat()->row(arma::uword(k + 1)), ys.at(rec)));
            expectedGuids << guids.at(rec);
        }
        QCOMPARE(matrix.getRowGUIDs(), expectedGuids);
        QCOMPARE(s.samples()->currentText(), current);
    }

    // A matrix that records how it was made (here a standard normal
    // variate): the copied records join treated as its rows were. When the
    // record holds a step that cannot be repeated on other samples
    // (averaging samples), the records are refused with the reason and the
    // matrix stays as it was.
    void intoRecordedMatrix_data()
    {
        QTest::addColumn<bool>("repeatable");
        QTest::newRow("SNV") << true;
        QTest::newRow("samples averaged") << false;
    }
    void intoRecordedMatrix()
    {
        using namespace KVB::Interfaces;
        QFETCH(bool, repeatable);
        const arma::rowvec y = arma::square(arma::linspace<arma::rowvec>(1, 2, 20));
        const QString guid = addRecord(QStringLiteral("r1"), arma::rowvec(), y);

        NodeMatrix matrix(QStringLiteral("Data"));
        QVERIFY(matrix.setMatData(arma::mat(2, 20, arma::fill::zeros), arma::rowvec(), {}, {}));
        auto* record = new NodeBatchTreatment(MakingMethods::recordName(), &matrix);
        if (repeatable) {
            new NodeCommandPretreatSNV(record);
        } else {
            auto* average = new NodeCommandPretreatReduceAverage(record);
            QVERIFY(average->setParm(NodeCommandPretreatReduceAverage::Sample, 2));
        }
        const arma::mat before = *matrix.getMat();

        Session s;
        s.open(&matrix);
        BoxCatcher boxes;
        s.click("applyButton");
        if (!repeatable) {
            QVERIFY2(boxes.texts.join(QLatin1Char(' ')).contains(QStringLiteral("cannot be repeated")),
                     qPrintable(boxes.texts.join(QLatin1Char('|'))));
            QVERIFY(TestSupport::sameBits(*matrix.getMat(), before));
            return;
        }
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
        QCOMPARE(int(matrix.getMat()->n_rows), 3);
        NodeMatrix alone(QStringLiteral("alone"));
        QVERIFY(alone.setMatData(arma::mat(y), arma::rowvec(), {}, {}));
        NodeCommandPretreatSNV snv;
        QCOMPARE(snv.Apply2Matrix(&alone, {}, false, KVB_OrvaneDLL_Control_Data()), 0);
        QVERIFY(TestSupport::nearScaled(arma::mat(matrix.getMat()->row(2)), *alone.getMat(), 1e-12));
        QCOMPARE(matrix.getRowGUIDs().last(), guid);
    }

    // tecator in a project with a column set and a model made on it; two
    // records without X whose axis is typed as 850 to 1050 nm in 100
    // points. That is tecator's own axis (its file's decimals and the typed
    // arithmetic differ in the last digits): the records join as they are,
    // without a question, and every GUID, the set and the model stay.
    void typedAxisIsTecatorsOwn()
    {
        TestSupport::TecatorProject p;
        QVERIFY(p.build());
        NodeMatrix& m = *p.matrix;
        const arma::rowvec y1 = m.getMat()->row(0) + 0.01, y2 = m.getMat()->row(1) - 0.01;
        const QString g1 = addRecord(QStringLiteral("r1"), arma::rowvec(), y1);
        const QString g2 = addRecord(QStringLiteral("r2"), arma::rowvec(), y2);
        const QStringList rows = m.getRowGUIDs(), cols = m.getColGUIDs();
        QVERIFY(p.takesMatrix(p.model));

        Session s;
        s.open(&m);
        s.setMode(2);
        s.type("manualStartEdit", QStringLiteral("850"));
        s.type("manualEndEdit", QStringLiteral("1050"));
        s.type("manualPointsEdit", QStringLiteral("100"));
        s.tick("allSamplesCheck");
        BoxCatcher boxes;
        s.click("applyButton");
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));

        QCOMPARE(m.rowCount(), 217);
        QCOMPARE(m.getColGUIDs(), cols);
        QCOMPARE(m.getRowGUIDs(), rows + QStringList({g1, g2}));
        QVERIFY(TestSupport::sameBits(m.getRowX(), p.axis));
        QVERIFY(arma::approx_equal(arma::rowvec(m.getMat()->row(215)), y1, "absdiff", 1e-12));
        QVERIFY(arma::approx_equal(arma::rowvec(m.getMat()->row(216)), y2, "absdiff", 1e-12));
        QCOMPARE(p.set->getMatColNum(), 50);
        QCOMPARE(p.set->getMatRowNum(), 217);
        QVERIFY(p.takesMatrix(p.model));
    }

    // The same records typed as 850 to 1050 nm in 101 points lie on another
    // axis: tecator would be resampled, so the user is asked first, naming
    // the column set and the model made on tecator (not the model of other
    // variables). Yes resamples and adds them; No leaves the project as it
    // was, puts the records back on the list, and they can then be taken
    // onto tecator's axis.
    void otherAxisAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes resamples") << true;
        QTest::newRow("No adds nothing") << false;
    }
    void otherAxisAsksFirst()
    {
        QFETCH(bool, yes);
        TestSupport::TecatorProject p;
        QVERIFY(p.build());
        NodeMatrix& m = *p.matrix;
        const arma::rowvec y = arma::linspace<arma::rowvec>(2.5, 3.5, 101);
        const QString g1 = addRecord(QStringLiteral("r1"), arma::rowvec(), y);
        const QString g2 = addRecord(QStringLiteral("r2"), arma::rowvec(), y + 0.5);
        const QStringList rows = m.getRowGUIDs(), cols = m.getColGUIDs();
        const arma::mat before = *m.getMat();

        Session s;
        s.open(&m);
        s.setMode(2);
        s.type("manualStartEdit", QStringLiteral("850"));
        s.type("manualEndEdit", QStringLiteral("1050"));
        s.type("manualPointsEdit", QStringLiteral("101"));
        s.tick("allSamplesCheck");
        BoxQueue boxes;
        boxes.answers = {yes ? QMessageBox::Yes : QMessageBox::No};
        s.click("applyButton");
        QCOMPARE(boxes.texts.size(), 1);
        const QString asked = boxes.texts.first();
        QVERIFY2(asked.contains(QStringLiteral("\"cols 1-50\"")), qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("\"%1\"").arg(p.model->GetName())), qPrintable(asked));
        QVERIFY2(!asked.contains(QStringLiteral("\"%1\"").arg(p.otherModel->GetName())), qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("850 to 1050 (101 variables)")), qPrintable(asked));

        if (yes) {
            QCOMPARE(m.rowCount(), 217);
            QCOMPARE(m.colCount(), 101);
            QVERIFY(arma::approx_equal(m.getRowX(), LoadModeMatrixBuilder::evenAxis(850, 1050, 101), "absdiff", 0));
            for (const QString& g : m.getColGUIDs())
                QVERIFY(!cols.contains(g));
            QCOMPARE(m.getRowGUIDs(), rows + QStringList({g1, g2}));
            QCOMPARE(p.set->getMatColNum(), 0);
            QVERIFY(!p.takesMatrix(p.model));
            QCOMPARE(s.samples()->count(), 0);
            return;
        }
        QVERIFY(TestSupport::sameBits(*m.getMat(), before));
        QCOMPARE(m.getColGUIDs(), cols);
        QCOMPARE(m.getRowGUIDs(), rows);
        QVERIFY(TestSupport::sameBits(m.getRowX(), p.axis));
        QCOMPARE(p.set->getMatColNum(), 50);
        QVERIFY(p.takesMatrix(p.model));
        QCOMPARE(s.samples()->count(), 2);
        QCOMPARE(s.samples()->currentText(), QStringLiteral("r1"));
        QCOMPARE(s.preview()->columnCount(), 101);

        // Onto tecator's own axis they join as they are.
        s.type("targetPointsEdit", QStringLiteral("100"));
        BoxCatcher again;
        s.click("applyButton");
        QVERIFY2(again.texts.isEmpty(), qPrintable(again.texts.join(QLatin1Char('|'))));
        QCOMPARE(m.rowCount(), 217);
        QCOMPARE(m.getColGUIDs(), cols);
        QCOMPARE(m.getRowGUIDs(), rows + QStringList({g1, g2}));
        QCOMPARE(p.set->getMatColNum(), 50);
    }

    // "Ignore the Current File" only takes the current sample off the list
    // and previews the next one.
    void ignoreCurrentFile()
    {
        addRecord(QStringLiteral("first"), arma::rowvec(), arma::rowvec{1, 2, 3});
        addRecord(QStringLiteral("second"), arma::rowvec(), arma::rowvec{7.25, 8, 9});
        NodeMatrix matrix(QStringLiteral("Data"));
        Session s;
        s.open(&matrix);
        s.tick("ignoreCheck");
        BoxCatcher boxes;
        s.click("applyButton");
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(matrix.isMatEmpty());
        QCOMPARE(s.samples()->count(), 1);
        QCOMPARE(s.samples()->currentText(), QStringLiteral("second"));
        QCOMPARE(s.preview()->index(0, 0).data().toString(), QStringLiteral("7.25"));
    }
};

QTEST_MAIN(TestLoadDataFromBase2Tab)
#include "test_loaddatafrombase2tab.moc"
