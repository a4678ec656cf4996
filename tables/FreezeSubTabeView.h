#pragma once

#include <QItemSelection>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "dialogfind.h"

class QAction;
class QGridLayout;
class QPushButton;
class QScrollBar;
class QStandardItemModel;
class QTableView;
class QLineEditDelegate;
class subTableView;

// Read-only frozen-header view of a row set, column set, subset or plot
// node: fixed rows on top (labels, X), fixed columns on the left (names, Y)
// and the values, which scroll while the headers stay. It copies, finds,
// skips to a row or column and makes new sets from the selection, and turns
// the table selection into the GUID lists that mark samples and variables
// in plots, and back.
//
// The models belong to the caller: normally the three subset models
// (MatrixFixedCSubTableViewModel, MatrixFixedVSubTableViewModel,
// MatrixFixedHSubTableViewModel). Any other three models are shown and
// copied; the GUID operations answer false for them.
class FreezeSubTabeView : public QWidget
{
    Q_OBJECT
public:
    FreezeSubTabeView(QStandardItemModel* centre, QStandardItemModel* fixedColumns, QStandardItemModel* fixedRows,
                      QWidget* parent = nullptr);
    ~FreezeSubTabeView() override;

    // The centre selection as GUIDs: every column selected gives whole rows,
    // else every row whole columns, else the rows and columns that hold a
    // selected cell. False (lists untouched) with nothing selected.
    bool getSelectedGUIDs(QStringList& rowGUIDs, QStringList& colGUIDs, bool& wholeRows, bool& wholeCols);
    // Rows of a result table as GUIDs; false for the subset models.
    bool getSelectedBiplotRowGUIDs(QStringList& sampleGUIDs, QStringList& variableGUIDs);
    bool getSelectedResultRowGUIDs(QStringList& guids);
    // Adds the rows (rows true) or columns with these GUIDs to the centre
    // selection. With plot lines (xLine + yLine not 0) only their two cells
    // of each marked line are selected, and from then on only those lines
    // can be selected.
    bool selectByGUIDs(const QStringList& guids, bool rows, int xLine, int yLine);
    bool selectBiplotRowsByGUIDs(const QStringList& sampleGUIDs, const QStringList& variableGUIDs);
    bool selectResultRowsByGUIDs(const QStringList& guids);

    QTableView* centreTable() const;
    QTableView* fixedColumnTable() const;
    QTableView* fixedRowTable() const;
    QPushButton* cornerButton() const { return m_corner; }
    QPushButton* lockButton() const { return m_lock; }

    // True: the corner menu offers no "Create Subset" (tables of results).
    bool noCreateSubset = false;

signals:
    void showGraphicsSignal();
    void updata_project(QString guid);
    void updata_project();
    void updateBaseDataSignal();

public slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    void on_fixColTabWidthChanged(int logicalIndex, int oldSize, int newSize);
    void on_fixRowTabHeightChanged(int logicalIndex, int oldSize, int newSize);
    void on_buttonSelecteAll_clicked();
    void on_buttonSelecteAll_pressed();
    void on_FixColTab_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void on_FixRowTab_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void on_centTab_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void on_FixRowTab_modelReset();
    void on_FixColTab_modelReset();
    void on_CentTab_modelReset();
    void on_fixRowTab_VHeader_sectionDoubleClicked(int logicalIndex);
    void on_fixColTab_HHeader_sectionDoubleClicked(int logicalIndex);
    void on_CentTabMenu(const QPoint& pos);
    void on_FixRowTabMenu(const QPoint& pos);
    void on_FixColTabMenu(const QPoint& pos);
    void on_BtnMenu(const QPoint& pos);
    void on_CentHHeaderTabMenu(const QPoint& pos);
    void on_CentVHeaderTabMenu(const QPoint& pos);
    void on_FixRowVHeadTabMenu(const QPoint& pos);
    void on_FixColHHeadTabMenu(const QPoint& pos);
    void slot_ItemChanged(const QModelIndex& index);
    bool CentCopy();
    bool CentFind();
    bool DialogFind();
    void DialogFindClose();
    bool CentIncsort();
    bool CentDecsort();
    bool CentRowSkip();
    bool CentColSkip();
    bool CentLoadDataToBase();
    bool CentAddToFavorites();
    bool FixColCopy();
    bool FixColFind();
    bool FixColDialogFind();
    bool FixColIncsort();
    bool FixColDecsort();
    bool FixColRowSkip();
    bool FixRowCopy();
    void createSelectedDataMatrix();
    void viewPlotActionTrigger();

private:
    // Builds a context menu (null entries are left out) and runs it.
    void runMenu(bool corner, bool centre);
    bool isSubsetCentre() const;

    subTableView* m_fixCol = nullptr;
    subTableView* m_fixRow = nullptr;
    subTableView* m_centre = nullptr;
    QPushButton* m_corner = nullptr;
    QPushButton* m_lock = nullptr;
    QScrollBar* m_hbar = nullptr;
    QScrollBar* m_vbar = nullptr;
    QLineEditDelegate* m_delegate = nullptr;
    QPointer<dialogfind> m_findDialog;
    int m_xLine = 0;
    int m_yLine = 0;
    bool m_linesAreRows = true;
};
