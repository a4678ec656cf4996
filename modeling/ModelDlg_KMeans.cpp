/*
 * Sets up k-means clustering: it fills a parameter page, keeps a table of starting samples per
 * class, and packs everything into a command. New training data sets the range of the class
 * number, and the class number sets the number of table rows, so either one rebuilds the table
 * with empty entries. An entry holds sample numbers counted from 1, typed or picked in a dialog,
 * and checkLineEditContents filters them. OK runs the checks before accepting, and createCommand
 * averages the chosen samples into starting centroids.
 */
#include "modeling/ModelDlg_KMeans.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "modeling/DistanceMeasureCombo.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/settings/NodeDefultValue.h"
#include "project/DefineRangeDlg.h"

using namespace KVB;
using namespace KVB::Interfaces;

ModelDlg_KMeans::ModelDlg_KMeans(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
    hideParameterGroup();
    m_needYVariable = false;
    removeTabOf(cvPage());
    removeTabOf(validationPage());
    auto* page = new QWidget;
    tabWidget()->insertTab(1, page, QIcon(), tr("K-means Parameters Setting."));
    tabWidget()->setCurrentIndex(0);

    m_classLabel = new QLabel(tr("Class Number of Clustering."));
    m_classSpin = new QSpinBox;
    m_distanceLabel = new QLabel(tr("Distance Measure"));
    m_distance = new DistanceMeasureCombo;
    m_pLabel = new QLabel(tr("P Value"));
    m_pSpin = new QSpinBox;
    m_overLabel = new QLabel(tr("Over Clustering."));
    m_overSpin = new QDoubleSpinBox;
    m_overSpin->setDecimals(2);
    m_allowEmpty = new QCheckBox(tr("Allow Empty Clusters"));
    m_refined = new QCheckBox(tr("Initial Values Optimization"));
    m_runningLabel = new QLabel(tr("Running Times"));
    m_runningSpin = new QSpinBox;
    m_percentLabel = new QLabel(tr("Percentage(%)"));
    m_percentSpin = new QDoubleSpinBox;
    m_percentSpin->setDecimals(2);
    m_percentSpin->setSuffix(QStringLiteral(" %"));
    m_iterSpin = new QSpinBox;
    m_initialGuess = new QCheckBox(tr("Initial Clustering Samples"));
    m_table = new QTableWidget(0, 3);
    m_table->setHorizontalHeaderLabels({tr("Class No."), tr("Initial Samples"), tr("Selected Samples")});
    m_table->horizontalHeader()->resizeSection(0, 50);
    m_table->horizontalHeader()->resizeSection(1, 360);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(25);

    auto* pageGrid = new QGridLayout(page);
    m_grid = new QGridLayout;
    auto* lower = new QGridLayout;
    auto* iterRow = new QHBoxLayout;
    iterRow->addWidget(new QLabel(tr("Maximum Number of Iteration")));
    iterRow->addWidget(m_iterSpin);
    iterRow->addStretch();
    lower->addLayout(iterRow, 0, 0);
    lower->addWidget(m_initialGuess, 1, 0);
    lower->addWidget(m_table, 2, 0);
    pageGrid->addLayout(m_grid, 0, 0);
    pageGrid->addLayout(lower, 1, 0);
    pageGrid->setRowStretch(1, 1);
    setWindowTitle(tr("K-means Method for Exploratory Analysis"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Model_KMeans.png")));

    // The ranges come before the defaults, because a spin box clamps what it is given: with Qt's
    // own upper limit of 99, a stored 1000 iterations would turn into 99.
    m_iterSpin->setRange(1, 10000000);
    m_pSpin->setRange(-100, 100);
    m_runningSpin->setRange(1, 10000000);
    m_overSpin->setRange(1, 5);
    m_percentSpin->setRange(0.01, 100);

    // Done before the connections, so loading the defaults triggers none of the slots below; the
    // layout and the table's state are therefore set by hand.
    setParaDefaultValue();
    changeLayout();
    m_table->setEnabled(m_initialGuess->isChecked());

    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModelDlg_KMeans::changeLayout);
    connect(m_refined, &QCheckBox::stateChanged, this, &ModelDlg_KMeans::changeLayout);
    connect(m_refined, &QCheckBox::stateChanged, this, &ModelDlg_KMeans::on_checkBox_refinedStart_stateChanged);
    connect(m_classSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ModelDlg_KMeans::showTableInitCentroids);
    connect(this, &ModelBaseDialog::matChanged, this, &ModelDlg_KMeans::selfDoWhenMatChanged);
    connect(m_initialGuess, &QCheckBox::stateChanged, this, &ModelDlg_KMeans::enableOrDisableTableInitCentroids);
    connect(m_initialGuess, &QCheckBox::stateChanged, this,
            &ModelDlg_KMeans::on_checkBox_initialCentroidGuess_stateChanged);
    // Has no parent, so the destructor deletes it. It lets through digits and commas starting with
    // 1 to 9, and leaves range and repeats to checkLineEditContents.
    m_validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(^[1-9][0-9,]*)*")));
}

ModelDlg_KMeans::~ModelDlg_KMeans()
{
    // The line edits go with the table; they only borrow the validator.
    delete m_table;
    m_table = nullptr;
    delete m_validator;
}

void ModelDlg_KMeans::setParaDefaultValue()
{
    const auto* record =
        NodeDefultValue::Instance()->getDefault<NodeCommandModelKMeans>(QStringLiteral("NodeCommandModelKMeans"));
    if (!record)
        return;
    setCenterMethod(record->getCenterMethod());
    setScaleMethod(record->getScaleMethod());
    m_classSpin->setValue(record->getKclass());
    m_distance->selectCode(record->getDistanceType());
    m_pSpin->setValue(record->getDistanceTypeParm());
    m_overSpin->setValue(record->getOverclustering());
    m_allowEmpty->setChecked(record->getAllowEmptyClusters());
    m_refined->setChecked(record->getRefinedStart());
    m_runningSpin->setValue(record->getSamplings());
    m_percentSpin->setValue(record->getPercentage());
    m_iterSpin->setValue(record->getMaxIter());
    m_initialGuess->setChecked(record->getInitialCentroidGuess());
}

// Lays the grid out afresh, since the rows under the P value shift: the Running Times row is 5
// without it and 6 with it. removeWidget only takes a widget out of the layout and does not delete
// it, so the controls keep their values.
void ModelDlg_KMeans::changeLayout()
{
    for (QWidget* w : {static_cast<QWidget*>(m_classLabel), static_cast<QWidget*>(m_classSpin),
                       static_cast<QWidget*>(m_distanceLabel), static_cast<QWidget*>(m_distance),
                       static_cast<QWidget*>(m_pLabel), static_cast<QWidget*>(m_pSpin),
                       static_cast<QWidget*>(m_overLabel), static_cast<QWidget*>(m_overSpin),
                       static_cast<QWidget*>(m_allowEmpty), static_cast<QWidget*>(m_refined),
                       static_cast<QWidget*>(m_runningLabel), static_cast<QWidget*>(m_runningSpin),
                       static_cast<QWidget*>(m_percentLabel), static_cast<QWidget*>(m_percentSpin)})
        m_grid->removeWidget(w);
    const bool p = m_distance->usesPValue();
    int row = 0;
    m_grid->addWidget(m_classLabel, row, 0);
    m_grid->addWidget(m_classSpin, row++, 1, 1, 3);
    m_grid->addWidget(m_distanceLabel, row, 0);
    m_grid->addWidget(m_distance, row++, 1, 1, 3);
    if (p) {
        m_grid->addWidget(m_pLabel, row, 0);
        m_grid->addWidget(m_pSpin, row++, 1, 1, 3);
    }
    // Comes after addWidget, which gives the two their parent; a widget shown without a parent
    // would open as a window of its own.
    m_pLabel->setVisible(p);
    m_pSpin->setVisible(p);
    m_grid->addWidget(m_overLabel, row, 0);
    m_grid->addWidget(m_overSpin, row++, 1, 1, 3);
    m_grid->addWidget(m_allowEmpty, row++, 0, 1, p ? 1 : 4);
    m_grid->addWidget(m_refined, row++, 0, 1, p ? 1 : 4);
    m_grid->addWidget(m_runningLabel, row, 0);
    m_grid->addWidget(m_runningSpin, row, 1);
    m_grid->addWidget(m_percentLabel, row, 2);
    m_grid->addWidget(m_percentSpin, row, 3);
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(3, 1);
    const bool running = m_refined->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_runningLabel), static_cast<QWidget*>(m_runningSpin),
                       static_cast<QWidget*>(m_percentLabel), static_cast<QWidget*>(m_percentSpin)})
        w->setVisible(running);
}

// Acts only on a change in the training panel. The class number runs from 2 to the number of
// samples, and the max keeps the upper limit from falling below 2: a single sample gives the range
// 2 to 2.
void ModelDlg_KMeans::selfDoWhenMatChanged()
{
    if (m_currentPanel != TrainingPanel || !refreshTraining())
        return;
    m_classSpin->setRange(2, std::max(2, m_trainRows));
    m_classSpin->setValue(2);
    // Called outright because setValue signals nothing when the class number already is 2, and the
    // table still has to start afresh for the new matrix.
    showTableInitCentroids();
}

// Makes one row per class with new line edits, so whatever was typed before is lost, even when the
// class number only goes up by one.
void ModelDlg_KMeans::showTableInitCentroids()
{
    if (!refreshTraining() || !m_table)
        return;
    m_table->clearContents();
    m_table->setRowCount(m_classSpin->value());
    for (int row = 0; row < m_table->rowCount(); ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::NoItemFlags);
        m_table->setItem(row, 0, number);
        auto* edit = new QLineEdit;
        edit->setValidator(m_validator);
        connect(edit, &QLineEdit::editingFinished, this, &ModelDlg_KMeans::checkLineEditContents);
        m_table->setCellWidget(row, 1, edit);
        auto* select = new QPushButton(QIcon(QStringLiteral(":/res/selecteSampleForCurrentSeg_Btn.png")), tr("Select"));
        // Push buttons in a dialog are auto-default, so without this Enter in a line edit could
        // press a Select button and open the range dialog.
        select->setAutoDefault(false);
        connect(select, &QPushButton::clicked, this, &ModelDlg_KMeans::selfShowDefineRowRangeDlg);
        m_table->setCellWidget(row, 2, select);
    }
}

// The slots shared by all rows find their row by looking for the sending widget in the two widget
// columns; -1 means it is not in the table.
int ModelDlg_KMeans::rowOfCellWidget(const QWidget* w) const
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        for (int col = 1; col <= 2; ++col)
            if (m_table->cellWidget(row, col) == w)
                return row;
    return -1;
}

QLineEdit* ModelDlg_KMeans::initialEdit(int row) const
{
    return qobject_cast<QLineEdit*>(m_table->cellWidget(row, 1));
}

void ModelDlg_KMeans::selfShowDefineRowRangeDlg()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    const int row = button ? rowOfCellWidget(button) : -1;
    QLineEdit* edit = row >= 0 ? initialEdit(row) : nullptr;
    NodeMatrix* training = getTrainingMatrix();
    if (!edit || !training)
        return;
    DefineRowRangeDlg dlg(training, edit->text(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    edit->setText(dlg.rangeText());
    // setText does not emit editingFinished, so it is emitted here to send the picked range
    // through checkLineEditContents as if it had been typed.
    emit edit->editingFinished();
}

// Drops entries that another row already has, that are not numbers from 1 to m_trainRows, or that
// repeat, and names them in the tooltip. With 10 samples and "1,2" in another row, "2,3,3,12"
// becomes "3": 2 is taken, 12 is out of range and the second 3 is a repeat. Entries are compared
// as text.
void ModelDlg_KMeans::checkLineEditContents()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    const int row = edit ? rowOfCellWidget(edit) : -1;
    if (row < 0 || !refreshTraining())
        return;
    if (edit->text().isEmpty()) {
        edit->setToolTip(QString());
        return;
    }
    QString others;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        QLineEdit* e = initialEdit(r);
        if (r == row || !e || e->text().isEmpty())
            continue;
        // The closing comma keeps the rows apart: "1,2" and "3" join to "1,2,3," and not to
        // "1,23".
        others += e->text().trimmed();
        if (!others.endsWith(QLatin1Char(',')))
            others += QLatin1Char(',');
    }
    const QStringList otherList = others.split(QLatin1Char(','));
    QStringList entries = edit->text().split(QLatin1Char(','));
    QString inOthers, outOfRange, repeated;
    // Walks over a copy, because entries shrinks inside the loop.
    for (const QString& entry : QStringList(entries)) {
        if (otherList.contains(entry)) {
            entries.removeOne(entry);
            inOthers += entry + QLatin1Char(' ');
        }
        bool ok = false;
        const int v = entry.toInt(&ok);
        if (!ok || v > m_trainRows || v < 1) {
            entries.removeOne(entry);
            outOfRange += entry + QLatin1Char(' ');
        }
    }
    for (int i = 0; i < entries.size(); ++i) {
        bool removed = false;
        // Runs from the end, so that removing an item shifts none of the positions still to be
        // compared.
        for (int j = entries.size() - 1; j > i; --j) {
            if (entries.at(j) == entries.at(i)) {
                entries.removeAt(j);
                removed = true;
            }
        }
        if (removed)
            repeated += entries.at(i) + QLatin1Char(' ');
    }
    if (!inOthers.isEmpty())
        inOthers += QStringLiteral("had been in other lineEdit. ");
    if (!outOfRange.isEmpty())
        outOfRange += QStringLiteral("are out of range. ");
    if (!repeated.isEmpty())
        repeated += QStringLiteral("are repetitive. ");
    edit->setToolTip(inOthers + outOfRange + repeated);
    edit->setText(entries.join(QLatin1Char(',')));
}

void ModelDlg_KMeans::enableOrDisableTableInitCentroids()
{
    m_table->setEnabled(m_initialGuess->isChecked());
}

// Refined start and initial samples exclude each other, and the slot of each box unticks the
// other. That untick signals the other slot in turn, but it finds its own box unticked and does
// nothing, so the two do not loop.
void ModelDlg_KMeans::on_checkBox_refinedStart_stateChanged()
{
    if (m_refined->isChecked())
        m_initialGuess->setChecked(false);
}

void ModelDlg_KMeans::on_checkBox_initialCentroidGuess_stateChanged()
{
    if (m_initialGuess->isChecked())
        m_refined->setChecked(false);
}

bool ModelDlg_KMeans::checkParaValidity()
{
    if (!refreshTraining() || listWidget(TrainingPanel)->count() == 0)
        return false;
    // The share of samples has to come to more than 2: 10 % of 20 samples is exactly 2 and is
    // refused, 10 % of 21 passes.
    if (m_refined->isChecked() && m_percentSpin->value() / 100.0 * m_trainRows <= 2) {
        QMessageBox::warning(this, tr("Warning!"), tr("Percentage * Samples must be greater than 2"),
                             QMessageBox::Ok);
        return false;
    }
    // The raised class number has to stay below the sample count: 5 classes with an over
    // clustering of 2 make 10, which 10 samples refuse and 11 allow.
    if (m_classSpin->value() * m_overSpin->value() >= m_trainRows) {
        QMessageBox::warning(this, tr("Warning!"),
                             tr("Over Clustering * Class Number of Clustering must be less than Samples"),
                             QMessageBox::Ok);
        return false;
    }
    return true;
}

void ModelDlg_KMeans::on_pushButton_OK_clicked()
{
    if (!checkParaValidity() || !setsTakeTheModel())
        return;
    // An entry can be empty although something was typed, because checkLineEditContents removes
    // unusable numbers. With initial samples ticked, one empty row keeps the dialog open.
    if (m_initialGuess->isChecked()) {
        for (int row = 0; row < m_table->rowCount(); ++row) {
            QLineEdit* e = initialEdit(row);
            if (!e || e->text().isEmpty()) {
                QMessageBox::warning(this, tr("Warning!"), tr("Please Check the Table of Initial Clustering Samples."),
                                     QMessageBox::Ok);
                return;
            }
        }
    }
    accept();
}

int ModelDlg_KMeans::getClassNumber() const { return m_classSpin->value(); }
int ModelDlg_KMeans::getMaxIterations() const { return m_iterSpin->value(); }
double ModelDlg_KMeans::getOverClustering() const { return m_overSpin->value(); }
bool ModelDlg_KMeans::isInitialCentroidGuess() const { return m_initialGuess->isChecked(); }
bool ModelDlg_KMeans::isAllowEmptyClusters() const { return m_allowEmpty->isChecked(); }
bool ModelDlg_KMeans::isRefinedStart() const { return m_refined->isChecked(); }
int ModelDlg_KMeans::getRunningTimes() const { return m_runningSpin->value(); }
// A fraction, where the spin box shows percent: 25 % comes back as 0.25.
double ModelDlg_KMeans::getPercentage() const { return m_percentSpin->value() / 100.0; }
int ModelDlg_KMeans::getDistanceType() const { return m_distance->code(); }
int ModelDlg_KMeans::getPValue() const { return m_pSpin->value(); }

// Gives one row per class, the mean of the samples listed for it: "1,3" with sample 1 at (1, 2)
// and sample 3 at (3, 6) gives (2, 4). The matrix is empty when initial samples are not ticked or
// there is no training data.
arma::mat ModelDlg_KMeans::getInitialCentroids()
{
    NodeMatrix* training = getTrainingMatrix();
    int cols = 0;
    if (!training || !training->getMat() || !getSelectedMatrixCols(TrainingPanel, cols) || !isInitialCentroidGuess())
        return arma::mat();
    const arma::mat& X = *training->getMat();
    arma::mat centroids(arma::uword(m_table->rowCount()), X.n_cols, arma::fill::zeros);
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QLineEdit* e = initialEdit(row);
        int count = 0;
        for (const QString& part : (e ? e->text() : QString()).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int v = part.toInt();
            // Checked again here, since the v - 1 below would otherwise index outside the matrix;
            // text that is no number turns into 0 and is skipped too.
            if (v < 1 || arma::uword(v) > X.n_rows)
                continue;
            centroids.row(arma::uword(row)) += X.row(arma::uword(v - 1));
            ++count;
        }
        // A class without a usable sample keeps its row of zeros instead of being divided by zero.
        if (count > 0)
            centroids.row(arma::uword(row)) /= double(count);
    }
    return centroids;
}

// setParm takes the percentage on the scale of the spin box, so the fraction from getPercentage is
// multiplied back: 25 % is read as 0.25 and passed on as 25. The caller receives the command, or
// null when setParm refuses the values.
NodeCommandModel* ModelDlg_KMeans::createCommand()
{
    auto* c = new NodeCommandModelKMeans();
    if (!c->setParm(arma::rowvec(), getClassNumber(), getMaxIterations(), getOverClustering(),
                    isInitialCentroidGuess(), getInitialCentroids(), isAllowEmptyClusters(), isRefinedStart(),
                    getRunningTimes(), getPercentage() * 100.0, arma::Col<unsigned int>(), getDistanceType(),
                    getPValue(), getCenterMethod(), getScaleMethod())) {
        delete c;
        return nullptr;
    }
    return c;
}
