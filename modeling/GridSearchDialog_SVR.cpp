/*
 * Forwards the Start, Best and Use buttons to the shared grid-search dialog, starting the search
 * with runSearch(true).
 */
#include "modeling/GridSearchDialog_SVR.h"

#include <QLabel>

GridSearchDialog_SVR::GridSearchDialog_SVR(const SvmGridSetup& setup, QWidget* parent)
    : GridSearchBaseDialog(setup, parent)
{
}

void GridSearchDialog_SVR::on_pushButton_Start_clicked()
{
    runSearch(true);
}

void GridSearchDialog_SVR::on_pushButton_Best_clicked()
{
    markBest();
}

void GridSearchDialog_SVR::on_pushButton_Use_clicked()
{
    useBest();
}
