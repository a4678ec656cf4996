#include "rangeFindDlg.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

rangeFindDlg::rangeFindDlg(QWidget* editor)
    : QDialog(nullptr)
{
    auto* group = new QGroupBox(this);
    auto* row = new QHBoxLayout(group);
    m_lower = new QDoubleSpinBox;
    m_upper = new QDoubleSpinBox;
    for (QDoubleSpinBox* s : {m_lower, m_upper}) {
        s->setRange(-100000, 100000);
        s->setDecimals(5);
        s->setValue(0);
    }
    row->addWidget(new QLabel(tr("Find what")));
    row->addWidget(m_lower, 1);
    row->addWidget(new QLabel(tr("to")));
    row->addWidget(m_upper, 1);

    auto* findAll = new QPushButton(tr("Find all"));
    findAll->setObjectName(QStringLiteral("findAll"));
    auto* findNext = new QPushButton(tr("Find next"));
    findNext->setObjectName(QStringLiteral("findNext"));
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(findAll);
    buttons->addWidget(findNext);
    buttons->addWidget(close);

    m_results = new QTableWidget(this);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setMinimumHeight(200);
    m_results->hide();

    auto* v = new QVBoxLayout(this);
    v->addWidget(group);
    v->addLayout(buttons);
    v->addWidget(m_results);

    connect(findNext, SIGNAL(clicked()), editor, SLOT(slot_rangeFindNext()));
    connect(findAll, SIGNAL(clicked()), editor, SLOT(slot_rangeFindAll()));
    connect(close, SIGNAL(clicked()), editor, SLOT(slot_closeRangeFindDlg()));
    connect(this, SIGNAL(rejected()), editor, SLOT(slot_closeRangeFindDlg()));
    connect(m_results->selectionModel(), &QItemSelectionModel::selectionChanged, this, &rangeFindDlg::slot_rowChanged);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Range Find"));
    resize(450, 130);
}

void rangeFindDlg::showResults(const QModelIndexList& hits, QStandardItemModel* model, const QString& tableName)
{
    if (hits.isEmpty())
        return;
    m_results->clear();
    m_results->show();
    m_results->setRowCount(hits.size());
    m_results->setColumnCount(4);
    m_results->setHorizontalHeaderLabels({tr("Table Name"), tr("Row"), tr("Column"), tr("Value")});
    for (int i = 0; i < hits.size(); ++i) {
        const QModelIndex& h = hits.at(i);
        bool ok = false;
        double v = model ? model->data(model->index(h.row(), h.column())).toDouble(&ok) : 0.0;
        if (!ok)
            v = 0.0;
        m_results->setItem(i, 0, new QTableWidgetItem(tableName));
        m_results->setItem(i, 1, new QTableWidgetItem(QStringLiteral("%1").arg(h.row() + 1)));
        m_results->setItem(i, 2, new QTableWidgetItem(QStringLiteral("%1").arg(h.column() + 1)));
        m_results->setItem(i, 3, new QTableWidgetItem(QStringLiteral("%1").arg(v, 0, 'g', 6)));
    }
}

void rangeFindDlg::slot_rowChanged()
{
    QList<int> rows, cols;
    std::set<int> chosen;
    for (const QModelIndex& i : m_results->selectionModel()->selectedRows())
        chosen.insert(i.row());
    for (int r : chosen) {
        if (!m_results->item(r, 1) || !m_results->item(r, 2))
            continue;
        rows.append(m_results->item(r, 1)->text().toInt() - 1);
        cols.append(m_results->item(r, 2)->text().toInt() - 1);
    }
    if (!rows.isEmpty())
        emit selectedRowChanged(rows, cols);
}
