/*
 * Gathers what a model needs: training data, further test, validation and prediction sets picked
 * from a project tree, y, latent variables, pre-processing and a cross-validation division. A data
 * panel pairs a tree with a list; a change of the list emits matChanged, after which
 * doWhenMatChanged refreshes the y names, the segment table's sample count and the OK button. The
 * segment table answers through signals that set the OK button and the range of latent variables.
 * Validation and prediction sets are compared with the training data when added and again at OK.
 */
#include "modeling/ModelBaseDialog.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "nodes/commands/MakingMethods.h"
#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/CommandModelRecord.h"
#include "nodes/predict/ChosenSets.h"
#include "modeling/CVSegmentTable.h"

using namespace KVB::Interfaces;

ModelBaseDialog::ModelBaseDialog(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : QDialog(parent), m_treeModel(treeModel), m_rootNode(rootNode), m_selection(rootNode)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ModelBaseDialog"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Must come first: it creates the widgets and fills the panel pointers that the rest of the
    // constructor uses.
    buildUi();
    m_maxLVSpin->setRange(1, 10000000);
    for (DataPanel& p : m_panels) {
        p.tree->setExpandsOnDoubleClick(true);
        p.tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The four views share one model, but setModel gives a view its own selection model. The
        // currentChanged connections below must therefore come after this call.
        p.tree->setModel(m_treeModel);
        // Nothing is current yet; updateAddButton decides about Add whenever the tree's current
        // node changes.
        p.add->setEnabled(false);
        p.remove->setEnabled(false);
    }

    connect(m_buttons, &QDialogButtonBox::accepted, this, &ModelBaseDialog::on_pushButton_OK_clicked);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &ModelBaseDialog::on_pushButton_Cancel_clicked);
    connect(m_defaultBtn, &QPushButton::clicked, this, &ModelBaseDialog::setParaDefaultValue);
    for (DataPanel& p : m_panels) {
        connect(p.add, &QPushButton::clicked, this, &ModelBaseDialog::addMatrix);
        connect(p.remove, &QPushButton::clicked, this, &ModelBaseDialog::deleteMatrix);
        if (p.tree->selectionModel())
            connect(p.tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    &ModelBaseDialog::on_treeView_index_clicked);
    }
    connect(this, &ModelBaseDialog::matChanged, this, &ModelBaseDialog::doWhenMatChanged);
    // The table switches OK directly, the same button that doWhenMatChanged sets.
    connect(m_segments, &CVSegmentTable::completeChanged, okButton(), &QPushButton::setEnabled);
    connect(m_segments, &CVSegmentTable::segmentsChanged, this, &ModelBaseDialog::updateRangeOfMaxPC);
    connect(m_validationCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelBaseDialog::showTabPage2);
    connect(m_yCombo, &QComboBox::currentTextChanged, this, &ModelBaseDialog::changeYVariableTabPage3Text);

    if (m_treeModel) {
        // Done after the connections, so that making the first node current already runs
        // on_treeView_index_clicked for that panel.
        const QModelIndex first = m_treeModel->index(0, 0);
        for (DataPanel& p : m_panels)
            if (first.isValid())
                p.tree->setCurrentIndex(first);
    }
    // Mirrors the training y and is not for input, hence disabled. It has to be editable because
    // setCurrentText on a plain combo box ignores a text that is not among its entries.
    m_validationYCombo->setEditable(true);
    m_validationYCombo->setEnabled(false);
    m_segments->offerCustomMethod();
    // The function is called when the table needs the matrix, so it returns the training data
    // chosen at that moment, or null.
    m_segments->setMatrixSource([this] { return getTrainingMatrix(); });
}

ModelBaseDialog::~ModelBaseDialog() = default;

QSize ModelBaseDialog::sizeHint() const
{
    return QSize(600, 530);
}

QPushButton* ModelBaseDialog::okButton() const
{
    return m_buttons->button(QDialogButtonBox::Ok);
}

// ---------------------------------------------------------------- widgets

QWidget* ModelBaseDialog::buildDataPanel(DataPanel& panel, bool withY, QComboBox** yOut, QGroupBox** paramGroup)
{
    // Serves the test, validation and prediction panels; the training panel is laid out separately
    // in buildUi. The widgets are made without a parent because the splitter and the layouts adopt
    // them.
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    panel.tree = new QTreeView;
    panel.tree->setHeaderHidden(true);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(6, 0, 6, 0);
    auto* dataGroup = new QGroupBox(tr("Data Selection"));
    auto* dataGrid = new QGridLayout(dataGroup);
    panel.add = new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add"));
    panel.remove = new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove"));
    // Push buttons in a dialog are auto-default; this keeps the Enter key from adding or removing
    // data.
    panel.add->setAutoDefault(false);
    panel.remove->setAutoDefault(false);
    panel.list = new QListWidget;
    panel.list->setMinimumHeight(50);
    dataGrid->addWidget(panel.add, 0, 0);
    dataGrid->addWidget(panel.remove, 1, 0);
    dataGrid->addWidget(panel.list, 0, 1, 2, 1);
    dataGrid->setColumnStretch(1, 1);
    v->addStretch();
    v->addWidget(dataGroup);
    v->addStretch();
    // yOut must be a valid pointer when withY is true, while paramGroup may be null, as it is for
    // the test panel.
    if (withY) {
        auto* group = new QGroupBox(tr("Parameters Setting."));
        auto* g = new QGridLayout(group);
        auto* combo = new QComboBox;
        g->addWidget(new QLabel(tr("Dependent Variable y")), 0, 0);
        g->addWidget(combo, 0, 1);
        g->setColumnStretch(1, 1);
        v->addWidget(group);
        *yOut = combo;
        if (paramGroup)
            *paramGroup = group;
    }
    v->addStretch(1);
    splitter->addWidget(panel.tree);
    splitter->addWidget(frame);
    splitter->setSizes({180, 400});
    // On resizing, the extra width goes to the right-hand side and the tree keeps its width.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

// Creates all pages and keeps the pointers that other methods need. The constructor connects the
// signals afterwards, so values set in here run none of the dialog's slots.
void ModelBaseDialog::buildUi()
{
    // A first title; LatentModelDlg::setUpKind replaces it with that of its kind.
    setWindowTitle(tr("PLS Method for Modeling"));
    setSizeGripEnabled(true);
    auto* dialogGrid = new QGridLayout(this);
    dialogGrid->setSpacing(6);
    dialogGrid->setContentsMargins(11, 11, 11, 11);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));

    // Tab 1: the training data, y, LVs, centring and scaling.
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("tab_Page1"));
    auto* page1Layout = new QHBoxLayout(page1);
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    // Panel values count from 1 and the array from 0, hence the - 1 wherever a Panel is used as an
    // index.
    DataPanel& training = m_panels[TrainingPanel - 1];
    training.tree = new QTreeView;
    training.tree->setObjectName(QStringLiteral("treeView"));
    training.tree->setHeaderHidden(true);
    auto* frame2 = new QFrame;
    frame2->setObjectName(QStringLiteral("frame_2"));
    frame2->setFrameShape(QFrame::StyledPanel);
    frame2->setFrameShadow(QFrame::Raised);
    auto* grid3 = new QGridLayout(frame2);
    grid3->setContentsMargins(6, 0, 6, 0);
    auto* dataGroup = new QGroupBox(tr("Data Selection"));
    auto* dataGrid = new QGridLayout(dataGroup);
    training.add = new QPushButton(QIcon(QStringLiteral(":/res/add_Btn.png")), tr("Add"));
    training.add->setObjectName(QStringLiteral("pushButton_AddDataSet"));
    training.remove = new QPushButton(QIcon(QStringLiteral(":/res/delete_Btn.png")), tr("Remove"));
    training.remove->setObjectName(QStringLiteral("pushButton_DeleteDataSet"));
    training.add->setAutoDefault(false);
    training.remove->setAutoDefault(false);
    training.list = new QListWidget;
    training.list->setObjectName(QStringLiteral("listWidget_SelectedDataSet"));
    training.list->setMinimumHeight(50);
    dataGrid->addWidget(training.add, 0, 0);
    dataGrid->addWidget(training.remove, 1, 0);
    dataGrid->addWidget(training.list, 0, 1, 2, 1);
    dataGrid->setColumnStretch(1, 1);
    grid3->addWidget(dataGroup, 0, 0);

    m_paramGroup = new QGroupBox(tr("Parameters Setting."));
    auto* paramGrid = new QGridLayout(m_paramGroup);
    m_paramGrid = paramGrid;
    paramGrid->setSpacing(6);
    m_yLabel = new QLabel(tr("Dependent Variable y"));
    m_yLabel->setObjectName(QStringLiteral("label_2"));
    m_yCombo = new QComboBox;
    m_yCombo->setObjectName(QStringLiteral("comboBox_Y_Variable"));
    m_maxLVLabel = new QLabel(tr("Maximum Number of LVs"));
    m_maxLVLabel->setObjectName(QStringLiteral("m_label_MaxPC"));
    m_maxLVSpin = new QSpinBox;
    m_maxLVSpin->setObjectName(QStringLiteral("spinBox_MaxPC"));
    paramGrid->addWidget(m_yLabel, 0, 0);
    paramGrid->addWidget(m_yCombo, 0, 1);
    paramGrid->addWidget(m_maxLVLabel, 1, 0);
    paramGrid->addWidget(m_maxLVSpin, 1, 1);
    paramGrid->setColumnStretch(1, 1);
    grid3->addWidget(m_paramGroup, 1, 0);

    m_centerScale.build();
    grid3->addWidget(m_centerScale.centerGroup(), 2, 0);
    grid3->addWidget(m_centerScale.scaleGroup(), 3, 0);
    grid3->setRowStretch(2, 1);
    grid3->setRowStretch(3, 1);
    splitter->addWidget(training.tree);
    splitter->addWidget(frame2);
    splitter->setSizes({180, 400});
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    page1Layout->addWidget(splitter);
    m_tabs->addTab(page1, tr("Data Selection and Pre-processing"));

    // Tab 2: cross-validation.
    m_cvPage = new QWidget;
    auto* pageGrid = new QGridLayout(m_cvPage);
    auto* validationLabel = new QLabel(QStringLiteral("Validation Method "));
    m_validationCombo = new QComboBox;
    // An entry's index selects the group box at the same position in showTabPage2, so the two
    // orders must stay equal.
    m_validationCombo->addItems({tr("None"), tr("Cross-validation"), tr("MCCV(Monte Carlo Cross-validation)"),
                                 tr("Test Set")});
    // With the combo box hidden below, index 1, cross-validation, stays in force unless code
    // changes it.
    m_validationCombo->setCurrentIndex(1);
    validationLabel->hide();
    m_validationCombo->hide();
    pageGrid->addWidget(validationLabel, 0, 0);
    pageGrid->addWidget(m_validationCombo, 0, 1);
    pageGrid->setColumnStretch(1, 1);

    m_cvGroup = new QGroupBox;
    m_cvGroup->setObjectName(QStringLiteral("m_groupBox_crossValidation"));
    auto* cvGrid = new QGridLayout(m_cvGroup);
    cvGrid->setSpacing(6);
    m_segments = new CVSegmentTable;
    cvGrid->addWidget(m_segments, 0, 0);

    m_mccvGroup = new QGroupBox;
    auto* mccvGrid = new QGridLayout(m_mccvGroup);
    auto* ratio = new QSpinBox;
    ratio->setRange(0, 100);
    mccvGrid->addWidget(new QLabel(QStringLiteral("Repeat Times ")), 0, 0);
    mccvGrid->addWidget(new QSpinBox, 0, 1);
    mccvGrid->addWidget(new QLabel(QStringLiteral("Ratio(%) ")), 1, 0);
    mccvGrid->addWidget(ratio, 1, 1);
    m_noneGroup = new QGroupBox;
    m_testSetGroup = new QGroupBox(tr("Test Set"));
    auto* testLayout = new QVBoxLayout(m_testSetGroup);
    testLayout->addWidget(buildDataPanel(m_panels[TestPanel - 1], true, &m_testYCombo, nullptr));
    // The groups share one grid cell, and showTabPage2 makes a single one of them visible.
    for (QGroupBox* g : {m_noneGroup, m_cvGroup, m_mccvGroup, m_testSetGroup})
        pageGrid->addWidget(g, 1, 0, 1, 2);
    m_tabs->addTab(m_cvPage, tr("Cross-validation Methods"));
    // Called by hand because the combo box's signal is not connected yet.
    showTabPage2(m_validationCombo->currentIndex());

    // Tabs 3 and 4: validation and prediction sets.
    m_validationPage = new QWidget;
    auto* valLayout = new QHBoxLayout(m_validationPage);
    // The parameter group is kept here so that a kind without y can hide it.
    valLayout->addWidget(
        buildDataPanel(m_panels[ValidationPanel - 1], true, &m_validationYCombo, &m_validationParamGroup));
    m_tabs->addTab(m_validationPage, tr("Validation Set"));
    m_predictionPage = new QWidget;
    auto* predLayout = new QHBoxLayout(m_predictionPage);
    // Null is allowed for both pointers because withY is false.
    predLayout->addWidget(buildDataPanel(m_panels[PredictionPanel - 1], false, nullptr, nullptr));
    m_tabs->addTab(m_predictionPage, tr("Prediction Set"));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->addStretch(1);
    m_defaultBtn = new QPushButton(QIcon(QStringLiteral(":/res/defPara_Btn.png")), tr("Default Parameters"));
    m_defaultBtn->setObjectName(QStringLiteral("pushButton_DefaultParam"));
    m_defaultBtn->setAutoDefault(false);
    frameLayout->addWidget(m_defaultBtn);
    frameLayout->addStretch(0);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = m_buttons->button(QDialogButtonBox::Ok);
    ok->setText(tr("OK"));
    ok->setIcon(QIcon(QStringLiteral(":/res/OK_Btn.png")));
    // There is no training data yet; doWhenMatChanged or the segment table enables the button
    // later.
    ok->setEnabled(false);
    QPushButton* cancel = m_buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    cancel->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
    frameLayout->addWidget(m_buttons);

    dialogGrid->addWidget(m_tabs, 0, 0);
    dialogGrid->addWidget(frame, 1, 0);
    m_tabs->setCurrentIndex(0);
}

// The page leaves the tab widget but is not deleted, so pointers to its widgets stay valid. A page
// that is not there is ignored, which makes a repeated call harmless.
void ModelBaseDialog::removeTabOf(QWidget* page)
{
    const int i = m_tabs->indexOf(page);
    if (i >= 0)
        m_tabs->removeTab(i);
}

void ModelBaseDialog::hideParameterGroup()
{
    m_paramGroup->hide();
    hideYVariable();
    hideMaxLV();
}

void ModelBaseDialog::hideMaxLV()
{
    m_maxLVLabel->hide();
    m_maxLVSpin->hide();
}

// Just the widgets go. A dialog that needs no y must also clear m_needYVariable, or
// checkInputAndPromptTheUser still asks for one.
void ModelBaseDialog::hideYVariable()
{
    m_yLabel->hide();
    m_yCombo->hide();
}

// ---------------------------------------------------------------- codes

void ModelBaseDialog::setCrossValidationMethod(int type)
{
    m_segments->setMethod(type);
}

void ModelBaseDialog::setCenterMethod(int code)
{
    m_centerScale.setCenterMethod(code);
}

void ModelBaseDialog::setScaleMethod(int code)
{
    m_centerScale.setScaleMethod(code);
}

KVB::CDataPretreat::CenterMethod ModelBaseDialog::getCenterMethod() const
{
    return m_centerScale.centerMethod();
}

KVB::CDataPretreat::ScaleMethod ModelBaseDialog::getScaleMethod() const
{
    return m_centerScale.scaleMethod();
}

KVB::CV_Type ModelBaseDialog::getCVType() const
{
    // The table's method number is converted without a check, so its numbering must agree with
    // CV_Type.
    return static_cast<KVB::CV_Type>(m_segments->method());
}

int ModelBaseDialog::getSegmentCount() const
{
    return m_segments->segmentCount();
}

int ModelBaseDialog::getStartingSample() const
{
    return m_segments->startingSample();
}

int ModelBaseDialog::getMaxLV() const
{
    return m_maxLVSpin->value();
}

QString ModelBaseDialog::getYVariableName() const
{
    return m_yCombo->currentText();
}

// Holds at most one name; the list is empty when the model needs no y or none is chosen.
QStringList ModelBaseDialog::yNamesForRun() const
{
    if (!m_needYVariable || getYVariableName().isEmpty())
        return {};
    return {getYVariableName()};
}

void ModelBaseDialog::applyLatentRecord(const CommandModelRecord* record)
{
    if (!record)
        return;
    // The spin box limits the value to its current range: a recorded 20 becomes 7 while training
    // data allow no more than 7.
    m_maxLVSpin->setValue(record->getMaxPC());
    setCenterMethod(record->getCenterMethod());
    setScaleMethod(record->getScaleMethod());
    setCrossValidationMethod(record->getCVType());
    segmentSpin()->setValue(record->getFold());
}

// ---------------------------------------------------------------- data panels

void ModelBaseDialog::setTreeViewCurrentIndex(const QModelIndex& index)
{
    // The tree can use nothing but indexes of its own model; others, such as those of a proxy, are
    // ignored.
    if (index.isValid() && index.model() == m_treeModel)
        m_panels[TrainingPanel - 1].tree->setCurrentIndex(index);
}

// Goes through the button so that sender() in addMatrix identifies the training panel. While the
// button is disabled, click() does nothing.
void ModelBaseDialog::clickAddDataSet()
{
    m_panels[TrainingPanel - 1].add->click();
}

// Works through sender(), so it makes sense just inside a slot called by one of these buttons.
// Without a match it falls back to the training panel.
ModelBaseDialog::Panel ModelBaseDialog::panelOfSender(bool addButtons) const
{
    const QObject* s = sender();
    for (int i = 0; i < 4; ++i) {
        const QPushButton* b = addButtons ? m_panels[i].add : m_panels[i].remove;
        if (s == b)
            return static_cast<Panel>(i + 1);
    }
    return TrainingPanel;
}

// Returns after the user has closed the box. why is shown as secondary text and may be empty.
void ModelBaseDialog::warn(const QString& text, const QString& why)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning!"), text, QMessageBox::Ok, this);
    if (!why.isEmpty())
        box.setInformativeText(why);
    box.exec();
}

void ModelBaseDialog::addMatrix(bool)
{
    const Panel p = panelOfSender(true);
    // doWhenMatChanged gets no argument and reads the changed panel from here, so this must be set
    // before matChanged is emitted.
    m_currentPanel = p;
    if (p == TrainingPanel) {
        int rows = 0, cols = 0;
        m_selection.candidateSize(m_panels[0], rows, cols);
        // At least two rows and two columns are needed: 1 x 200 is refused, 2 x 2 passes.
        if (rows <= 1 || cols <= 1) {
            warn(tr("Data Size is not Larger enough for Modeling."));
            return;
        }
        addDataSetToList(m_panels[0]);
    } else if (p == TestPanel) {
        // A test set is added without being compared with the training data.
        addDataSetToList(m_panels[1]);
    } else {
        addDataSetMatchingTraining(p);
    }
}

void ModelBaseDialog::addDataSetMatchingTraining(Panel p)
{
    // Also stores the training width in m_trainCols for the comparison below. A width that cannot
    // be read counts as no training data.
    if (!getSelectedMatrixCols(TrainingPanel, m_trainCols)) {
        warn(tr("Please Select Data First for Modeling."));
        return;
    }
    DataPanel& panel = m_panels[p - 1];
    if (!ModelDataSelection::currentNode(panel))
        return;
    int rows = 0, cols = 0;
    m_selection.candidateSize(panel, rows, cols);
    NodeBase* node = ModelDataSelection::currentNode(panel);
    // A set made as the training data were must have their width; a set
    // made otherwise is treated as they were by the run. Either must be
    // able to take the model (its methods, its variables): refused here,
    // with the reason, otherwise.
    const QString why = setRefusal(p, node);
    // With 100 training columns, an 80-column set made the same way is refused here, with why as
    // additional text. One made differently goes on and is refused below if why gives a reason.
    if (cols != m_trainCols && madeAsTraining(node)) {
        warn(p == ValidationPanel ? tr("No Matching of Datasets for Training and Validation.")
                                  : tr("No Matching of Datasets for Training and Prediction."),
             why);
        return;
    }
    if (!why.isEmpty()) {
        warn(why);
        return;
    }
    addDataSetToList(panel);
}

// An empty string means there is no objection. joining is the node about to be added;
// setsTakeTheModel leaves it out to judge the listed sets alone.
QString ModelBaseDialog::setRefusal(Panel p, const NodeBase* joining) const
{
    return ChosenSets::beforeFit(m_selection.source(m_panels[TrainingPanel - 1]), nullptr,
                                 m_selection.source(m_panels[p - 1], joining));
}

void ModelBaseDialog::addDataSetToList(DataPanel& panel)
{
    // matChanged follows a real change alone; if nothing was added, the chosen y and the segments
    // stay as they are.
    if (m_selection.addCurrent(panel))
        emit matChanged();
}

void ModelBaseDialog::deleteMatrix(bool)
{
    const Panel p = panelOfSender(false);
    // Set before the removal for the same reason as in addMatrix: the signal is handled by looking
    // at m_currentPanel.
    m_currentPanel = p;
    removeCurrentDataSet(m_panels[p - 1]);
}

void ModelBaseDialog::removeCurrentDataSet(DataPanel& panel)
{
    if (m_selection.removeCurrent(panel))
        emit matChanged();
}

// One slot serves the four trees. The signal comes from a tree's selection model, not from the
// view, so that is what sender() is compared with.
void ModelBaseDialog::on_treeView_index_clicked()
{
    for (DataPanel& p : m_panels)
        if (sender() == p.tree->selectionModel())
            m_selection.updateAddButton(p);
}

bool ModelBaseDialog::getSelectedMatrix(Panel p, NodeMatrix*& out)
{
    return m_selection.matrix(m_panels[p - 1], out);
}

bool ModelBaseDialog::getSelectedMatrixRowsAndYTitlte(Panel p, int& rows, QVector<QString>& yNames) const
{
    return m_selection.rowsAndYTitles(m_panels[p - 1], rows, yNames);
}

bool ModelBaseDialog::getSelectedMatrixCols(Panel p, int& cols) const
{
    return m_selection.columns(m_panels[p - 1], cols);
}

// Updates the training rows and y titles together; callers use the two fields after a true result.
bool ModelBaseDialog::refreshTraining()
{
    return getSelectedMatrixRowsAndYTitlte(TrainingPanel, m_trainRows, m_trainYTitles);
}

// Returns -1 when the training data cannot be read, otherwise the smaller dimension: 50 rows by
// 200 columns give 50. The stored training size is refreshed on the way.
int ModelBaseDialog::getRowsColsMinValue()
{
    if (!refreshTraining() || !getSelectedMatrixCols(TrainingPanel, m_trainCols))
        return -1;
    return std::min(m_trainRows, m_trainCols);
}

// A failed lookup is reported as null, which callers must expect as long as no training data are
// chosen.
NodeMatrix* ModelBaseDialog::getTrainingMatrix()
{
    NodeMatrix* m = nullptr;
    return getSelectedMatrix(TrainingPanel, m) ? m : nullptr;
}

NodeMatrix* ModelBaseDialog::getValidationMatrix()
{
    NodeMatrix* m = nullptr;
    return getSelectedMatrix(ValidationPanel, m) ? m : nullptr;
}

NodeMatrix* ModelBaseDialog::getPredictionMatrix()
{
    NodeMatrix* m = nullptr;
    return getSelectedMatrix(PredictionPanel, m) ? m : nullptr;
}

// Acts on the panel stored in m_currentPanel. Changes to the validation and prediction lists need
// no refresh here.
void ModelBaseDialog::doWhenMatChanged()
{
    if (m_currentPanel == TrainingPanel) {
        // Set before the sample count is passed on, so a completeChanged raised by the segment
        // table in response has the last word on the button.
        okButton()->setEnabled(!m_panels[0].guids.isEmpty());
        if (refreshTraining()) {
            // Refilling drops the earlier choice: the first title added becomes current, and the
            // validation page follows through currentTextChanged.
            m_yCombo->clear();
            for (const QString& t : m_trainYTitles)
                m_yCombo->addItem(t);
            // Comes after refreshTraining, which has just updated m_trainRows. A segmentsChanged
            // raised by this call adjusts the range of latent variables.
            m_segments->setSampleCount(m_trainRows);
        } else {
            m_segments->setSampleCount(0);
        }
    } else if (m_currentPanel == TestPanel) {
        int rows = 0;
        QVector<QString> titles;
        m_testYCombo->clear();
        if (getSelectedMatrixRowsAndYTitlte(TestPanel, rows, titles))
            for (const QString& t : titles)
                m_testYCombo->addItem(t);
    }
}

void ModelBaseDialog::changeYVariableTabPage3Text(const QString& text)
{
    m_validationYCombo->setCurrentText(text);
}

// The first training set stands for the whole list. Without training data the answer is true, as
// there is nothing to differ from.
bool ModelBaseDialog::madeAsTraining(const NodeBase* node) const
{
    const QStringList& training = m_panels[0].guids;
    return training.isEmpty() || MakingMethods::sameForm(node, m_selection.findNode(training.first()));
}

// Warns and returns true on a real mismatch, such as 100 training columns against 80 in a set made
// the same way. With no set listed, a width that cannot be read or a set made differently, it
// returns false without a message.
bool ModelBaseDialog::isColumnCountMismatch(Panel p)
{
    int trainCols = 0, cols = 0;
    if (m_panels[p - 1].guids.isEmpty() || !getSelectedMatrixCols(TrainingPanel, trainCols)
        || !getSelectedMatrixCols(p, cols) || trainCols == cols
        || !madeAsTraining(m_selection.findNode(m_panels[p - 1].guids.first())))
        return false;
    warn(p == ValidationPanel ? tr("No Matching of Datasets for Training and Validation.")
                              : tr("No Matching of Datasets for Training and Prediction."));
    return true;
}

bool ModelBaseDialog::setsTakeTheModel()
{
    // Each set again as when it was listed: the training data may have
    // changed since.
    bool refused = false;
    // The loop goes on after a refusal, so the user sees the reasons for both panels before the
    // dialog stays open.
    for (Panel p : {ValidationPanel, PredictionPanel}) {
        const QString why = m_panels[p - 1].guids.isEmpty() ? QString() : setRefusal(p);
        if (!why.isEmpty()) {
            warn(why);
            refused = true;
        }
    }
    return !refused;
}

// With withColumns false the comparisons with the training data are skipped, and just y and the
// segments are checked.
bool ModelBaseDialog::checkInputAndPromptTheUser(bool withColumns)
{
    if (withColumns) {
        // Both calls are made before the test; joined directly by ||, a first mismatch would
        // suppress the second warning.
        const bool a = isColumnCountMismatch(ValidationPanel);
        const bool b = isColumnCountMismatch(PredictionPanel);
        if (a || b)
            return false;
        if (!setsTakeTheModel())
            return false;
    }
    if (m_needYVariable && m_yCombo->currentText().isEmpty()) {
        warn(tr("Please Select Dependent Variable y First."));
        return false;
    }
    if (m_segments->hasEmptySegment()) {
        warn(tr("Please Check the Sample Table for Cross-validation."));
        return false;
    }
    return true;
}

// A failed check leaves the dialog open with its input unchanged.
void ModelBaseDialog::on_pushButton_OK_clicked()
{
    if (checkInputAndPromptTheUser(true))
        accept();
}

void ModelBaseDialog::on_pushButton_Cancel_clicked()
{
    reject();
}

// ---------------------------------------------------------------- segment table

void ModelBaseDialog::showTabPage2(int)
{
    // Read from the combo box, not from the argument. The bounds protect the array below; the
    // index is -1 when no entry is current.
    const int index = m_validationCombo->currentIndex();
    if (index < 0 || index > 3)
        return;
    QGroupBox* groups[] = {m_noneGroup, m_cvGroup, m_mccvGroup, m_testSetGroup};
    for (int i = 0; i < 4; ++i)
        groups[i]->setVisible(i == index);
}

int ModelBaseDialog::getMaxSamplesInSegment() const
{
    return m_segments->maxSamplesInSegment();
}

int ModelBaseDialog::getMinSamplesInSegment() const
{
    return m_segments->minSamplesInSegment();
}

// Leaves enough samples for the fit when the largest segment is taken out: 50 samples with a
// largest segment of 10 allow 50 - 10 - 1 = 39 latent variables. For 5 samples and a segment of 5
// the result would be -1, so the limit is raised to 1. When the table reports -1, the range stays
// as it is. A current value above the new limit is lowered by setRange.
void ModelBaseDialog::updateRangeOfMaxPC()
{
    const int m = getMaxSamplesInSegment();
    if (m != -1 && refreshTraining())
        m_maxLVSpin->setRange(1, std::max(1, m_trainRows - m - 1));
}

arma::Col<unsigned int> ModelBaseDialog::getCVIndex()
{
    return m_segments->cvIndex();
}

// This and the accessors after it hand out the segment table's own widgets, so a change made
// through them, as applyLatentRecord does with the segment count, acts on the table itself. The
// caller must not delete them.
QComboBox* ModelBaseDialog::methodCombo() const
{
    return m_segments->methodCombo();
}

QSpinBox* ModelBaseDialog::segmentSpin() const
{
    return m_segments->segmentSpin();
}

QSpinBox* ModelBaseDialog::samplesPerSegmentSpin() const
{
    return m_segments->samplesPerSegmentSpin();
}

QSpinBox* ModelBaseDialog::startSpin() const
{
    return m_segments->startSpin();
}

QTableWidget* ModelBaseDialog::segmentTable() const
{
    return m_segments->table();
}

QLineEdit* ModelBaseDialog::sampleEdit() const
{
    return m_segments->sampleEdit();
}

QLineEdit* ModelBaseDialog::notFoundEdit() const
{
    return m_segments->notFoundEdit();
}
