#include "modeling/ModelParameterBaseDlg.h"

#include <algorithm>
#include <set>
#include <vector>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "project/DefineRangeDlg.h"

using namespace KVB::Interfaces;

namespace {

enum ParamSegColumn { ParamSegNumber = 0, ParamSegCount = 1, ParamSegList = 2 };

// The pretreatment step, when the project has one.
Pattern_Pretreat* paramDlgPretreatStep()
{
    if (!gPattern_NodeProjectInfo)
        return nullptr;
    for (NodeBase* child : gPattern_NodeProjectInfo->GetChildren())
        if (auto* p = qobject_cast<Pattern_Pretreat*>(child))
            return p;
    return nullptr;
}

bool paramDlgHoldsMethods(const Pattern_Pretreat* p)
{
    if (!p)
        return false;
    const NodeBase* recommended = p->getRecommendedMethods();
    const NodeBase* optimized = p->getOptimizedParameters();
    return (recommended && !recommended->GetChildren().isEmpty())
        || (optimized && !optimized->GetChildren().isEmpty());
}

} // namespace

ModelParameterBaseDlg::ModelParameterBaseDlg(NodeMatrix* matrix, QWidget* parent)
    : QDialog(parent), m_trainMatrix(matrix)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    buildUi();
    if (gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction()) {
        m_buttons->setEnabled(false);
        m_defaultBtn->setEnabled(false);
    }
    m_maxLVSpin->setRange(1, 10000000);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &ModelParameterBaseDlg::on_pushButton_OK_clicked);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ModelParameterBaseDlg::on_pushButton_Cancel_clicked);
    connect(m_segSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ModelParameterBaseDlg::setSamplesPerSegValue);
    connect(m_segSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ModelParameterBaseDlg::showTable);
    connect(m_samplesPerSegSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ModelParameterBaseDlg::setSegValue);
    connect(m_samplesPerSegSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &ModelParameterBaseDlg::showTable);
    connect(m_methodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelParameterBaseDlg::showTable);
    connect(m_startSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &ModelParameterBaseDlg::showTable);
    connect(m_validationCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelParameterBaseDlg::showTabPage2);
    connect(m_selectBtn, &QPushButton::clicked, this, &ModelParameterBaseDlg::showDefineRowRangeDlg);
    connect(m_table, &QTableWidget::currentCellChanged, this, &ModelParameterBaseDlg::readCol3ToLineEdit);
    connect(m_sampleEdit, &QLineEdit::editingFinished, this, &ModelParameterBaseDlg::writeLineEditToCol3);
    connect(this, &ModelParameterBaseDlg::updateNotFoundLineEditSignal, this,
            &ModelParameterBaseDlg::updateNotFoundLineEdit);
    connect(this, &ModelParameterBaseDlg::writeCol3Succ, this, &ModelParameterBaseDlg::updateWholeTableWiget);

    m_table->setRowCount(0);
    m_table->setColumnCount(3);
    m_sampleEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("(^[1-9][0-9,]*)*")), m_sampleEdit));
    m_table->verticalHeader()->hide();
    doWhenMatChanged();
}

ModelParameterBaseDlg::~ModelParameterBaseDlg() = default;

QSize ModelParameterBaseDlg::sizeHint() const
{
    return QSize(600, 530);
}

QPushButton* ModelParameterBaseDlg::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

void ModelParameterBaseDlg::buildUi()
{
    setWindowTitle(tr("PLS Method for Modeling"));
    setSizeGripEnabled(true);
    auto* dialogGrid = new QGridLayout(this);
    dialogGrid->setSpacing(6);
    dialogGrid->setContentsMargins(11, 11, 11, 11);

    m_tabs = new QTabWidget(this);
    auto* page = new QWidget;
    auto* pageGrid = new QGridLayout(page);
    auto* validationLabel = new QLabel(QStringLiteral("Validation Method "));
    m_validationCombo = new QComboBox;
    m_validationCombo->addItems({tr("None"), tr("Cross-validation"), tr("MCCV(Monte Carlo Cross-validation)"),
                                 tr("Test Set")});
    m_validationCombo->setCurrentIndex(1);
    validationLabel->hide();
    m_validationCombo->hide();
    pageGrid->addWidget(validationLabel, 0, 0);
    pageGrid->addWidget(m_validationCombo, 0, 1);
    pageGrid->setColumnStretch(1, 1);

    // The cross-validation group.
    m_cvGroup = new QGroupBox;
    auto* cvGrid = new QGridLayout(m_cvGroup);
    cvGrid->setSpacing(6);
    cvGrid->setContentsMargins(11, 11, 11, 11);
    auto* methodGrid = new QGridLayout;
    m_methodCombo = new QComboBox;
    m_methodCombo->setObjectName(QStringLiteral("comboBox_CrossValidationMethod"));
    m_methodCombo->setMinimumWidth(80);
    m_methodCombo->addItems({tr("Leave-one-out(LOO)"), tr("Random"), tr("Systematic Selection(Mode 112233)"),
                             tr("Systematic Selection(Mode 123123)")});
    m_startSpin = new QSpinBox;
    m_segSpin = new QSpinBox;
    m_segSpin->setObjectName(QStringLiteral("spinBox_NoSegmengt"));
    m_segSpin->setMinimumWidth(80);
    m_samplesPerSegSpin = new QSpinBox;
    methodGrid->addWidget(new QLabel(tr("Cross-validation Methods")), 0, 0);
    methodGrid->addWidget(m_methodCombo, 0, 1);
    methodGrid->addWidget(new QLabel(tr("Starting Sample")), 0, 2);
    methodGrid->addWidget(m_startSpin, 0, 3);
    methodGrid->addWidget(new QLabel(tr("Number of Segment")), 1, 0);
    methodGrid->addWidget(m_segSpin, 1, 1);
    methodGrid->addWidget(new QLabel(tr("Number of Samples in each Segment")), 1, 2);
    methodGrid->addWidget(m_samplesPerSegSpin, 1, 3);
    methodGrid->setColumnStretch(1, 1);
    methodGrid->setColumnStretch(3, 1);

    m_table = new QTableWidget(0, 3);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setDefaultSectionSize(130);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->verticalHeader()->setDefaultSectionSize(25);
    m_table->setHorizontalHeaderLabels({tr("Number of Segment"), tr("Number of Samples"), tr("Samples")});

    auto* editGrid = new QGridLayout;
    m_sampleEdit = new QLineEdit;
    m_sampleEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_sampleEdit->setMaximumHeight(50);
    m_selectBtn = new QPushButton(QIcon(QStringLiteral(":/res/selecteSampleForCurrentSeg_Btn.png")), tr("Select"));
    m_selectBtn->setMaximumHeight(40);
    m_selectBtn->setAutoDefault(false);
    m_notFoundEdit = new QLineEdit;
    m_notFoundEdit->setReadOnly(true);
    m_notFoundEdit->setMaximumHeight(50);
    auto* notFoundLabel = new QLabel(tr("Samples not Found \n in any Segment:"));
    editGrid->addWidget(new QLabel(tr("Samples in \n Current Segment:")), 0, 0);
    editGrid->addWidget(m_sampleEdit, 0, 1);
    editGrid->addWidget(m_selectBtn, 0, 2);
    editGrid->addWidget(notFoundLabel, 1, 0);
    editGrid->addWidget(m_notFoundEdit, 1, 1, 1, 2);
    editGrid->setColumnStretch(0, 1);
    editGrid->setColumnStretch(1, 15);
    editGrid->setColumnStretch(2, 1);
    // Shown only while a custom division leaves samples out (the other
    // kinds place every sample).
    notFoundLabel->hide();
    m_notFoundEdit->hide();
    connect(m_notFoundEdit, &QLineEdit::textChanged, notFoundLabel, [this, notFoundLabel](const QString& text) {
        const bool show = !text.isEmpty();
        notFoundLabel->setVisible(show);
        m_notFoundEdit->setVisible(show);
    });

    cvGrid->addLayout(methodGrid, 0, 0);
    cvGrid->addWidget(m_table, 1, 0);
    cvGrid->addLayout(editGrid, 2, 0);
    cvGrid->setRowStretch(0, 1);
    cvGrid->setRowStretch(1, 20);
    cvGrid->setRowStretch(2, 1);

    m_mccvGroup = new QGroupBox;
    auto* mccvGrid = new QGridLayout(m_mccvGroup);
    auto* repeat = new QSpinBox;
    auto* ratio = new QSpinBox;
    ratio->setRange(0, 100);
    mccvGrid->addWidget(new QLabel(QStringLiteral("Repeat Times ")), 0, 0);
    mccvGrid->addWidget(repeat, 0, 1);
    mccvGrid->addWidget(new QLabel(QStringLiteral("Ratio(%) ")), 1, 0);
    mccvGrid->addWidget(ratio, 1, 1);
    m_noneGroup = new QGroupBox;
    m_testSetGroup = new QGroupBox;
    for (QGroupBox* g : {m_noneGroup, m_cvGroup, m_mccvGroup, m_testSetGroup})
        pageGrid->addWidget(g, 1, 0, 1, 2);
    m_tabs->addTab(page, tr("Cross-validation Methods"));
    showTabPage2(m_validationCombo->currentIndex());

    // The maximum number of latent variables: carried through, not shown.
    m_maxLVRow = new QWidget(this);
    auto* lvLayout = new QHBoxLayout(m_maxLVRow);
    m_maxLVSpin = new QSpinBox;
    lvLayout->addWidget(new QLabel(tr("Maximum Number of LVs")));
    lvLayout->addWidget(m_maxLVSpin);
    lvLayout->addStretch();
    if (auto* pls = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(NodeCommandModelPLS::defaultKey()))
        m_maxLVSpin->setValue(pls->getMaxPC());
    m_maxLVRow->hide();

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addStretch(1);
    m_defaultBtn = new QPushButton(tr("Default Parameters"));
    m_defaultBtn->hide();
    frameLayout->addWidget(m_defaultBtn);
    frameLayout->addStretch(0);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = m_buttons->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    ok->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    ok->setEnabled(false);
    QPushButton* cancel = m_buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    cancel->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
    frameLayout->addWidget(m_buttons);

    dialogGrid->addWidget(m_tabs, 0, 0);
    dialogGrid->addWidget(frame, 1, 0);
    m_tabs->setCurrentIndex(0);
}

void ModelParameterBaseDlg::insertFirstTab(QWidget* page, const QString& text)
{
    m_tabs->insertTab(0, page, QIcon(), text);
    // The cross-validation page stays the current one.
    m_tabs->setCurrentIndex(1);
}

void ModelParameterBaseDlg::hideMaxLV()
{
    m_maxLVRow->hide();
}

void ModelParameterBaseDlg::on_pushButton_Cancel_clicked()
{
    reject();
}

int ModelParameterBaseDlg::getRowsColsMinValue()
{
    return std::min(m_trainRows, m_trainCols);
}

bool ModelParameterBaseDlg::checkParaAndPromptTheUser()
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (listText(row).isEmpty()) {
            QMessageBox::warning(this, tr("Warning!"), tr("Please Check the Sample Table for Cross-validation."),
                                 QMessageBox::Ok);
            return false;
        }
    }
    return true;
}

void ModelParameterBaseDlg::doWhenMatChanged()
{
    okButton()->setEnabled(true);
    if (m_trainMatrix) {
        const arma::mat* values = m_trainMatrix->getMat();
        m_trainRows = values ? int(values->n_rows) : 0;
        m_trainCols = values ? int(values->n_cols) : 0;
    } else {
        m_trainRows = m_trainCols = 0;
    }
    const int n = m_trainRows;
    m_methodCombo->setCurrentIndex(KVB::CV_Interleaved);
    m_segSpin->setMinimum(2);
    m_samplesPerSegSpin->setMinimum(1);
    m_segSpin->setMaximum(n);
    m_samplesPerSegSpin->setMaximum(n / 2);
    m_startSpin->setMinimum(1);
    m_startSpin->setMaximum(n);
    m_startSpin->setValue(1);
    emit matChanged();
}

void ModelParameterBaseDlg::setSamplesPerSegValue(int segments)
{
    if (segments != 0)
        m_samplesPerSegSpin->setValue(m_trainRows / segments);
}

void ModelParameterBaseDlg::setSegValue(int samplesPerSegment)
{
    if (samplesPerSegment != 0)
        m_segSpin->setValue(m_trainRows / samplesPerSegment);
}

void ModelParameterBaseDlg::showTable(int)
{
    const int method = m_methodCombo->currentIndex();
    const bool custom = method == CustomMethod;
    m_sampleEdit->setEnabled(custom);
    m_selectBtn->setEnabled(custom);
    m_sampleEdit->clear();
    if (!custom) {
        m_notFoundEdit->clear();
        okButton()->setEnabled(true);
    }
    if (method == KVB::CV_LeaveOneOut) {
        m_segSpin->setValue(m_trainRows);
        m_samplesPerSegSpin->setValue(1);
        m_segSpin->setEnabled(false);
        m_samplesPerSegSpin->setEnabled(false);
        m_startSpin->setValue(1);
        m_startSpin->setEnabled(false);
    } else {
        m_segSpin->setEnabled(true);
        m_samplesPerSegSpin->setEnabled(true);
        m_startSpin->setEnabled(true);
    }

    const QObject* from = sender();
    const bool fromSpin = from && (from == m_segSpin || from == m_samplesPerSegSpin || from == m_startSpin);
    if (custom && fromSpin) {
        const int wanted = std::max(0, m_segSpin->value());
        while (m_table->rowCount() > wanted) {
            m_table->removeRow(m_table->rowCount() - 1);
            emit updateNotFoundLineEditSignal();
        }
        while (m_table->rowCount() < wanted) {
            const int row = m_table->rowCount();
            m_table->insertRow(row);
            setCell(row, ParamSegNumber, QString::number(row + 1));
            setCell(row, ParamSegCount, QStringLiteral("0"));
            setCell(row, ParamSegList, QString());
        }
        emit updateNotFoundLineEditSignal();
        return;
    }
    m_table->clearContents();
    if (custom) {
        // Back to "Custom": the command's own division when it still fits,
        // else the systematic one as a start for editing.
        arma::Col<unsigned int> index = m_customIndex;
        if (index.n_elem != arma::uword(m_trainRows))
            KVB::Gfun::makeCVindex(KVB::CV_Interleaved, m_segSpin->value(), m_startSpin->value(), m_trainRows, index);
        m_cvIndex = index;
        fillTableFromVector(index);
        emit updateNotFoundLineEditSignal();
        return;
    }
    fillTableFromCVIndex();
}

void ModelParameterBaseDlg::fillTableFromCVIndex()
{
    arma::Col<unsigned int> index;
    KVB::Gfun::makeCVindex(static_cast<KVB::CV_Type>(m_methodCombo->currentIndex()), m_segSpin->value(),
                           m_startSpin->value(), m_trainRows, index);
    m_cvIndex = index;
    fillTableFromVector(index);
}

void ModelParameterBaseDlg::fillTableFromVector(const arma::Col<unsigned int>& index)
{
    QMap<unsigned int, QStringList> segments;
    for (arma::uword i = 0; i < index.n_elem; ++i)
        segments[index(i)] << QString::number(i + 1);
    m_table->setRowCount(segments.size());
    int row = 0;
    for (auto it = segments.cbegin(); it != segments.cend(); ++it, ++row) {
        setCell(row, ParamSegNumber, QString::number(row + 1));
        setCell(row, ParamSegCount, QString::number(it.value().size()));
        setCell(row, ParamSegList, it.value().join(QLatin1Char(',')));
    }
    emit updateRangeOfMaxPCSignal();
}

void ModelParameterBaseDlg::showTabPage2(int)
{
    const int index = m_validationCombo->currentIndex();
    if (index < 0 || index > 3)
        return;
    const QGroupBox* shown[] = {m_noneGroup, m_cvGroup, m_mccvGroup, m_testSetGroup};
    for (QGroupBox* g : {m_noneGroup, m_cvGroup, m_mccvGroup, m_testSetGroup})
        g->setVisible(g == shown[index]);
}

void ModelParameterBaseDlg::showDefineRowRangeDlg(bool)
{
    if (!m_trainMatrix)
        return;
    DefineRowRangeDlg dlg(m_trainMatrix, m_sampleEdit->text(), nullptr);
    dlg.setModal(true);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_sampleEdit->setText(dlg.rangeText());
    writeLineEditToCol3();
}

void ModelParameterBaseDlg::readCol3ToLineEdit(int currentRow, int, int, int)
{
    if (currentRow < 0 || currentRow >= m_table->rowCount())
        return;
    m_currentSegmentRow = currentRow;
    m_sampleEdit->setText(listText(currentRow));
}

void ModelParameterBaseDlg::writeLineEditToCol3()
{
    if (m_currentSegmentRow < 0 || m_currentSegmentRow >= m_table->rowCount())
        return;
    std::set<int> numbers;
    for (const QString& part : m_sampleEdit->text().split(QLatin1Char(','))) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok, 10);
        if (ok && v >= 1 && v <= m_trainRows)
            numbers.insert(v);
    }
    QStringList parts;
    for (int v : numbers)
        parts << QString::number(v);
    const QString text = parts.join(QLatin1Char(','));
    setCell(m_currentSegmentRow, ParamSegList, text);
    m_sampleEdit->setText(text);
    emit writeCol3Succ();
}

void ModelParameterBaseDlg::updateWholeTableWiget()
{
    if (m_currentSegmentRow < 0)
        return;
    const int rows = std::min(m_segSpin->value(), m_table->rowCount());
    QStringList current;
    for (const QString& p : listText(m_currentSegmentRow).split(QLatin1Char(',')))
        current << p.trimmed();
    for (int row = 0; row < rows; ++row) {
        if (row == m_currentSegmentRow)
            continue;
        const QString text = listText(row);
        if (text.isEmpty())
            continue;
        QStringList kept;
        bool lost = false;
        for (const QString& p : text.split(QLatin1Char(','))) {
            if (current.contains(p.trimmed()))
                lost = true;
            else
                kept << p.trimmed();
        }
        if (lost)
            setCell(row, ParamSegList, kept.join(QLatin1Char(',')));
    }
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString text = listText(row);
        setCell(row, ParamSegCount, text.isEmpty() ? QStringLiteral("0")
                                                   : QString::number(text.split(QLatin1Char(',')).size()));
    }
    emit updateNotFoundLineEditSignal();
    emit updateRangeOfMaxPCSignal();
}

void ModelParameterBaseDlg::updateNotFoundLineEdit()
{
    std::vector<bool> placed(size_t(std::max(0, m_trainRows)) + 1, false);
    const int rows = std::min(m_segSpin->value(), m_table->rowCount());
    for (int row = 0; row < rows; ++row) {
        for (const QString& p : listText(row).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int v = p.trimmed().toInt(&ok, 10);
            if (ok && v >= 1 && v <= m_trainRows)
                placed[size_t(v)] = true;
        }
    }
    QStringList missing;
    for (int v = 1; v <= m_trainRows; ++v)
        if (!placed[size_t(v)])
            missing << QString::number(v);
    m_notFoundEdit->setText(missing.join(QLatin1Char(',')));
    okButton()->setEnabled(missing.isEmpty());
}

int ModelParameterBaseDlg::getMaxSamplesInSegment() const
{
    if (m_table->rowCount() == 0)
        return -1;
    int most = -1;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem* item = m_table->item(row, ParamSegCount);
        if (!item || item->text().isEmpty())
            continue;
        most = std::max(most, item->text().toInt());
    }
    return most;
}

void ModelParameterBaseDlg::updateRangeOfMaxPC()
{
    const int m = getMaxSamplesInSegment();
    if (m != -1)
        m_maxLVSpin->setRange(1, std::min(20, m_trainRows - m - 1));
}

arma::Col<unsigned int> ModelParameterBaseDlg::getCVIndex()
{
    if (m_methodCombo->currentIndex() == CustomMethod && m_table->rowCount() > 0) {
        m_cvIndex.zeros(arma::uword(std::max(0, m_trainRows)));
        unsigned int segment = 0;
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QString text = listText(row);
            if (text.isEmpty())
                continue;
            for (const QString& p : text.split(QLatin1Char(','))) {
                bool ok = false;
                const int v = p.trimmed().toInt(&ok, 10);
                if (ok && v >= 1 && v <= m_trainRows)
                    m_cvIndex(arma::uword(v - 1)) = segment;
            }
            ++segment;
        }
    }
    return m_cvIndex;
}

void ModelParameterBaseDlg::offerCustomMethod()
{
    if (m_methodCombo->count() <= CustomMethod)
        m_methodCombo->addItem(tr("Custom"));
}

void ModelParameterBaseDlg::setCrossValidationMethod(int type)
{
    if (type == CustomMethod)
        offerCustomMethod();
    m_methodCombo->setCurrentIndex(type >= KVB::CV_Random && type <= CustomMethod ? type : KVB::CV_LeaveOneOut);
}

void ModelParameterBaseDlg::showCustomDivision(const arma::Col<unsigned int>& index, int segments)
{
    m_customIndex = index;
    offerCustomMethod();
    const bool fits = index.n_elem == arma::uword(m_trainRows) && m_trainRows > 0;
    int count = segments;
    if (fits)
        count = int(std::set<unsigned int>(index.begin(), index.end()).size());
    {
        // The counts follow the stored division; the coupling of the two
        // boxes must not reshape it.
        const QSignalBlocker a(m_methodCombo), b(m_segSpin), c(m_samplesPerSegSpin);
        m_methodCombo->setCurrentIndex(CustomMethod);
        m_segSpin->setValue(count);
        if (m_segSpin->value() != 0)
            m_samplesPerSegSpin->setValue(m_trainRows / m_segSpin->value());
    }
    m_segSpin->setEnabled(true);
    m_samplesPerSegSpin->setEnabled(true);
    m_startSpin->setEnabled(true);
    m_sampleEdit->setEnabled(true);
    m_selectBtn->setEnabled(true);
    m_sampleEdit->clear();
    m_table->clearContents();
    if (fits) {
        m_cvIndex = index;
        fillTableFromVector(index);
    } else {
        m_cvIndex.reset();
        m_table->setRowCount(m_segSpin->value());
        for (int row = 0; row < m_table->rowCount(); ++row) {
            setCell(row, ParamSegNumber, QString::number(row + 1));
            setCell(row, ParamSegCount, QStringLiteral("0"));
            setCell(row, ParamSegList, QString());
        }
    }
    updateNotFoundLineEdit();
}

void ModelParameterBaseDlg::readCommonParameters(const NodeCommandModel* node, bool withMaxLV)
{
    if (!node)
        return;
    if (withMaxLV)
        m_maxLVSpin->setValue(node->getMaxPC());
    m_centerMethod = static_cast<KVB::CDataPretreat::CenterMethod>(node->getCenterMethod());
    m_scaleMethod = static_cast<KVB::CDataPretreat::ScaleMethod>(node->getScaleMethod());
    if (node->getCVType() == CustomMethod) {
        showCustomDivision(node->getCVIndex(), node->getFold());
        return;
    }
    setCrossValidationMethod(node->getCVType());
    m_segSpin->setValue(node->getFold());
}

void ModelParameterBaseDlg::readDefaultRecord(const CommandModelRecord* record, bool withCenterScale)
{
    if (!record)
        return;
    m_maxLVSpin->setValue(record->getMaxPC());
    if (withCenterScale) {
        m_centerMethod = static_cast<KVB::CDataPretreat::CenterMethod>(record->getCenterMethod());
        m_scaleMethod = static_cast<KVB::CDataPretreat::ScaleMethod>(record->getScaleMethod());
    }
    // A record holds no segments: a custom kind there falls back to the
    // systematic one.
    setCrossValidationMethod(record->getCVType() == CustomMethod ? int(KVB::CV_Interleaved) : record->getCVType());
    m_segSpin->setValue(record->getFold());
}

bool ModelParameterBaseDlg::confirmChange()
{
    const bool withMethods = paramDlgHoldsMethods(paramDlgPretreatStep());
    const int step = gPattern_NodeProjectInfo ? gPattern_NodeProjectInfo->getCurrentStep() : 4;
    QString question;
    if (step != 4 && withMethods)
        question = tr("Are you sure you want to change the parameters? if so the pretreat methods and parameters "
                      "recommended will be cleared, and the results of subsequent steps will be cleared also.");
    else if (step != 4)
        question = tr("Are you sure you want to change the parameters? if so the results of subsequent steps will "
                      "be cleared.");
    else if (withMethods)
        question = tr("Are you sure you want to change the parameters? if so the pretreat methods and parameters "
                      "recommended will be cleared.");
    if (question.isEmpty())
        return true;
    return QMessageBox::warning(nullptr, tr("Warning"), question, QMessageBox::Yes | QMessageBox::Cancel,
                                QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void ModelParameterBaseDlg::on_pushButton_OK_clicked()
{
    if (!confirmChange())
        return;
    writeParametersToNode();
    accept();
}

QString ModelParameterBaseDlg::listText(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, ParamSegList);
    return item ? item->text() : QString();
}

void ModelParameterBaseDlg::setCell(int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = m_table->item(row, column))
        item->setText(text);
    else
        m_table->setItem(row, column, new QTableWidgetItem(text));
}
