/*
 * Builds the editing panel that belongs to one key of the plot's property tree. The key runs
 * through a chain of tests: fixed names first, then bar entries and the spectrogram, then curves
 * by series kind, and last the drawn objects. The first match wins, so a series whose key equals a
 * fixed name such as Legend or Line gets that fixed panel. The new panel is left visible at the
 * size of the panel area, and the result says whether one was built.
 */
#include "plot2d/properties/Property.h"

#include "plot2d/properties/AreaPropertyWidget.h"
#include "plot2d/properties/AreaRootPropertyWidget.h"
#include "plot2d/properties/BarPropertyWidget.h"
#include "plot2d/properties/BarRootPropertyWidget.h"
#include "plot2d/properties/CanvasPropertyWidget.h"
#include "plot2d/properties/DotPropertyWidget.h"
#include "plot2d/properties/LegendPropertyWidget.h"
#include "plot2d/properties/LineObjectPropertyWidget.h"
#include "plot2d/properties/LinePropertyWidget.h"
#include "plot2d/properties/LineRootPropertyWidget.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/PlotTittlePropertyWidget.h"
#include "plot2d/properties/SpectrogramPropertyWidget.h"
#include "plot2d/properties/StickPropertyWidget.h"
#include "plot2d/properties/StickRootPropertyWidget.h"
#include "plot2d/properties/TextObjectPropertyWidget.h"
#include "plot2d/properties/axisXPropertyWidget.h"
#include "plot2d/properties/axisYPropertyWidget.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_spectrogram.h>

// Panel construction by tree key. Every panel is a child of the panel area
// (widgetContainer()), takes its size and is stored in its member so that
// deletePanels, resizeEvent and doWhenSplitterMoved reach it. The
// conditions (result plot, two line curves ...) and the series highlight
// are handled by showSelectedWidget; this only builds.
bool Property::buildPanel(const QString& key)
{
    QWidget* area = widgetContainer();
    KVB::Interfaces::NodeMatrixSubSetPlot* n = node();
    QwtPlot* p = plot();
    // Stays null until a branch builds something; the common resize and show at the end work on
    // it.
    QWidget* built = nullptr;

    if (key == QLatin1String("Canvas")) {
        // The concrete type is kept in w because the signal connection needs it, while the chained
        // assignment hands the pointer on as a plain QWidget.
        auto* w = new CanvasPropertyWidget(n, p, m_grid, area);
        connect(w, &CanvasPropertyWidget::renderAntialiasedSignals, this, &Property::renderAntialiasedSlot);
        m_canvasWidget = built = w;
    } else if (key == QLatin1String("Legend")) {
        auto* w = new LegendPropertyWidget(n, p, this, area);
        if (m_picker)
            w->setLegendAction(m_picker->menuAction(PlotPicker::MenuLegend));
        m_legendWidget = built = w;
    } else if (key == QLatin1String("axisX")) {
        m_axisXWidget = built = new axisXPropertyWidget(n, p, area);
    } else if (key == QLatin1String("axisY")) {
        m_axisYWidget = built = new axisYPropertyWidget(n, p, area);
    } else if (key == QLatin1String("Tittle")) {
        m_tittleWidget = built = new PlotTittlePropertyWidget(n, p, area);
    } else if (key == QLatin1String("Line")) {
        auto* w = new LineRootPropertyWidget(n, p, seriesList(PlotState::KindLine), groupTitles(), area);
        w->setPropertyDialog(this);
        m_lineRootWidget = built = w;
    } else if (key == QLatin1String("Area")) {
        auto* w = new AreaRootPropertyWidget(n, seriesList(PlotState::KindArea), groupTitles(), area);
        w->setPropertyDialog(this);
        m_areaRootWidget = built = w;
    } else if (key == QLatin1String("Stick")) {
        auto* w = new StickRootPropertyWidget(n, seriesList(PlotState::KindStick), groupTitles(), area);
        w->setPropertyDialog(this);
        m_stickRootWidget = built = w;
    } else if (key == QLatin1String("Bar")) {
        m_barRootWidget = built = new BarRootPropertyWidget(n, groupTitles(), this, area);
    } else if (m_barMap.contains(key)) {
        m_barWidget = built = new BarPropertyWidget(n, m_barChart, m_barMap.value(key), p, area);
    } else if (key == QLatin1String("Spectrogram")) {
        QwtPlotSpectrogram* item = m_spectrogram;
        // Without a stored item the plot's own list is searched. With several spectrograms the
        // loop ends on the last one; with no plot or no match, item stays null and is passed on as
        // null.
        if (!item && p)
            for (QwtPlotItem* i : p->itemList(QwtPlotItem::Rtti_PlotSpectrogram))
                item = static_cast<QwtPlotSpectrogram*>(i);
        m_spectrogramWidget = built = new SpectrogramPropertyWidget(item, p, area);
    } else if (QwtPlotCurve* c = seriesCurve(PlotState::KindStick, key)) {
        // Sticks are looked up before lines, areas and dots, so a key known to more than one kind
        // opens the panel of the earliest kind in this order.
        m_stickWidget = built = new StickPropertyWidget(n, c, p, area);
    } else if (QwtPlotCurve* c = seriesCurve(PlotState::KindLine, key)) {
        auto* w = new LinePropertyWidget(n, c, p, area);
        connect(w, &LinePropertyWidget::symbolSizeChangeSignal, this, &Property::symbolSizeChangeSlot);
        m_lineWidget = built = w;
    } else if (QwtPlotCurve* c = seriesCurve(PlotState::KindArea, key)) {
        m_areaWidget = built = new AreaPropertyWidget(n, c, p, area);
    } else if (QwtPlotCurve* c = seriesCurve(PlotState::KindDot, key)) {
        auto* w = new DotPropertyWidget(n, c, p, this, area);
        connect(w, &DotPropertyWidget::symbolSizeChangeSignal, this, &Property::symbolSizeChangeSlot);
        m_dotWidget = built = w;
    } else {
        // drawnObject returns the curve and reports its style through the pointer. Style 4 selects
        // the text panel, other values the line object panel, and a null result leaves built null.
        int style = -1;
        if (PlotCurve* object = drawnObject(key, &style)) {
            if (style == 4)
                m_textObjWidget = built = new TextObjectPropertyWidget(m_canvas, object, area);
            else
                m_lineObjWidget = built = new LineObjectPropertyWidget(area, object, p);
        }
    }
    // An unknown key ends here with no panel member changed.
    if (!built)
        return false;
    // A child widget made after its parent became visible stays hidden until show() is called;
    // resizing first lets it appear at its final size.
    built->resize(area->size());
    built->show();
    return true;
}
