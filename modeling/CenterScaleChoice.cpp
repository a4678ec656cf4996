/*
 * Builds two independent groups of four radio buttons and translates between the checked button
 * and the integer code of a method. build() has to run before the setters and getters, since they
 * use the button pointers it fills. Each setter turns a code into a button row, and the matching
 * getter turns the row back into the code, so the two mappings of a pair must change together.
 */
#include "modeling/CenterScaleChoice.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

void CenterScaleChoice::build()
{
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
        // The grid belongs to the group box, so the button becomes its child; that makes the four
        // exclusive among themselves and independent of the other group.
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
}

// Codes 0 to 2 sit one row lower, so code 1 checks row 2, Median; other codes check None.
void CenterScaleChoice::setCenterMethod(int code)
{
    // Radio order: None, Mean, Median, Min.
    const int i = code >= 0 && code <= 2 ? code + 1 : 0;
    m_center[i]->setChecked(true);
}

void CenterScaleChoice::setScaleMethod(int code)
{
    // Radio order: None, Standard Deviation (1), Square Standard Deviation (0), IQR (2).
    const int i = code == 1 ? 1 : code == 0 ? 2 : code == 2 ? 3 : 0;
    m_scale[i]->setChecked(true);
}

KVB::CDataPretreat::CenterMethod CenterScaleChoice::centerMethod() const
{
    for (int i = 0; i < 4; ++i)
        if (m_center[i]->isChecked())
            return static_cast<KVB::CDataPretreat::CenterMethod>(i - 1);
    return static_cast<KVB::CDataPretreat::CenterMethod>(-1);
}

KVB::CDataPretreat::ScaleMethod CenterScaleChoice::scaleMethod() const
{
    // The code of each row, the inverse of setScaleMethod(): row 2 reads as 0, and code 0 checks
    // row 2.
    const int codes[] = {-1, 1, 0, 2};
    for (int i = 0; i < 4; ++i)
        if (m_scale[i]->isChecked())
            return static_cast<KVB::CDataPretreat::ScaleMethod>(codes[i]);
    return static_cast<KVB::CDataPretreat::ScaleMethod>(-1);
}
