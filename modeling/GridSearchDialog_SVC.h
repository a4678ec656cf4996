#pragma once

#include "modeling/GridSearchBaseDialog.h"

// The grid search of support vector classification: the score is the cross-validated accuracy in %, the first axis C (nu for nu-SVC).
class GridSearchDialog_SVC : public GridSearchBaseDialog
{
    Q_OBJECT
public:
    GridSearchDialog_SVC(const SvmGridSetup& setup, QWidget* parent = nullptr);

protected slots:
    void on_pushButton_Start_clicked() override;
    void on_pushButton_Best_clicked() override;
    void on_pushButton_Use_clicked() override;
};
