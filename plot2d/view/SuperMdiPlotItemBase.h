#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <armadillo>

class QComboBox;
class QStandardItem;
class QwtPlotCurve;
class QwtPlotEx;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
class SuperNodeMatrixSubSetPlotBase;
class SuperProperty;
} // namespace Interfaces
} // namespace KVB

// What the two kinds of overlay item share: the item's curve and its
// selection highlight, its row in the property editor's tree (showing the
// item's name, keyed by its GUID), its style panel while it is selected,
// and picking by a press near one of its points.
class SuperMdiPlotItemBase : public QObject
{
    Q_OBJECT
public:
    ~SuperMdiPlotItemBase() override;

    QString guid() const { return m_guid; }
    QString name() const { return m_name; }
    bool eachRow() const { return m_eachRow; }
    KVB::Interfaces::SuperProperty* style() const { return m_style; }
    QwtPlotCurve* curve() const { return m_curve; }
    QwtPlotCurve* highlight() const { return m_highlight; }
    QwtPlotEx* plotWidget() const { return m_plotWidget; }
    QStandardItem* treeRow() const { return m_treeRow; }
    QWidget* panel() const { return m_panel; }
    const arma::vec& xValues() const { return m_x; }
    const arma::vec& yValues() const { return m_y; }

    // Sets the style code (0 line, 1 scatter, 2 stick, 3 area, 4 bar) and
    // draws the item again.
    virtual void restyle(int style) = 0;
    // Deletes the style panel if it is open.
    void closePanel();

    // The selector texts of a matrix's lines: its first name line when it
    // has one, else "R 1", "R 2", ... (rows) or "C 1", ... (columns).
    static QStringList lineLabels(const KVB::Interfaces::NodeMatrix* matrix, bool rows);
    // Line i of the matrix (a row or a column) into y and its positions
    // 0, 1, ... into x; false (x and y untouched) when i is out of range.
    static bool lineOf(const KVB::Interfaces::NodeMatrix* matrix, bool rows, int i, arma::vec& x, arma::vec& y);

public slots:
    virtual void plot() = 0;
    void isSelected(QString guid);
    void isSelected(QPointF pos);
    virtual void showMatrix() = 0;

protected:
    SuperMdiPlotItemBase(const QString& guid, QwtPlotEx* plotWidget,
                         KVB::Interfaces::SuperNodeMatrixSubSetPlotBase* node);
    // Reads name, row flag and style from the node and makes the curves;
    // false when the node is missing.
    bool readNode();
    // Connects a selector, the property tree and the picker to the item.
    void connectInputs(QComboBox* selector);
    void ensureTreeRow();
    void resetZoomBase();
    void replot();
    // The item's points as drawn (the shorter of x and y; pairs with a
    // missing value left out).
    QVector<QPointF> points() const;
    void showHighlight();
    void openPanel();
    virtual QWidget* makePanel(QWidget* parent) = 0;

    QwtPlotCurve* m_highlight = nullptr;
    QwtPlotCurve* m_curve = nullptr;
    KVB::Interfaces::SuperProperty* m_style = nullptr;
    QString m_name;
    bool m_eachRow = true;
    QString m_guid;
    arma::vec m_x;
    arma::vec m_y;
    int m_pickTolerance = 10;
    QPointer<QwtPlotEx> m_plotWidget;
    QStandardItem* m_treeRow = nullptr;
    QPointer<QWidget> m_panel;
    QPointer<KVB::Interfaces::SuperNodeMatrixSubSetPlotBase> m_node;
};
