/*
 * Extends the PLSDA form of the latent-variable dialog with a class notice that follows both the
 * training data and the chosen y column.
 */
#include "modeling/ModelDlg_PLSDA.h"

#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>

#include <algorithm>

#include "modeling/LatentDialogKind.h"
#include "modeling/PlsDaClassNotice.h"

ModelDlg_PLSDA::ModelDlg_PLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent)
    : LatentModelDlg(treeModel, rootNode, parent)
{
    setUpKind(LatentDialogKind::PLSDA);
    // Below the choice of y: what PLS-DA makes of more than two classes.
    m_classNotice = new PlsDaClassNotice(this);
    // rowCount is the first row after the existing ones, and the notice spans the full width
    // there.
    if (QGridLayout* grid = parameterGrid())
        grid->addWidget(m_classNotice, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    connect(this, &ModelBaseDialog::matChanged, this, &ModelDlg_PLSDA::updateClassNotice);
    connect(yCombo(), &QComboBox::currentTextChanged, this, &ModelDlg_PLSDA::updateClassNotice);
}

// An empty training list passes null instead of asking for a matrix.
void ModelDlg_PLSDA::updateClassNotice()
{
    m_classNotice->showForColumn(listWidget(TrainingPanel)->count() > 0 ? getTrainingMatrix() : nullptr,
                                 yCombo()->currentText());
}
