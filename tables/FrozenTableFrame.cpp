/*
 * Static helpers that make three separate table views and two free-standing scroll bars look and
 * move like one grid with frozen edges. They keep no state: each works on the widgets passed in,
 * so the lasting link between the tables is the signal connections. Styling gives the tables
 * matching header sizes and scroll units, which the scroll links rely on to keep rows and columns
 * aligned. The fit functions read the section sizes at the time of the call, so they have to run
 * again after a size or the model changes.
 */
#include "FrozenTableFrame.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

void FrozenTableFrame::styleTables(QTableView* centre, QTableView* fixCol, QTableView* fixRow, QPushButton* corner)
{
    // With these two headers hidden, the fitted width and height need to cover only the cells.
    fixCol->verticalHeader()->hide();
    fixRow->horizontalHeader()->hide();
    const QString tableSheet =
        QStringLiteral("QTableView { border: none;selection-background-color: rgb(16, 139, 205)}");
    const QString headerSheet =
        QStringLiteral("QHeaderView::section {border: 1px solid gray; background-color:rgb(249, 247, 223)}");
    for (QTableView* t : {centre, fixCol, fixRow}) {
        t->setFrameStyle(0);
        t->setStyleSheet(tableSheet);
        t->verticalHeader()->setDefaultSectionSize(25);
        t->horizontalHeader()->setDefaultSectionSize(80);
        // The tables' own bars are never shown, but they still hold range and value, which
        // linkScrolling connects to the visible bars.
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    fixCol->horizontalHeader()->setStyleSheet(headerSheet);
    fixRow->verticalHeader()->setStyleSheet(headerSheet);
    corner->setStyleSheet(QStringLiteral("border: 1px solid gray;"));
    corner->setFlat(true);
    corner->setFocusPolicy(Qt::NoFocus);
    corner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (QTableView* t : {fixRow, centre}) {
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // Both row headers get the same width, so the cells of the two tables start at the same x
        // position; the fixed 25-pixel column headers below do the same for y.
        t->verticalHeader()->setFixedWidth(60);
    }
    centre->horizontalHeader()->setFixedHeight(25);
    fixCol->horizontalHeader()->setFixedHeight(25);
    // Per-item scrolling makes a bar's value count rows or columns instead of pixels. With no
    // hidden rows, value 3 puts the fourth row on top in both tables.
    fixRow->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    fixCol->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    centre->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    centre->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void FrozenTableFrame::linkScrolling(QTableView* centre, QTableView* fixCol, QTableView* fixRow, QScrollBar* hbar,
                                     QScrollBar* vbar)
{
    QScrollBar* cv = centre->verticalScrollBar();
    QScrollBar* ch = centre->horizontalScrollBar();
    // The links run both ways without looping, because a scroll bar emits valueChanged only when
    // its value really changes.
    QObject::connect(cv, &QScrollBar::valueChanged, fixCol->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(fixCol->verticalScrollBar(), &QScrollBar::valueChanged, cv, &QScrollBar::setValue);
    QObject::connect(ch, &QScrollBar::valueChanged, fixRow->horizontalScrollBar(), &QScrollBar::setValue);
    QObject::connect(fixRow->horizontalScrollBar(), &QScrollBar::valueChanged, ch, &QScrollBar::setValue);
    QObject::connect(cv, &QScrollBar::rangeChanged, vbar, &QScrollBar::setRange);
    QObject::connect(ch, &QScrollBar::rangeChanged, hbar, &QScrollBar::setRange);
    QObject::connect(cv, &QScrollBar::valueChanged, vbar, &QScrollBar::setValue);
    QObject::connect(vbar, &QScrollBar::valueChanged, cv, &QScrollBar::setValue);
    QObject::connect(ch, &QScrollBar::valueChanged, hbar, &QScrollBar::setValue);
    QObject::connect(hbar, &QScrollBar::valueChanged, ch, &QScrollBar::setValue);
}

QGridLayout* FrozenTableFrame::buildLayout(QWidget* owner, QTableView* centre, QTableView* fixCol,
                                           QTableView* fixRow, QPushButton* corner, QScrollBar* hbar,
                                           QScrollBar* vbar)
{
    auto* inner = new QGridLayout;
    inner->addWidget(corner, 0, 0);
    inner->addWidget(fixRow, 0, 1);
    inner->addWidget(fixCol, 1, 0);
    inner->addWidget(centre, 1, 1);
    auto* outer = new QGridLayout;
    outer->addLayout(inner, 0, 0);
    outer->addWidget(vbar, 0, 1);
    outer->addWidget(hbar, 1, 0);
    for (QGridLayout* g : {inner, outer}) {
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
    }
    owner->setLayout(outer);
    return outer;
}

void FrozenTableFrame::fitFixedColumnWidth(QTableView* fixCol, QPushButton* corner)
{
    int w = 0;
    // Without a model the count is 0 and the table and corner shrink to zero width. Three columns
    // of 80 give 240.
    const int n = fixCol->model() ? fixCol->model()->columnCount() : 0;
    for (int c = 0; c < n; ++c)
        w += fixCol->columnWidth(c);
    fixCol->setFixedWidth(w);
    corner->setFixedWidth(w);
}

void FrozenTableFrame::fitFixedRowHeight(QTableView* fixRow, QPushButton* corner)
{
    int h = 0;
    const int n = fixRow->model() ? fixRow->model()->rowCount() : 0;
    for (int r = 0; r < n; ++r)
        h += fixRow->rowHeight(r);
    fixRow->setFixedHeight(h);
    corner->setFixedHeight(h);
}

void FrozenTableFrame::keepOneSelection(QTableView*, const QItemSelection& selected, QTableView* other1,
                                        QTableView* other2)
{
    // Clearing a table's selection reports an empty gain, so a call made in response to that stops
    // here and does not bounce back.
    if (selected.isEmpty())
        return;
    for (QTableView* t : {other1, other2})
        if (t->selectionModel() && t->selectionModel()->hasSelection())
            t->selectionModel()->clearSelection();
}
