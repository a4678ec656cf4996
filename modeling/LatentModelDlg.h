#pragma once

#include "modeling/ModelBaseDialog.h"

struct LatentDialogKind;

// Sets up a latent-variable model of one kind (a row of LatentDialogKind):
// the base's data, y, centring, scaling, latent variables and
// cross-validation, with the kind's title, icon, width and default record.
// Each kind's dialog is a subclass whose constructor names its row.
class LatentModelDlg : public ModelBaseDialog
{
    Q_OBJECT
public:
    KVB::Interfaces::NodeCommandModel* createCommand() override;

protected:
    LatentModelDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent);

    // Hides what the kind does not use, shows its width, title (translated
    // in the context of the subclass calling it) and icon, then its
    // defaults.
    void setUpKind(const LatentDialogKind& kind);

private slots:
    // The kind's default record: latent variables, centring, scaling and
    // the cross-validation division.
    void setParaDefaultValue() override;

private:
    const LatentDialogKind* m_kind = nullptr;
};
