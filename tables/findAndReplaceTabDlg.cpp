/*
 * Builds a two-tab dialog that collects a search text and a replacement but does no searching
 * itself: its action buttons are wired straight to slots of the editor widget given as parent. The
 * typed texts are read back through findText() and replaceText(), and hits come in through
 * showResults(). Tab index 0 stands for finding and 1 for replacing, and slot_switching() keeps
 * buttons, title and icon in step with it. Selecting rows in the hit list reports the cells
 * together with the model they came from.
 */
#include "tables/findAndReplaceTabDlg.h"

#include "tables/FindResultsTable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

findAndReplaceTabDlg::findAndReplaceTabDlg(QWidget* editor, bool findMode, bool withReplaceTab)
    : QDialog(editor)
{
    m_tabs = new QTabWidget(this);
    auto* findPage = new QWidget;
    auto* findRow = new QHBoxLayout(findPage);
    m_find = new QComboBox;
    m_find->setEditable(true);
    findRow->addWidget(new QLabel(tr("Find what")));
    findRow->addWidget(m_find, 1);
    m_tabs->addTab(findPage, tr("Find(&D)"));

    m_replaceAll = new QPushButton(tr("Replace all"));
    m_replaceAll->setObjectName(QStringLiteral("replaceAll"));
    m_replace = new QPushButton(tr("Replace"));
    m_replace->setObjectName(QStringLiteral("replace"));
    auto* findAll = new QPushButton(tr("Find all"));
    findAll->setObjectName(QStringLiteral("findAll"));
    auto* findNext = new QPushButton(tr("Find next"));
    findNext->setObjectName(QStringLiteral("findNext"));
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("close"));

    // Both fields are created even without a Replace tab, because replaceText() and the field
    // accessors use the pointers without a check.
    m_replaceFind = new QComboBox;
    m_replaceFind->setEditable(true);
    m_replacement = new QComboBox;
    m_replacement->setEditable(true);
    if (withReplaceTab) {
        auto* page = new QWidget;
        auto* form = new QFormLayout(page);
        form->addRow(tr("Find what"), m_replaceFind);
        form->addRow(tr("Replaced with"), m_replacement);
        m_tabs->addTab(page, tr("Replace(&P)"));
    } else {
        m_replaceAll->hide();
        m_replace->hide();
    }
    findNext->setDefault(true);
    setFocus();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_replaceAll);
    buttons->addWidget(m_replace);
    buttons->addWidget(findAll);
    buttons->addWidget(findNext);
    buttons->addSpacing(10);
    buttons->addWidget(close);

    m_results = new QTableWidget(this);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setMinimumHeight(200);
    m_results->hide();

    auto* v = new QVBoxLayout(this);
    v->addWidget(m_tabs);
    v->addLayout(buttons);
    v->addWidget(m_results, 1);

    // Connected after the tabs are added: the first addTab() already changes the current index, at
    // a time when the Replace buttons do not exist yet.
    connect(m_tabs, &QTabWidget::currentChanged, this, &findAndReplaceTabDlg::slot_switching);
    connect(m_results->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &findAndReplaceTabDlg::slot_rowChanged);
    // The editor is known here as a plain QWidget, so its slots are bound by name at run time;
    // renaming one there still compiles but leaves the button dead.
    connect(findNext, SIGNAL(clicked()), editor, SLOT(slot_findNext()));
    connect(findAll, SIGNAL(clicked()), editor, SLOT(slot_findAll()));
    connect(m_replaceAll, SIGNAL(clicked()), editor, SLOT(slot_replaceAll()));
    connect(m_replace, SIGNAL(clicked()), editor, SLOT(slot_replace()));
    connect(close, SIGNAL(clicked()), editor, SLOT(slot_closeFindAndReplaceDlg()));
    // Escape and the window's close button end in reject(), so they reach the same editor slot as
    // Close.
    connect(this, SIGNAL(rejected()), editor, SLOT(slot_closeFindAndReplaceDlg()));

    if (findMode || !withReplaceTab) {
        m_tabs->setCurrentIndex(0);
        // Index 0 is already current, so setCurrentIndex() emits nothing and the title, icon and
        // buttons have to be set by hand.
        slot_switching(0);
    } else {
        m_tabs->setCurrentIndex(1);
        slot_switching(1);
    }
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    resize(550, 150);
}

QPushButton* findAndReplaceTabDlg::button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

QString findAndReplaceTabDlg::findText() const
{
    // The two tabs have separate search fields, and text typed in one is not carried over to the
    // other.
    return m_tabs->currentIndex() == 0 ? m_find->currentText() : m_replaceFind->currentText();
}

QString findAndReplaceTabDlg::replaceText() const
{
    return m_replacement->currentText();
}

void findAndReplaceTabDlg::setFindMode(bool find)
{
    // Without a Replace tab a request for replace mode is ignored and the dialog stays as it is.
    if (!find && m_tabs->count() < 2)
        return;
    m_tabs->setCurrentIndex(find ? 0 : 1);
    slot_switching(m_tabs->currentIndex());
}

void findAndReplaceTabDlg::slot_switching(int index)
{
    const bool find = index == 0;
    m_replaceAll->setVisible(!find);
    m_replace->setVisible(!find);
    setWindowTitle(find ? tr("Find") : tr("Replace"));
    setWindowIcon(QIcon(find ? QStringLiteral(":/res/find.png") : QStringLiteral(":/res/replace.png")));
}

void findAndReplaceTabDlg::showResults(const QModelIndexList& hits, QStandardItemModel* model,
                                       const QString& dataName)
{
    // An empty search leaves the earlier hit list and its model in place.
    if (hits.isEmpty())
        return;
    // Stored before the filling, so that a selection change during it is already reported with the
    // new model.
    m_resultModel = model;
    FindResultsTable::fill(m_results, {tr("Data Name"), tr("Row"), tr("Column"), tr("Value")}, hits, model, dataName);
}

void findAndReplaceTabDlg::slot_rowChanged()
{
    QList<int> rows, cols;
    FindResultsTable::chosenCells(m_results, rows, cols);
    // A cleared selection gives no rows and is not signalled.
    if (!rows.isEmpty())
        emit selectedRowChanged(m_resultModel, rows, cols);
}
