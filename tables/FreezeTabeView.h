#pragma once

#include <QItemSelection>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <QStringList>
#include <QWidget>
#include <armadillo>

#include "tables/FrozenTableWidget.h"
#include "tables/HeaderTitleEditor.h"
#include "tables/MatrixEditorNodeCommands.h"
#include "tables/MatrixEditorSearch.h"
#include "tables/dialogfind.h"
#include "tables/findAndReplaceTabDlg.h"
#include "tables/rangeFindDlg.h"

class QAbstractItemModel;
class QPushButton;
class QScrollBar;
class QStandardItemModel;
class QLineEditDelegate;
class delegateForFixColTab;
class delegateForFixRowTab;
class tableView;
class MatrixFixedCTableViewModel;
class MatrixFixedHTableViewModel;
class MatrixFixedVTableViewModel;

// Editor of one data matrix: a spreadsheet whose label and X rows (top) and
// name and Y columns (left) stay in place while the values scroll. Three
// linked tables over the three matrix table models, a corner button that
// selects every value, and the widget's own scroll bars. Context menus and
// Control keys run copy, cut, paste, find, replace, range find, data check
// and skips; double-clicking a header title edits it in place. The find,
// replace and range-find dialogs are run by MatrixEditorSearch, the sets,
// database rows and favourites made from the editor by
// MatrixEditorNodeCommands, the header title editing by HeaderTitleEditor;
// the slots stay here (the dialogs call them by name) and hand the work over.
//
// The models belong to the window, the node to the project tree.
class FreezeTabeView : public FrozenTableWidget
{
    Q_OBJECT
public:
    FreezeTabeView(QAbstractItemModel* centre, QAbstractItemModel* fixedColumns, QAbstractItemModel* fixedRows,
                   QWidget* parent = nullptr);
    ~FreezeTabeView() override;

    // The centre selection as sample and variable GUIDs. Nothing selected
    // stands for the whole matrix (both flags set). Always true.
    bool getSelectedGUIDs(QStringList& rowGUIDs, QStringList& colGUIDs, bool& wholeRows, bool& wholeCols);

    // The table that last had the focus (the find and check commands act
    // on it); null at first.
    QTableView* targetTable() const { return m_target; }
    findAndReplaceTabDlg* findReplaceDialog() const { return m_search.findReplaceDialog(); }
    rangeFindDlg* rangeDialog() const { return m_search.rangeDialog(); }
    dialogfind* findDialog() const { return m_search.findDialog(); }
    QLineEdit* titleEditor() const { return m_titles.lineEdit(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void updata_project(QString guid);
    void updata_project();
    void updateBaseDataSignal();
    // Asks for the selected rows to be stored in the sample database.
    void signal_importToDatabase(const arma::mat& data, const QStringList& rowGUIDs, const QString& tableDefinition,
                                 const QString& tableName, bool hasX);

protected slots:
    // The frame's slots (section sizes, model resets, selections, corner
    // button) are FrozenTableWidget's.
    void on_CentTabMenu(const QPoint& pos);
    void on_FixRowTabMenu(const QPoint& pos);
    void on_FixColTabMenu(const QPoint& pos);
    void on_CentHHeaderTabMenu(const QPoint& pos);
    void on_CentVHeaderTabMenu(const QPoint& pos);
    void on_FixRowVHeadTabMenu(const QPoint& pos);
    void on_FixColHHeadTabMenu(const QPoint& pos);
    void on_BtnMenu(const QPoint& pos);
    void on_addFixColHeader(int logicalIndex);
    void on_addFixRowHeader(int logicalIndex);

public slots:
    bool CentConvertY();
    bool CentCopy();
    bool CentCopyWithHeaders();
    bool CentCut();
    bool CentPaste();
    bool CentInsert();
    bool CentAppend();
    bool CentDelete();
    bool CentFind();
    bool DialogFind();
    void DialogFindClose();
    bool CentReplace();
    bool DialogReplaceAll();
    bool DialogReplace();
    bool DialogReFindNext();
    void DialogReplaceClose();
    bool slot_findNext();
    bool slot_findAll();
    bool slot_replace();
    bool slot_replaceAll();
    void selectFindIndex(QStandardItemModel* model, QList<int> rows, QList<int> columns);
    void selectFindIndex(QList<int> rows, QList<int> columns);
    void slot_closeFindAndReplaceDlg();
    bool slot_rangeFindNext();
    bool slot_rangeFindAll();
    void slot_closeRangeFindDlg();
    bool CentRangeFind();
    bool CentCheckData();
    bool CentIncsort();
    bool CentDecsort();
    bool CentRowSkip();
    bool CentColSkip();
    bool CentCreatSubMatrix();
    bool CentLoadDataToBase();
    bool CentAddToFavorites();
    bool FixColCopy();
    bool FixColYConvertData();
    bool FixColCut();
    bool FixColPaste();
    bool FixColInsertFixCol();
    bool FixColAppendFixCol();
    bool FixColInsertY();
    bool FixColAppendY();
    bool FixColDelete();
    bool FixColFind();
    bool FixColDialogFind();
    bool FixColIncsort();
    bool FixColDecsort();
    bool FixColRowSkip();
    bool FixColBrush();
    void RowNameTitlesModifi();
    void ColNameTitlesModifi();
    bool FixRowCopy();
    bool FixRowCut();
    bool FixRowPaste();
    bool FixRowInsertFixRow();
    bool FixRowAppendFixRow();
    bool FixRowInsertX();
    bool FixRowAppendX();
    bool FixRowDelete();

private:
    friend class MatrixEditorSearch;
    friend class MatrixEditorNodeCommands;
    friend class HeaderTitleEditor;

    // False, having said why, where the matrix may not be edited (a
    // model's copy of its data).
    bool mayEdit();
    MatrixFixedCTableViewModel* centreModel() const;
    MatrixFixedVTableViewModel* fixColModel() const;
    MatrixFixedHTableViewModel* fixRowModel() const;
    void resetFixRow();
    void resetFixCol();
    void resetCentre();
    QModelIndexList selected(QTableView* table) const;
    // Makes hit the current cell of table and gives it the focus.
    void goTo(QTableView* table, const QModelIndex& hit);
    QString nodeName() const;
    // Asks how many rows (columns) to add to the whole lines selected in
    // the centre: -1 when no whole lines of one kind are selected, 0 when
    // the question was cancelled.
    int askAddedLines(bool& rows, QList<int>& lines);
    // Sorts the matrix by the current centre column.
    bool sortCentre(bool increasing);
    // Sorts the matrix by the current fixed column.
    bool sortFixCol(bool increasing);

    tableView* m_centre = nullptr;
    tableView* m_fixCol = nullptr;
    tableView* m_fixRow = nullptr;
    QLineEditDelegate* m_centreDelegate = nullptr;
    delegateForFixColTab* m_fixColDelegate = nullptr;
    delegateForFixRowTab* m_fixRowDelegate = nullptr;
    QPointer<QTableView> m_target;
    MatrixEditorSearch m_search{this};
    MatrixEditorNodeCommands m_nodeCommands{this};
    HeaderTitleEditor m_titles{this};
};
