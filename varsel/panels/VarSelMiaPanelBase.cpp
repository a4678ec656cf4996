/*
 * Builds the SVM and MIA form for both flavours and converts between its widgets and libsvm's
 * svm_parameter. The constructor creates and places the widgets and runs the two slots once by
 * hand before connecting them; from then on a changed type or kernel index, also one set by
 * loadSvm, updates visibility and rows. loadParas pushes a record into the widgets, and
 * getSvmParameter reads them back into m_svm and returns a copy. List indexes are mapped to libsvm
 * codes, so the order of the texts matters.
 */
#include "varsel/panels/VarSelMiaPanelBase.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

VarSelMiaPanelBase::VarSelMiaPanelBase(bool regression, const Texts& texts, QWidget* parent)
    : QWidget(parent), m_regression(regression)
{
    // The widgets in the order of the form, the lists filled before any
    // connection so that the first indexes fire nothing.
    svmTypeLabel = new QLabel(texts.svmType, this);
    svmTypeComboBox = new QComboBox(this);
    svmTypeComboBox->setObjectName(QStringLiteral("svmTypeComboBox"));
    svmTypeComboBox->addItems(texts.svmTypes);
    svmTypeComboBox->setCurrentIndex(0);
    kernelLabel = new QLabel(texts.kernel, this);
    kernelComboBox = new QComboBox(this);
    kernelComboBox->setObjectName(QStringLiteral("kernelComboBox"));
    kernelComboBox->addItems(texts.kernels);
    // Index 2 is also libsvm's code for RBF. The kernel index serves directly as kernel_type, so a
    // flavour must list its kernels in libsvm's order: linear, polynomial, RBF, sigmoid.
    kernelComboBox->setCurrentIndex(2);
    degreeLabel = new QLabel(texts.degree, this);
    degreeSpinBox = new QSpinBox(this);
    degreeSpinBox->setObjectName(QStringLiteral("degreeSpinBox"));
    gammaLabel = new QLabel(texts.gamma, this);
    gammaSpinBox = new QDoubleSpinBox(this);
    gammaSpinBox->setObjectName(QStringLiteral("gammaSpinBox"));
    cLabel = new QLabel(texts.c, this);
    cSpinBox = new QDoubleSpinBox(this);
    cSpinBox->setObjectName(QStringLiteral("cSpinBox"));
    // Classification leaves both P pointers null, so code that touches them has to sit behind the
    // regression flag.
    if (regression) {
        pLabel = new QLabel(texts.p, this);
        pSpinBox = new QDoubleSpinBox(this);
        pSpinBox->setObjectName(QStringLiteral("pSpinBox"));
    }
    nuLabel = new QLabel(texts.nu, this);
    nuSpinBox = new QDoubleSpinBox(this);
    nuSpinBox->setObjectName(QStringLiteral("nuSpinBox"));
    runTimesLabel = new QLabel(texts.runTimes, this);
    runTimesSpinBox = new QSpinBox(this);
    runTimesSpinBox->setObjectName(QStringLiteral("runTimesSpinBox"));
    varNumEachTimeLabel = new QLabel(texts.varNumEachTime, this);
    varNumEachTimeSpinBox = new QSpinBox(this);
    varNumEachTimeSpinBox->setObjectName(QStringLiteral("varNumEachTimeSpinBox"));
    criterionLabel = new QLabel(texts.criterion, this);
    criterionComboBox = new QComboBox(this);
    criterionComboBox->setObjectName(QStringLiteral("criterionComboBox"));
    // Each criterion carries the command's code: classification has only
    // the accuracy (code 1), regression the margin (0) and the RMSE (1).
    if (regression) {
        criterionComboBox->addItem(texts.criteria.value(0), 0);
        criterionComboBox->addItem(texts.criteria.value(1), 1);
    } else {
        criterionComboBox->addItem(texts.criteria.value(0), 1);
        criterionComboBox->setCurrentIndex(0);
    }

    // Created without a parent; the first call of doWhenKernelTypeChanged installs it on the
    // panel.
    m_grid = new QGridLayout;
    m_grid->addWidget(svmTypeLabel, 0, 0);
    m_grid->addWidget(svmTypeComboBox, 0, 1);
    // Two fields can share a pair of cells because only one of them shows at a time: C and nu in
    // row 0, columns 2 and 3, for classification; P and nu in row 1, columns 2 and 3, for
    // regression, where C takes columns 0 and 1.
    const int cRow = regression ? 1 : 0;
    const int cCol = regression ? 0 : 2;
    m_grid->addWidget(cLabel, cRow, cCol);
    m_grid->addWidget(cSpinBox, cRow, cCol + 1);
    if (regression) {
        m_grid->addWidget(pLabel, 1, 2);
        m_grid->addWidget(pSpinBox, 1, 3);
    }
    m_grid->addWidget(nuLabel, cRow, 2);
    m_grid->addWidget(nuSpinBox, cRow, 3);
    doWhenSvmTypeChanged();
    const int kernelRow = regression ? 2 : 1;
    m_grid->addWidget(kernelLabel, kernelRow, 0);
    m_grid->addWidget(kernelComboBox, kernelRow, 1);
    doWhenKernelTypeChanged();
    m_grid->setColumnStretch(1, 1);
    m_grid->setColumnStretch(3, 1);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setColumnMinimumWidth(0, 110);
    m_grid->setColumnMinimumWidth(2, 110);

    connect(svmTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VarSelMiaPanelBase::doWhenSvmTypeChanged);
    connect(kernelComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VarSelMiaPanelBase::doWhenKernelTypeChanged);

    // setRange pulls the current value inside the bounds, so the boxes start valid without a
    // setValue: degree at 2, running times at 100.
    degreeSpinBox->setRange(2, 10000000);
    gammaSpinBox->setRange(0, 10000000);
    gammaSpinBox->setSingleStep(0.01);
    cSpinBox->setRange(regression ? 1 : 0, 10000000);
    if (regression) {
        pSpinBox->setRange(0, 10000000);
        pSpinBox->setSingleStep(0.01);
    }
    // Regression keeps nu above zero; 0.01 is the smallest step that Qt's default of two decimals
    // can hold.
    nuSpinBox->setRange(regression ? 0.01 : 0, 1);
    nuSpinBox->setSingleStep(0.1);
    runTimesSpinBox->setRange(100, 10000000);
    varNumEachTimeSpinBox->setRange(2, 10000000);

    if (gPattern_NodeProjectInfo && gPattern_NodeProjectInfo->isValiditonPrediction()) {
        for (QWidget* w : std::initializer_list<QWidget*>{svmTypeComboBox, kernelComboBox, degreeSpinBox, gammaSpinBox,
                                                          cSpinBox, nuSpinBox, varNumEachTimeSpinBox,
                                                          criterionComboBox})
            w->setEnabled(false);
        if (regression) {
            pSpinBox->setEnabled(false);
            runTimesSpinBox->setEnabled(false);
        }
    }
    // The type and the kernel follow the project's model, never the user.
    svmTypeComboBox->setEnabled(false);
    // Disabling blocks only the user: loadSvm can still change both indexes, and the connected
    // slots still run.
    kernelComboBox->setEnabled(false);
}

// Index 0 is C-SVC or epsilon-SVR, index 1 the nu type. Hidden boxes keep their values, and
// getSvmParameter still reads them.
void VarSelMiaPanelBase::doWhenSvmTypeChanged()
{
    const bool first = svmTypeComboBox->currentIndex() == 0;
    if (m_regression) {
        // C stays for both types; P belongs to epsilon-SVR, nu to nu-SVR.
        pLabel->setVisible(first);
        pSpinBox->setVisible(first);
    } else {
        cLabel->setVisible(first);
        cSpinBox->setVisible(first);
    }
    nuLabel->setVisible(!first);
    nuSpinBox->setVisible(!first);
}

// Places everything below the kernel row again, with regression one row lower for its extra C and
// P row. For regression, a polynomial kernel puts degree and gamma in row 3, the MIA numbers in
// row 4 and the criterion in row 5; with RBF, gamma sits in row 2 beside the kernel and the others
// move up to rows 3 and 4.
void VarSelMiaPanelBase::doWhenKernelTypeChanged()
{
    const int shift = m_regression ? 1 : 0;
    const int kernel = kernelComboBox->currentIndex();
    const bool polynomial = kernel == 1;
    const bool withGamma = kernel != 0;
    degreeLabel->setVisible(polynomial);
    degreeSpinBox->setVisible(polynomial);
    gammaLabel->setVisible(withGamma);
    gammaSpinBox->setVisible(withGamma);
    int miaRow = 2 + shift;
    if (polynomial) {
        // Adding a widget that the installed layout already holds moves it, because Qt first takes
        // it out of its old cell; no explicit removal is needed.
        m_grid->addWidget(degreeLabel, 2 + shift, 0);
        m_grid->addWidget(degreeSpinBox, 2 + shift, 1);
        m_grid->addWidget(gammaLabel, 2 + shift, 2);
        m_grid->addWidget(gammaSpinBox, 2 + shift, 3);
        miaRow = 3 + shift;
    } else if (withGamma) {
        // Beside the kernel list.
        m_grid->addWidget(gammaLabel, 1 + shift, 2);
        m_grid->addWidget(gammaSpinBox, 1 + shift, 3);
    }
    m_grid->addWidget(runTimesLabel, miaRow, 0);
    m_grid->addWidget(runTimesSpinBox, miaRow, 1);
    m_grid->addWidget(varNumEachTimeLabel, miaRow, 2);
    m_grid->addWidget(varNumEachTimeSpinBox, miaRow, 3);
    m_grid->addWidget(criterionLabel, miaRow + 1, 0);
    m_grid->addWidget(criterionComboBox, miaRow + 1, 1);
    // True only on the constructor's call. The panel owns the grid from here on, and later calls
    // find it in place.
    if (layout() != m_grid)
        setLayout(m_grid);
}

svm_parameter VarSelMiaPanelBase::getSvmParameter()
{
    const int type = svmTypeComboBox->currentIndex();
    m_svm.svm_type = m_regression ? (type == 0 ? EPSILON_SVR : NU_SVR) : (type == 0 ? C_SVC : NU_SVC);
    const int kernel = kernelComboBox->currentIndex();
    // Indexes 1 to 3 equal libsvm's POLY, RBF and SIGMOID; anything else, including -1 for no
    // selection, becomes LINEAR.
    m_svm.kernel_type = kernel >= 1 && kernel <= 3 ? kernel : LINEAR;
    m_svm.degree = degreeSpinBox->value();
    m_svm.gamma = gammaSpinBox->value();
    m_svm.C = cSpinBox->value();
    m_svm.nu = nuSpinBox->value();
    // Classification has no P box to read, and libsvm uses p only for epsilon-SVR, so a constant
    // fills the field.
    m_svm.p = m_regression ? pSpinBox->value() : 0.1;
    // The fields from here on have no widget. They are fixed on each call and replace whatever
    // loadSvm copied from a record.
    m_svm.coef0 = 0;
    m_svm.cache_size = 100;
    m_svm.eps = 0.001;
    m_svm.nr_weight = 0;
    m_svm.weight_label = nullptr;
    m_svm.weight = nullptr;
    m_svm.shrinking = 1;
    m_svm.probability = 0;
    return m_svm;
}

// A type of the other family, such as C_SVC in a regression panel, leaves the type list unchanged
// while the other values are still loaded.
void VarSelMiaPanelBase::loadSvm(const svm_parameter& svm)
{
    m_svm = svm;
    // The record's class weights belong to its owner.
    m_svm.nr_weight = 0;
    // The struct copy duplicated only the pointers; clearing them keeps m_svm from referring to
    // arrays it does not own.
    m_svm.weight_label = nullptr;
    m_svm.weight = nullptr;
    if (m_regression) {
        if (svm.svm_type == EPSILON_SVR)
            svmTypeComboBox->setCurrentIndex(0);
        else if (svm.svm_type == NU_SVR)
            svmTypeComboBox->setCurrentIndex(1);
    } else {
        if (svm.svm_type == C_SVC)
            svmTypeComboBox->setCurrentIndex(0);
        else if (svm.svm_type == NU_SVC)
            svmTypeComboBox->setCurrentIndex(1);
    }
    // Kernel codes without an entry fall back to linear: libsvm's PRECOMPUTED (4) selects index 0.
    kernelComboBox->setCurrentIndex(svm.kernel_type >= 1 && svm.kernel_type <= 3 ? svm.kernel_type : 0);
    degreeSpinBox->setValue(svm.degree);
    gammaSpinBox->setValue(svm.gamma);
    cSpinBox->setValue(svm.C);
    nuSpinBox->setValue(svm.nu);
    if (m_regression)
        pSpinBox->setValue(svm.p);
}

void VarSelMiaPanelBase::loadCriterion(int criterion)
{
    // A code no entry carries leaves the list as it was.
    const int at = criterionComboBox->findData(criterion);
    // Classification's single entry carries code 1, so loading 0 there finds nothing (-1) and
    // changes nothing.
    if (at >= 0)
        criterionComboBox->setCurrentIndex(at);
}

int VarSelMiaPanelBase::criterionCode() const
{
    // The item's data is read, not its index: in classification index 0 means code 1.
    return criterionComboBox->currentData().toInt();
}

void VarSelMiaPanelBase::loadParas(const svm_parameter& svm, int runTimes, int varNumEachTime, int criterion)
{
    loadSvm(svm);
    // Values below the range are raised to its lower bound, so 50 running times load as 100.
    runTimesSpinBox->setValue(runTimes);
    varNumEachTimeSpinBox->setValue(varNumEachTime);
    loadCriterion(criterion);
}
