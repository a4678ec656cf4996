/*
 * Lets the user pick one variable of a MATLAB file, see it as curves and transpose it. Filling the
 * combo box selects an entry, its slot reads that variable into m_data, and ReplotGraph draws
 * m_data; the transpose box flips the same matrix in place, so what is drawn is what OK leaves
 * behind. Both the listing and the reading can be cancelled: the first keeps the dialog from
 * opening, the second returns the box to the entry shown before.
 */
#include "import/LoadingMatlabDlg.h"

#include "import/ReaderWaitDialog.h"
#include "import/core/MatFileReader.h"
#include "import/core/MatVariableInfo.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/TaggedCurve.h"

#include <QBrush>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPen>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>
#include <QVector>

#include <utility>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

LoadingMatlabDlg::LoadingMatlabDlg(QString fileName, QWidget* parent)
    : QDialog(parent), m_fileName(std::move(fileName)), m_readerWait(new ReaderWaitDialog(this))
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_colors = {QColor(Qt::red), QColor(Qt::blue), QColor(Qt::darkGreen), QColor(Qt::black), QColor(Qt::darkCyan)};

    m_qwtPlot = new QwtPlot(this);
    m_qwtPlot->setObjectName(QStringLiteral("m_qwtPlot"));
    SetPlotProperty(m_qwtPlot, m_zoomer);

    m_label_VarName = new QLabel(tr("Variable Name"), this);
    m_label_VarName->setObjectName(QStringLiteral("m_label_VarName"));
    m_label_VarName->setFixedSize(qMax(100, m_label_VarName->sizeHint().width()), 35);
    m_label_VarName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_comboBox_VarName = new QComboBox(this);
    m_comboBox_VarName->setObjectName(QStringLiteral("m_comboBox_VarName"));
    m_comboBox_VarName->setFixedSize(400, 35);

    m_checkBox_Trans = new QCheckBox(tr("Data Transpose"), this);
    m_checkBox_Trans->setObjectName(QStringLiteral("m_checkBox_Trans"));
    m_checkBox_Trans->setFixedSize(qMax(150, m_checkBox_Trans->sizeHint().width()), 35);
    m_checkBox_Trans->setChecked(false);

    m_pushbut_LoadData = new QPushButton(tr("OK"), this);
    m_pushbut_LoadData->setObjectName(QStringLiteral("m_pushbut_LoadData"));
    m_pushbut_LoadData->setFixedSize(qMax(150, m_pushbut_LoadData->sizeHint().width()), 35);

    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft);
    row->addWidget(m_label_VarName);
    row->addWidget(m_comboBox_VarName);
    row->addWidget(m_checkBox_Trans);
    row->addWidget(m_pushbut_LoadData);

    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(m_qwtPlot);

    connect(m_comboBox_VarName, SIGNAL(currentIndexChanged(const QString&)), this,
            SLOT(on_comboBox_VarName_currentIndexChanged(const QString&)));
    connect(m_checkBox_Trans, SIGNAL(stateChanged(int)), this, SLOT(on_checkBox_Trans_stateChanged(int)));
    connect(m_pushbut_LoadData, SIGNAL(clicked()), this, SLOT(on_pushbut_LoadData_clicked()));

    resize(800, 500);
    // Comes last because the first entry added to the box becomes current at once, and its slot
    // then reads a variable and draws it, which needs the plot, the zoomer and the transpose box.
    initMatVar();
}

LoadingMatlabDlg::~LoadingMatlabDlg() = default;

int LoadingMatlabDlg::exec()
{
    // Only a cancelled listing sets this flag; cancelling the reading of a variable leaves the
    // dialog usable.
    if (m_cancelled)
        return QDialog::Rejected;
    return QDialog::exec();
}

void LoadingMatlabDlg::initMatVar()
{
    // The file is opened for reading only: listing never changes it. A
    // level 7.3 file that its reader process could not read says why.
    QVector<MatVariableInfo> infos;
    QString why;
    const int listed = MatFileReader::listMatVariables(QFile::encodeName(m_fileName), infos, &why, m_readerWait);
    if (listed == MatFileReader::Cancelled) {
        m_cancelled = true;
        return;
    }
    if (listed != 0) {
        if (!why.isEmpty())
            QMessageBox::warning(this, tr("Warning!"), why, QMessageBox::Ok);
        return;
    }
    m_comboBox_VarName->clear();
    // The stored name travels with its entry, so that a name that is not
    // text (shown by its bytes) is still found again when it is read.
    for (const MatVariableInfo& info : infos)
        m_comboBox_VarName->addItem(MatVariableInfo::nameText(info.name), QVariant(info.name));
    // A file without variables (an empty file is one) leaves nothing to
    // choose: the user is told, not shown an empty list.
    if (infos.isEmpty())
        QMessageBox::warning(this, tr("Warning!"), tr("The file holds no variables."), QMessageBox::Ok);
}

void LoadingMatlabDlg::on_comboBox_VarName_currentIndexChanged(const QString& name)
{
    QByteArray stored = name.toUtf8();
    // Two stored names may be shown as the same text, so the current entry is preferred and
    // findText is the fallback; if neither fits, the UTF-8 bytes of the shown name are used.
    int index = m_comboBox_VarName->currentIndex();
    if (index < 0 || m_comboBox_VarName->itemText(index) != name)
        index = m_comboBox_VarName->findText(name);
    if (index >= 0)
        stored = m_comboBox_VarName->itemData(index).toByteArray();

    arma::mat read;
    QString why;
    const int got = MatFileReader::readMatFile(QFile::encodeName(m_fileName), {{&read, stored}}, &why, m_readerWait);
    // A reading the user cancelled leaves the variable shown, and its entry.
    if (got == MatFileReader::Cancelled) {
        // Without the blocker, going back to the earlier entry would run this slot again and start
        // another reading.
        const QSignalBlocker quiet(m_comboBox_VarName);
        m_comboBox_VarName->setCurrentIndex(m_shown);
        return;
    }
    m_shown = m_comboBox_VarName->currentIndex();
    // A variable that is no numeric data (text, sparse, ...) or was refused
    // shows nothing, never the zeros of its shape; the user is told why.
    if (got == 0 && !why.isEmpty())
        read.reset();
    if (got == 0) {
        // A row vector is turned into a column, since ReplotGraph draws one curve per column: 1 x
        // 500 would give 500 curves of a single point, 500 x 1 gives one line. The test is an or,
        // so a row vector is turned once even with the box ticked.
        if (m_checkBox_Trans->isChecked() || (read.n_rows == 1 && read.n_cols > 1))
            arma::inplace_trans(read);
        m_data = std::move(read);
    }
    ReplotGraph();
    if (!why.isEmpty())
        QMessageBox::warning(this, tr("Warning!"), why, QMessageBox::Ok);
}

void LoadingMatlabDlg::on_checkBox_Trans_stateChanged(int)
{
    // Flips m_data as it stands, without reading the file again or asking for the box's state: 3 x
    // 5 becomes 5 x 3, and the next toggle restores it.
    arma::inplace_trans(m_data);
    ReplotGraph();
}

void LoadingMatlabDlg::on_pushbut_LoadData_clicked()
{
    accept();
}

void LoadingMatlabDlg::ReplotGraph()
{
    // Detaches and deletes the curves only; the grid is another item type and stays.
    m_qwtPlot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
    m_qwtPlot->replot();

    // Rows are points and columns are curves: a 500 x 3 matrix gives three curves over x = 1 to
    // 500, an empty matrix none.
    const int n = int(m_data.n_rows);
    QVector<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = i + 1;
    for (arma::uword j = 0; j < m_data.n_cols; ++j) {
        const double* column = m_data.colptr(j);
        auto* curve = new TaggedCurve(QString());
        // The pens repeat after the five colours: j = 5 takes index 5 % 5 = 0, red again.
        curve->setPen(QPen(m_colors.at(int(j % arma::uword(m_colors.size()))), 1, Qt::SolidLine));
        curve->setStyle(QwtPlotCurve::Lines);
        // Armadillo stores a column contiguously, so column to column + n spans exactly this one.
        // The copy keeps the curve independent of m_data, which may be flipped or replaced later.
        curve->setSamples(x, QVector<double>(column, column + n));
        curve->attach(m_qwtPlot);
    }

    m_qwtPlot->setAxisScale(QwtPlot::xBottom, 0, n);
    m_qwtPlot->setAxisAutoScale(QwtPlot::yLeft);
    // Makes the new axis ranges the base that zooming out returns to; true asks for a replot as
    // well, needed because automatic replotting is off.
    m_zoomer->setZoomBase(true);
}

// Hands the new zoomer back through the reference, which ReplotGraph later needs. The canvas is
// replaced first, because the zoomer, panner and magnifier act on the canvas they are given and
// are deleted with it.
void LoadingMatlabDlg::SetPlotProperty(QwtPlot* qwtPlot, QwtPlotZoomerEx*& zoomer)
{
    auto* canvas = new QwtPlotCanvas(qwtPlot);
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    QPalette canvasPalette = canvas->palette();
    canvasPalette.setColor(QPalette::Window, Qt::white);
    canvas->setPalette(canvasPalette);
    qwtPlot->setCanvas(canvas);
    qwtPlot->setMinimumSize(120, 80);
    qwtPlot->setCanvasBackground(QBrush(Qt::white, Qt::SolidPattern));
    QPalette plotPalette = qwtPlot->palette();
    plotPalette.setColor(QPalette::Window, Qt::white);
    qwtPlot->setPalette(plotPalette);
    qwtPlot->setAutoFillBackground(true);

    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget* scale = qwtPlot->axisWidget(axis)) {
            scale->setMargin(0);
            if (QwtScaleDraw* draw = scale->scaleDraw())
                draw->enableComponent(QwtAbstractScaleDraw::Backbone, false);
        }
    }
    qwtPlot->plotLayout()->setAlignCanvasToScales(true);
    qwtPlot->setAutoReplot(false);

    auto* grid = new QwtPlotGrid;
    grid->setMajorPen(QPen(QBrush(Qt::gray), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    grid->attach(qwtPlot);

    zoomer = new QwtPlotZoomerEx(canvas, true);
    auto* panner = new QwtPlotPanner(canvas);
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    new QwtPlotMagnifier(canvas);
}
