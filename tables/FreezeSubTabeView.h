#pragma once

#include <QItemSelection>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <armadillo>

#include "tables/FrozenTableWidget.h"
#include "tables/dialogfind.h"

class QAbstractItemModel;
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
// The models belong to the caller: the three subset models
// (MatrixFixedCSubTableViewModel, MatrixFixedVSubTableViewModel,
// MatrixFixedHSubTableViewModel), or the three models of a result window
// (AlgorithmPlotModel, AlgorithmFixVModel, AlgorithmFixHModel), whose
// header models know the GUID of each centre row and column. Any other
// models are shown and copied; the GUID operations answer false for them.
// Null models are accepted: the view then shows nothing.
class FreezeSubTabeView : public FrozenTableWidget
{
    Q_OBJECT
public:
    FreezeSubTabeView(QAbstractItemModel* centre, QStandardItemModel* fixedColumns, QStandardItemModel* fixedRows,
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
    // Result tables: selects the whole centre rows (rows true) or columns
    // that stand for these GUIDs; getSelectedResultGUIDs gives the GUIDs of
    // the rows (columns) holding a selected cell, each once. False for
    // other models.
    bool selectResultByGUIDs(const QStringList& guids, bool rows);
    bool getSelectedResultGUIDs(bool rows, QStringList& guids);

    QPushButton* lockButton() const { return m_lock; }

    // True: the corner menu offers no "Create Subset" (tables of results).
    bool noCreateSubset = false;

signals:
    void showGraphicsSignal();
    void updata_project(QString guid);
    void updata_project();
    void updateBaseDataSignal();
    // Asks for the selected rows to be stored in the sample database.
    void signal_importToDatabase(const arma::mat& data, const QStringList& rowGUIDs, const QString& tableDefinition,
                                 const QString& tableName, bool hasX);

public:
    // The frame's slots, public here.
    using FrozenTableWidget::updateSectionWidth;
    using FrozenTableWidget::updateSectionHeight;
    using FrozenTableWidget::on_fixColTabWidthChanged;
    using FrozenTableWidget::on_fixRowTabHeightChanged;
    using FrozenTableWidget::on_buttonSelecteAll_clicked;
    using FrozenTableWidget::on_buttonSelecteAll_pressed;
    using FrozenTableWidget::on_FixColTab_selectionChanged;
    using FrozenTableWidget::on_FixRowTab_selectionChanged;
    using FrozenTableWidget::on_centTab_selectionChanged;
    using FrozenTableWidget::on_FixRowTab_modelReset;
    using FrozenTableWidget::on_FixColTab_modelReset;
    using FrozenTableWidget::on_CentTab_modelReset;
    using FrozenTableWidget::on_fixRowTab_VHeader_sectionDoubleClicked;
    using FrozenTableWidget::on_fixColTab_HHeader_sectionDoubleClicked;

public slots:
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
    // Sorts the subset by the current fixed column.
    bool sortFixCol(bool increasing);
    // Sorts the subset by the current centre column.
    bool sortCentre(bool increasing);

    subTableView* m_fixCol = nullptr;
    subTableView* m_fixRow = nullptr;
    subTableView* m_centre = nullptr;
    QPushButton* m_lock = nullptr;
    QLineEditDelegate* m_delegate = nullptr;
    QPointer<dialogfind> m_findDialog;
    int m_xLine = 0;
    int m_yLine = 0;
    bool m_linesAreRows = true;
};
