/*
 * Runs airPLS on a loaded matrix and plots its columns, their baselines and the differences.
 * Loading fills m_data and a list with one checkable item per column; recompute turns m_data and
 * the parameter widgets into m_baseline and m_result, and redraw rebuilds the curves from these
 * three matrices. Parameter slots call recompute and then redraw, in that order, because redraw
 * only shows what is stored. The check boxes change nothing but the drawing, so they call redraw
 * alone.
 */
#include "pretreat/TestBaseLine_airPLS.h"

#include "algorithms/pretreat/Baseline.h"
#include "import/LoadingMatlabDlg.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/TaggedCurve.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QLocale>
#include <QPen>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QVector>

#include <exception>
#include <utility>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

// Empty until a file has been chosen; the load slot then starts from the root folder.
QString TestBaseLine_airPLS::s_lastFolder;

TestBaseLine_airPLS::TestBaseLine_airPLS(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // redraw picks from this list by column number modulo its size, so the list must not be empty.
    m_colors = {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::darkGreen), QColor(Qt::black), QColor(Qt::darkCyan)};

    auto label = [this](const QString& text, const char* name, int width) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        // Never narrower than its text in the current language and font.
        l->setFixedSize(qMax(width, l->sizeHint().width()), 25);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    auto spinBox = [this](const char* name, int minimum, int maximum, int value) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QLatin1String(name));
        // The range has to come before the value: a new QSpinBox ends at 99 and setValue clamps,
        // so a start value of 100000 would otherwise become 99.
        s->setRange(minimum, maximum);
        s->setValue(value);
        s->setFixedSize(100, 25);
        return s;
    };
    auto lineEdit = [this](const char* name, const QString& text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(name));
        e->setFixedSize(100, 25);
        return e;
    };
    auto checkBox = [this](const QString& text, const char* name, int width, bool checked) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(name));
        c->setFixedSize(qMax(width, c->sizeHint().width()), 25);
        c->setChecked(checked);
        return c;
    };

    m_qwtPlot = new QwtPlot(this);
    m_qwtPlot->setObjectName(QStringLiteral("m_qwtPlot"));
    m_qwtPlot->setAxisTitle(QwtPlot::yLeft, tr("Whatever"));
    m_qwtPlot->setAxisTitle(QwtPlot::xBottom, tr("Whatever"));
    // Nothing else in this class hands out m_zoomer to be filled, and redraw uses it, so this call
    // must precede the first redraw.
    LoadingMatlabDlg::SetPlotProperty(m_qwtPlot, m_zoomer);

    m_pushbut_Advance = new QPushButton(QStringLiteral("+"), this);
    m_pushbut_Advance->setObjectName(QStringLiteral("m_pushbut_Advance"));
    m_pushbut_Advance->setFixedSize(15, 25);
    m_pushbut_LoadData = new QPushButton(tr("Load Data"), this);
    m_pushbut_LoadData->setObjectName(QStringLiteral("m_pushbut_LoadData"));
    m_pushbut_LoadData->setFixedSize(qMax(90, m_pushbut_LoadData->sizeHint().width()), 25);

    m_label_Lambda = label(tr("Lambda Value"), "m_label_Lambda", 80);
    m_spinBox_Lambda = spinBox("m_spinBox_Lambda", 1, 1410065408, 100000);
    m_label_Noise = label(tr("Add Noise"), "m_label_Noise", 70);
    m_lineEdit_NoiseLever = lineEdit("m_lineEdit_NoiseLever", QStringLiteral("0.0001"));
    // The noise level is a fraction; the edit takes it in the C notation that
    // the computation reads.
    auto* noiseValidator = new QDoubleValidator(0.0, 1.0, 8, m_lineEdit_NoiseLever);
    noiseValidator->setNotation(QDoubleValidator::StandardNotation);
    noiseValidator->setLocale(QLocale::c());
    m_lineEdit_NoiseLever->setValidator(noiseValidator);
    m_label_WEP = label(tr("WEP Value"), "m_label_WEP", 70);
    m_lineEdit_WEP = lineEdit("m_lineEdit_WEP", QStringLiteral("0.1"));
    m_label_P = label(tr("P Value"), "m_label_P", 70);
    m_lineEdit_P = lineEdit("m_lineEdit_P", QStringLiteral("0.5"));
    m_label_DiffOrder = label(tr("Difference Order"), "m_label_DiffOrder", 100);
    m_spinBox_DiffOrder = spinBox("m_spinBox_DiffOrder", 1, 10, 2);
    m_label_MaxIter = label(tr("Maximum Number of Iteration"), "m_label_MaxIter", 120);
    m_spinBox_MaxIter = spinBox("m_spinBox_MaxIter", 1, 100, 20);

    m_checkBox_ShowOriginal = checkBox(tr("Show Original Data"), "m_checkBox_ShowOriginal", 120, true);
    m_checkBox_ShowBaseLine = checkBox(tr("Show Baseline"), "m_checkBox_ShowBaseLine", 120, true);
    m_checkBox_ShowResult = checkBox(tr("Show Results"), "m_checkBox_ShowResult", 120, true);
    m_checkBox_ShowAllSP = checkBox(tr("All Spectra"), "m_checkBox_ShowAllSP", 100, false);
    // A tristate box steps on a click from unchecked to partial, from partial to checked and from
    // checked to unchecked; the slot for this box skips over the partial step.
    m_checkBox_ShowAllSP->setTristate(true);
    m_checkBox_ShowAllSP->setCheckState(Qt::Unchecked);

    m_listWidget_spList = new QListWidget(this);
    m_listWidget_spList->setObjectName(QStringLiteral("m_listWidget_spList"));
    m_listWidget_spList->setFixedWidth(100);

    m_firstRow = new QHBoxLayout;
    m_firstRow->setAlignment(Qt::AlignLeft);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (QWidget* w : {static_cast<QWidget*>(m_pushbut_Advance), static_cast<QWidget*>(m_pushbut_LoadData),
                       static_cast<QWidget*>(m_label_Lambda), static_cast<QWidget*>(m_spinBox_Lambda),
                       static_cast<QWidget*>(m_label_Noise), static_cast<QWidget*>(m_lineEdit_NoiseLever),
                       static_cast<QWidget*>(m_checkBox_ShowOriginal), static_cast<QWidget*>(m_checkBox_ShowBaseLine),
                       static_cast<QWidget*>(m_checkBox_ShowResult)})
        m_firstRow->addWidget(w);

    // A layout cannot be shown or hidden itself, so applyAdvanced goes through this list; a widget
    // added to the second row must be entered here too.
    m_secondRowWidgets = {m_label_WEP,       m_lineEdit_WEP,      m_label_P,       m_lineEdit_P,
                          m_label_DiffOrder, m_spinBox_DiffOrder, m_label_MaxIter, m_spinBox_MaxIter};
    m_secondRow = new QHBoxLayout;
    m_secondRow->setAlignment(Qt::AlignLeft);
    for (QWidget* w : m_secondRowWidgets)
        m_secondRow->addWidget(w);

    m_leftLayout = new QVBoxLayout;
    m_leftLayout->addLayout(m_firstRow);
    m_leftLayout->addWidget(m_qwtPlot);

    auto* rightLayout = new QVBoxLayout;
    rightLayout->setSpacing(0);
    rightLayout->addWidget(m_checkBox_ShowAllSP);
    rightLayout->addWidget(m_listWidget_spList);

    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->addLayout(m_leftLayout);
    mainLayout->addLayout(rightLayout);

    // m_advanceShown is still false, so this hides the second row's widgets. They are children of
    // the dialog already and would otherwise appear without a place in its layout.
    applyAdvanced();

    // The signals are connected only after the start values and check states are set, so no slot
    // recomputes or redraws while the dialog is being built.
    connect(m_listWidget_spList, SIGNAL(itemChanged(QListWidgetItem*)), this,
            SLOT(on_listWidget_spList_itemChanged(QListWidgetItem*)));
    connect(m_checkBox_ShowAllSP, SIGNAL(stateChanged(int)), this, SLOT(on_checkBox_ShowAllSP_stateChanged(int)));
    connect(m_checkBox_ShowOriginal, SIGNAL(stateChanged(int)), this,
            SLOT(on_checkBox_ShowOriginal_stateChanged(int)));
    connect(m_checkBox_ShowBaseLine, SIGNAL(stateChanged(int)), this,
            SLOT(on_checkBox_ShowBaseLine_stateChanged(int)));
    connect(m_checkBox_ShowResult, SIGNAL(stateChanged(int)), this, SLOT(on_checkBox_ShowResult_stateChanged(int)));
    connect(m_pushbut_LoadData, SIGNAL(clicked()), this, SLOT(on_pushbut_LoadData_clicked()));
    connect(m_pushbut_Advance, SIGNAL(clicked()), this, SLOT(on_pushbut_Advance_clicked()));
    connect(m_spinBox_Lambda, SIGNAL(valueChanged(int)), this, SLOT(on_spinBox_Lambda_valueChanged(int)));
    connect(m_lineEdit_NoiseLever, SIGNAL(textChanged(const QString&)), this,
            SLOT(on_lineEdit_NoiseLever_textChanged(const QString&)));
    connect(m_lineEdit_WEP, SIGNAL(textChanged(const QString&)), this,
            SLOT(on_lineEdit_WEP_textChanged(const QString&)));
    connect(m_lineEdit_P, SIGNAL(textChanged(const QString&)), this, SLOT(on_lineEdit_P_textChanged(const QString&)));
    connect(m_spinBox_DiffOrder, SIGNAL(valueChanged(int)), this, SLOT(on_spinBox_DiffOrder_valueChanged(int)));
    connect(m_spinBox_MaxIter, SIGNAL(valueChanged(int)), this, SLOT(on_spinBox_MaxIter_valueChanged(int)));

    resize(1000, 650);
}

TestBaseLine_airPLS::~TestBaseLine_airPLS()
{
    // Out of the left column the second row belongs to nobody else.
    if (!m_advanceShown)
        delete m_secondRow;
}

QString TestBaseLine_airPLS::askForFile(const QString& startFolder)
{
    return QFileDialog::getOpenFileName(this, tr("Open File"), startFolder, tr("Mat File (*.mat)"));
}

// The check marks choose what is drawn and not what is computed, so the stored matrices are
// reused. The item itself is not needed because redraw asks for the state of each column.
void TestBaseLine_airPLS::on_listWidget_spList_itemChanged(QListWidgetItem*)
{
    redraw();
}

void TestBaseLine_airPLS::on_checkBox_ShowAllSP_stateChanged(int state)
{
    if (state == Qt::PartiallyChecked) {
        // The box alternates between all and none; the partial state is
        // only a step of its click cycle.
        m_checkBox_ShowAllSP->setCheckState(m_lastAllState == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
        // setCheckState has already run this slot again for the final state, which updated the
        // list and the plot, so nothing is left to do for the partial one.
        return;
    }
    // Each item set below would send itemChanged and redraw the whole plot; with 200 spectra that
    // could mean 200 redraws in place of the single one after the loop.
    disconnect(m_listWidget_spList, SIGNAL(itemChanged(QListWidgetItem*)), this,
               SLOT(on_listWidget_spList_itemChanged(QListWidgetItem*)));
    for (int i = 0; i < m_listWidget_spList->count(); ++i)
        m_listWidget_spList->item(i)->setCheckState(Qt::CheckState(state));
    // Remembered so that a later partial state can be turned into the opposite of the last full
    // one: after unchecked it becomes checked.
    m_lastAllState = state;
    redraw();
    // Every path that disconnects must get here, or single check marks would no longer reach the
    // plot. UniqueConnection keeps a second identical connection from being added.
    connect(m_listWidget_spList, SIGNAL(itemChanged(QListWidgetItem*)), this,
            SLOT(on_listWidget_spList_itemChanged(QListWidgetItem*)), Qt::UniqueConnection);
}

// This slot and the next two ignore the state they are given, since redraw reads all three boxes
// itself.
void TestBaseLine_airPLS::on_checkBox_ShowOriginal_stateChanged(int)
{
    redraw();
}

void TestBaseLine_airPLS::on_checkBox_ShowBaseLine_stateChanged(int)
{
    redraw();
}

void TestBaseLine_airPLS::on_checkBox_ShowResult_stateChanged(int)
{
    redraw();
}

// Cancelling either the file dialog or the variable picker returns before m_data is touched, so
// the earlier data, list and curves stay as they are.
void TestBaseLine_airPLS::on_pushbut_LoadData_clicked()
{
    const QString fileName = askForFile(s_lastFolder.isEmpty() ? QStringLiteral("/") : s_lastFolder);
    if (fileName.isEmpty())
        return;
    // Stored before the picker opens, so the folder is remembered even when no variable is
    // accepted.
    s_lastFolder = QFileInfo(fileName).absolutePath();

    LoadingMatlabDlg picker(fileName, nullptr);
    if (picker.exec() != QDialog::Accepted)
        return;
    m_data = picker.getMatrix();

    m_listWidget_spList->clear();
    // Item j must stand for column j, because isSpectrumChecked uses the column as the list row.
    // Only the label counts from 1: column 0 is shown as 1.
    for (arma::uword j = 0; j < m_data.n_cols; ++j) {
        auto* item = new QListWidgetItem(QString::number(j + 1));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The item is not in the list yet, so setting its state sends no itemChanged and causes no
        // redraw while the list is half filled.
        item->setCheckState(Qt::Checked);
        m_listWidget_spList->addItem(item);
    }
    m_lastAllState = Qt::Checked;
    // If the box was not checked before, this runs its slot and so a redraw ahead of recompute.
    // The matrices may still belong to the earlier variable then; the redraw at the end of this
    // method replaces that picture.
    m_checkBox_ShowAllSP->setCheckState(Qt::Checked);

    recompute();
    redraw();
}

void TestBaseLine_airPLS::on_pushbut_Advance_clicked()
{
    m_advanceShown = !m_advanceShown;
    applyAdvanced();
}

// The parameter slots ignore their argument because recompute reads all widgets afresh. They work
// synchronously, so each step of a spin box is a full run over the data.
void TestBaseLine_airPLS::on_spinBox_Lambda_valueChanged(int)
{
    recompute();
    redraw();
}

void TestBaseLine_airPLS::on_spinBox_NoiseLever_valueChanged(double)
{
    recompute();
    redraw();
}

// textChanged comes with every keystroke, unfinished numbers included: typing 0.05 into an empty
// edit computes with 0, 0, 0 and then 0.05.
void TestBaseLine_airPLS::on_lineEdit_NoiseLever_textChanged(const QString&)
{
    recompute();
    redraw();
}

void TestBaseLine_airPLS::on_lineEdit_WEP_textChanged(const QString&)
{
    recompute();
    redraw();
}

void TestBaseLine_airPLS::on_lineEdit_P_textChanged(const QString&)
{
    recompute();
    redraw();
}

void TestBaseLine_airPLS::on_spinBox_DiffOrder_valueChanged(int)
{
    recompute();
    redraw();
}

void TestBaseLine_airPLS::on_spinBox_MaxIter_valueChanged(int)
{
    recompute();
    redraw();
}

// Brings the button text, the place of the second row and the visibility of its widgets in line
// with m_advanceShown. It can be called repeatedly with the same state.
void TestBaseLine_airPLS::applyAdvanced()
{
    // removeItem takes the row out without deleting it and does nothing if it is not there. Going
    // first, it ensures that insertLayout below receives a row that has no parent layout, and that
    // a hidden row is left to the destructor.
    m_leftLayout->removeItem(m_secondRow);
    if (m_advanceShown) {
        m_pushbut_Advance->setText(QStringLiteral("-"));
        // Index 1 lies between the first row at 0 and the plot, which moves to 2.
        m_leftLayout->insertLayout(1, m_secondRow);
        for (QWidget* w : m_secondRowWidgets)
            w->show();
    } else {
        m_pushbut_Advance->setText(QStringLiteral("+"));
        for (QWidget* w : m_secondRowWidgets)
            w->hide();
    }
}

// Leaves m_baseline and m_result either both filled at the size of m_data or both empty; redraw
// relies on this to skip what could not be computed.
void TestBaseLine_airPLS::recompute()
{
    // Text that is no number counts as 0 and is handed on as such.
    const double lambda = m_spinBox_Lambda->value();
    const double noise = m_lineEdit_NoiseLever->text().toDouble();
    const double wep = m_lineEdit_WEP->text().toDouble();
    const double p = m_lineEdit_P->text().toDouble();
    const int differenceOrder = m_spinBox_DiffOrder->value();
    const int maxIterations = m_spinBox_MaxIter->value();

    // A failed run leaves no baseline and no result, so that nothing of an
    // earlier variable is drawn against the current data.
    m_baseline.reset();
    m_result.reset();
    if (m_data.is_empty())
        return;
    try {
        // The run writes to a local matrix, so the member is set only after the outcome and the
        // size have been checked.
        arma::mat baseline;
        const KVB::Result r = KVB::CDataPretreat::BaseLine_airPls(m_data, baseline, lambda, wep, p, differenceOrder,
                                                                  noise, maxIterations, 0);
        // The subtraction needs equal sizes, and redraw reads the baseline by the columns of
        // m_data, so a baseline of another shape is dropped like a failed run.
        if (r != 0 || arma::size(baseline) != arma::size(m_data))
            return;
        // The difference has to be taken before the move, which gives the contents of baseline
        // away.
        m_result = m_data - baseline;
        m_baseline = std::move(baseline);
    } catch (const std::exception&) {
        // An exception may come after m_result has been assigned, so both are cleared again to
        // keep the pair consistent.
        m_baseline.reset();
        m_result.reset();
    }
}

// A column without a list item counts as unchecked: with three items, column 3 finds none and
// gives false. The comparison comes before the cast to int, so only a valid row reaches item().
bool TestBaseLine_airPLS::isSpectrumChecked(arma::uword column) const
{
    const QListWidgetItem* item = column < arma::uword(m_listWidget_spList->count())
                                      ? m_listWidget_spList->item(int(column))
                                      : nullptr;
    return item && item->checkState() == Qt::Checked;
}

// Adds one column as a line over the positions 1 to n_rows. The caller must make sure that the
// column exists, which redraw does through its drawable test.
void TestBaseLine_airPLS::addCurve(const arma::mat& values, arma::uword column, const QColor& color)
{
    const int n = int(values.n_rows);
    QVector<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = i + 1;
    // Armadillo stores matrices column by column, so the n values of a column lie next to each
    // other and can be read through one pointer.
    const double* y = values.colptr(column);
    auto* curve = new TaggedCurve(QString());
    curve->setPen(QPen(color, 1, Qt::SolidLine));
    curve->setStyle(QwtPlotCurve::Lines);
    // The vector copies the values, so the curve does not depend on the matrix when recompute
    // resets it later.
    curve->setSamples(x, QVector<double>(y, y + n));
    curve->attach(m_qwtPlot);
}

void TestBaseLine_airPLS::redraw()
{
    // Passing true deletes the detached curves as well, so no pointer to a curve may be kept from
    // one redraw to the next.
    m_qwtPlot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
    m_qwtPlot->replot();

    const arma::uword n = m_data.n_rows;
    const int colorCount = m_colors.size();
    // Only columns that a matrix has, at the data's length, are drawn.
    auto drawable = [this, n](const arma::mat& m, arma::uword j) {
        return m.n_rows == n && j < m.n_cols && isSpectrumChecked(j);
    };
    // Colours repeat after the list's five entries: column 5 gives 5 % 5 = 0 and is red like
    // column 0.
    if (m_checkBox_ShowOriginal->isChecked())
        for (arma::uword j = 0; j < m_data.n_cols; ++j)
            if (drawable(m_data, j))
                addCurve(m_data, j, m_colors.at(int(j % arma::uword(colorCount))));
    // An empty baseline after a failed run has 0 rows, which differs from n, so drawable refuses
    // it and only the originals appear.
    if (m_checkBox_ShowBaseLine->isChecked())
        for (arma::uword j = 0; j < m_data.n_cols; ++j)
            if (drawable(m_baseline, j))
                addCurve(m_baseline, j, QColor(Qt::black));
    if (m_checkBox_ShowResult->isChecked()) {
        // A single corrected curve must not take the colour of its original.
        const arma::uword shift = m_result.n_cols <= 1 ? 2 : 0;
        // With one column, (0 + 2) % 5 = 2 makes the result dark green beside a red original. With
        // several columns the shift is 0 and each result shares the colour of its original.
        for (arma::uword j = 0; j < m_data.n_cols; ++j)
            if (drawable(m_result, j))
                addCurve(m_result, j, m_colors.at(int((j + shift) % arma::uword(colorCount))));
    }

    m_qwtPlot->setAxisScale(QwtPlot::xBottom, 0, double(n));
    m_qwtPlot->setAxisAutoScale(QwtPlot::yLeft);
    // The zoomer takes the current scales as its base, so this follows the axis settings; true
    // makes it replot first, which applies them and shows the new curves.
    m_zoomer->setZoomBase(true);
}
