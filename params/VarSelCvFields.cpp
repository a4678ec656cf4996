/*
 * Creates the cross-validation fields without parents and fills them from stored codes.
 * buildCvFields has to run before loadCvValues, which uses the boxes unchecked. A deriving panel
 * places the visible fields and thereby gives them an owner.
 */
#include "params/VarSelCvFields.h"

#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QSpinBox>

#include "params/ModelParaChoices.h"
#include "params/VarSelParaFields.h"

VarSelCvFields::~VarSelCvFields()
{
    // These two are in no layout and have no parent to delete them; both are null, which delete
    // accepts, if nothing was built.
    delete cvYOrderLabel;
    delete cvYOrderComboBox;
}

void VarSelCvFields::buildCvFields()
{
    cvTypeLabel = new QLabel(QObject::tr("Cross-validation Methods"));
    cvYOrderLabel = new QLabel(QObject::tr("Cross-validation Method (to Variable y)"));
    foldLabel = new QLabel(QObject::tr("K-fold"));
    startIndexLabel = new QLabel(QObject::tr("Starting Sample"));
    cvTypeComboBox = new QComboBox;
    ModelParaChoices::fillCVType(cvTypeComboBox);
    cvYOrderComboBox = new QComboBox;
    ModelParaChoices::fillYOrder(cvYOrderComboBox);
    foldSpinBox = new QSpinBox;
    startIndexSpinBox = new QSpinBox;
}

void VarSelCvFields::loadCvValues(int cvType, int cvYOrder, int fold, int startIndex)
{
    VarSelParaFields::show(foldSpinBox, fold);
    VarSelParaFields::show(startIndexSpinBox, startIndex);
    ModelParaChoices::selectCode(cvTypeComboBox, cvType);
    ModelParaChoices::selectCode(cvYOrderComboBox, cvYOrder);
}
