/*
 * Passes the three button clicks to the base class, with false asking runSearch() for accuracy
 * scores instead of the validation RMSE.
 */
#include "modeling/GridSearchDialog_SVC.h"

#include <QLabel>

GridSearchDialog_SVC::GridSearchDialog_SVC(const SvmGridSetup& setup, QWidget* parent)
    : GridSearchBaseDialog(setup, parent)
{
    m_cLabel->setText(tr("Log10(C)/Nu"));
}

void GridSearchDialog_SVC::on_pushButton_Start_clicked()
{
    runSearch(false);
}

void GridSearchDialog_SVC::on_pushButton_Best_clicked()
{
    markBest();
}

void GridSearchDialog_SVC::on_pushButton_Use_clicked()
{
    useBest();
}
