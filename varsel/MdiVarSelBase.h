#pragma once

#include <QMap>
#include <QModelIndexList>
#include <QPoint>
#include <QStandardItemModel>
#include <QString>

#include <armadillo>

#include "plot2d/view/MdiChildMatrixPlot.h"

class QMenu;
class QSplitter;
class QTableView;
class QwtPlot;
class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeVarSelPlotBase;
} // namespace Interfaces
} // namespace KVB

// The window of a finished variable selection: the method's criterion over
// the variables with its limit lines and the selected and forced variables
// marked, beside a table of the selected variables; on request a table of
// all variables with the state of each. Holds everything the method windows
// share (layout, tables, menus, sorting, copying) and the drawing and
// filling steps they call from their constructors; a method window decides
// which numbers of its command it shows and fills the all-variable table
// when it is first shown (doWhenFirstShowAllVarTable).
//
// Variables are numbered from 1 wherever the user sees them. Indices of the
// command that lie beyond the values are never drawn or listed.
class MdiVarSelBase : public MdiChildMatrixPlot
{
    Q_OBJECT
public:
    MdiVarSelBase(QWidget* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiVarSelBase() override;

    // A window made without a page (the window factory's) gets its page and
    // its groups here, once.
    void createRibbonGroups(Qtitan::RibbonPage* page) override;

    QTableView* selectedVariablesTable() const { return selectedVarTable; }
    QTableView* allVariablesTable() const { return allVarTable; }
    QMenu* allVariablesMenu() const { return allVarMenu; }
    QMenu* selectedVariablesMenu() const { return selectedVarMenu; }
    QWidget* plotPage() const { return m_plotPage; }

signals:
    void firstShowAllVarTableSignal();

public slots:
    void showSelectedVarInTable();
    void showAllVarInTable();
    void showContextMenu(const QPoint& pos);
    void showContextMenuSelectedVar(const QPoint& pos);

protected slots:
    void changeHeader0Icon(bool bSelectedOrAllVarTable);
    void changeHeader0Icon();
    void changeSortSelectedVarTable(int colNo);
    void changeSortAllVarTable(int colNo);
    void changeHeader0IconForNoValCol(bool bSelectedOrAllVarTable);
    void changeHeader0IconForNoValCol();
    void changeSortForNoValColSelectedVarTable(int colNo);
    void changeSortForNoValColAllVarTable(int colNo);
    void initTable();
    void initTableForNoValCol();
    virtual void doWhenFirstShowAllVarTable() = 0;
    bool copySlotSelectedVar();
    bool copySlotAllVar();

protected:
    void drawBasicResult(const arma::rowvec& values, QwtPlot* plot, bool singleLine, unsigned noiseCount);
    void drawHorizontalLines(const arma::rowvec& values, QwtPlot* plot, double& threshold, bool singleLine);
    void drawSelectedMarks(const arma::rowvec& values, QwtPlot* plot);
    void applyCurveProperties();
    void fillSelectedVarTable(const arma::rowvec& values, int noiseCount);
    void fillSelectedVarTableForNoValCol(int varCount);
    void fillAllVarTable(const arma::rowvec& values);
    void fillAllVarTableForNoValCol(int varCount);
    bool copySelectionToClipboard(QModelIndexList indexes);

    // The three marker curves (selected, forced in, forced out) with their
    // default looks, not yet plotted.
    void createMarkerCurves();
    // A new curve of the plot tagged with the node's identifier of a role.
    QwtPlotCurve* makeCurve(const QString& title, int role);
    // The indices of a vector of the command below `limit`, in their order.
    static arma::Col<unsigned int> below(const arma::Col<unsigned int>& indices, arma::uword limit);
    // Windows without a plot keep the page disabled whatever is shown.
    void setPlotOperationsAllowed(bool allowed) { m_plotOperationsAllowed = allowed; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    KVB::Interfaces::NodeVarSelPlotBase* varSelNode = nullptr;
    QwtPlotCurve* basicResultCurve = nullptr;
    QwtPlotCurve* horizontalLine1Curve = nullptr;
    QwtPlotCurve* horizontalLine2Curve = nullptr;
    QwtPlotCurve* selectedCurve = nullptr;
    QwtPlotCurve* includedCurve = nullptr;
    QwtPlotCurve* excludedCurve = nullptr;
    QwtPlotCurve* noiseCurve = nullptr;
    QTableView* selectedVarTable = nullptr;
    QTableView* allVarTable = nullptr;
    QStandardItemModel selectedVarModel;
    QStandardItemModel allVarModel;
    QSplitter* splitter = nullptr;
    QMap<int, QString> varStateMap;
    QMenu* allVarMenu = nullptr;
    QMenu* selectedVarMenu = nullptr;
    bool selectedSortAscending[3] = {false, false, false};
    bool allSortAscending[3] = {false, false, false};

private:
    void sortTable(bool selectedTable, int colNo, int columns);
    void setHeaderIcon(QStandardItemModel& model, int column, int columns, const QString& icon);
    // Deletes the curves the plot does not own (never plotted) and forgets
    // every curve; called before the plot goes.
    void releaseCurves();

    QWidget* m_plotPage = nullptr;
    bool m_plotOperationsAllowed = true;
};
