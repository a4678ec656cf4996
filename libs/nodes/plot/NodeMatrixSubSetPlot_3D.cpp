/*
 * Turns the lines of a matrix subset into axis values, axis labels and point data for a 3-D
 * scatter plot, and condenses the plot's layout into integer codes. The axis getters look a key up
 * in the parent matrix's GUID lists at the time of the call and copy the matching line into the
 * caller's container, leaving it empty when nothing matches. The constructors all end in the
 * protected one, which hands the base class the table of fixed property records. Saving, reading
 * and copying run the base class first and then handle the four mark lists kept here.
 */
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/props/PlotTittleProperty_3D.h"
#include "nodes/props/ScatterLegendProperty_3D.h"
#include "nodes/props/ScatterRootProperty_3D.h"
#include "nodes/io/XMLIO.h"
#include "nodes/props/axisXProperty_3D.h"
#include "nodes/props/axisYProperty_3D.h"
#include "nodes/props/axisZProperty_3D.h"

namespace KVB {
namespace Interfaces {

namespace {
// Gives each property class a creating function of the same signature, so that one table can hold
// them all. Each call allocates a new object.
template <class T>
PropertyBase* make()
{
    return new T;
}
} // namespace

// Pairs each fixed key with the function that creates its property. The class given to make must
// fit the class the matching getter asks findProperty for, so a changed type has to be changed in
// both places.
QVector<NodeMatrixSubSetPlot::FixedRecord> NodeMatrixSubSetPlot_3D::fixedRecords3D()
{
    return {
        {axisX3DKey(), &make<axisXProperty_3D>},
        {axisY3DKey(), &make<axisYProperty_3D>},
        {axisZ3DKey(), &make<axisZProperty_3D>},
        {tittle3DKey(), &make<PlotTittleProperty_3D>},
        {scatterLegend3DKey(), &make<ScatterLegendProperty_3D>},
        {scatterRoot3DKey(), &make<ScatterRootProperty_3D>},
    };
}

NodeMatrixSubSetPlot_3D::NodeMatrixSubSetPlot_3D(const QString& name, NodeBase* parent)
    : NodeMatrixSubSetPlot_3D(Kind::SubSet, name, PlotRowFirst, Plot3DScatter, nullptr, QStringList(), QStringList())
{
    // Attaching happens in the body, after the delegated constructor has finished, so the parent
    // receives a node whose base and members are already built.
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixSubSetPlot_3D::NodeMatrixSubSetPlot_3D(const QString& name, int rowColType, int curveType,
                                                 NodeMatrix* matrix, const QStringList& rowGUIDs,
                                                 const QStringList& colGUIDs, NodeBase* parent)
    : NodeMatrixSubSetPlot_3D(Kind::SubSet, name, rowColType, curveType, matrix, rowGUIDs, colGUIDs)
{
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixSubSetPlot_3D::NodeMatrixSubSetPlot_3D(Kind kind, const QString& name, int rowColType, int curveType,
                                                 NodeMatrix* matrix, const QStringList& rowGUIDs,
                                                 const QStringList& colGUIDs)
    : NodeMatrixSubSetPlot(kind, name, rowColType, curveType, matrix, rowGUIDs, colGUIDs, fixedRecords3D(), false)
{
}

// The record table and the getters both take their strings from these functions, so each key is
// spelled in one place.
QString NodeMatrixSubSetPlot_3D::axisX3DKey() { return QStringLiteral("#AxisX3D"); }
QString NodeMatrixSubSetPlot_3D::axisY3DKey() { return QStringLiteral("#AxisY3D"); }
QString NodeMatrixSubSetPlot_3D::axisZ3DKey() { return QStringLiteral("#AxisZ3D"); }
QString NodeMatrixSubSetPlot_3D::tittle3DKey() { return QStringLiteral("#Title3D"); }
QString NodeMatrixSubSetPlot_3D::scatterLegend3DKey() { return QStringLiteral("#ScatterLegend3D"); }
QString NodeMatrixSubSetPlot_3D::scatterRoot3DKey() { return QStringLiteral("#ScatterRoot3D"); }

axisXProperty_3D* NodeMatrixSubSetPlot_3D::getAxisXProperty3D() const { return findProperty<axisXProperty_3D>(axisX3DKey()); }
axisYProperty_3D* NodeMatrixSubSetPlot_3D::getAxisYProperty3D() const { return findProperty<axisYProperty_3D>(axisY3DKey()); }
axisZProperty_3D* NodeMatrixSubSetPlot_3D::getAxisZProperty3D() const { return findProperty<axisZProperty_3D>(axisZ3DKey()); }
PlotTittleProperty_3D* NodeMatrixSubSetPlot_3D::getTittleProperty3D() const
{
    return findProperty<PlotTittleProperty_3D>(tittle3DKey());
}
ScatterLegendProperty_3D* NodeMatrixSubSetPlot_3D::getScatterLegendProperty3D() const
{
    return findProperty<ScatterLegendProperty_3D>(scatterLegend3DKey());
}
ScatterRootProperty_3D* NodeMatrixSubSetPlot_3D::getScatterRootProperty3D() const
{
    return findProperty<ScatterRootProperty_3D>(scatterRoot3DKey());
}

// ---------------------------------------------------------------- kinds

int NodeMatrixSubSetPlot_3D::getConcretePlotType3D() const
{
    // The result works out as 2 * exterior code + row/column type: an inner plot by columns gives
    // 2 + 1 = 3, an exterior one by columns gives 1.
    const int rowCol = getPlotRowColType();
    if (getExteriorPlotType() == 1)
        return rowCol == PlotColFirst ? 3 : 2;
    return rowCol;
}

int NodeMatrixSubSetPlot_3D::axisKind(const QString& key, bool x) const
{
    const NodeMatrix* p = getParentMatrix();
    // Without a parent matrix no key can be resolved, so the axis counts as running numbers;
    // numberFromOneKey asks for them outright.
    if (!p || key.isEmpty() || key == numberFromOneKey())
        return 0;
    // Value lines are searched before label lines, so a key found in both lists counts as kind 2.
    if ((x ? p->getXrowGUIDs() : p->getYcolGUIDs()).contains(key))
        return 2;
    if ((x ? p->getColNamesGUIDs() : p->getRowNamesGUIDs()).contains(key))
        return 1;
    return 0;
}

int NodeMatrixSubSetPlot_3D::getExteriorPlotType3D() const
{
    // Kinds run from 0 to 2 and the row/column type from 0 to 1, so 2 * y kind + type stays within
    // 0 to 5 and the factor 6 keeps x apart: no two combinations share a code. An X row (2) with a
    // name column (1) and one series per column gives 12 + 2 + 1 = 15; the highest code is 17. The
    // exterior type is not checked here, so the caller has to know that the plot is exterior.
    return 6 * axisKind(getAxisXKey(), true) + 2 * axisKind(getAxisYKey(), false) + getPlotRowColType();
}

// ---------------------------------------------------------------- contents

void NodeMatrixSubSetPlot_3D::getSelectedAxisXContents(arma::Row<double>& values) const
{
    const NodeMatrix* p = getParentMatrix();
    // indexOf gives -1 for an unknown key, the same value used for a missing matrix, so one test
    // covers both. The index counts the matrix's X rows, while the loop below counts the subset's
    // columns.
    const int xRow = p ? p->getXrowGUIDs().indexOf(getAxisXKey()) : -1;
    if (xRow < 0) {
        values.reset();
        return;
    }
    const int cols = getMatColNum();
    // set_size does not fill the elements; the loop has to write every one of them.
    values.set_size(arma::uword(cols));
    for (int c = 0; c < cols; ++c)
        values[arma::uword(c)] = getX(xRow, c);
}

void NodeMatrixSubSetPlot_3D::getSelectedAxisXContents(QStringList& texts) const
{
    const NodeMatrix* p = getParentMatrix();
    // Passing -1 on is fine: getSelectedColNames then clears the list and returns.
    getSelectedColNames(texts, p ? p->getColNamesGUIDs().indexOf(getAxisXKey()) : -1);
}

void NodeMatrixSubSetPlot_3D::getSelectedAxisYContents(arma::Col<double>& values) const
{
    const NodeMatrix* p = getParentMatrix();
    // Only Y columns are searched, so a key that names a name column gives an empty vector here;
    // its texts come from the QStringList overload.
    const int yCol = p ? p->getYcolGUIDs().indexOf(getAxisYKey()) : -1;
    if (yCol < 0) {
        values.reset();
        return;
    }
    const int rows = getMatRowNum();
    values.set_size(arma::uword(rows));
    for (int r = 0; r < rows; ++r)
        values[arma::uword(r)] = getY(r, yCol);
}

void NodeMatrixSubSetPlot_3D::getSelectedAxisYContents(QStringList& texts) const
{
    const NodeMatrix* p = getParentMatrix();
    getSelectedRowNames(texts, p ? p->getRowNamesGUIDs().indexOf(getAxisYKey()) : -1);
}

void NodeMatrixSubSetPlot_3D::getSelectedYsValue(arma::Col<double>& values) const
{
    const NodeMatrix* p = getParentMatrix();
    // Same lookup as for the y-axis values but by the symbol column key, so the result does not
    // depend on the chosen y axis.
    const int yCol = p ? p->getYcolGUIDs().indexOf(getSymbolColumnKey()) : -1;
    if (yCol < 0) {
        values.reset();
        return;
    }
    const int rows = getMatRowNum();
    values.set_size(arma::uword(rows));
    for (int r = 0; r < rows; ++r)
        values[arma::uword(r)] = getY(r, yCol);
}

arma::mat NodeMatrixSubSetPlot_3D::getMatDataRow(int row) const
{
    const int cols = getMatColNum();
    // The index counts rows of the subset. Outside it the result is 0 x 0, so callers need to test
    // for an empty matrix before reading elements.
    if (row < 0 || row >= getMatRowNum())
        return arma::mat();
    arma::mat out(1, arma::uword(cols));
    for (int c = 0; c < cols; ++c)
        out(0, arma::uword(c)) = getMatData(row, c);
    return out;
}

arma::mat NodeMatrixSubSetPlot_3D::getMatDataCol(int col) const
{
    const int rows = getMatRowNum();
    if (col < 0 || col >= getMatColNum())
        return arma::mat();
    // For a subset of 5 rows and 3 columns this is 5 x 1, where getMatDataRow gives 1 x 3.
    arma::mat out(arma::uword(rows), 1);
    for (int r = 0; r < rows; ++r)
        out(arma::uword(r), 0) = getMatData(r, col);
    return out;
}

void NodeMatrixSubSetPlot_3D::getSelectedRowNames(QStringList& names, int nameCol) const
{
    // Clearing comes first so that the early return does not leave names from an earlier call.
    names.clear();
    const NodeMatrix* p = getParentMatrix();
    if (!p || nameCol < 0 || nameCol >= p->getRowNamesNum())
        return;
    const int rows = getMatRowNum();
    names.reserve(rows);
    for (int r = 0; r < rows; ++r)
        names.append(getFixedColHead(r, nameCol));
}

void NodeMatrixSubSetPlot_3D::getSelectedColNames(QStringList& names, int labelRow) const
{
    names.clear();
    const NodeMatrix* p = getParentMatrix();
    // The label row is checked against the whole matrix's label rows, whereas the loop covers only
    // the subset's columns.
    if (!p || labelRow < 0 || labelRow >= p->getColNamesNum())
        return;
    const int cols = getMatColNum();
    names.reserve(cols);
    for (int c = 0; c < cols; ++c)
        names.append(getFixedRowHead(labelRow, c));
}

// ---------------------------------------------------------------- persistence

void NodeMatrixSubSetPlot_3D::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeMatrixSubSetPlot::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("Plot3DData"));
    XMLIO::saveStringList(doc, e, QStringLiteral("MarkedColumns"), m_markedColumns, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("MarkedRows"), m_markedRows3D, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("MarkedVariables"), m_markedVariables, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("MarkedSamples"), m_markedSamples, true);
    content.appendChild(e);
}

void NodeMatrixSubSetPlot_3D::ReadFromXML_Content(QDomElement& content)
{
    NodeMatrixSubSetPlot::ReadFromXML_Content(content);
    const QDomElement e = content.firstChildElement(QStringLiteral("Plot3DData"));
    // All four lists are read into locals before a member changes, so an exception in one read
    // leaves the marks as they were. The element and list names must match those in
    // Save2XML_Content.
    const QStringList columns = XMLIO::readStringList(e, QStringLiteral("MarkedColumns"), true);
    const QStringList rows = XMLIO::readStringList(e, QStringLiteral("MarkedRows"), true);
    const QStringList variables = XMLIO::readStringList(e, QStringLiteral("MarkedVariables"), true);
    const QStringList samples = XMLIO::readStringList(e, QStringLiteral("MarkedSamples"), true);
    m_markedColumns = columns;
    m_markedRows3D = rows;
    m_markedVariables = variables;
    m_markedSamples = samples;
}

void NodeMatrixSubSetPlot_3D::CopyContentFrom(const NodeBase* other)
{
    NodeMatrixSubSetPlot::CopyContentFrom(other);
    // qobject_cast gives null for a node of another class, and then only the base class's copying
    // takes place. The current series index and key stay as they are in this node.
    if (const auto* src = qobject_cast<const NodeMatrixSubSetPlot_3D*>(other)) {
        m_markedColumns = src->m_markedColumns;
        m_markedRows3D = src->m_markedRows3D;
        m_markedVariables = src->m_markedVariables;
        m_markedSamples = src->m_markedSamples;
    }
}

} // namespace Interfaces
} // namespace KVB
