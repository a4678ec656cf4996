#pragma once

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/plot/PlotInterface.h"

namespace KVB {
namespace Interfaces {

class AreaRootProperty;
class axisXProperty;
class axisYProperty;
class BarRootProperty;
class CanvasProperty;
class DotRootProperty;
class DotRootProperty2;
class DotRootPropertyPrediction;
class InternalScatterColProperty;
class LegendProperty;
class LineObjectProperty;
class LineRootProperty;
class MarkOneByOneProperty;
class PlotTittleProperty;
class PropertyBase;
class Scatter3DProperty;
class StickRootProperty;
class Surface3DProperty;
class TextObjectProperty;

// A plot of a matrix: a subset of rows and columns (NodeMatrixSubSet) with
// plot settings (PlotInterface) and everything a plot window keeps between
// openings.
//
// Style records. The node owns a map from key text to style record
// (PropertyBase subclasses):
//  - fixed records, one per plot element, under keys the node holds (canvas,
//    legend, title, axes, one root per kind of series, ...). They exist from
//    construction on and cannot be removed or replaced by a record of another
//    class, so editors write into them without testing. Their keys begin with
//    '#', which no curve GUID ("{...}") and no series name (a number) does;
//  - one record per curve under the curve's GUID: the GUIDs of the plotted
//    rows (row/column type 0) or columns (type 1), each with the record class
//    of the curve type (LineProperty, DotProperty, AreaProperty,
//    StickProperty, BarProperty). The node creates them as curves appear and
//    drops them when their rows or columns leave the plot;
//  - records that windows and dialogs add under keys of their own (class
//    curves, series of 3-D graphs, result curves).
//
// Marks. The marked GUID list with its marks-are-rows flag belongs to the
// node; windows relay them through it: a view emits
// markedDataGUIDsChangedSignal (or calls markThisSlot); the node stores list
// and flag and emits markThisSignal to every view, the sender included.
//
// Saving: the node emits savedObjPropertySignal() before it writes itself
// (and before a copy is taken of it), so that open windows first store their
// drawn objects and one-by-one marks into the node. It does so only on its
// own thread (the GUI thread, where its windows are): a copy taken on
// another thread copies the records as they are stored and tells no window,
// whose answer would change the records while they are copied. Copies for
// computations leave plots out altogether (NodeBase::CloneForComputation).
class NodeMatrixSubSetPlot : public NodeMatrixSubSet, public PlotInterface
{
    Q_OBJECT
public:
    explicit NodeMatrixSubSetPlot(const QString& name = QString(), NodeBase* parent = nullptr);
    NodeMatrixSubSetPlot(const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                         const QStringList& rowGUIDs, const QStringList& colGUIDs, NodeBase* parent = nullptr);
    ~NodeMatrixSubSetPlot() override;

    int GetNodeType() const override { return NodeType::SubSetPlot; }
    QString GetIconPath() const override;
    // Base name of a new plot node of that curve type ("Line", "Scatter",
    // ...; empty for types without one).
    static QString plotBaseName(int curveType);

    // ------------------------------------------------------------ curves
    // GUIDs of the curves: the plotted rows for row/column type 0, the
    // plotted columns for type 1. Curve (or bar series) i is tagged with
    // entry i.
    virtual QStringList getGUIDs() const;
    // GUIDs of the curves of an internal scatter (one per class of the
    // symbol column, or one without it), and the call that makes them (and
    // their DotProperty records) when there are fewer than needed.
    QStringList getInteriorScatterColGUIDs() const { return m_interiorGUIDs; }
    void setInteriorScatterColGUIDs();
    // True when the scatter points are split over several curves, each
    // point's place kept by the plot: an internal scatter of rows.
    virtual bool isInteriorScatterCol() const;

    // Curves 1 and 2 of result plots (calibration and second set): their
    // GUIDs, style records, class GUID lists and matrices.
    QString getCurveGUID1() const { return m_curveGUID1; }
    QString getCurveGUID2() const { return m_curveGUID2; }
    // Created under the curve GUID when missing; null when the entry there
    // is a record of another class.
    InternalScatterColProperty* getProperty1();
    InternalScatterColProperty* getProperty2();
    // GUIDs of the classes of curve 1 / 2; the setters make sure there are at
    // least count of them, each with a DotProperty record.
    const QStringList& getGuid1Proprty() const { return m_guids1; }
    const QStringList& getGuid2Proprty() const { return m_guids2; }
    void setGuid1Proprty(int count);
    void setGuid2Proprty(int count);
    // Matrices drawn by curves 1 and 2 (x, and y for curves of two
    // matrices). Nodes of the same tree referred to by GUID; null when none
    // is set or it no longer exists.
    virtual NodeMatrix* getNodeMatrix1() const;
    virtual NodeMatrix* getNodeMatrix2() const;
    virtual NodeMatrix* getNodeMatrix1y() const;
    virtual NodeMatrix* getNodeMatrix2y() const;
    virtual void setNodeMatrix1(NodeMatrix* matrix);
    virtual void setNodeMatrix2(NodeMatrix* matrix);
    virtual void setNodeMatrix1y(NodeMatrix* matrix);
    virtual void setNodeMatrix2y(NodeMatrix* matrix);
    // The result matrix whose rows (or columns) a result plot shows; none
    // for plots of data. Result windows set it as they switch what they
    // draw: isRow true when the plotted points are the matrix's rows
    // (samples), false for its columns (variables).
    virtual NodeMatrix* getResultMatrix() const;
    virtual bool isResultMatrixRows() const;
    void setCurrentPlotNodeMatrix(NodeMatrix* matrix, bool isRow);
    NodeMatrix* getCurrentPlotNodeMatrix() const { return getResultMatrix(); }
    // Makes sure both per-point GUID lists of curves 1 and 2 hold at least
    // count entries.
    void setGuid1Guid2Proprty(int count);

    // ------------------------------------------------------------ style records
    const QMap<QString, PropertyBase*>& getPropertyMap() const { return m_properties; }
    // The record under key, or null.
    PropertyBase* findProperty(const QString& key) const { return m_properties.value(key, nullptr); }
    // The record under key as class T, or null when missing or of another class.
    template <class T>
    T* findProperty(const QString& key) const
    {
        return dynamic_cast<T*>(findProperty(key));
    }
    // Takes ownership of record and stores it under key, deleting the record
    // it replaces. A fixed key accepts only a record of its own class; a
    // refused record is deleted and false returned.
    bool insertProperty(const QString& key, PropertyBase* record);
    // Deletes the record under key; fixed records cannot be removed.
    bool removeProperty(const QString& key);
    bool isFixedPropertyKey(const QString& key) const;
    QStringList fixedPropertyKeys() const;

    static QString canvasKey();
    static QString legendKey();
    static QString tittleKey();
    static QString axisXPropertyKey();
    static QString axisYPropertyKey();
    static QString axisY2PropertyKey();
    static QString lineRootKey();
    static QString dotRootKey();
    static QString dotRoot2Key();
    static QString dotRootPredictionKey();
    static QString areaRootKey();
    static QString stickRootKey();
    static QString barRootKey();
    static QString scatter3DKey();
    static QString surface3DKey();

    // The fixed records of a 2-D plot node (never null on such a node).
    CanvasProperty* getCanvasProperty() const;
    LegendProperty* getLegendProperty() const;
    PlotTittleProperty* getTittleProperty() const;
    axisXProperty* getAxisXProperty() const;
    axisYProperty* getAxisYProperty() const;
    axisYProperty* getAxisY2Property() const;
    LineRootProperty* getLineRootProperty() const;
    DotRootProperty* getDotRootProperty() const;
    DotRootProperty2* getDotRootProperty2() const;
    DotRootPropertyPrediction* getDotRootPredictionProperty() const;
    AreaRootProperty* getAreaRootProperty() const;
    StickRootProperty* getStickRootProperty() const;
    BarRootProperty* getBarRootProperty() const;
    Scatter3DProperty* getScatter3DProperty() const;
    Surface3DProperty* getSurface3DProperty() const;

    // ------------------------------------------------------------ drawn objects and marks
    // The node owns the records in these maps; the clear calls delete them.
    QMap<QString, LineObjectProperty*>& savedLineObjProperty() { return m_lineObjects; }
    QMap<QString, TextObjectProperty*>& savedTextObjProperty() { return m_textObjects; }
    QMap<QString, MarkOneByOneProperty*>& savedMarkOneByOneProperty() { return m_markObjects; }
    void savedLineObjPropertyClear();
    void savedTextObjPropertyClear();
    void savedMarkOneByOnePropertyClear();

    // Marked GUIDs (changed in place by the windows) and whether they are
    // rows (samples) or columns (variables).
    QStringList& getMarkedGUIDs() { return m_marked; }
    const QStringList& getMarkedGUIDs() const { return m_marked; }
    void setMarkedGUIDs(const QStringList& guids) { m_marked = guids; }
    bool isMarkedRows() const { return m_markedRows; }
    void setMarkedRows(bool rows) { m_markedRows = rows; }
    // Window state kept between openings: mark kind (0 samples, 1
    // variables) and the X, Y and Z line selectors of internal scatters.
    int getMarkKind() const { return m_markKind; }
    void setMarkKind(int kind) { m_markKind = kind; }
    int getIndexX() const { return m_indexX; }
    int getIndexY() const { return m_indexY; }
    int getIndexZ() const { return m_indexZ; }
    void setIndexX(int i) { m_indexX = i; }
    void setIndexY(int i) { m_indexY = i; }
    void setIndexZ(int i) { m_indexZ = i; }

    // ------------------------------------------------------------ persistence
    void Save2XML(QDomDocument& doc, QDomElement& elem) override;
    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

public slots:
    // Stores the list and flag and passes them on with markThisSignal to
    // every view.
    void markThisSlot(QStringList& guids, bool isRow);

signals:
    void markedDataGUIDsChangedSignal(QStringList& guids, bool isRow);
    void markThisSignal(QStringList& guids, bool isRow);
    void savedObjPropertySignal();

protected:
    using Creator = PropertyBase* (*)();
    struct FixedRecord
    {
        QString key;
        Creator make;
    };
    // For the row-set, column-set, 3-D and combined-plot classes: the fixed
    // records the node holds, and whether it keeps one record per curve (2-D
    // plots of a matrix do). Does not attach the node to a parent.
    NodeMatrixSubSetPlot(Kind kind, const QString& name, int rowColType, int curveType, NodeMatrix* matrix,
                         const QStringList& rowGUIDs, const QStringList& colGUIDs,
                         const QVector<FixedRecord>& fixedRecords, bool curveRecords);
    static QVector<FixedRecord> fixedRecords2D();

    void CopyContentFrom(const NodeBase* other) override;
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;
    bool isPresentation() const override { return true; }
    void parentChanged() override;
    void plotSettingsChanged() override;

private:
    struct MatrixRef
    {
        QString guid;
        QPointer<NodeMatrix> node;
    };

    void init();
    // savedObjPropertySignal, when called on the node's own thread.
    void askViewsToStore();
    void createFixedRecords();
    // Makes sure every curve has a record of the curve type's class and
    // drops the records of curves no longer plotted; only while the node
    // reads a parent matrix.
    void ensureCurveProperties();
    PropertyBase* makeCurveRecord(int index) const;
    InternalScatterColProperty* curveProperty(const QString& key);
    void appendClassGUIDs(QStringList& list, int count);
    int interiorClassCount() const;
    NodeMatrix* resolve(const MatrixRef& ref) const;
    void setRef(MatrixRef& ref, NodeMatrix* matrix);
    void clearProperties();
    void relayMarks();

    QVector<FixedRecord> m_fixed;
    bool m_curveRecords;
    QMap<QString, PropertyBase*> m_properties;
    QSet<QString> m_curveKeys;                 // keys of per-curve records
    quint64 m_seenRevision = 0;
    bool m_seenParent = false;

    QStringList m_interiorGUIDs;
    QString m_curveGUID1;
    QString m_curveGUID2;
    QStringList m_guids1;
    QStringList m_guids2;
    MatrixRef m_matrix1, m_matrix2, m_matrix1y, m_matrix2y;
    MatrixRef m_current;
    bool m_currentRows = true;

    QMap<QString, LineObjectProperty*> m_lineObjects;
    QMap<QString, TextObjectProperty*> m_textObjects;
    QMap<QString, MarkOneByOneProperty*> m_markObjects;

    QStringList m_marked;
    bool m_markedRows = true;
    int m_markKind = 0;
    int m_indexX = 0;
    int m_indexY = 1;
    int m_indexZ = 2;
    int m_relayDepth = 0;
    bool m_relayPending = false;
};

} // namespace Interfaces
} // namespace KVB
