#pragma once

#include "varsel/dialogs/CarsMethod.h"
#include "varsel/frame/VarSelectBaseDialog.h"

// The CARS(PLS) dialog: runs CARS on data of the project and applies its
// choice as a new matrix.
class VarSelectDlg_CarsPLS : public CarsMethod<VarSelectBaseDialog>
{
    Q_OBJECT
public:
    VarSelectDlg_CarsPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                         QWidget* parent = nullptr);
    ~VarSelectDlg_CarsPLS() override;

    KVB::Interfaces::NodeCommandVarSelCarsPLS* carsCommand() const { return cars; }

public slots:
    void on_okBtn_clicked() override;
};
