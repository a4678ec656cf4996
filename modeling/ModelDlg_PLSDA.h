#pragma once

#include "modeling/LatentModelDlg.h"

class PlsDaClassNotice;

// Sets up a PLSDA model: row PLSDA of LatentDialogKind, and below the choice
// of y what PLS-DA makes of more than two classes.
class ModelDlg_PLSDA : public LatentModelDlg
{
    Q_OBJECT
public:
    ModelDlg_PLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    PlsDaClassNotice* classNotice() const { return m_classNotice; }

private slots:
    void updateClassNotice();

private:
    PlsDaClassNotice* m_classNotice = nullptr;
};
