#include "modeling/ModelParameterDlg_PLSDA.h"

#include <QGridLayout>

#include <algorithm>

#include "modeling/LatentDialogKind.h"
#include "modeling/PlsDaClassNotice.h"

ModelParameterDlg_PLSDA::ModelParameterDlg_PLSDA(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                                                 QWidget* parent)
    : LatentModelParameterDlg(matrix, parent)
{
    setUpKind(node, LatentDialogKind::PLSDA);
    // Below the settings: what PLS-DA makes of more than two classes (its y
    // is the first y column of the data).
    auto* notice = new PlsDaClassNotice(this);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(notice, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    auto update = [this, notice] { notice->showForColumn(m_trainMatrix, QString()); };
    update();
    connect(this, &ModelParameterBaseDlg::matChanged, this, update);
}
