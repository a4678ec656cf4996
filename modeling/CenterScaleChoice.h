#pragma once

#include <QCoreApplication>

#include "algorithms/CenterScaleCodes.h"

class QGroupBox;
class QRadioButton;

// The centring and scaling choice of a model set-up dialog: the groups
// "Centering Methods" and "Scaling Methods" with four radio buttons each,
// read and set as the codes the algorithms take (-1 for None).
class CenterScaleChoice
{
    Q_DECLARE_TR_FUNCTIONS(ModelBaseDialog)
public:
    // Makes both groups without a parent; the dialog places them.
    void build();

    QGroupBox* centerGroup() const { return m_centerGroup; }
    QGroupBox* scaleGroup() const { return m_scaleGroup; }

    void setCenterMethod(int code);
    void setScaleMethod(int code);
    KVB::CDataPretreat::CenterMethod centerMethod() const;
    KVB::CDataPretreat::ScaleMethod scaleMethod() const;

private:
    QGroupBox* m_centerGroup = nullptr;
    QGroupBox* m_scaleGroup = nullptr;
    QRadioButton* m_center[4] = {};
    QRadioButton* m_scale[4] = {};
};
