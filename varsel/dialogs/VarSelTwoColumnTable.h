#pragma once

#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

// The result table without its "Value" column, for the methods that choose
// their variables without a value per variable (stepwise MLR, CARS) and for
// the S-plot: "Variable" and "State", sorted by either. Over a dialog frame
// (or a template on one).
template <class Base>
class VarSelTwoColumnTable : public Base
{
public:
    using Base::Base;

    // The first click on a column sorts it descending, the next ascending;
    // each column keeps its own direction, the arrow shows the last one.
    void changeSort(int column) override
    {
        if (column != 0 && column != 1)
            return;
        QTableWidget* table = this->resultTable;
        const bool descending = m_ascending[column];
        table->sortItems(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
        m_ascending[column] = !descending;
        setHeaderIcon(column, descending ? QStringLiteral(":/res/down.png") : QStringLiteral(":/res/up.png"));
        setHeaderIcon(1 - column, QString());
    }

    // Variable numbers ascending; the direction of "State" is kept.
    void resetResultSort() override
    {
        this->resultTable->sortItems(0, Qt::AscendingOrder);
        m_ascending[0] = true;
        setHeaderIcon(0, QStringLiteral(":/res/up.png"));
        setHeaderIcon(1, QString());
    }

protected:
    // Takes the "Value" column out; "State" becomes column 1 and stretches.
    void dropValueColumn()
    {
        this->resultTable->removeColumn(1);
        this->resultTable->horizontalHeader()->setStretchLastSection(true);
    }

private:
    void setHeaderIcon(int column, const QString& icon)
    {
        if (QTableWidgetItem* item = this->resultTable->horizontalHeaderItem(column))
            item->setIcon(icon.isEmpty() ? QIcon() : QIcon(icon));
    }

    bool m_ascending[2] = {true, true};
};
