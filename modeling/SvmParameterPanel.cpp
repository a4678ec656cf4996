/*
 * Shows and edits the settings of a support vector machine. setParameter() spreads a libsvm record
 * over the fields and parameter() builds one from them, so the two must agree on what each combo
 * index means. The two doWhen slots show only the fields that the chosen machine type and kernel
 * use; the hidden fields keep their values. openGridSearch() lets a search dialog write its
 * findings back through setSearchedC() and setGamma().
 */
#include "modeling/SvmParameterPanel.h"

#include <memory>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "modeling/GridSearchDialog_SVC.h"
#include "modeling/GridSearchDialog_SVR.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/settings/NodeDefultValue.h"
#include "params/PreciseDoubleSpinBox.h"

using namespace KVB::Interfaces;

SvmParameterPanel::SvmParameterPanel(bool regression, QWidget* parent)
    : QWidget(parent), m_regression(regression)
{
    m_typeCombo = new QComboBox;
    m_typeCombo->setObjectName(QStringLiteral("svmTypeCombo"));
    // The order of the entries matters: index 1 is the nu type in both cases, which setSearchedC()
    // relies on. For classification the index also equals libsvm's number (C_SVC 0, NU_SVC 1); for
    // regression it does not (EPSILON_SVR 3, NU_SVR 4).
    if (regression)
        m_typeCombo->addItems({tr("Epsilon-SVR"), tr("nu-SVR")});
    else
        m_typeCombo->addItems({tr("C-SVC"), tr("nu-SVC")});
    m_kernelCombo = new QComboBox;
    m_kernelCombo->setObjectName(QStringLiteral("kernelCombo"));
    // The entries stand in the order of libsvm's kernel numbers (LINEAR 0, POLY 1, RBF 2, SIGMOID
    // 3), because the index is used as the kernel type without a table.
    m_kernelCombo->addItems({tr("Linear"), tr("Polynomial"), tr("Radial Basis Function"), tr("Sigmoid")});
    m_kernelCombo->setCurrentIndex(2);

    m_degreeLabel = new QLabel(tr("Degree"));
    m_degreeSpin = new QSpinBox;
    m_degreeSpin->setRange(2, 10000000);
    m_gammaLabel = new QLabel(tr("Gamma Value"));
    m_gammaSpin = new PreciseDoubleSpinBox;
    m_gammaSpin->setRange(0, 10000000);
    m_gammaSpin->setSingleStep(0.01);
    m_cLabel = new QLabel(tr("C Value"));
    m_cSpin = new PreciseDoubleSpinBox;
    // libsvm asks for a C above zero, so the range starts just over it.
    m_cSpin->setRange(1e-16, 10000000);
    m_nuLabel = new QLabel(regression ? tr("nu") : tr("nu-SVM"));
    m_nuSpin = new PreciseDoubleSpinBox;
    m_nuSpin->setRange(regression ? 0.01 : 0.0, 1.0);
    m_nuSpin->setSingleStep(0.1);
    // The p fields exist for regression only; for classification m_pSpin stays null and must be
    // tested before use.
    if (regression) {
        m_pLabel = new QLabel(tr("P Value"));
        m_pSpin = new PreciseDoubleSpinBox;
        m_pSpin->setRange(0, 10000000);
        m_pSpin->setSingleStep(0.01);
    }
    m_gridButton = new QPushButton(tr("Grid"));
    // Keeps Enter in one of the fields from pressing this button when the panel sits in a dialog.
    m_gridButton->setAutoDefault(false);
    m_gridButton->setEnabled(false);

    // Defaults of a new record, until a command's values are shown.
    m_gammaSpin->setValue(1.0);
    m_cSpin->setValue(1.0);
    m_nuSpin->setValue(0.5);
    if (m_pSpin)
        m_pSpin->setValue(0.1);
    m_degreeSpin->setValue(3);

    m_grid = new QGridLayout;
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(3, 1);
    m_grid->addWidget(new QLabel(tr("SVM Type")), 0, 0);
    m_grid->addWidget(m_typeCombo, 0, 1);
    // Fields that are never shown together share cells: p and nu for regression, C and nu for
    // classification. Regression needs a row of its own for C, which moves the kernel from row 1
    // to row 2.
    if (regression) {
        m_grid->addWidget(m_cLabel, 1, 0);
        m_grid->addWidget(m_cSpin, 1, 1);
        m_grid->addWidget(m_pLabel, 1, 2);
        m_grid->addWidget(m_pSpin, 1, 3);
        m_grid->addWidget(m_nuLabel, 1, 2);
        m_grid->addWidget(m_nuSpin, 1, 3);
        m_kernelRow = 2;
    } else {
        m_grid->addWidget(m_cLabel, 0, 2);
        m_grid->addWidget(m_cSpin, 0, 3);
        m_grid->addWidget(m_nuLabel, 0, 2);
        m_grid->addWidget(m_nuSpin, 0, 3);
        m_kernelRow = 1;
    }
    m_grid->addWidget(new QLabel(tr("Kernel Function")), m_kernelRow, 0);
    m_grid->addWidget(m_kernelCombo, m_kernelRow, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_grid);
    layout->addStretch(1);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(m_gridButton);
    gridRow->addStretch();
    layout->addLayout(gridRow);
    layout->addStretch(5);

    // The signals are not connected yet, so the first state of the fields is set by direct calls.
    doWhenSvmTypeChanged();
    doWhenKernelTypeChanged();
    connect(m_typeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SvmParameterPanel::doWhenSvmTypeChanged);
    connect(m_kernelCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SvmParameterPanel::doWhenKernelTypeChanged);
}

// Shows p or nu for regression, where C stays visible because nu-SVR uses it too, and C or nu for
// classification.
void SvmParameterPanel::doWhenSvmTypeChanged()
{
    const bool first = m_typeCombo->currentIndex() == 0;
    if (m_regression) {
        m_pLabel->setVisible(first);
        m_pSpin->setVisible(first);
    } else {
        m_cLabel->setVisible(first);
        m_cSpin->setVisible(first);
    }
    m_nuLabel->setVisible(!first);
    m_nuSpin->setVisible(!first);
}

void SvmParameterPanel::doWhenKernelTypeChanged()
{
    // The place of gamma depends on the kernel, so the four widgets leave the grid before they are
    // put back. removeWidget() only ends the layout's hold on them; they remain children of the
    // panel.
    for (QWidget* w : {static_cast<QWidget*>(m_degreeLabel), static_cast<QWidget*>(m_degreeSpin),
                       static_cast<QWidget*>(m_gammaLabel), static_cast<QWidget*>(m_gammaSpin)})
        m_grid->removeWidget(w);
    const int kernel = m_kernelCombo->currentIndex();
    const bool degree = kernel == 1;
    const bool gamma = kernel >= 1;
    // Gamma sits beside the degree for a polynomial kernel and beside the kernel combo otherwise.
    // With regression (kernel row 2) it is in row 3 for "Polynomial" and in row 2 for "Radial
    // Basis Function".
    const int gammaRow = degree ? m_kernelRow + 1 : m_kernelRow;
    if (degree) {
        m_grid->addWidget(m_degreeLabel, m_kernelRow + 1, 0);
        m_grid->addWidget(m_degreeSpin, m_kernelRow + 1, 1);
    }
    if (gamma) {
        m_grid->addWidget(m_gammaLabel, gammaRow, 2);
        m_grid->addWidget(m_gammaSpin, gammaRow, 3);
    }
    // A widget taken out of the grid is not hidden by that and would stay at its old place, so the
    // visibility is set as well.
    m_degreeLabel->setVisible(degree);
    m_degreeSpin->setVisible(degree);
    m_gammaLabel->setVisible(gamma);
    m_gammaSpin->setVisible(gamma);
}

// Fills the whole record whatever the type and kernel, with the values of hidden fields too.
svm_parameter SvmParameterPanel::parameter() const
{
    svm_parameter p{};
    const int type = m_typeCombo->currentIndex();
    if (m_regression)
        p.svm_type = type == 0 ? EPSILON_SVR : NU_SVR;
    else
        p.svm_type = type == 0 ? C_SVC : NU_SVC;
    const int kernel = m_kernelCombo->currentIndex();
    // An index outside 1 to 3, such as -1 for no selection, gives the linear kernel.
    p.kernel_type = kernel >= 1 && kernel <= 3 ? kernel : LINEAR;
    p.degree = m_degreeSpin->value();
    p.gamma = m_gammaSpin->value();
    p.coef0 = 0;
    p.cache_size = 100;
    p.eps = 0.001;
    p.C = m_cSpin->value();
    // Without class weights the pointers stay null, so the record owns no memory and can be copied
    // as a plain value.
    p.nr_weight = 0;
    p.weight_label = nullptr;
    p.weight = nullptr;
    p.nu = m_nuSpin->value();
    p.p = m_pSpin ? m_pSpin->value() : 0.1;
    p.shrinking = 1;
    p.probability = 0;
    return p;
}

void SvmParameterPanel::setParameter(const svm_parameter& param)
{
    // The regression numbers 3 and 4 are mapped to indexes 0 and 1 by hand, while the
    // classification numbers serve as indexes directly.
    if (m_regression) {
        if (param.svm_type == EPSILON_SVR)
            m_typeCombo->setCurrentIndex(0);
        else if (param.svm_type == NU_SVR)
            m_typeCombo->setCurrentIndex(1);
    } else if (param.svm_type == C_SVC || param.svm_type == NU_SVC) {
        m_typeCombo->setCurrentIndex(param.svm_type);
    }
    m_kernelCombo->setCurrentIndex(param.kernel_type >= 1 && param.kernel_type <= 3 ? param.kernel_type : 0);
    // A spin box holds its value within its range, so a degree below 2 is shown as 2.
    m_degreeSpin->setValue(param.degree);
    m_gammaSpin->setValue(param.gamma);
    m_cSpin->setValue(param.C);
    m_nuSpin->setValue(param.nu);
    if (m_pSpin)
        m_pSpin->setValue(param.p);
}

void SvmParameterPanel::setC(double c)
{
    m_cSpin->setValue(c);
}

void SvmParameterPanel::setGamma(double gamma)
{
    m_gammaSpin->setValue(gamma);
}

void SvmParameterPanel::setSearchedC(double value)
{
    if (m_typeCombo->currentIndex() == 1)
        m_nuSpin->setValue(value);
    else
        setC(value);
}

// Leaves out as it was when the command is of neither kind, or null, for which qobject_cast gives
// null.
bool SvmParameterPanel::svmParameterOf(const NodeCommandModel* command, svm_parameter& out)
{
    if (const auto* svc = qobject_cast<const NodeCommandModelSVC*>(command)) {
        out = svc->getSvmParameter();
        return true;
    }
    if (const auto* svr = qobject_cast<const NodeCommandModelSVR*>(command)) {
        out = svr->getSvmParameter();
        return true;
    }
    return false;
}

NodeCommandModel* SvmParameterPanel::defaultCommand() const
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandModel>(
        m_regression ? QStringLiteral("NodeCommandModelSVR") : QStringLiteral("NodeCommandModelSVC"));
}

void SvmParameterPanel::openGridSearch(const SvmGridSetup& setup, QWidget* parent)
{
    // exec() blocks until the dialog closes, so the dialog can live in this scope and is deleted
    // on return; its signals reach the panel while it is still open.
    std::unique_ptr<GridSearchBaseDialog> dialog;
    if (m_regression)
        dialog = std::make_unique<GridSearchDialog_SVR>(setup, parent);
    else
        dialog = std::make_unique<GridSearchDialog_SVC>(setup, parent);
    // Goes to setSearchedC() and not setC(), since the first axis of the search stands for nu
    // under the nu types.
    connect(dialog.get(), &GridSearchBaseDialog::setValueOfC_Signal, this, &SvmParameterPanel::setSearchedC);
    connect(dialog.get(), &GridSearchBaseDialog::setValueOfGamma_Signal, this, &SvmParameterPanel::setGamma);
    dialog->exec();
}
