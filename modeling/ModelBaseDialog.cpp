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
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/CommandModelRecord.h"
#include "modeling/CVSegmentTable.h"

using namespace KVB::Interfaces;

namespace {

constexpr int kTypeMatrix = NodeType::Matrix;
constexpr int kTypeRowSet = NodeType::RowSet;
constexpr int kTypeColSet = NodeType::ColSet;
constexpr int kTypeSubSet = NodeType::SubSet;
constexpr int kTypeResult = NodeType::MatrixDataRef;

bool setupIsWhole(int type)
{
    return type == kTypeMatrix || type == kTypeSubSet || type == kTypeResult;
}

} // namespace

ModelBaseDialog::ModelBaseDialog(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : QDialog(parent), m_treeModel(treeModel), m_rootNode(rootNode)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ModelBaseDialog"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    buildUi();
    m_maxLVSpin->setRange(1, 10000000);
    for (DataPanel& p : m_panels) {
        p.tree->setExpandsOnDoubleClick(true);
        p.tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        p.tree->setModel(m_treeModel);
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
    connect(m_segments, &CVSegmentTable::completeChanged, okButton(), &QPushButton::setEnabled);
    connect(m_segments, &CVSegmentTable::segmentsChanged, this, &ModelBaseDialog::updateRangeOfMaxPC);
    connect(m_validationCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ModelBaseDialog::showTabPage2);
    connect(m_yCombo, &QComboBox::currentTextChanged, this, &ModelBaseDialog::changeYVariableTabPage3Text);

    if (m_treeModel) {
        const QModelIndex first = m_treeModel->index(0, 0);
        for (DataPanel& p : m_panels)
            if (first.isValid())
                p.tree->setCurrentIndex(first);
    }
    m_validationYCombo->setEditable(true);
    m_validationYCombo->setEnabled(false);
    m_segments->offerCustomMethod();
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
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    return splitter;
}

void ModelBaseDialog::buildUi()
{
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

    auto* centerGroup = new QGroupBox(tr("Centering Methods"));
    m_centerGroup = centerGroup;
    centerGroup->setObjectName(QStringLiteral("m_centerGroupBox"));
    auto* centerGrid = new QGridLayout(centerGroup);
    const QString centerTexts[] = {tr("None"), tr("Mean"), tr("Median"), tr("Min")};
    const char* centerNames[] = {"radioButton_Center_None", "radioButton_Center_Mean", "radioButton_Center_Median",
                                 "radioButton_Center_Min"};
    for (int i = 0; i < 4; ++i) {
        m_center[i] = new QRadioButton(centerTexts[i]);
        m_center[i]->setObjectName(QLatin1String(centerNames[i]));
        centerGrid->addWidget(m_center[i], i, 0);
    }
    auto* scaleGroup = new QGroupBox(tr("Scaling Methods"));
    m_scaleGroup = scaleGroup;
    scaleGroup->setObjectName(QStringLiteral("m_scaleGroupBox"));
    auto* scaleGrid = new QGridLayout(scaleGroup);
    const QString scaleTexts[] = {tr("None"), tr("Standard Deviation"), tr("Square Standard Deviation"),
                                  tr("Interquartile Range(IQR)")};
    const char* scaleNames[] = {"radioButton_Scale_None", "radioButton_Scale_Std", "radioButton_Scale_SqrtStd",
                                "radioButton_Scale_IQR"};
    for (int i = 0; i < 4; ++i) {
        m_scale[i] = new QRadioButton(scaleTexts[i]);
        m_scale[i]->setObjectName(QLatin1String(scaleNames[i]));
        scaleGrid->addWidget(m_scale[i], i, 0);
    }
    grid3->addWidget(centerGroup, 2, 0);
    grid3->addWidget(scaleGroup, 3, 0);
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
    m_validationCombo->addItems({tr("None"), tr("Cross-validation"), tr("MCCV(Monte Carlo Cross-validation)"),
                                 tr("Test Set")});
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
    for (QGroupBox* g : {m_noneGroup, m_cvGroup, m_mccvGroup, m_testSetGroup})
        pageGrid->addWidget(g, 1, 0, 1, 2);
    m_tabs->addTab(m_cvPage, tr("Cross-validation Methods"));
    showTabPage2(m_validationCombo->currentIndex());

    // Tabs 3 and 4: validation and prediction sets.
    m_validationPage = new QWidget;
    auto* valLayout = new QHBoxLayout(m_validationPage);
    valLayout->addWidget(
        buildDataPanel(m_panels[ValidationPanel - 1], true, &m_validationYCombo, &m_validationParamGroup));
    m_tabs->addTab(m_validationPage, tr("Validation Set"));
    m_predictionPage = new QWidget;
    auto* predLayout = new QHBoxLayout(m_predictionPage);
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
    ok->setEnabled(false);
    QPushButton* cancel = m_buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    cancel->setIcon(QIcon(QStringLiteral(":/res/Cancel_Btn.png")));
    frameLayout->addWidget(m_buttons);

    dialogGrid->addWidget(m_tabs, 0, 0);
    dialogGrid->addWidget(frame, 1, 0);
    m_tabs->setCurrentIndex(0);
}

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
    // Radio order: None, Mean, Median, Min.
    const int i = code >= 0 && code <= 2 ? code + 1 : 0;
    m_center[i]->setChecked(true);
}

void ModelBaseDialog::setScaleMethod(int code)
{
    // Radio order: None, Standard Deviation (1), Square Standard Deviation (0), IQR (2).
    const int i = code == 1 ? 1 : code == 0 ? 2 : code == 2 ? 3 : 0;
    m_scale[i]->setChecked(true);
}

KVB::CDataPretreat::CenterMethod ModelBaseDialog::getCenterMethod() const
{
    for (int i = 0; i < 4; ++i)
        if (m_center[i]->isChecked())
            return static_cast<KVB::CDataPretreat::CenterMethod>(i - 1);
    return static_cast<KVB::CDataPretreat::CenterMethod>(-1);
}

KVB::CDataPretreat::ScaleMethod ModelBaseDialog::getScaleMethod() const
{
    const int codes[] = {-1, 1, 0, 2};
    for (int i = 0; i < 4; ++i)
        if (m_scale[i]->isChecked())
            return static_cast<KVB::CDataPretreat::ScaleMethod>(codes[i]);
    return static_cast<KVB::CDataPretreat::ScaleMethod>(-1);
}

KVB::CV_Type ModelBaseDialog::getCVType() const
{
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
    m_maxLVSpin->setValue(record->getMaxPC());
    setCenterMethod(record->getCenterMethod());
    setScaleMethod(record->getScaleMethod());
    setCrossValidationMethod(record->getCVType());
    segmentSpin()->setValue(record->getFold());
}

// ---------------------------------------------------------------- data panels

NodeBase* ModelBaseDialog::findNode(const QString& guid) const
{
    if (!m_rootNode || guid.isEmpty())
        return nullptr;
    if (m_rootNode->GetGUID() == guid)
        return m_rootNode;
    return m_rootNode->FindNodeInWholeTree(guid);
}

NodeBase* ModelBaseDialog::currentNode(const DataPanel& panel) const
{
    const QModelIndex i = panel.tree->currentIndex();
    if (!i.isValid())
        return nullptr;
    return static_cast<NodeBase*>(i.internalPointer());
}

void ModelBaseDialog::setTreeViewCurrentIndex(const QModelIndex& index)
{
    if (index.isValid() && index.model() == m_treeModel)
        m_panels[TrainingPanel - 1].tree->setCurrentIndex(index);
}

void ModelBaseDialog::clickAddDataSet()
{
    m_panels[TrainingPanel - 1].add->click();
}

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

void ModelBaseDialog::warn(const QString& text)
{
    QMessageBox::warning(this, tr("Warning!"), text, QMessageBox::Ok);
}

void ModelBaseDialog::addMatrix(bool)
{
    const Panel p = panelOfSender(true);
    m_currentPanel = p;
    if (p == TrainingPanel) {
        int rows = 0, cols = 0;
        getCandidateSize(m_panels[0], rows, cols);
        if (rows <= 1 || cols <= 1) {
            warn(tr("Data Size is not Larger enough for Modeling."));
            return;
        }
        addDataSetToList(m_panels[0]);
    } else if (p == TestPanel) {
        addDataSetToList(m_panels[1]);
    } else {
        addDataSetMatchingTraining(p);
    }
}

void ModelBaseDialog::addDataSetMatchingTraining(Panel p)
{
    if (!getSelectedMatrixCols(TrainingPanel, m_trainCols)) {
        warn(tr("Please Select Data First for Modeling."));
        return;
    }
    DataPanel& panel = m_panels[p - 1];
    if (!currentNode(panel))
        return;
    int rows = 0, cols = 0;
    getCandidateSize(panel, rows, cols);
    if (cols == m_trainCols) {
        addDataSetToList(panel);
        return;
    }
    warn(p == ValidationPanel ? tr("No Matching of Datasets for Training and Validation.")
                              : tr("No Matching of Datasets for Training and Prediction."));
}

void ModelBaseDialog::addDataSetToList(DataPanel& panel)
{
    NodeBase* node = currentNode(panel);
    if (!node)
        return;
    auto* item = new QListWidgetItem(node->GetIcon(), node->GetName());
    item->setData(Qt::UserRole, node->GetGUID());
    panel.list->addItem(item);
    panel.list->setCurrentItem(item);
    panel.guids << node->GetGUID();
    panel.remove->setEnabled(true);
    updateAddButton(panel);
    emit matChanged();
}

void ModelBaseDialog::deleteMatrix(bool)
{
    const Panel p = panelOfSender(false);
    m_currentPanel = p;
    removeCurrentDataSet(m_panels[p - 1]);
}

void ModelBaseDialog::removeCurrentDataSet(DataPanel& panel)
{
    QListWidgetItem* item = panel.list->currentItem();
    if (!item)
        return;
    panel.guids.removeOne(item->data(Qt::UserRole).toString());
    delete panel.list->takeItem(panel.list->row(item));
    if (panel.list->count() == 0)
        panel.remove->setEnabled(false);
    updateAddButton(panel);
    emit matChanged();
}

void ModelBaseDialog::on_treeView_index_clicked()
{
    for (DataPanel& p : m_panels)
        if (sender() == p.tree->selectionModel())
            updateAddButton(p);
}

void ModelBaseDialog::updateAddButton(DataPanel& panel)
{
    NodeBase* node = currentNode(panel);
    if (!node)
        return;
    bool enable = false;
    const int type = node->GetNodeType();
    const auto* matrix = qobject_cast<NodeMatrix*>(node);
    const auto* subset = qobject_cast<NodeMatrixSubSet*>(node);
    if (panel.guids.contains(node->GetGUID()) || (matrix && matrix->isMatEmpty())
        || (subset && subset->getMatRowNum() == 0)) {
        enable = false;
    } else if (setupIsWhole(type)) {
        enable = panel.guids.isEmpty();
    } else if (type == kTypeRowSet || type == kTypeColSet) {
        const int partner = type == kTypeRowSet ? kTypeColSet : kTypeRowSet;
        enable = true;
        for (const QString& guid : panel.guids) {
            NodeBase* listed = findNode(guid);
            if (!listed)
                continue;
            const int t = listed->GetNodeType();
            if (t == type || setupIsWhole(t)) {
                enable = false;
                break;
            }
            if (t == partner) {
                const auto* a = qobject_cast<NodeMatrixSubSet*>(listed);
                if (!a || !subset || a->getParentMatrix() != subset->getParentMatrix()) {
                    enable = false;
                    break;
                }
            }
        }
    }
    panel.add->setEnabled(enable);
}

bool ModelBaseDialog::getCandidateSize(const DataPanel& panel, int& rows, int& cols) const
{
    NodeBase* current = currentNode(panel);
    if (!current)
        return false;
    NodeBase* node = findNode(current->GetGUID());
    if (!node)
        node = current;
    const int type = node->GetNodeType();
    const auto* matrix = qobject_cast<NodeMatrix*>(node);
    const auto* subset = qobject_cast<NodeMatrixSubSet*>(node);
    if (setupIsWhole(type) || type == kTypeRowSet || type == kTypeColSet) {
        if (matrix && matrix->getMat()) {
            rows = int(matrix->getMat()->n_rows);
            cols = int(matrix->getMat()->n_cols);
        } else if (subset) {
            rows = subset->getMatRowNum();
            cols = subset->getMatColNum();
        }
    } else {
        return false;
    }
    if (type == kTypeRowSet || type == kTypeColSet) {
        for (const QString& guid : panel.guids) {
            const auto* listed = qobject_cast<NodeMatrixSubSet*>(findNode(guid));
            if (!listed)
                continue;
            if (type == kTypeRowSet && listed->GetNodeType() == kTypeColSet)
                cols = listed->getMatColNum();
            if (type == kTypeColSet && listed->GetNodeType() == kTypeRowSet)
                rows = listed->getMatRowNum();
        }
    }
    return true;
}

bool ModelBaseDialog::getSelectedMatrix(Panel p, NodeMatrix*& out)
{
    const DataPanel& panel = m_panels[p - 1];
    if (panel.guids.size() == 1) {
        NodeBase* node = findNode(panel.guids.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node)) {
            out = m;
            return true;
        }
        if (auto* s = qobject_cast<NodeMatrixSubSet*>(node)) {
            NodeMatrix* made = s->Convert2Matrix();
            if (!made)
                return false;
            m_converted.emplace_back(made);
            out = made;
            return true;
        }
        out = nullptr;
        return true;
    }
    if (panel.guids.size() == 2) {
        QStringList rows, cols;
        NodeMatrix* parent = nullptr;
        for (const QString& guid : panel.guids) {
            auto* s = qobject_cast<NodeMatrixSubSet*>(findNode(guid));
            if (!s)
                return false;
            if (s->GetNodeType() == kTypeRowSet)
                rows = s->getRowGUIDs();
            else
                cols = s->getColGUIDs();
            parent = s->getParentMatrix();
        }
        if (!parent)
            return false;
        NodeMatrixSubSet temporary(QStringLiteral("newSubSet"), parent, rows, cols, nullptr);
        NodeMatrix* made = temporary.Convert2Matrix();
        if (!made)
            return false;
        m_converted.emplace_back(made);
        out = made;
        return true;
    }
    return false;
}

bool ModelBaseDialog::getSelectedMatrixRowsAndYTitlte(Panel p, int& rows, QVector<QString>& yNames) const
{
    rows = 0;
    yNames.clear();
    const DataPanel& panel = m_panels[p - 1];
    if (panel.guids.size() == 1) {
        NodeBase* node = findNode(panel.guids.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node)) {
            rows = m->getMat() ? int(m->getMat()->n_rows) : 0;
            yNames = m->getY_Title();
        } else if (auto* s = qobject_cast<NodeMatrixSubSet*>(node)) {
            rows = s->getMatRowNum();
            if (s->getParentMatrix())
                yNames = s->getParentMatrix()->getY_Title();
        }
        return true;
    }
    if (panel.guids.size() == 2) {
        for (const QString& guid : panel.guids) {
            auto* s = qobject_cast<NodeMatrixSubSet*>(findNode(guid));
            if (s && s->GetNodeType() == kTypeRowSet) {
                rows = s->getMatRowNum();
                if (s->getParentMatrix())
                    yNames = s->getParentMatrix()->getY_Title();
            }
        }
        return true;
    }
    return false;
}

bool ModelBaseDialog::getSelectedMatrixCols(Panel p, int& cols) const
{
    cols = 0;
    const DataPanel& panel = m_panels[p - 1];
    if (panel.guids.size() == 1) {
        NodeBase* node = findNode(panel.guids.first());
        if (auto* m = qobject_cast<NodeMatrix*>(node))
            cols = m->getMat() ? int(m->getMat()->n_cols) : 0;
        else if (auto* s = qobject_cast<NodeMatrixSubSet*>(node))
            cols = s->getMatColNum();
        return true;
    }
    if (panel.guids.size() == 2) {
        for (const QString& guid : panel.guids) {
            auto* s = qobject_cast<NodeMatrixSubSet*>(findNode(guid));
            if (s && s->GetNodeType() == kTypeColSet)
                cols = s->getMatColNum();
        }
        return true;
    }
    return false;
}

bool ModelBaseDialog::refreshTraining()
{
    return getSelectedMatrixRowsAndYTitlte(TrainingPanel, m_trainRows, m_trainYTitles);
}

int ModelBaseDialog::getRowsColsMinValue()
{
    if (!refreshTraining() || !getSelectedMatrixCols(TrainingPanel, m_trainCols))
        return -1;
    return std::min(m_trainRows, m_trainCols);
}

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

void ModelBaseDialog::doWhenMatChanged()
{
    if (m_currentPanel == TrainingPanel) {
        okButton()->setEnabled(!m_panels[0].guids.isEmpty());
        if (refreshTraining()) {
            m_yCombo->clear();
            for (const QString& t : m_trainYTitles)
                m_yCombo->addItem(t);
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

bool ModelBaseDialog::isColumnCountMismatch(Panel p)
{
    int trainCols = 0, cols = 0;
    if (m_panels[p - 1].guids.isEmpty() || !getSelectedMatrixCols(TrainingPanel, trainCols)
        || !getSelectedMatrixCols(p, cols) || trainCols == cols)
        return false;
    warn(p == ValidationPanel ? tr("No Matching of Datasets for Training and Validation.")
                              : tr("No Matching of Datasets for Training and Prediction."));
    return true;
}

bool ModelBaseDialog::checkInputAndPromptTheUser(bool withColumns)
{
    if (withColumns) {
        const bool a = isColumnCountMismatch(ValidationPanel);
        const bool b = isColumnCountMismatch(PredictionPanel);
        if (a || b)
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
