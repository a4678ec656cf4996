#pragma once

#include "modeling/GridSearchBaseDialog.h"

// The grid search of support vector regression: the score is the RMSE of the cross-validation.
class GridSearchDialog_SVR : public GridSearchBaseDialog
{
    Q_OBJECT
public:
    GridSearchDialog_SVR(const SvmGridSetup& setup, QWidget* parent = nullptr);

protected slots:
    void on_pushButton_Start_clicked() override;
    void on_pushButton_Best_clicked() override;
    void on_pushButton_Use_clicked() override;
};
