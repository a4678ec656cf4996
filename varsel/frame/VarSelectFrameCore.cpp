#include "varsel/frame/VarSelectFrameCore.h"

#include "algorithms/Result.h"
#include "nodes/core/Msg.h"

#include <QCoreApplication>
#include <memory>
#include <QMutexLocker>
#include <QMutex>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <algorithm>
#include <set>

#include "algorithms/models/Gfun.h"
#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "project/DefineRangeDlg.h"
#include "qwtext/QwtPlotZoomerEx.h"

using namespace KVB::Interfaces;

namespace {

enum MarkKind { UpperLine, LowerLine, SelectedMarks, IncludedMarks, ExcludedMarks };

// Entries of a comma list as typed, empty ones dropped.
QStringList nonEmptyEntries(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(QLatin1Char(',')))
        if (!part.isEmpty())
            out << part;
    return out;
}

// Reads a whole table cell that holds a number stored as such.
QTableWidgetItem* numberItem(double value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

QTableWidgetItem* unsignedItem(unsigned int value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

} // namespace

VarSelectFrameCore::~VarSelectFrameCore() = default;

// ---------------------------------------------------------------- builder

void VarSelectFrameCore::buildFrame(QWidget* panel)
{
    QWidget* self = frameWidget();
    const bool pane = isPaneFrame();

    tabWidget = new QTabWidget(self);
    auto* firstPage = new QWidget;
    auto* firstGrid = new QGridLayout(firstPage);

    paraGroupBox = new QGroupBox(self);
    paraGridLayout = new QGridLayout(paraGroupBox);
    maxPCLabel = new QLabel(pane ? tr("Number of LVs") : tr("Maximum Number of LVs"), self);
    maxPCSpinBox = new QSpinBox(self);
    centerLabel = new QLabel(tr("Centering Methods"), self);
    centerComboBox = new QComboBox(self);
    centerComboBox->addItems({tr("None"), tr("Mean"), tr("Median"), tr("Min")});
    scaleLabel = new QLabel(tr("Scaling Methods"), self);
    scaleComboBox = new QComboBox(self);
    scaleComboBox->addItems({tr("None"), tr("Standard Deviation"), tr("Square Standard Deviation"),
                             tr("Interquartile Range(IQR)")});
    if (!pane && panel)
        paraGridLayout->addWidget(panel, 0, 0, 1, 4);
    paraGridLayout->setColumnStretch(1, 1);
    paraGridLayout->setColumnStretch(3, 1);
    paraGridLayout->setColumnMinimumWidth(0, 110);
    paraGridLayout->setColumnMinimumWidth(2, 110);

    computeBtn = new QPushButton(QIcon(QStringLiteral(":/res/compute_Btn.png")), tr("Run"), self);

    fixedParaGroupBox = new QGroupBox(self);
    fixedGridLayout = new QGridLayout(fixedParaGroupBox);
    auto* forcedGrid = new QGridLayout;
    includeLineEdit = new QLineEdit(self);
    excludeLineEdit = new QLineEdit(self);
    includeSelectBtn = new QPushButton(QIcon(QStringLiteral(":/res/include_Btn.png")), tr("Select..."), self);
    excludeSelectBtn = new QPushButton(QIcon(QStringLiteral(":/res/exclude_Btn.png")), tr("Select..."), self);
    forcedGrid->addWidget(new QLabel(tr("Included Variables by Force"), self), 0, 0);
    forcedGrid->addWidget(includeLineEdit, 0, 1, 1, 2);
    forcedGrid->addWidget(includeSelectBtn, 0, 3);
    forcedGrid->addWidget(new QLabel(tr("Excluded Variables by Force"), self), 1, 0);
    forcedGrid->addWidget(excludeLineEdit, 1, 1, 1, 2);
    forcedGrid->addWidget(excludeSelectBtn, 1, 3);
    forcedGrid->setColumnStretch(1, 1);
    forcedGrid->setColumnMinimumWidth(0, 110);
    fixedGridLayout->addLayout(forcedGrid, 0, 0, 1, 4);
    thresholdLabel = new QLabel(tr("Threshold"), self);
    thresholdSpinBox = new QDoubleSpinBox(self);
    if (pane)
        thresholdSpinBox->setDecimals(4);
    maxVarNumLabel = new QLabel(tr("Maximum Number of Variables"), self);
    maxVarNumSpinBox = new QSpinBox(self);
    fixedGridLayout->setColumnMinimumWidth(0, 110);
    fixedGridLayout->setColumnMinimumWidth(2, 110);
    fixedGridLayout->setColumnStretch(1, 1);
    fixedGridLayout->setColumnStretch(3, 1);

    resultGroupBox = new QGroupBox(tr("Results"), self);
    resultGridLayout = new QGridLayout(resultGroupBox);
    resultSplitter = new QSplitter(Qt::Horizontal, self);
    resultSplitter->setChildrenCollapsible(false);

    resultPlot = new QwtPlot(self);
    auto* canvas = new QwtPlotCanvas;
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    canvas->setPalette(QPalette(Qt::white));
    resultPlot->setCanvas(canvas);
    resultPlot->setMinimumSize(160, 80);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget* w = resultPlot->axisWidget(axis))
            w->setMargin(0);
        if (QwtScaleDraw* d = resultPlot->axisScaleDraw(axis))
            d->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    }
    resultPlot->setAxisTitle(QwtPlot::xBottom, QStringLiteral("Variable No."));
    resultPlot->setAxisTitle(QwtPlot::yLeft, QStringLiteral("Index Value"));
    m_zoomer = new QwtPlotZoomerEx(canvas, true);
    auto* panner = new QwtPlotPanner(canvas);
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    auto* magnifier = new QwtPlotMagnifier(canvas);
    magnifier->setMouseButton(Qt::NoButton);
    resultPlot->hide();

    resultTable = new QTableWidget(0, 3, self);
    resultTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList heads = {tr("Variable"), tr("Value"), tr("State")};
    for (int c = 0; c < 3; ++c) {
        auto* head = new QTableWidgetItem(heads.at(c));
        head->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        resultTable->setHorizontalHeaderItem(c, head);
    }
    resultTable->horizontalHeaderItem(0)->setIcon(QIcon(QStringLiteral(":/res/up.png")));
    resultTable->setColumnWidth(0, 80);
    resultTable->horizontalHeader()->setStretchLastSection(true);
    resultTable->verticalHeader()->setDefaultSectionSize(25);

    resultSplitter->addWidget(resultPlot);
    resultSplitter->addWidget(resultTable);
    resultSplitter->setSizes({400, 350});
    resultSplitter->setStretchFactor(0, 1);
    resultSplitter->setStretchFactor(1, 0);
    resultGridLayout->addWidget(resultSplitter, 0, 0);

    firstGrid->addWidget(paraGroupBox, 0, 0);
    firstGrid->addWidget(computeBtn, 1, 0);
    firstGrid->addWidget(fixedParaGroupBox, 2, 0);
    firstGrid->addWidget(resultGroupBox, 3, 0);
    firstGrid->setRowStretch(3, 1);
    tabWidget->addTab(firstPage, tr("Parameters Setting and Running Results"));

    // The cross-validation page.
    cvPage = new QWidget;
    auto* cvBox = new QHBoxLayout(cvPage);
    auto* cvGroup = new QGroupBox(self);
    cvBox->addWidget(cvGroup);
    auto* cvGrid = new QGridLayout(cvGroup);
    auto* kindGrid = new QGridLayout;
    cvTypeComboBox = new QComboBox(self);
    cvTypeComboBox->addItems({tr("Leave-one-out(LOO)"), tr("Random"), tr("Systematic Selection(Mode 112233)"),
                              tr("Systematic Selection(Mode 123123)"), tr("Custom")});
    // Never narrower than its longest entry.
    cvTypeComboBox->setMinimumWidth(std::max(80, cvTypeComboBox->sizeHint().width()));
    segNumSpinBox = new QSpinBox(self);
    segNumSpinBox->setMinimumWidth(80);
    samplesPerSegSpinBox = new QSpinBox(self);
    kindGrid->addWidget(new QLabel(tr("Cross-validation Methods"), self), 0, 0);
    kindGrid->addWidget(cvTypeComboBox, 0, 1, 1, 3);
    kindGrid->addWidget(new QLabel(tr("Number of Segments"), self), 1, 0);
    kindGrid->addWidget(segNumSpinBox, 1, 1);
    kindGrid->addWidget(new QLabel(tr("Number of Samples in each Segment"), self), 1, 2);
    kindGrid->addWidget(samplesPerSegSpinBox, 1, 3);
    kindGrid->setColumnStretch(1, 1);
    kindGrid->setColumnStretch(3, 1);
    sampleTable = new QTableWidget(0, 3, self);
    sampleTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    sampleTable->setSelectionMode(QAbstractItemView::SingleSelection);
    sampleTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QStringList sampleHeads = {tr("Number of Segment"), tr("Number of Samples"), tr("Sample No.")};
    for (int c = 0; c < 3; ++c) {
        auto* head = new QTableWidgetItem(sampleHeads.at(c));
        head->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        sampleTable->setHorizontalHeaderItem(c, head);
    }
    sampleTable->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < 2; ++c)
        sampleTable->horizontalHeader()->resizeSection(
            c, std::max(sampleTable->horizontalHeader()->sectionSize(c), sampleTable->horizontalHeader()->sectionSizeHint(c)));
    sampleTable->verticalHeader()->hide();
    sampleTable->verticalHeader()->setDefaultSectionSize(25);
    auto* segGrid = new QGridLayout;
    segmentLineEdit = new QLineEdit(self);
    segmentSelectBtn = new QPushButton(QIcon(QStringLiteral(":/res/selecteSampleForCurrentSeg_Btn.png")),
                                       tr("Select..."), self);
    notFoundLineEdit = new QLineEdit(self);
    notFoundLineEdit->setReadOnly(true);
    segGrid->addWidget(new QLabel(tr("Samples in \n Current Segment:"), self), 0, 0);
    segGrid->addWidget(segmentLineEdit, 0, 1);
    segGrid->addWidget(segmentSelectBtn, 0, 2);
    segGrid->addWidget(new QLabel(tr("Samples not Found \n in any Segment:"), self), 1, 0);
    segGrid->addWidget(notFoundLineEdit, 1, 1, 1, 2);
    segGrid->setColumnStretch(0, 1);
    segGrid->setColumnStretch(1, 15);
    segGrid->setColumnStretch(2, 1);
    cvGrid->addLayout(kindGrid, 0, 0);
    cvGrid->addWidget(sampleTable, 1, 0);
    cvGrid->addLayout(segGrid, 2, 0);
    cvGrid->setRowStretch(0, 1);
    cvGrid->setRowStretch(1, 20);
    cvGrid->setRowStretch(2, 1);
    tabWidget->addTab(cvPage, tr("Cross-validation Methods"));

    auto* validator = new QRegExpValidator(QRegExp(QStringLiteral("(^[1-9][0-9,]*)*")), self);
    segmentLineEdit->setValidator(validator);
    includeLineEdit->setValidator(validator);
    excludeLineEdit->setValidator(validator);

    defaultParaBtn = new QPushButton(QIcon(QStringLiteral(":/res/defPara_Btn.png")), tr("Default Parameters"), self);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, self);
    okBtn = buttonBox->button(QDialogButtonBox::Ok);
    cancelBtn = buttonBox->button(QDialogButtonBox::Cancel);
    okBtn->setText(tr("OK"));
    okBtn->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    cancelBtn->setText(tr("Cancel"));
    cancelBtn->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));

    layoutResultArea(true, true);

    computeBtn->setEnabled(false);
    includeLineEdit->setEnabled(false);
    excludeLineEdit->setEnabled(false);
    includeSelectBtn->setEnabled(false);
    excludeSelectBtn->setEnabled(false);
    okBtn->setEnabled(false);
    segmentLineEdit->setEnabled(false);
    segmentSelectBtn->setEnabled(false);

    // Connections shared by both twins.
    QObject::connect(segNumSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [this](int v) { setSamplesPerSegValue(v); });
    QObject::connect(samplesPerSegSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [this](int v) { setSegValue(v); });
    QObject::connect(segNumSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [this](int) { showTable(true); });
    QObject::connect(samplesPerSegSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [this](int) { showTable(true); });
    QObject::connect(cvTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), self,
                     [this](int) { showTable(false); });
    QObject::connect(segmentSelectBtn, &QPushButton::clicked, self, [this] { showDefineRowRangeDlg(); });
    QObject::connect(includeSelectBtn, &QPushButton::clicked, self, [this] { showDefineColRangeDlgInclude(); });
    QObject::connect(excludeSelectBtn, &QPushButton::clicked, self, [this] { showDefineColRangeDlgExclude(); });
    QObject::connect(sampleTable, &QTableWidget::currentCellChanged, self, [this] { readCol3ToLineEdit(); });
    QObject::connect(segmentLineEdit, &QLineEdit::editingFinished, self, [this] { writeLineEditToCol3(); });
    QObject::connect(includeLineEdit, &QLineEdit::textChanged, self, [this] { emitFixedParaChanged(); });
    QObject::connect(excludeLineEdit, &QLineEdit::textChanged, self, [this] { emitFixedParaChanged(); });
    QObject::connect(thresholdSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), self,
                     [this] { emitFixedParaChanged(); });
    QObject::connect(maxVarNumSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), self,
                     [this] { emitFixedParaChanged(); });
    QObject::connect(computeBtn, &QPushButton::clicked, self, [this] { on_computeBtn_clicked_base(); });
    QObject::connect(resultTable->horizontalHeader(), &QHeaderView::sectionClicked, self,
                     [this](int c) { changeSort(c); });
    QObject::connect(defaultParaBtn, &QPushButton::clicked, self, [this] { setParaDefaultValue(); });
    QObject::connect(includeLineEdit, &QLineEdit::editingFinished, self, [this] { checkLineEditIncludeContents(); });
    QObject::connect(excludeLineEdit, &QLineEdit::editingFinished, self, [this] { checkLineEditExcludeContents(); });
}

void VarSelectFrameCore::layoutResultArea(bool showPlot, bool showThreshold)
{
    if (!resultGridLayout || !fixedGridLayout)
        return;
    // Take the pieces out and lay them again.
    resultGridLayout->removeWidget(resultSplitter);
    resultGridLayout->removeWidget(resultTable);
    if (showPlot) {
        resultSplitter->addWidget(resultPlot);
        resultSplitter->addWidget(resultTable);
        resultSplitter->setStretchFactor(0, 1);
        resultSplitter->setStretchFactor(1, 0);
        resultSplitter->show();
        resultGridLayout->addWidget(resultSplitter, 0, 0);
        resultGridLayout->setColumnStretch(0, 1);
    } else {
        resultTable->setParent(resultGroupBox);
        resultPlot->hide();
        resultSplitter->hide();
        resultGridLayout->addWidget(resultTable, 0, 0);
        resultTable->show();
    }
    for (QWidget* w : {static_cast<QWidget*>(thresholdLabel), static_cast<QWidget*>(thresholdSpinBox),
                       static_cast<QWidget*>(maxVarNumLabel), static_cast<QWidget*>(maxVarNumSpinBox)})
        fixedGridLayout->removeWidget(w);
    if (showThreshold) {
        fixedGridLayout->addWidget(thresholdLabel, 1, 0);
        fixedGridLayout->addWidget(thresholdSpinBox, 1, 1);
        fixedGridLayout->addWidget(maxVarNumLabel, 1, 2);
        fixedGridLayout->addWidget(maxVarNumSpinBox, 1, 3);
        if (!isPaneFrame()) {
            thresholdLabel->show();
            thresholdSpinBox->show();
        }
    } else {
        thresholdLabel->hide();
        thresholdSpinBox->hide();
        fixedGridLayout->addWidget(maxVarNumLabel, 1, 0);
        fixedGridLayout->addWidget(maxVarNumSpinBox, 1, 1, 1, 3);
    }
}

// ---------------------------------------------------------------- data

int VarSelectFrameCore::getComponentBound()
{
    int n = 0, p = 0;
    if (!getSampleCount(n) || !getVariableCount(p))
        return -1;
    return std::min(n, p);
}

int VarSelectFrameCore::maxSamplesInSegment() const
{
    if (!sampleTable || sampleTable->rowCount() == 0)
        return -1;
    int best = -1;
    for (int r = 0; r < sampleTable->rowCount(); ++r) {
        QTableWidgetItem* item = sampleTable->item(r, 1);
        if (!item || item->text().isEmpty())
            continue;
        best = std::max(best, item->text().toInt());
    }
    return best;
}

int VarSelectFrameCore::currentCenterMethod()
{
    static const int codes[] = {-1, 0, 1, 2};
    const int i = centerComboBox ? centerComboBox->currentIndex() : -1;
    return i >= 0 && i < 4 ? codes[i] : -1;
}

int VarSelectFrameCore::currentScaleMethod()
{
    static const int codes[] = {-1, 1, 0, 2};
    const int i = scaleComboBox ? scaleComboBox->currentIndex() : -1;
    return i >= 0 && i < 4 ? codes[i] : -1;
}

void VarSelectFrameCore::selectCenterMethod(int code)
{
    if (centerComboBox)
        centerComboBox->setCurrentIndex(code >= 0 && code <= 2 ? code + 1 : 0);
}

void VarSelectFrameCore::selectScaleMethod(int code)
{
    static const int index[] = {2, 1, 3};
    if (scaleComboBox)
        scaleComboBox->setCurrentIndex(code >= 0 && code <= 2 ? index[code] : 0);
}

void VarSelectFrameCore::doWhenMatChanged()
{
    resultShown = false;
    secondResult = false;
    okBtn->setEnabled(false);
    const bool enable = !hasNoData() && !isLockedProject();
    for (QWidget* w : {static_cast<QWidget*>(includeLineEdit), static_cast<QWidget*>(excludeLineEdit),
                       static_cast<QWidget*>(includeSelectBtn), static_cast<QWidget*>(excludeSelectBtn),
                       static_cast<QWidget*>(computeBtn)})
        w->setEnabled(enable);
    int n = 0;
    if (getSampleCount(n)) {
        refreshYChoices();
        segNumSpinBox->setRange(2, std::max(2, n));
        samplesPerSegSpinBox->setRange(1, std::max(1, n / 2));
        selectCVType(KVB::CV_Interleaved);
    }
}

void VarSelectFrameCore::updateRangeOfMaxPC()
{
    const int m = maxSamplesInSegment();
    int n = 0;
    if (m == -1 || !getSampleCount(n))
        return;
    int top = n - m - 1;
    if (isPaneFrame())
        top = std::min(20, top);
    maxPCSpinBox->setRange(1, std::max(1, top));
}

// ---------------------------------------------------------------- cross-validation

void VarSelectFrameCore::selectCVType(int kind)
{
    if (cvTypeComboBox)
        cvTypeComboBox->setCurrentIndex(kind >= 1 && kind <= 4 ? kind : 0);
}

int VarSelectFrameCore::currentCVType() const
{
    return cvTypeComboBox ? cvTypeComboBox->currentIndex() : 0;
}

void VarSelectFrameCore::setSamplesPerSegValue(int segments)
{
    int n = 0;
    if (segments == 0 || !getSampleCount(n))
        return;
    samplesPerSegSpinBox->setValue(n / segments);
}

void VarSelectFrameCore::setSegValue(int perSegment)
{
    int n = 0;
    if (perSegment == 0 || !getSampleCount(n))
        return;
    segNumSpinBox->setValue(n / perSegment);
}

void VarSelectFrameCore::showTable(bool fromSpinBox)
{
    int n = 0;
    if (!getSampleCount(n))
        return;
    int kind = currentCVType();
    const bool locked = isLockedProject();
    const bool custom = kind == KVB::CV_Custom && !locked;
    segmentLineEdit->setEnabled(custom);
    segmentSelectBtn->setEnabled(custom);
    segmentLineEdit->clear();
    if (!custom)
        notFoundLineEdit->clear();
    if (kind == KVB::CV_LeaveOneOut || locked) {
        const QSignalBlocker b1(segNumSpinBox);
        const QSignalBlocker b2(samplesPerSegSpinBox);
        segNumSpinBox->setValue(n);
        samplesPerSegSpinBox->setValue(1);
        segNumSpinBox->setEnabled(false);
        samplesPerSegSpinBox->setEnabled(false);
        if (locked)
            kind = KVB::CV_LeaveOneOut;
    } else {
        segNumSpinBox->setEnabled(true);
        samplesPerSegSpinBox->setEnabled(true);
    }
    if (fromSpinBox && custom) {
        const int s = segNumSpinBox->value();
        while (sampleTable->rowCount() > s) {
            sampleTable->removeRow(sampleTable->rowCount() - 1);
            emitUpdateNotFoundLineEdit();
        }
        while (sampleTable->rowCount() < s) {
            const int r = sampleTable->rowCount();
            sampleTable->insertRow(r);
            sampleTable->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
            sampleTable->setItem(r, 1, new QTableWidgetItem(QStringLiteral("0")));
            sampleTable->setItem(r, 2, new QTableWidgetItem(QString()));
        }
        if (m_currentSegRow >= sampleTable->rowCount())
            m_currentSegRow = -1;
        emitUpdateRangeOfMaxPC();
        return;
    }
    findValOfThirdCol();
}

void VarSelectFrameCore::findValOfThirdCol()
{
    int n = 0;
    if (!getSampleCount(n))
        return;
    const int kind = isLockedProject() ? int(KVB::CV_LeaveOneOut) : currentCVType();
    // Before the counts were fitted to the data the box may still hold 0.
    const int s = kind == KVB::CV_LeaveOneOut ? n : std::max(2, std::min(segNumSpinBox->value(), n));
    IndexVector v;
    KVB::Gfun::makeCVindex(static_cast<KVB::CV_Type>(kind), s, 1, n, v);
    if (v.n_elem != arma::uword(n)) {
        // A custom start (or an unusable count) gives one segment per
        // systematic fold, so the table always lists every sample.
        KVB::Gfun::makeCVindex(KVB::CV_Interleaved, s, 1, n, v);
    }
    showSegments(v);
}

void VarSelectFrameCore::showSegments(const IndexVector& v)
{
    m_segments = v;
    std::set<unsigned int> distinct(v.begin(), v.end());
    const QSignalBlocker block(sampleTable);
    sampleTable->clearContents();
    sampleTable->setRowCount(int(distinct.size()));
    int r = 0;
    for (unsigned int seg : distinct) {
        QStringList numbers;
        for (arma::uword i = 0; i < v.n_elem; ++i)
            if (v(i) == seg)
                numbers << QString::number(i + 1);
        sampleTable->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        sampleTable->setItem(r, 1, new QTableWidgetItem(QString::number(numbers.size())));
        sampleTable->setItem(r, 2, new QTableWidgetItem(numbers.join(QLatin1Char(','))));
        ++r;
    }
    m_currentSegRow = -1;
    emitUpdateRangeOfMaxPC();
}

void VarSelectFrameCore::readCol3ToLineEdit()
{
    const int row = sampleTable->currentRow();
    if (row < 0)
        return;
    m_currentSegRow = row;
    QTableWidgetItem* item = sampleTable->item(row, 2);
    segmentLineEdit->setText(item ? item->text() : QString());
}

void VarSelectFrameCore::writeLineEditToCol3()
{
    if (m_currentSegRow < 0 || m_currentSegRow >= sampleTable->rowCount())
        return;
    int n = 0;
    if (!getSampleCount(n))
        return;
    std::set<int> values;
    for (const QString& part : segmentLineEdit->text().split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (ok && v >= 1 && v <= n)
            values.insert(v);
    }
    QStringList out;
    for (int v : values)
        out << QString::number(v);
    const QString text = out.join(QLatin1Char(','));
    sampleTable->setItem(m_currentSegRow, 2, new QTableWidgetItem(text));
    segmentLineEdit->setText(text);
    emitWriteCol3Succ();
}

void VarSelectFrameCore::updateWholeTableWiget()
{
    if (m_currentSegRow < 0 || m_currentSegRow >= sampleTable->rowCount())
        return;
    QStringList current;
    if (QTableWidgetItem* item = sampleTable->item(m_currentSegRow, 2))
        for (const QString& part : nonEmptyEntries(item->text()))
            current << part.trimmed();
    const int s = std::min(segNumSpinBox->value(), sampleTable->rowCount());
    for (int r = 0; r < s; ++r) {
        if (r == m_currentSegRow)
            continue;
        QTableWidgetItem* item = sampleTable->item(r, 2);
        if (!item)
            continue;
        QStringList rest;
        bool removed = false;
        for (const QString& part : nonEmptyEntries(item->text())) {
            if (current.contains(part.trimmed()))
                removed = true;
            else
                rest << part.trimmed();
        }
        if (removed)
            item->setText(rest.join(QLatin1Char(',')));
    }
    for (int r = 0; r < sampleTable->rowCount(); ++r) {
        QTableWidgetItem* item = sampleTable->item(r, 2);
        const int count = item ? nonEmptyEntries(item->text()).size() : 0;
        sampleTable->setItem(r, 1, new QTableWidgetItem(QString::number(count)));
    }
    emitUpdateNotFoundLineEdit();
    emitUpdateRangeOfMaxPC();
}

void VarSelectFrameCore::updateNotFoundLineEdit()
{
    int n = 0;
    if (!getSampleCount(n))
        return;
    std::set<int> found;
    const int s = std::min(segNumSpinBox->value(), sampleTable->rowCount());
    for (int r = 0; r < s; ++r)
        if (QTableWidgetItem* item = sampleTable->item(r, 2))
            for (const QString& part : nonEmptyEntries(item->text()))
                found.insert(part.trimmed().toInt());
    QStringList missing;
    for (int i = 1; i <= n; ++i)
        if (!found.count(i))
            missing << QString::number(i);
    notFoundLineEdit->setText(missing.join(QLatin1Char(',')));
    okBtn->setEnabled(missing.isEmpty() && !isLockedProject() && (resultShown || secondResult));
}

void VarSelectFrameCore::showDefineRowRangeDlg()
{
    NodeMatrix* matrix = resolveWorkingMatrix();
    if (!matrix)
        return;
    DefineRowRangeDlg dlg(matrix, segmentLineEdit->text(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    segmentLineEdit->setText(dlg.rangeText());
    writeLineEditToCol3();
}

VarSelectFrameCore::IndexVector VarSelectFrameCore::currentCVIndex()
{
    if (currentCVType() == KVB::CV_Custom && !isLockedProject() && sampleTable->rowCount() > 0) {
        int n = 0;
        if (!getSampleCount(n))
            return IndexVector();
        IndexVector v(n, arma::fill::zeros);
        unsigned int seg = 0;
        for (int r = 0; r < sampleTable->rowCount(); ++r) {
            QTableWidgetItem* item = sampleTable->item(r, 2);
            const QStringList parts = item ? nonEmptyEntries(item->text()) : QStringList();
            if (parts.isEmpty())
                continue;
            for (const QString& part : parts) {
                const int i = part.trimmed().toInt();
                if (i >= 1 && i <= n)
                    v(i - 1) = seg;
            }
            ++seg;
        }
        m_segments = v;
    }
    return m_segments;
}

bool VarSelectFrameCore::checkSampleTable()
{
    bool complete = true;
    for (int r = 0; r < sampleTable->rowCount(); ++r) {
        QTableWidgetItem* item = sampleTable->item(r, 2);
        if (!item || item->text().isEmpty())
            complete = false;
    }
    // A custom division must place every sample: one left out would
    // silently join the first segment.
    if (complete && currentCVType() == KVB::CV_Custom && !isLockedProject()) {
        updateNotFoundLineEdit();
        complete = notFoundLineEdit->text().isEmpty();
    }
    if (complete)
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Warning!"), tr("Please Check the Sample Table for Cross-validation."),
                    QMessageBox::Ok, frameWidget());
    box.exec();
    return false;
}

// ---------------------------------------------------------------- forced lists

QString VarSelectFrameCore::checkForcedText(QLineEdit* edit, const QStringList& includeEntries, bool exclude)
{
    QStringList entries = nonEmptyEntries(edit->text());
    int n = 0;
    if (!getVariableCount(n))
        return QString();
    const QStringList typed = entries;
    QString hadBeen, outOfRange, repetitive;
    for (const QString& e : typed) {
        if (exclude && includeEntries.contains(e)) {
            entries.removeOne(e);
            hadBeen += e + QLatin1Char(' ');
        }
        bool ok = false;
        const unsigned int v = e.toUInt(&ok);
        if (!ok || v < 1 || v > unsigned(n)) {
            entries.removeOne(e);
            outOfRange += e + QLatin1Char(' ');
        }
    }
    for (int i = 0; i < entries.size(); ++i) {
        bool removed = false;
        for (int j = entries.size() - 1; j > i; --j)
            if (entries.at(j) == entries.at(i)) {
                entries.removeAt(j);
                removed = true;
            }
        if (removed)
            repetitive += entries.at(i) + QLatin1Char(' ');
    }
    QString tip;
    if (!hadBeen.isEmpty())
        tip += hadBeen + QStringLiteral("had been in forceInclude lineEdit. ");
    if (!outOfRange.isEmpty())
        tip += outOfRange + QStringLiteral("are out of range. ");
    if (!repetitive.isEmpty())
        tip += repetitive + QStringLiteral("are repetitive. ");
    edit->setToolTip(tip);
    edit->setText(entries.join(QLatin1Char(',')));
    return tip;
}

void VarSelectFrameCore::checkLineEditIncludeContents()
{
    checkForcedText(includeLineEdit, QStringList(), false);
}

void VarSelectFrameCore::checkLineEditExcludeContents()
{
    checkForcedText(excludeLineEdit, includeLineEdit->text().split(QLatin1Char(',')), true);
}

void VarSelectFrameCore::showDefineColRangeDlgInclude()
{
    NodeMatrix* matrix = resolveWorkingMatrix();
    if (!matrix)
        return;
    DefineColRangeDlg dlg(matrix, includeLineEdit->text(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    includeLineEdit->setText(dlg.rangeText());
    const int count = includeLineEdit->text().split(QLatin1Char(',')).size();
    if (maxVarNumSpinBox->value() < count)
        maxVarNumSpinBox->setValue(count);
}

void VarSelectFrameCore::showDefineColRangeDlgExclude()
{
    NodeMatrix* matrix = resolveWorkingMatrix();
    if (!matrix)
        return;
    DefineColRangeDlg dlg(matrix, excludeLineEdit->text(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    excludeLineEdit->setText(dlg.rangeText());
    checkLineEditExcludeContents();
}

VarSelectFrameCore::IndexVector VarSelectFrameCore::indicesOf(const QString& text)
{
    if (text.isEmpty())
        return IndexVector();
    int n = 0;
    if (!getVariableCount(n))
        return IndexVector();
    std::set<unsigned int> kept;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const unsigned int v = part.trimmed().toUInt();
        if (v >= 1 && v <= unsigned(n))
            kept.insert(v - 1);
    }
    IndexVector out(kept.size());
    arma::uword i = 0;
    for (unsigned int v : kept)
        out(i++) = v;
    return out;
}

VarSelectFrameCore::IndexVector VarSelectFrameCore::forceIncludeIndices()
{
    return includeLineEdit ? indicesOf(includeLineEdit->text()) : IndexVector();
}

VarSelectFrameCore::IndexVector VarSelectFrameCore::forceExcludeIndices()
{
    return excludeLineEdit ? indicesOf(excludeLineEdit->text()) : IndexVector();
}

void VarSelectFrameCore::writeFixedParameters(NodeCommandVarSel* command)
{
    if (command)
        command->setParm0(thresholdSpinBox->value(), maxVarNumSpinBox->value(), forceIncludeIndices(),
                          forceExcludeIndices());
}

// ---------------------------------------------------------------- result plot

void VarSelectFrameCore::makeCurve(QwtPlotCurve*& curve, int kind, QwtPlot* plot)
{
    const bool pane = isPaneFrame();
    auto text = [pane](const char* s) { return pane ? QString::fromLatin1(s) : tr(s); };
    switch (kind) {
    case UpperLine:
    case LowerLine:
        curve = new QwtPlotCurve;
        curve->setPen(QPen(Qt::black));
        curve->setItemAttribute(QwtPlotItem::Legend, false);
        break;
    case SelectedMarks:
        curve = new QwtPlotCurve(text(QT_TR_NOOP("Selected")));
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::red), QPen(Qt::blue), QSize(5, 5)));
        break;
    case IncludedMarks:
        curve = new QwtPlotCurve(text(QT_TR_NOOP("Included by Force")));
        curve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::yellow), QPen(Qt::blue), QSize(5, 5)));
        break;
    default:
        curve = new QwtPlotCurve(text(QT_TR_NOOP("Excluded by Force")));
        curve->setSymbol(new QwtSymbol(QwtSymbol::XCross, Qt::NoBrush, QPen(Qt::darkMagenta), QSize(5, 5)));
        break;
    }
    if (kind >= SelectedMarks) {
        curve->setStyle(QwtPlotCurve::Dots);
        curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    }
    curve->attach(plot);
}

void VarSelectFrameCore::initResultPlot(const arma::mat& values, QwtPlot* plot, bool oneSided)
{
    if (!plot)
        return;
    plot->setAutoReplot(false);
    plot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
    m_upperLine = m_lowerLine = m_selectedMarks = m_includedMarks = m_excludedMarks = nullptr;
    const arma::uword c = values.n_cols;
    for (arma::uword r = 0; r < values.n_rows; ++r) {
        QVector<QPointF> points;
        points.reserve(int(c));
        for (arma::uword j = 0; j < c; ++j)
            points << QPointF(double(j + 1), values(r, j));
        auto* curve = new QwtPlotCurve;
        curve->setPen(QPen(Qt::blue));
        curve->setItemAttribute(QwtPlotItem::Legend, false);
        curve->setSamples(points);
        curve->attach(plot);
    }
    int n = 0;
    if (!getVariableCount(n))
        return;
    if (c > arma::uword(n) && values.n_rows > 0) {
        QVector<QPointF> points;
        for (arma::uword j = arma::uword(n); j < c; ++j)
            points << QPointF(double(j + 1), values(0, j));
        auto* noise = new QwtPlotCurve;
        noise->setPen(QPen(Qt::red));
        noise->setItemAttribute(QwtPlotItem::Legend, false);
        noise->setSamples(points);
        noise->attach(plot);
    }
    plot->setAxisAutoScale(QwtPlot::xBottom);
    plot->setAxisAutoScale(QwtPlot::yLeft);
    plot->replot();
    plot->show();
    makeCurve(m_upperLine, UpperLine, plot);
    if (!oneSided)
        makeCurve(m_lowerLine, LowerLine, plot);
    makeCurve(m_selectedMarks, SelectedMarks, plot);
    makeCurve(m_includedMarks, IncludedMarks, plot);
    makeCurve(m_excludedMarks, ExcludedMarks, plot);
    plot->insertLegend(new QwtLegend, isPaneFrame() ? QwtPlot::RightLegend : QwtPlot::TopLegend);
    resultShown = true;
}

void VarSelectFrameCore::drawThresholdLines(const arma::mat& values, QwtPlot* plot, double threshold, bool oneSided)
{
    if (!plot)
        return;
    if (!m_upperLine)
        makeCurve(m_upperLine, UpperLine, plot);
    if (!oneSided && !m_lowerLine)
        makeCurve(m_lowerLine, LowerLine, plot);
    const double c = double(values.n_cols);
    m_upperLine->setSamples(QVector<QPointF>{QPointF(0, threshold), QPointF(c, threshold)});
    if (!oneSided)
        m_lowerLine->setSamples(QVector<QPointF>{QPointF(0, -threshold), QPointF(c, -threshold)});
    plot->setAxisAutoScale(QwtPlot::xBottom);
    plot->setAxisAutoScale(QwtPlot::yLeft);
    plot->updateAxes();
    if (m_zoomer)
        m_zoomer->setZoomBase(true);
    plot->replot();
}

void VarSelectFrameCore::drawVariableStates(const arma::mat& values, QwtPlot* plot, NodeCommandVarSel* command)
{
    if (!plot || !command)
        return;
    if (!m_selectedMarks)
        makeCurve(m_selectedMarks, SelectedMarks, plot);
    if (!m_includedMarks)
        makeCurve(m_includedMarks, IncludedMarks, plot);
    if (!m_excludedMarks)
        makeCurve(m_excludedMarks, ExcludedMarks, plot);
    const bool pane = isPaneFrame();
    const QString selectedText = pane ? QStringLiteral("Selected") : tr("Selected");
    const QString includedText = pane ? QStringLiteral("Included by Force") : tr("Included by Force");
    auto value = [&values](unsigned int index) {
        return values.n_rows > 0 && index < values.n_cols ? values(0, index) : 0.0;
    };
    variableStates.clear();
    QVector<QPointF> selected, included, excluded;
    for (unsigned int s : command->getSelectedIndex()) {
        selected << QPointF(s + 1.0, value(s));
        variableStates.insert(int(s) + 1, selectedText);
    }
    for (unsigned int i : forceIncludeIndices()) {
        included << QPointF(i + 1.0, value(i));
        variableStates.insert(int(i) + 1, includedText);
    }
    for (unsigned int e : forceExcludeIndices())
        excluded << QPointF(e + 1.0, value(e));
    m_selectedMarks->setSamples(selected);
    m_includedMarks->setSamples(included);
    m_excludedMarks->setSamples(excluded);
}

// ---------------------------------------------------------------- result table

void VarSelectFrameCore::enableOkFromFlags()
{
    bool enable = (resultShown || secondResult) && !isLockedProject();
    if (enable && notFoundLineEdit && !notFoundLineEdit->text().isEmpty())
        enable = false;
    okBtn->setEnabled(enable);
}

void VarSelectFrameCore::fillResultTable(const arma::mat& values, NodeCommandVarSel* command)
{
    if (!command)
        return;
    resultTable->setSortingEnabled(false);
    resultTable->clearContents();
    resultTable->setRowCount(0);
    const arma::Col<unsigned int>& selected = command->getSelectedIndex();
    resultTable->setRowCount(int(selected.n_elem));
    for (arma::uword i = 0; i < selected.n_elem; ++i) {
        const unsigned int s = selected(i);
        resultTable->setItem(int(i), 0, unsignedItem(s + 1));
        if (values.n_rows > 0 && s < values.n_cols)
            resultTable->setItem(int(i), 1, numberItem(values(0, s)));
        const auto it = variableStates.constFind(int(s) + 1);
        if (it != variableStates.constEnd())
            resultTable->setItem(int(i), 2, new QTableWidgetItem(it.value()));
    }
    enableOkFromFlags();
    resetResultSort();
}

void VarSelectFrameCore::fillResultTableNoValue(NodeCommandVarSel* command)
{
    if (!command)
        return;
    resultTable->setSortingEnabled(false);
    resultTable->clearContents();
    resultTable->setRowCount(0);
    const bool pane = isPaneFrame();
    QMap<int, QString> states;
    for (unsigned int s : command->getSelectedIndex())
        states.insert(int(s) + 1, pane ? QStringLiteral("Selected") : tr("Selected"));
    for (const QString& part : nonEmptyEntries(includeLineEdit->text()))
        states.insert(int(part.trimmed().toDouble()), pane ? QStringLiteral("Included by Force") : tr("Included by Force"));
    const arma::Col<unsigned int>& selected = command->getSelectedIndex();
    resultTable->setRowCount(int(selected.n_elem));
    for (arma::uword i = 0; i < selected.n_elem; ++i) {
        const unsigned int s = selected(i);
        resultTable->setItem(int(i), 0, unsignedItem(s + 1));
        resultTable->setItem(int(i), 1, new QTableWidgetItem(states.value(int(s) + 1)));
    }
    enableOkFromFlags();
    resetResultSort();
}

namespace {

// A stable sort of the table's rows by one column; empty cells last in
// either direction.
void sortTable(QTableWidget* table, int column, bool ascending)
{
    const int rows = table->rowCount();
    const int cols = table->columnCount();
    QVector<QVector<QTableWidgetItem*>> content(rows);
    for (int r = 0; r < rows; ++r) {
        content[r].resize(cols);
        for (int c = 0; c < cols; ++c)
            content[r][c] = table->takeItem(r, c);
    }
    auto key = [column](const QVector<QTableWidgetItem*>& row) -> QTableWidgetItem* {
        QTableWidgetItem* item = row.value(column);
        return item && !item->data(Qt::DisplayRole).toString().isEmpty() ? item : nullptr;
    };
    auto less = [](QTableWidgetItem* a, QTableWidgetItem* b) {
        const QVariant va = a->data(Qt::DisplayRole), vb = b->data(Qt::DisplayRole);
        if (va.type() != QVariant::String && vb.type() != QVariant::String)
            return va.toDouble() < vb.toDouble();
        return QString::localeAwareCompare(va.toString(), vb.toString()) < 0;
    };
    std::stable_sort(content.begin(), content.end(),
                     [&](const QVector<QTableWidgetItem*>& x, const QVector<QTableWidgetItem*>& y) {
                         QTableWidgetItem* a = key(x);
                         QTableWidgetItem* b = key(y);
                         if (!a || !b)
                             return a && !b;
                         return ascending ? less(a, b) : less(b, a);
                     });
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (content[r][c])
                table->setItem(r, c, content[r][c]);
}

} // namespace

void VarSelectFrameCore::dropValueColumn()
{
    resultTable->removeColumn(1);
    resultTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
}

void VarSelectFrameCore::changeSort(int column)
{
    const int cols = resultTable->columnCount();
    if (column < 0 || column > 2 || column >= cols)
        return;
    const bool descending = m_sortAscending[column];
    sortTable(resultTable, column, !descending);
    resultTable->horizontalHeaderItem(column)->setIcon(
        QIcon(descending ? QStringLiteral(":/res/down.png") : QStringLiteral(":/res/up.png")));
    m_sortAscending[column] = !descending;
    for (int c = 0; c < cols; ++c)
        if (c != column && resultTable->horizontalHeaderItem(c))
            resultTable->horizontalHeaderItem(c)->setIcon(QIcon());
}

void VarSelectFrameCore::resetResultSort()
{
    sortTable(resultTable, 0, true);
    resultTable->horizontalHeaderItem(0)->setIcon(QIcon(QStringLiteral(":/res/up.png")));
    m_sortAscending[0] = true;
    for (int c = 1; c < resultTable->columnCount(); ++c)
        if (resultTable->horizontalHeaderItem(c))
            resultTable->horizontalHeaderItem(c)->setIcon(QIcon());
}

void VarSelectFrameCore::drawResult(const arma::mat& values, NodeCommandVarSel* command, bool oneSided)
{
    initResultPlot(values, resultPlot, oneSided);
    redrawSelection(values, command, oneSided);
}

void VarSelectFrameCore::redrawSelection(const arma::mat& values, NodeCommandVarSel* command, bool oneSided)
{
    drawThresholdLines(values, resultPlot, thresholdSpinBox->value(), oneSided);
    drawVariableStates(values, resultPlot, command);
    fillResultTable(values, command);
    resultPlot->replot();
}

bool VarSelectFrameCore::reselect(NodeCommandVarSel* command, const arma::mat& values, bool oneSided)
{
    if (!resultShown || !command)
        return false;
    writeFixedParameters(command);
    if (!command->reSelectVar())
        return false;
    redrawSelection(values, command, oneSided);
    return true;
}

// ---------------------------------------------------------------- compute and apply

void VarSelectFrameCore::on_computeBtn_clicked_base()
{
    if (!checkYChosen() || !checkSampleTable())
        return;
    saveOtherPara();
    on_computeBtn_clicked();
}

NodeMatrix* VarSelectFrameCore::makeWorkingCopy(NodeMatrix* w)
{
    if (!w)
        return nullptr;
    if (w->GetNodeType() == NodeType::Matrix)
        return qobject_cast<NodeMatrix*>(w->Clone());
    if (w->GetNodeType() != NodeType::MatrixDataRef)
        return nullptr;
    auto* copy = new NodeMatrix(QStringLiteral("pMatrix"));
    const arma::mat* data = w->getMat();
    const bool ok = copy->resetData(w->GetName(), data ? *data : arma::mat(), w->getRowNames(), w->getColNames(),
                                    w->getRowNamesTitles(), w->getColNamesTitles(), w->getRowNamesGUIDs(),
                                    w->getColNamesGUIDs(), w->getRowGUIDs(), w->getColGUIDs(),
                                    w->getSampleClassTables(), *w->getY(), w->getY_Title(), w->getYcolGUIDs(),
                                    *w->getX(), w->getX_Title(), w->getXrowGUIDs(), nullptr, true);
    if (!ok) {
        delete copy;
        return nullptr;
    }
    return copy;
}

int VarSelectFrameCore::runSelection(std::function<void()> fillCommand)
{
    if (hasNoData() || !batchNode)
        return -1;
    NodeMatrix* source = resolveWorkingMatrix();
    if (!source)
        return -1;
    // The run cuts the matrix it is given: always a copy, never the user's.
    std::unique_ptr<NodeMatrix> copy(makeWorkingCopy(source));
    if (!copy)
        return -1;
    if (fillCommand)
        fillCommand();
    const QStringList yNames = getYNames();
    NodeBase* out = nullptr;
    int code = -1;
    // The errors the method reports on the runner's thread say why a run
    // failed.
    auto reasons = std::make_shared<QStringList>();
    auto reasonsLock = std::make_shared<QMutex>();
    const QMetaObject::Connection relay =
        QObject::connect(batchNode, &NodeBase::reportMsg, [reasons, reasonsLock](QSharedPointer<Msg> msg) {
            if (msg && msg->type() == 1) {
                QMutexLocker lock(reasonsLock.get());
                *reasons << msg->text();
            }
        });
    {
        BatchTreatmentDlg runner(batchNode, &out, copy.get(), true, nullptr, nullptr, nullptr, nullptr, yNames,
                                 false, true, true, frameWidget());
        runner.exec();
        code = runner.result;
    }
    QObject::disconnect(relay);
    copy.reset();
    // A run that selected nothing still holds its values: they are drawn,
    // with an empty table, and a lower threshold selects again.
    if (code == KVB::ResultNothingSelected)
        code = 0;
    if (code != 0) {
        m_lastRunFailed = true;
        QString reason;
        {
            QMutexLocker lock(reasonsLock.get());
            reason = reasons->join(QLatin1Char('\n'));
        }
        showCalculationFailed(reason);
        return code;
    }
    m_lastRunFailed = false;
    delete out;
    return code;
}

void VarSelectFrameCore::showCalculationFailed(const QString& reason)
{
    QMessageBox box(QMessageBox::Information, tr("Information"), tr("Calculation Failed"), QMessageBox::Ok);
    if (!reason.isEmpty())
        box.setInformativeText(reason);
    box.exec();
}

void VarSelectFrameCore::applySelection(NodeCommandVarSel*)
{
}
