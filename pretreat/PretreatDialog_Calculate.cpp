/*
 * Evaluates a typed expression over the chosen data and writes the answer into a copy of them as
 * one row or column, which then joins the project. doThisAfterPressOK leads through calculate to
 * run, which leaves the finished copy in m_calcResult and emits calSucceedSignal; the slot behind
 * it adds the copy to the project and accepts the dialog. Failures that have a message go through
 * errorSignal to the panel's label. The radio buttons keep m_targetKind (0 for columns, 1 for
 * rows) in step with the list in the target box, and run reads both.
 */
#include "pretreat/PretreatDialog_Calculate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QTabWidget>

#include <new>

#include "algorithms/pretreat/ExpressionCalculator.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "params/PreCalculatePropertyDlg.h"
#include "pretreat/ComputeGuard.h"
#include "pretreat/DefineExpression.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;
using KVB::Calc::ExpressionCalculator;

namespace {

// Shared by every calculator dialog until the program ends; never saved.
QStringList& calculatorHistory()
{
    // Built on the first call; callers get a reference, so an append made by one dialog is seen by
    // the next one opened.
    static QStringList history;
    return history;
}

} // namespace

const QStringList& PretreatDialog_Calculate::history()
{
    return calculatorHistory();
}

PretreatDialog_Calculate::PretreatDialog_Calculate(QAbstractItemModel* treeModel, NodeBase* projectNode,
                                                   QWidget* parent)
    : PretreatBaseDialog(treeModel, projectNode, parent), m_calculator(std::make_unique<ExpressionCalculator>())
{
    m_panel = new PreCalculatePropertyDlg();
    buildLayout(m_panel);
    m_previewCheck->hide();
    m_groupOrigin->hide();
    m_groupTransform->hide();
    m_panel->mRadioAll->hide();
    for (int row = 0; row < 4; ++row)
        m_pageGrid->setRowStretch(row, row == 0 ? 1 : 0);
    m_tabs->setTabText(0, tr("Parameters Setting and Data Calculation"));
    resize(800, 550);
    setWindowTitle(tr("Calculation (Sample/Variable)"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Pretreat_GroupCalculation.png")));
    m_targetKind = 0;

    QComboBox* expression = m_panel->mComboExpression;
    expression->addItems(calculatorHistory());
    // Adding items to an empty combo box selects the first of them; -1 makes the dialog open with
    // no expression instead of the oldest one in the history.
    expression->setCurrentIndex(-1);
    expression->setFocus();
    m_panel->mComboTarget->setMinimumWidth(90);

    // OK closes the dialog only after a result was added.
    connect(this, &PretreatDialog_Calculate::errorSignal, this, &PretreatDialog_Calculate::showErrorMessage);
    connect(this, &PretreatDialog_Calculate::calSucceedSignal, this,
            &PretreatDialog_Calculate::addMatrixToProjectNode);
    // A radio button also emits toggled when it loses its check, so one switch can run the slot
    // twice. The slot reads the buttons' state, not the signal's argument, so both runs end the
    // same way.
    for (QRadioButton* radio : {m_panel->mRadioVariable, m_panel->mRadioSample, m_panel->mRadioAll})
        connect(radio, &QRadioButton::toggled, this, &PretreatDialog_Calculate::setModelAccordingToRadioBtnState);
    connect(m_panel->mBtnBuildCalculator, &QPushButton::clicked, this,
            &PretreatDialog_Calculate::showBuildExpressionDlg);
}

PretreatDialog_Calculate::~PretreatDialog_Calculate()
{
    // The panel and the keypad go before the lists, because the target box shows one of them and
    // the keypad was built on another. m_calcResult is still set here only when a result was never
    // handed to the project.
    delete m_panel;
    delete m_keypad;
    m_calculator.reset();
    delete m_calcResult;
    delete m_colList;
    delete m_colNames;
    delete m_rowList;
    delete m_rowNames;
}

void PretreatDialog_Calculate::selfDoWhenMatChanged()
{
    if (m_list->count() == 0) {
        // clear() also empties the list model the box is showing. That model is not reused: the
        // next non-empty choice builds all four lists anew.
        m_panel->mComboTarget->clear();
        return;
    }
    // Entry 0 stands for a new column and entry k for Vk, so the box's index can be passed on as
    // the target position. Three variables give "New Column", V1, V2, V3; the names list made with
    // mid(1) holds V1 to V3 only. Rows work the same way with Sk.
    QStringList columns{tr("New Column")};
    int n = 0;
    if (countVariables(n))
        for (int k = 1; k <= n; ++k)
            columns << QStringLiteral("V%1").arg(k);
    QStringList rows{tr("New Row")};
    int m = 0;
    QVector<QString> yTitles;
    if (countSamplesAndYTitles(m, yTitles))
        for (int k = 1; k <= m; ++k)
            rows << QStringLiteral("S%1").arg(k);

    // The combo box shows one of the old lists: give it the new ones first.
    QStringListModel* oldLists[] = {m_colList, m_colNames, m_rowList, m_rowNames};
    m_colList = new QStringListModel(columns);
    m_colNames = new QStringListModel(columns.mid(1));
    m_rowList = new QStringListModel(rows);
    m_rowNames = new QStringListModel(rows.mid(1));
    m_panel->mComboTarget->setModel(m_targetKind == 1 ? m_rowList : m_colList);
    for (QStringListModel* old : oldLists)
        delete old;
    setModelAccordingToRadioBtnState();
}

// Sets the kind and the shown list together and returns the box to entry 0, so a position picked
// among the samples is not carried over to the variables.
void PretreatDialog_Calculate::setModelAccordingToRadioBtnState()
{
    QComboBox* target = m_panel->mComboTarget;
    if (m_list->count() == 0) {
        target->clear();
        return;
    }
    if (m_panel->mRadioVariable->isChecked()) {
        target->setModel(m_colList);
        m_targetKind = 0;
    } else if (m_panel->mRadioSample->isChecked()) {
        target->setModel(m_rowList);
        m_targetKind = 1;
    } else {
        // With neither button checked, the last kind and its list stay in force.
        return;
    }
    target->setCurrentIndex(0);
}

void PretreatDialog_Calculate::showBuildExpressionDlg()
{
    delete m_keypad;
    // The keypad gets the names without the "new" entry, since an expression can read only rows or
    // columns that exist. It stays alive after closing, until the next opening or the destructor.
    m_keypad = new DefineExpression(m_targetKind == 0 ? m_colNames : m_rowNames, nullptr);
    if (m_keypad->exec() == QDialog::Accepted)
        m_panel->mComboExpression->setCurrentText(m_keypad->expressionLine()->text());
}

void PretreatDialog_Calculate::doThisAfterPressOK()
{
    QComboBox* combo = m_panel->mComboExpression;
    const QString text = combo->currentText();
    QStringList& history = calculatorHistory();
    // The expression is remembered before any check, so it is kept even when the evaluation fails.
    // Refilling the box wipes its text, and calculate reads the text from the box again, so the
    // new entry must be selected: after one earlier entry it has index 1.
    if (!text.isEmpty() && !history.contains(text)) {
        history.append(text);
        combo->clear();
        combo->addItems(history);
        combo->setCurrentIndex(history.size() - 1);
    }
    m_panel->mLabelError->hide();
    if (m_list->count() == 0)
        return;
    if (text.isEmpty()) {
        emit errorSignal(tr("Please Generate Suitable Expression First."));
        return;
    }
    calculate();
}

void PretreatDialog_Calculate::calculate()
{
    const QString text = m_panel->mComboExpression->currentText();
    if (!prepareInputMatrix() || text.isEmpty() || !m_input)
        return;
    // The return value is ignored; the outcome reaches the dialog through the signals that run
    // emits.
    ComputeGuard::run(
        "PretreatDialog_Calculate::calculate",
        [&] {
            run(text);
            return 0;
        },
        -1);
}

// Returns a matrix the caller owns, or null for a node type other than the two handled here. The
// clone is released from its guard only once the cast has succeeded; otherwise it is deleted on
// return.
NodeMatrix* PretreatDialog_Calculate::copyOfInput() const
{
    const int type = m_input->GetNodeType();
    if (type == NodeType::Matrix) {
        std::unique_ptr<NodeBase> c(m_input->Clone());
        auto* m = qobject_cast<NodeMatrix*>(c.get());
        if (m)
            c.release();
        return m;
    }
    if (type == NodeType::MatrixDataRef)
        return static_cast<const NodeMatrixDataRef*>(m_input)->Convert2Matrix();
    return nullptr;
}

void PretreatDialog_Calculate::run(const QString& expression)
{
    const arma::mat* data = m_input->getMat();
    if (!data)
        return;
    const auto target = m_targetKind == 1 ? ExpressionCalculator::Rows : ExpressionCalculator::Columns;
    switch (m_calculator->evaluate(*data, target, expression)) {
    case ExpressionCalculator::Ok:
        break;
    case ExpressionCalculator::EngineError:
    case ExpressionCalculator::MatrixError:
        emit errorSignal(m_calculator->message());
        return;
    case ExpressionCalculator::RuntimeError:
        emit errorSignal(tr("aborting..."));
        return;
    case ExpressionCalculator::NotReal:
        // A complex number, a string or a boolean gives no result.
        return;
    }

    delete m_calcResult;
    m_calcResult = nullptr;
    // Held by a unique_ptr so that each early return below frees the half-changed copy.
    std::unique_ptr<NodeMatrix> copy(copyOfInput());
    if (!copy)
        return;
    const int index = m_panel->mComboTarget->currentIndex();
    const arma::mat& value = m_calculator->result();
    arma::mat placed;
    // The value must fit the target: for 10 samples and 4 variables, a column result must be 10 x
    // 1 and a row result 1 x 4. The placement reads the input's data and fills a separate matrix,
    // so the input stays as it was.
    if (!ExpressionCalculator::place(*data, target, index, value, placed)) {
        const bool rows = target == ExpressionCalculator::Rows;
        emit errorSignal(
            (rows ? tr("The result is a %1 x %2 matrix; only a single row of %3 values can be placed in the data.")
                  : tr("The result is a %1 x %2 matrix; only a single column of %3 values can be placed in the "
                       "data."))
                .arg(value.n_rows)
                .arg(value.n_cols)
                .arg(rows ? data->n_cols : data->n_rows));
        return;
    }
    // Only a new row or column (index 0) needs the insertion, which comes before setMat; replacing
    // V3, index 3, skips it.
    if (index == 0 && !copy->cTableInsert(0, 1, target == ExpressionCalculator::Rows))
        return;
    if (!copy->setMat(std::move(placed)))
        return;
    // No method repeats an expression on other samples: the record says so.
    const NodeCommandPretreat step(MakingMethods::stepName(QStringLiteral("Expression"), expression));
    if (!MakingMethods::record(chosenSource(), *copy, {&step}))
        return;
    // m_calcResult must be set before the signal, because the slot behind it adds exactly this
    // matrix to the project.
    m_calcResult = copy.release();
    emit calSucceedSignal();
}

void PretreatDialog_Calculate::addMatrixToProjectNode()
{
    if (appendResultToProject())
        accept();
}

bool PretreatDialog_Calculate::appendResultToProject()
{
    if (m_panel->mComboExpression->currentText().isEmpty() || !m_calcResult || !m_project || !m_input)
        return false;
    // The reset brackets the change so that attached views read the tree again. With another kind
    // of model the node is still added, only without that notice.
    auto* model = qobject_cast<ProjectTreeModel*>(m_treeModel);
    if (model)
        model->beginResetModel();
    m_calcResult->SetName(m_project->AssignNewChildName(m_input->GetName() + QStringLiteral("_afterCal"), false));
    m_project->PushBackChildNode(m_calcResult);
    // The node now belongs to the project; clearing the pointer keeps the next run and the
    // destructor from deleting it.
    m_calcResult = nullptr;
    if (model)
        model->endResetModel();
    return true;
}

void PretreatDialog_Calculate::showErrorMessage(QString errInfo)
{
    m_panel->mLabelError->setText(errInfo);
    m_panel->mLabelError->show();
}

void PretreatDialog_Calculate::setParaDefaultValue()
{
    m_panel->setParaDefaultValue();
}
