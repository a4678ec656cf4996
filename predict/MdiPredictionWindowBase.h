#pragma once

#include <QPointer>

#include "plot2d/properties/DotRootPropertyPredictionWidget.h"
#include "results/MdiModelResultBase.h"

class ClassSymbolCurve;
class TaggedCurve;

namespace KVB {
namespace Interfaces {
class NodePredictionResultPlot;
}
} // namespace KVB

// The frame of the result windows of a validation or prediction: two
// sample sets side by side, the model's calibration set (series 1, blue in
// the table) and the new samples (series 2, red), each one curve that its
// toggle shows or hides, never both hidden. A scatter window draws one
// column of a set's X matrix against one of its Y matrix as dots; a line
// window draws one column (or the first column) of a set's matrix against
// the sample or component number. Every index is checked against its
// matrix: a set whose column does not exist is not drawn.
//
// A window derives from this as from MdiModelResultBase: its constructor
// calls createSeries, then finishConstruction; its createToolbar starts
// with addSetToggles.
class MdiPredictionWindowBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    ~MdiPredictionWindowBase() override;

    KVB::Interfaces::NodePredictionResultPlot* predictionNode() const;
    // True when the new samples are a validation set (reference values
    // known): the second set's matrix lies below a validation node.
    bool isValidationSet() const;
    bool isOrth() const;
    QAction* calAction() const { return m_calAction; }
    QAction* secondAction() const { return m_secondAction; }

    // The point-label panel the window gave the property dialog, or null.
    DotRootPropertyPredictionWidget* labelPanel() const { return m_labelPanel; }

public slots:
    void slot_calAction();
    void slot_preAction();
    // Labels both drawn sets as the label panel says ("Label Visible", the
    // source of each set: "No." numbers the points, the other choices are
    // the fixed row columns of the set's matrix), or takes them away.
    void slot_labelChanged();

protected:
    enum Form { Scatter, Line };
    enum Set { Calibration = 0, Second = 1 };

    MdiPredictionWindowBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node,
                            const QMetaObject& typedClass, Marking marking, const Titles& titles, Form form);

    // The name of the second set: "Validation Set" or "Prediction Set".
    QString secondSetName() const;
    // Both series, with the node's curve GUIDs and styles.
    void createSeries(const QString& calName, const QString& secondName);
    // The two set toggles, restored from the node; the second toggle reads
    // "Validation Set" for a validation unless keepPredictionText.
    void addSetToggles(const QString& calText, bool keepPredictionText = false);
    // Builds the point-label panel into the property dialog's panel area,
    // with the fixed row titles of the node's two matrices under the two
    // captions; the dialog shows it for the series group row.
    void createLabelPanel(const QString& caption1, const QString& caption2);
    // The stored "Suggested PC" flag chooses the suggestion once.
    void applyStoredSuggestion();

    // Draws (or removes, when hidden or out of range) one set: scatter of
    // column xc of mx against column yc of my; line of column c of m
    // against 1..n (0..n-1 with fromZero). Answers whether it was drawn.
    bool drawScatter(Set set, KVB::Interfaces::NodeMatrix* mx, int xc, KVB::Interfaces::NodeMatrix* my, int yc);
    bool drawLine(Set set, KVB::Interfaces::NodeMatrix* m, int c, bool fromZero = false);
    void hideSet(Set set);
    bool drawn(Set set) const { return m_sets[set].drawn; }
    bool shown(Set set) const;
    // The table of the drawn line sets, second set first when secondFirst.
    void fillLineTable(bool secondFirst);
    // The table of the drawn scatter sets, calibration first.
    void fillScatterTable();
    // Sample names along the bottom axis when only one set is drawn.
    void updateSampleAxis();

    QVector<ShownSet> shownSets() const override;

    QAction* m_calAction = nullptr;
    QAction* m_secondAction = nullptr;

private:
    struct SeriesSet
    {
        TaggedCurve* curve = nullptr;
        arma::vec x, y;
        KVB::Interfaces::NodeMatrix* matrix = nullptr;    // the points' rows
        KVB::Interfaces::NodeMatrix* ymatrix = nullptr;
        int xc = -1, yc = -1;
        bool drawn = false;
    };
    // Labels one set as the label panel says (none when hidden or off).
    void labelSet(Set set);

    Form m_form;
    SeriesSet m_sets[2];
    QPointer<DotRootPropertyPredictionWidget> m_labelPanel;
};
