/*
 * Builds one support vector machine form for classification or regression, fills it from a
 * command's values and turns the shown values back into an svm_parameter. buildMethodPanel must
 * run first: it fixes m_regression, which decides type codes, rows and the P box, and creates the
 * widgets the other methods use. Changing the type or kernel rearranges the grid, and changing nu
 * refreshes its message. Loading belongs before connectMethod, since afterwards a changed widget
 * calls write.
 */
#include "params/VarSelMiaPanel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

VarSelMiaPanel::~VarSelMiaPanel()
{
    delete cvYOrderComboBox;
}

QWidget* VarSelMiaPanel::buildMethodPanel(bool regression)
{
    // Stored first because the two doWhen methods, called further down in this build, choose their
    // widgets and rows by it.
    m_regression = regression;
    svmGroupBox = new QGroupBox(regression ? QObject::tr("SVM Parameter:") : QString());
    svmGrid = new QGridLayout;
    svmTypeComboBox = new QComboBox;
    if (regression)
        svmTypeComboBox->addItems({QObject::tr("Epsilon-SVR"), QObject::tr("nu-SVR")});
    else
        svmTypeComboBox->addItems({QObject::tr("C-SVC"), QObject::tr("nu_SVC")});
    kernelComboBox = new QComboBox;
    kernelComboBox->addItems({QObject::tr("Linear"), QObject::tr("Polynomial"), QObject::tr("Radial Basis Function"),
                              QObject::tr("Sigmoid")});
    svmTypeComboBox->setCurrentIndex(0);
    kernelComboBox->setCurrentIndex(2);

    degreeLabel = new QLabel(QObject::tr("Degree"));
    degreeSpinBox = new QSpinBox;
    VarSelParaFields::setRange(degreeSpinBox, 2, 10000000);
    gammaLabel = new QLabel(QObject::tr("Gamma Value"));
    gammaSpinBox = new QDoubleSpinBox;
    VarSelParaFields::setRange(gammaSpinBox, 0.0, 10000000.0);
    gammaSpinBox->setSingleStep(0.01);
    cLabel = new QLabel(QObject::tr("C Value"));
    cSpinBox = new QDoubleSpinBox;
    VarSelParaFields::setRange(cSpinBox, 1.0, 10000000.0);
    cSpinBox->setSingleStep(1);
    nuLabel = new QLabel(regression ? QObject::tr("nu") : QObject::tr("nu-SVM"));
    nuSpinBox = new QDoubleSpinBox;
    // Classification lets the box reach 0, a value that updateNuMessage reports and
    // buildSvmParameter does not take over.
    VarSelParaFields::setRange(nuSpinBox, regression ? 0.01 : 0.0, 1.0);
    nuSpinBox->setSingleStep(0.1);
    if (regression) {
        pLabel = new QLabel(QObject::tr("P Value"));
        pSpinBox = new QDoubleSpinBox;
        VarSelParaFields::setRange(pSpinBox, 0.0, 10000000.0);
        pSpinBox->setSingleStep(0.01);
    }
    nuMessageLabel = new QLabel(QObject::tr("nu must be greater than 0; the stored nu is kept."));
    nuMessageLabel->setStyleSheet(QStringLiteral("color: red"));
    nuMessageLabel->setVisible(false);

    svmGrid->addWidget(new QLabel(QObject::tr("SVM Type")), 0, 0);
    svmGrid->addWidget(svmTypeComboBox, 0, 1);
    // Alternatives share a pair of cells and are told apart by visibility alone: P and nu for
    // regression, where C has its own cells, and C and nu for classification.
    if (regression) {
        svmGrid->addWidget(cLabel, 1, 0);
        svmGrid->addWidget(cSpinBox, 1, 1);
        svmGrid->addWidget(pLabel, 1, 2);
        svmGrid->addWidget(pSpinBox, 1, 3);
        svmGrid->addWidget(nuLabel, 1, 2);
        svmGrid->addWidget(nuSpinBox, 1, 3);
    } else {
        svmGrid->addWidget(cLabel, 0, 2);
        svmGrid->addWidget(cSpinBox, 0, 3);
        svmGrid->addWidget(nuLabel, 0, 2);
        svmGrid->addWidget(nuSpinBox, 0, 3);
    }
    doWhenSvmTypeChanged();
    // Regression uses row 1 for C, P and nu, so its kernel, degree and message go to rows 2, 3 and
    // 4; for classification they go to rows 1, 2 and 3.
    const int kernelRow = regression ? 2 : 1;
    svmGrid->addWidget(new QLabel(QObject::tr("Kernel Function")), kernelRow, 0);
    svmGrid->addWidget(kernelComboBox, kernelRow, 1);
    svmGrid->addWidget(degreeLabel, kernelRow + 1, 0);
    svmGrid->addWidget(degreeSpinBox, kernelRow + 1, 1);
    svmGrid->addWidget(nuMessageLabel, kernelRow + 2, 0, 1, 4);
    // Gamma is not in the grid yet: this call places it, beside the kernel for the preselected
    // radial basis function.
    doWhenKernelTypeChanged();
    svmGrid->setColumnStretch(1, 1);
    svmGrid->setColumnStretch(3, 1);
    svmGrid->setColumnMinimumWidth(0, 110);
    svmGrid->setColumnMinimumWidth(2, 110);
    svmGroupBox->setLayout(svmGrid);

    timesSpinBox = new QSpinBox;
    VarSelParaFields::setRange(timesSpinBox, 100, 10000000);
    varNumEachTimeSpinBox = new QSpinBox;
    VarSelParaFields::setRange(varNumEachTimeSpinBox, 2, 10000000);
    foldSpinBox = new QSpinBox;
    VarSelParaFields::setRange(foldSpinBox, 2, 99);
    startIndexSpinBox = new QSpinBox;
    VarSelParaFields::setRange(startIndexSpinBox, 0, 99);
    evaluationComboBox = new QComboBox;
    // The item positions are the evaluation codes 0 and 1 that are loaded and written, so the
    // order of the items must stay.
    if (regression) {
        evaluationComboBox->addItems({QObject::tr("Margin Value"), QObject::tr("RMSE")});
        evaluationComboBox->setCurrentIndex(0);
    } else {
        evaluationComboBox->addItems({QObject::tr("Margin Value"), QObject::tr("ACC Value")});
        evaluationComboBox->setCurrentIndex(1);
    }
    cvTypeComboBox = new QComboBox;
    ModelParaChoices::fillCVType(cvTypeComboBox);
    // Added to no layout, so it gets no parent to delete it; it only carries its code from
    // loadMethodValues to writeTo.
    cvYOrderComboBox = new QComboBox;
    ModelParaChoices::fillYOrder(cvYOrderComboBox);
    centerComboBox = new QComboBox;
    ModelParaChoices::fillCenter(centerComboBox);
    scaleComboBox = new QComboBox;
    ModelParaChoices::fillScale(scaleComboBox);

    auto* run = new QGridLayout;
    run->addWidget(new QLabel(regression ? QObject::tr("Running Times") : QObject::tr("The Number of Running Times")),
                   0, 0);
    run->addWidget(timesSpinBox, 0, 1);
    run->addWidget(new QLabel(QObject::tr("Number of Variables each Time")), 0, 2);
    run->addWidget(varNumEachTimeSpinBox, 0, 3);
    run->addWidget(new QLabel(QObject::tr("K-fold")), 1, 0);
    run->addWidget(foldSpinBox, 1, 1);
    run->addWidget(new QLabel(QObject::tr("Starting Sample")), 1, 2);
    run->addWidget(startIndexSpinBox, 1, 3);
    run->addWidget(new QLabel(regression ? QObject::tr("Margin or RMSE Value")
                                         : QObject::tr("Margin or ACC Value using Cross-validation")),
                   2, 0);
    run->addWidget(evaluationComboBox, 2, 1);
    run->addWidget(new QLabel(QObject::tr("Cross-validation Methods")), 3, 0);
    run->addWidget(cvTypeComboBox, 3, 1);
    run->addWidget(new QLabel(QObject::tr("Centering Methods")), 4, 0);
    run->addWidget(centerComboBox, 4, 1);
    run->addWidget(new QLabel(QObject::tr("Scaling Methods")), 4, 2);
    run->addWidget(scaleComboBox, 4, 3);
    run->setColumnStretch(0, 0);
    run->setColumnStretch(1, 1);
    run->setColumnStretch(2, 0);
    run->setColumnStretch(3, 1);
    run->setColumnMinimumWidth(0, 110);
    run->setColumnMinimumWidth(2, 110);

    methodPanel = new QWidget;
    // The placed widgets become children of methodPanel or of the group box inside it, and are
    // deleted with them.
    auto* v = new QVBoxLayout(methodPanel);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(svmGroupBox);
    v->addLayout(run);

    // Connected during the build, these handlers run ahead of the write that connectMethod later
    // adds to the same signals. methodPanel serves as context because this class is not a QObject.
    QObject::connect(svmTypeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), methodPanel,
                     [this] { doWhenSvmTypeChanged(); });
    QObject::connect(kernelComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), methodPanel,
                     [this] { doWhenKernelTypeChanged(); });
    QObject::connect(nuSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), methodPanel,
                     [this] { updateNuMessage(); });
    return methodPanel;
}

// Swaps the two fields that share cells. Index 0 shows the first one, P for Epsilon-SVR or C for
// C-SVC; otherwise nu takes its place. For regression C is not touched, so it stays for both
// types.
void VarSelMiaPanel::doWhenSvmTypeChanged()
{
    const bool first = svmTypeComboBox->currentIndex() == 0;
    QLabel* firstLabel = m_regression ? pLabel : cLabel;
    QDoubleSpinBox* firstBox = m_regression ? pSpinBox : cSpinBox;
    firstLabel->setVisible(first);
    firstBox->setVisible(first);
    nuLabel->setVisible(!first);
    nuSpinBox->setVisible(!first);
    if (nuMessageLabel)
        updateNuMessage();
}

// Linear hides degree and gamma. Polynomial needs both, so gamma moves down beside degree, for
// regression from row 2 to row 3. The other kernels need gamma alone, beside the kernel box.
// Adding a widget that is already in the grid moves it, so no removal is needed.
void VarSelMiaPanel::doWhenKernelTypeChanged()
{
    const int kernel = kernelComboBox->currentIndex();
    const int kernelRow = m_regression ? 2 : 1;
    if (kernel == 0) {
        for (QWidget* w : {static_cast<QWidget*>(degreeLabel), static_cast<QWidget*>(degreeSpinBox),
                           static_cast<QWidget*>(gammaLabel), static_cast<QWidget*>(gammaSpinBox)})
            w->setVisible(false);
    } else if (kernel == 1) {
        svmGrid->addWidget(gammaLabel, kernelRow + 1, 2);
        svmGrid->addWidget(gammaSpinBox, kernelRow + 1, 3);
        for (QWidget* w : {static_cast<QWidget*>(degreeLabel), static_cast<QWidget*>(degreeSpinBox),
                           static_cast<QWidget*>(gammaLabel), static_cast<QWidget*>(gammaSpinBox)})
            w->setVisible(true);
    } else {
        degreeLabel->setVisible(false);
        degreeSpinBox->setVisible(false);
        svmGrid->addWidget(gammaLabel, kernelRow, 2);
        svmGrid->addWidget(gammaSpinBox, kernelRow, 3);
        gammaLabel->setVisible(true);
        gammaSpinBox->setVisible(true);
    }
}

// Codes without an item are handled in two ways: an unknown type or evaluation leaves the
// selection as it was, while an unknown kernel shows as Linear, which a later write then stores.
void VarSelMiaPanel::loadMethodValues(const svm_parameter& svm, int times, int varNumEachTime, int fold,
                                      int startIndex, int evaluation, int cvType, int cvYOrder, int center,
                                      int scale)
{
    // libsvm numbers C-SVC 0, nu-SVC 1, epsilon-SVR 3 and nu-SVR 4. A regression record of type 4
    // thus selects index 4 - 3 = 1, and type 2 fits neither pair.
    const int firstType = m_regression ? 3 : 0;
    if (svm.svm_type == firstType || svm.svm_type == firstType + 1)
        svmTypeComboBox->setCurrentIndex(svm.svm_type - firstType);
    kernelComboBox->setCurrentIndex(svm.kernel_type >= 0 && svm.kernel_type <= 3 ? svm.kernel_type : 0);
    VarSelParaFields::show(degreeSpinBox, svm.degree);
    VarSelParaFields::show(gammaSpinBox, svm.gamma);
    VarSelParaFields::show(cSpinBox, svm.C);
    VarSelParaFields::show(nuSpinBox, svm.nu);
    if (m_regression)
        VarSelParaFields::show(pSpinBox, svm.p);
    VarSelParaFields::show(timesSpinBox, times);
    VarSelParaFields::show(varNumEachTimeSpinBox, varNumEachTime);
    VarSelParaFields::show(foldSpinBox, fold);
    VarSelParaFields::show(startIndexSpinBox, startIndex);
    if (evaluation == 0 || evaluation == 1)
        evaluationComboBox->setCurrentIndex(evaluation);
    ModelParaChoices::selectCode(cvTypeComboBox, cvType);
    ModelParaChoices::selectCode(cvYOrderComboBox, cvYOrder);
    ModelParaChoices::selectCode(centerComboBox, center);
    ModelParaChoices::selectCode(scaleComboBox, scale);
    // Called directly because a box emits valueChanged only on a change: a nu equal to the value
    // already shown would not refresh the message.
    updateNuMessage();
}

// Starting from held preserves fields without a widget, such as the cache size and the stopping
// tolerance. The struct copy duplicates only the weight pointers, so the result and svmParameter
// refer to the same arrays as held.
svm_parameter VarSelMiaPanel::buildSvmParameter(const svm_parameter& held)
{
    svm_parameter s = held;
    const int firstType = m_regression ? 3 : 0;
    s.svm_type = firstType + (svmTypeComboBox->currentIndex() == 0 ? 0 : 1);
    const int kernel = kernelComboBox->currentIndex();
    s.kernel_type = kernel >= 0 && kernel <= 3 ? kernel : 0;
    s.degree = degreeSpinBox->value();
    s.gamma = gammaSpinBox->value();
    s.C = cSpinBox->value();
    // With 0.5 held and 0 in the box, the record keeps 0.5.
    if (nuSpinBox->value() > 0)
        s.nu = nuSpinBox->value();
    if (m_regression)
        s.p = pSpinBox->value();
    svmParameter = s;
    return s;
}

void VarSelMiaPanel::updateNuMessage()
{
    nuMessageLabel->setVisible(nuSpinBox->value() <= 0);
}

void VarSelMiaPanel::connectMethod(QObject* context, const std::function<void()>& write)
{
    for (QComboBox* c : {svmTypeComboBox, kernelComboBox})
        QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    QObject::connect(degreeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
    // The list holds a null pSpinBox for classification.
    for (QDoubleSpinBox* d : {gammaSpinBox, cSpinBox, pSpinBox, nuSpinBox})
        if (d)
            QObject::connect(d, QOverload<double>::of(&QDoubleSpinBox::valueChanged), context, write);
    QObject::connect(timesSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
    QObject::connect(evaluationComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    QObject::connect(varNumEachTimeSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
    for (QComboBox* c : {cvTypeComboBox, cvYOrderComboBox, centerComboBox, scaleComboBox})
        QObject::connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), context, write);
    for (QSpinBox* s : {foldSpinBox, startIndexSpinBox})
        QObject::connect(s, QOverload<int>::of(&QSpinBox::valueChanged), context, write);
}

int VarSelMiaPanel::intValue(const QSpinBox* box)
{
    return box->value();
}

int VarSelMiaPanel::evaluation() const
{
    // Any index but 0, including the -1 of an empty selection, gives 1.
    return evaluationComboBox->currentIndex() == 0 ? 0 : 1;
}
