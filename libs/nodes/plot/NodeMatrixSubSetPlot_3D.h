#pragma once

#include <QStringList>

#include <armadillo>

#include "nodes/plot/NodeMatrixSubSetPlot.h"

namespace KVB {
namespace Interfaces {

class axisXProperty_3D;
class axisYProperty_3D;
class axisZProperty_3D;
class PlotTittleProperty_3D;
class ScatterLegendProperty_3D;
class ScatterRootProperty_3D;

// A 3-D scatter plot of a matrix subset.
//
// Inner plots (exterior code 1) take x, y and z from three lines of the
// subset: rows when the row/column type is 0 (the points are the columns),
// columns when it is 1 (the points are the rows), chosen by the X, Y and Z
// line indices; the symbol column key (the dependent variable) may group
// the rows into series. Exterior plots (code 0) draw the values over a grid
// of X (the subset's columns: running numbers, a label row or an X row named
// by the x-axis key) and Y (its rows: running numbers, a name column or a Y
// column named by the y-axis key), one series per row (type 0) or per column
// (type 1).
//
// Besides the 2-D plot node's state the node keeps four mark lists (marked
// columns and rows of inner plots, marked variables and samples of exterior
// plots), the series the 3-D property dialog is editing, and the fixed
// records of the 3-D graph (axes, title, legend, scatter root). Series
// records (ScatterProperty_3D) are stored under the series names.
class NodeMatrixSubSetPlot_3D : public NodeMatrixSubSetPlot
{
    Q_OBJECT
public:
    explicit NodeMatrixSubSetPlot_3D(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixSubSetPlot_3D(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                            const QStringList& rowGUIDs, const QStringList& colGUIDs, NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::SubSetPlot3D; }

    // 2: inner plot whose points are columns; 3: inner plot whose points are
    // rows; exterior plots: 0 one series per row, 1 one series per column.
    int getConcretePlotType3D() const;
    // Exterior plots: 6 * x kind + 2 * y kind + (0 series per row, 1 per
    // column), a kind being 0 running numbers, 1 running numbers labelled
    // with a label row (x) or name column (y), 2 the values of an X row (x)
    // or Y column (y). A key that names none of the matrix's lines counts as
    // running numbers.
    int getExteriorPlotType3D() const;

    // Values of the X row named by the x-axis key at the subset's columns;
    // empty when the key names no X row.
    void getSelectedAxisXContents(arma::Row<double>& values) const;
    // Texts of the label row named by the x-axis key at the subset's columns.
    void getSelectedAxisXContents(QStringList& texts) const;
    // Values of the Y column named by the y-axis key at the subset's rows.
    void getSelectedAxisYContents(arma::Col<double>& values) const;
    // Texts of the name column named by the y-axis key at the subset's rows.
    void getSelectedAxisYContents(QStringList& texts) const;
    // Values of the Y column named by the dependent-variable (symbol column)
    // key at the subset's rows.
    void getSelectedYsValue(arma::Col<double>& values) const;
    // One row (1 x columns) or column (rows x 1) of the subset's values;
    // empty outside the subset.
    arma::mat getMatDataRow(int row) const;
    arma::mat getMatDataCol(int col) const;
    // Names of the subset's rows in a name column, of its columns in a label
    // row; empty when there is no such line.
    void getSelectedRowNames(QStringList& names, int nameCol) const;
    void getSelectedColNames(QStringList& names, int labelRow) const;

    // Marks: columns and rows marked in inner plots (concrete types 2 and 3),
    // variables and samples marked in exterior plots (types 0 and 1).
    QStringList& getMarkedColumnGUIDs() { return m_markedColumns; }
    QStringList& getMarkedRowGUIDs() { return m_markedRows3D; }
    QStringList& getMarkedVariableGUIDs() { return m_markedVariables; }
    QStringList& getMarkedSampleGUIDs() { return m_markedSamples; }

    // The series whose panel the 3-D property dialog is building (not saved).
    int getCurrentSeriesIndex() const { return m_currentSeriesIndex; }
    void setCurrentSeriesIndex(int index) { m_currentSeriesIndex = index; }
    QString getCurrentSeriesKey() const { return m_currentSeriesKey; }
    void setCurrentSeriesKey(const QString& key) { m_currentSeriesKey = key; }

    static QString axisX3DKey();
    static QString axisY3DKey();
    static QString axisZ3DKey();
    static QString tittle3DKey();
    static QString scatterLegend3DKey();
    static QString scatterRoot3DKey();
    axisXProperty_3D* getAxisXProperty3D() const;
    axisYProperty_3D* getAxisYProperty3D() const;
    axisZProperty_3D* getAxisZProperty3D() const;
    PlotTittleProperty_3D* getTittleProperty3D() const;
    ScatterLegendProperty_3D* getScatterLegendProperty3D() const;
    ScatterRootProperty_3D* getScatterRootProperty3D() const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    NodeMatrixSubSetPlot_3D(Kind kind, const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                            const QStringList& rowGUIDs, const QStringList& colGUIDs);
    static QVector<FixedRecord> fixedRecords3D();
    void CopyContentFrom(const NodeBase* other) override;

private:
    int axisKind(const QString& key, bool x) const;

    QStringList m_markedColumns;
    QStringList m_markedRows3D;
    QStringList m_markedVariables;
    QStringList m_markedSamples;
    int m_currentSeriesIndex = -1;
    QString m_currentSeriesKey;
};

} // namespace Interfaces
} // namespace KVB
