#pragma once

#include <QDomElement>
#include <QString>

namespace KVB {
namespace Interfaces {

// How a plot node draws its data.
enum PlotCurveType {
    PlotLine = 0,
    PlotScatter = 1,
    PlotNone = 2,
    PlotArea = 3,
    PlotStick = 4,
    PlotBar = 5,
    Plot3DScatter = 6,
    Plot3DSurface = 7,
    PlotImage = 8
};

// Which lines of the plotted subset become curves: 0 "Row First", one curve
// per row with its points running over the columns; 1 "Column First", one
// curve per column.
enum PlotRowColType { PlotRowFirst = 0, PlotColFirst = 1 };

// The plot settings of a plot node.
//
// Besides curve type and row/column type: the exterior code of scatter plots
// (0 external: lines against an x axis; 1 internal: two or three lines of the
// subset against each other), the x- and y-axis keys with their numeric flags
// (a key is "theNumberFromOne" for the running numbers 1, 2, ..., or the GUID
// of a name line, numeric flag false, or of an X row or Y column, numeric flag
// true), the symbol column key (GUID of the Y column whose values split the
// points into classes, empty for none), and the flags that result windows set
// on their nodes.
class PlotInterface
{
public:
    static QString numberFromOneKey();

    explicit PlotInterface(int rowColType = PlotRowFirst, int curveType = PlotLine);
    virtual ~PlotInterface();

    int getPlotCurveType() const { return m_curveType; }
    // Codes outside 0 to 8 are ignored.
    void setPlotCurveType(int type);
    int getPlotRowColType() const { return m_rowColType; }
    // Codes other than 0 and 1 are ignored.
    void setPlotRowColType(int type);
    int getExteriorPlotType() const { return m_exteriorType; }
    // Codes other than 0 and 1 are ignored.
    void setExteriorPlotType(int type);

    QString getAxisXKey() const { return m_axisXKey; }
    void setAxisXKey(const QString& key) { m_axisXKey = key; }
    bool isAxisXNumeric() const { return m_axisXNumeric; }
    void setAxisXNumeric(bool on) { m_axisXNumeric = on; }
    QString getAxisYKey() const { return m_axisYKey; }
    void setAxisYKey(const QString& key) { m_axisYKey = key; }
    bool isAxisYNumeric() const { return m_axisYNumeric; }
    void setAxisYNumeric(bool on) { m_axisYNumeric = on; }
    QString getSymbolColumnKey() const { return m_symbolColumnKey; }
    void setSymbolColumnKey(const QString& key) { m_symbolColumnKey = key; }

    // The six settings that the plot-type dialogs choose, in this order.
    void setPlotInterface(const QString& axisXKey, const QString& axisYKey, int exteriorType,
                          bool axisXNumeric, bool axisYNumeric, const QString& symbolColumnKey);

    // The plot shows a computed result that its window draws itself.
    bool isResultPlot() const { return m_resultPlot; }
    void setResultPlot(bool on) { m_resultPlot = on; }
    // A second plot of the same result; its line group offers no panel.
    bool isSecondPlot() const { return m_secondPlot; }
    void setSecondPlot(bool on) { m_secondPlot = on; }
    // The window leaves the enabled state of its ribbon page alone.
    bool isPageStateFixed() const { return m_pageStateFixed; }
    void setPageStateFixed(bool on) { m_pageStateFixed = on; }
    // The window offers marking of samples and variables.
    bool isMarkingEnabled() const { return m_markingEnabled; }
    void setMarkingEnabled(bool on) { m_markingEnabled = on; }
    // The table of a result plot shows one result row per marked item.
    bool isResultRowsMarked() const { return m_resultRowsMarked; }
    void setResultRowsMarked(bool on) { m_resultRowsMarked = on; }

protected:
    // Called after the curve type, row/column type or exterior code changed.
    virtual void plotSettingsChanged();

    void savePlotInterface(QDomElement& element) const;
    // Raises FileFormatError for malformed or out-of-range codes.
    void readPlotInterface(const QDomElement& element);

private:
    int m_curveType;
    int m_rowColType;
    int m_exteriorType = 0;
    QString m_axisXKey;
    bool m_axisXNumeric = true;
    QString m_axisYKey;
    bool m_axisYNumeric = true;
    QString m_symbolColumnKey;
    bool m_resultPlot = false;
    bool m_secondPlot = false;
    bool m_pageStateFixed = false;
    bool m_markingEnabled = true;
    bool m_resultRowsMarked = false;
};

} // namespace Interfaces
} // namespace KVB
