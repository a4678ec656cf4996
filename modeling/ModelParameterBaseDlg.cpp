/*
 * Forms the common part of a model parameter dialog: it shows the cross-validation division,
 * carries the latent variable, centring and scaling settings, and asks before a change that clears
 * other results. The training matrix gives the row and column counts; the row count goes on to the
 * segment table, whose completeChanged signal switches OK on or off. readCommonParameters fills
 * the dialog from a command, readDefaultRecord from a record of defaults. Pressing OK runs
 * confirmChange, then writeParametersToNode, then accept.
 */
#include "modeling/ModelParameterBaseDlg.h"

#include <algorithm>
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
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "algorithms/models/ModelCodes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "modeling/CVSegmentTable.h"

using namespace KVB::Interfaces;

namespace {

// The pretreatment step, when the project has one.
Pattern_Pretreat* paramDlgPretreatStep()
{
    if (!gPattern_NodeProjectInfo)
        return nullptr;
    // The first child of the right type is taken; later ones are not looked at.
    for (NodeBase* child : gPattern_NodeProjectInfo->GetChildren())
        if (auto* p = qobject_cast<Pattern_Pretreat*>(child))
            return p;
    return nullptr;
}

// True when at least one of the two nodes has children. A missing step or a missing node counts as
// holding nothing, so confirmChange can pass on the result of the search unchecked.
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
    // The whole button box is disabled rather than OK alone: a child of a disabled widget stays
    // disabled, so the later setEnabled(true) on OK does not bring it back. Cancel is off as well,
    // which leaves the close button of the window.
    if (gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction()) {
        m_buttons->setEnabled(false);
        m_defaultBtn->setEnabled(false);
    }
    // Values read from a node or record later are clamped to this range, so a maximum of 0 becomes
    // 1.
    m_maxLVSpin->setRange(1, 10000000);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &ModelParameterBaseDlg::on_pushButton_OK_clicked);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ModelParameterBaseDlg::on_pushButton_Cancel_clicked);
    connect(m_validationCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelParameterBaseDlg::showTabPage2);
    // This needs the button box from buildUi. From here on the table can enable or disable OK
    // whenever its completeness changes.
    connect(m_segments, &CVSegmentTable::completeChanged, okButton(), &QPushButton::setEnabled);
    // The lambda reads m_trainMatrix at the time of the call, so the table follows a later change
    // of the pointer.
    m_segments->setMatrixSource([this] { return m_trainMatrix; });
    m_segments->setNotFoundShownOnlyWhenNeeded();
    // Run last, when the widgets and connections it relies on are in place. A slot connected to
    // matChanged after construction misses this first signal.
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
    // The order of the entries must match the array in showTabPage2, which is indexed by the combo
    // box: 0 is None and 3 is Test Set, so index 1 below means cross-validation.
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
    m_segments = new CVSegmentTable;
    cvGrid->addWidget(m_segments, 0, 0);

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
    // The groups share one grid cell, so they would lie on top of each other if more than one were
    // visible.
    for (QGroupBox* g : {m_noneGroup, m_cvGroup, m_mccvGroup, m_testSetGroup})
        pageGrid->addWidget(g, 1, 0, 1, 2);
    m_tabs->addTab(page, tr("Cross-validation Methods"));
    // Called directly because the combo box is connected after buildUi returns; the
    // setCurrentIndex above reached no slot.
    showTabPage2(m_validationCombo->currentIndex());

    // The maximum number of latent variables: carried through, not shown.
    m_maxLVRow = new QWidget(this);
    auto* lvLayout = new QHBoxLayout(m_maxLVRow);
    m_maxLVSpin = new QSpinBox;
    lvLayout->addWidget(new QLabel(tr("Maximum Number of LVs")));
    lvLayout->addWidget(m_maxLVSpin);
    lvLayout->addStretch();
    // Without a default record the spin box keeps its initial value.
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
    // OK stays off while the dialog is being built; doWhenMatChanged turns it on at the end of the
    // constructor.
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
    // Inserting at 0 pushes the cross-validation page from index 0 to index 1, which the fixed
    // index below relies on. A second call would push it to 2, and the page inserted earlier would
    // become current.
    m_tabs->insertTab(0, page, QIcon(), text);
    // The cross-validation page stays the current one.
    m_tabs->setCurrentIndex(1);
}

void ModelParameterBaseDlg::readParametersFromNode()
{
    // Without a command node this changes nothing and the dialog keeps its present values.
    readCommonParameters(m_commandNode, true);
}

void ModelParameterBaseDlg::setParaDefaultValue()
{
}

void ModelParameterBaseDlg::hideMaxLV()
{
    m_maxLVRow->hide();
}

void ModelParameterBaseDlg::on_pushButton_Cancel_clicked()
{
    reject();
}

// The smaller side of the training matrix as last read by doWhenMatChanged: 60 rows and 200
// columns give 60. Without a matrix the result is 0, so a caller using it as an upper limit has to
// allow for that.
int ModelParameterBaseDlg::getRowsColsMinValue()
{
    return std::min(m_trainRows, m_trainCols);
}

// Returns false after a warning when a segment of the table has no samples; the caller should then
// stop and leave the dialog open for correction.
bool ModelParameterBaseDlg::checkParaAndPromptTheUser()
{
    if (!m_segments->hasEmptySegment())
        return true;
    QMessageBox::warning(this, tr("Warning!"), tr("Please Check the Sample Table for Cross-validation."),
                         QMessageBox::Ok);
    return false;
}

void ModelParameterBaseDlg::doWhenMatChanged()
{
    // OK is enabled before the table hears of the new sample count, so a completeChanged(false)
    // sent during setSampleCount has the last word.
    okButton()->setEnabled(true);
    if (m_trainMatrix) {
        // Both a missing matrix and a matrix without values end up as 0 rows and 0 columns.
        const arma::mat* values = m_trainMatrix->getMat();
        m_trainRows = values ? int(values->n_rows) : 0;
        m_trainCols = values ? int(values->n_cols) : 0;
    } else {
        m_trainRows = m_trainCols = 0;
    }
    // The table gets the new count before matChanged goes out, so listeners find the dialog
    // already up to date.
    m_segments->setSampleCount(m_trainRows);
    emit matChanged();
}

void ModelParameterBaseDlg::showTabPage2(int)
{
    // The argument of the signal is ignored and the combo box is asked instead, so the method also
    // works when called directly. With no current entry the index is -1 and the visible group
    // stays.
    const int index = m_validationCombo->currentIndex();
    if (index < 0 || index > 3)
        return;
    const QGroupBox* shown[] = {m_noneGroup, m_cvGroup, m_mccvGroup, m_testSetGroup};
    for (QGroupBox* g : {m_noneGroup, m_cvGroup, m_mccvGroup, m_testSetGroup})
        g->setVisible(g == shown[index]);
}

arma::Col<unsigned int> ModelParameterBaseDlg::getCVIndex()
{
    return m_segments->cvIndex();
}

void ModelParameterBaseDlg::setCrossValidationMethod(int type)
{
    m_segments->setMethod(type);
}

// This and the following accessors pass on widgets of the segment table; the dialog keeps no
// copies, so a change made through them acts on the division being edited.
QComboBox* ModelParameterBaseDlg::methodCombo() const
{
    return m_segments->methodCombo();
}

QSpinBox* ModelParameterBaseDlg::segmentSpin() const
{
    return m_segments->segmentSpin();
}

QSpinBox* ModelParameterBaseDlg::samplesPerSegmentSpin() const
{
    return m_segments->samplesPerSegmentSpin();
}

QSpinBox* ModelParameterBaseDlg::startSpin() const
{
    return m_segments->startSpin();
}

QTableWidget* ModelParameterBaseDlg::segmentTable() const
{
    return m_segments->table();
}

QLineEdit* ModelParameterBaseDlg::sampleEdit() const
{
    return m_segments->sampleEdit();
}

QLineEdit* ModelParameterBaseDlg::notFoundEdit() const
{
    return m_segments->notFoundEdit();
}

QPushButton* ModelParameterBaseDlg::selectButton() const
{
    return m_segments->selectButton();
}

void ModelParameterBaseDlg::readCommonParameters(const NodeCommandModel* node, bool withMaxLV)
{
    if (!node)
        return;
    // Callers that handle the number of latent variables themselves pass false and the hidden spin
    // box keeps its value.
    if (withMaxLV)
        m_maxLVSpin->setValue(node->getMaxPC());
    m_centerMethod = static_cast<KVB::CDataPretreat::CenterMethod>(node->getCenterMethod());
    m_scaleMethod = static_cast<KVB::CDataPretreat::ScaleMethod>(node->getScaleMethod());
    // A custom division cannot be worked out again from a method and a fold count, so the stored
    // segment index is handed over with the fold. The return keeps the lines below from replacing
    // it with a computed division.
    if (node->getCVType() == CustomMethod) {
        m_segments->setCustomDivision(node->getCVIndex(), node->getFold());
        return;
    }
    setCrossValidationMethod(node->getCVType());
    segmentSpin()->setValue(node->getFold());
}

void ModelParameterBaseDlg::readDefaultRecord(const CommandModelRecord* record, bool withCenterScale)
{
    if (!record)
        return;
    m_maxLVSpin->setValue(record->getMaxPC());
    // Without the flag, the centring and scaling already held stay in force while the other
    // settings take the defaults.
    if (withCenterScale) {
        m_centerMethod = static_cast<KVB::CDataPretreat::CenterMethod>(record->getCenterMethod());
        m_scaleMethod = static_cast<KVB::CDataPretreat::ScaleMethod>(record->getScaleMethod());
    }
    // A record holds no segments: a custom kind there falls back to the
    // systematic one.
    setCrossValidationMethod(record->getCVType() == CustomMethod ? int(KVB::CV_Interleaved) : record->getCVType());
    // The fold count is taken over even when the kind was replaced: a custom record with 7 folds
    // asks for 7 systematic segments.
    segmentSpin()->setValue(record->getFold());
}

bool ModelParameterBaseDlg::confirmChange()
{
    const bool withMethods = paramDlgHoldsMethods(paramDlgPretreatStep());
    // Without project information the step counts as 4, the value that raises no question about
    // subsequent steps. The pretreatment search finds nothing in that case either, so the change
    // goes through unasked.
    const int step = gPattern_NodeProjectInfo ? gPattern_NodeProjectInfo->getCurrentStep() : 4;
    // The combined case has to be tested first, since the plain step test would also match it.
    // Step 2 with methods gives the first text, step 2 without them the second, step 4 with
    // methods the third, and step 4 without them none.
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
    // Anything but Yes refuses the change, including closing the message box.
    return QMessageBox::warning(nullptr, tr("Warning"), question, QMessageBox::Yes | QMessageBox::Cancel,
                                QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void ModelParameterBaseDlg::on_pushButton_OK_clicked()
{
    // A refusal leaves the dialog open and writes nothing.
    if (!confirmChange())
        return;
    // The parameters are written before accept, so code that reacts to the accepted dialog runs
    // after the write.
    writeParametersToNode();
    accept();
}
