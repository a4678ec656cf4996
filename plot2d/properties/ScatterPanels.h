#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "nodes/plot/NodeMatrixSubSetPlot.h"

class DotRootPropertyWidget;
class DotRootPropertyWidget2;
class InternalScatterColPropertyWidget;
class PlotState;
class Property;
class QWidget;
class QwtPlotCurve;
class SymbolCurve;

// The scatter panels of a plot's property dialog and the point labels they
// choose: the scatter group panel (labels on or off and their source; the
// biplot variant with a source for scores and one for loadings) and the
// per-sample symbol panels of result plots' symbol curves. The panels are
// built into the dialog's panel area and kept; the labels they ask for are
// drawn through the plot's state. The dialog owns it and forwards its
// scatter-label members here.
class ScatterPanels : public QObject
{
    Q_OBJECT
public:
    ScatterPanels(PlotState* state, Property* dialog, QWidget* container);

    // Builds the scatter group panel that fits the plot, wires it to the
    // label slots and shows the stored label state. Nothing unless the plot
    // is a scatter plot.
    void createDotRootWidget();
    DotRootPropertyWidget* dotRootWidget() const;
    DotRootPropertyWidget2* dotRootWidget2() const;
    // Data plots: (re)labels the curve from the "Selected Label" source.
    void updateScatterLabels(QwtPlotCurve* curve);
    void createResultLabels(QwtPlotCurve* curve);
    void createSymbolCurveLabels(SymbolCurve* curve);
    void createBiplotLabels(QwtPlotCurve* curve, bool ofSymbolCurve, SymbolCurve* symbolCurve);

    // Shows the panel of the scatter series `key` (building the panels of
    // every symbol curve on first use); false when the key is no symbol
    // curve of an internal-column result plot (then the plain scatter panel
    // is wanted).
    bool showScatterColPanel(const QString& key);
    // The per-sample panel shown last, or null.
    InternalScatterColPropertyWidget* currentScatterColPanel() const { return m_currentScatterColPanel; }

public slots:
    void scatterLabelChangedCheckBox();
    void scatterLabelChangedComboBox();
    void scatterLabelChangedInteriorColCheckBox();
    void scatterLabelChangedInteriorColComboBox();
    void scatterLabelChangedAlgorithmCheckBox();
    void scatterLabelChangedAlgorithmComboBox();
    void scatterLabelChangedAlgorithmInteriorColCheckBox();
    void scatterLabelChangedAlgorithmInteriorColComboBox();
    void scatterLabelChangedAlgorithmCheckBox2();
    void scatterLabelChangedAlgorithmComboBox2();

private slots:
    // The series were cleared: the scatter group panels go.
    void deleteDotRootPanels();
    // The symbol curve of a per-sample panel went: the panel goes too.
    void dropScatterColPanel(InternalScatterColPropertyWidget* panel);

private:
    void applyLabelCheckBox(void (ScatterPanels::*fill)());
    bool interiorByRows() const;
    bool isBiplot() const;
    void wireScatterColPanel(InternalScatterColPropertyWidget* panel, bool biplotSlots);
    void linkScatterColPanels();

    PlotState* m_state;
    Property* m_dialog;
    QWidget* m_container;
    // Null once the node is gone (a window can outlive its node briefly).
    QPointer<KVB::Interfaces::NodeMatrixSubSetPlot> m_node;
    QPointer<DotRootPropertyWidget> m_dotRoot;
    QPointer<DotRootPropertyWidget2> m_dotRoot2;
    InternalScatterColPropertyWidget* m_currentScatterColPanel = nullptr;
};
