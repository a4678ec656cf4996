#include "plot2d/Property.h"

// Panel construction by tree key. Every panel is a child of the panel area
// (widgetContainer()), sizes itself to it when built, and is stored in its
// member so that deletePanels, resizeEvent and doWhenSplitterMoved reach it.
// The conditions (result plot, two line curves ...) and the series
// highlight are handled by showSelectedWidget; this only builds.
bool Property::buildPanel(const QString& key)
{
    // TODO: build the panels once their classes are in; per key:
    //  "Canvas"  m_canvasWidget = CanvasPropertyWidget(node(), plot(), m_grid, widgetContainer());
    //            its renderAntialiasedSignals(int) -> renderAntialiasedSlot(int); show.
    //  "Legend"  m_legendWidget = LegendPropertyWidget(node(), plot(), this, widgetContainer());
    //            hand it the plot widget's "Legend" menu action kept by the picker
    //            (m_picker->menuAction(PlotPicker::MenuLegend)); show.
    //  "axisX"   m_axisXWidget = axisXPropertyWidget(node(), plot(), widgetContainer()); show.
    //  "axisY"   m_axisYWidget = axisYPropertyWidget(node(), plot(), widgetContainer()); show.
    //  "Tittle"  m_tittleWidget = PlotTittlePropertyWidget(node(), plot(), widgetContainer()); show.
    //  "Line"    m_lineRootWidget = LineRootPropertyWidget(node(), plot(), seriesList(PlotState::KindLine),
    //            groupTitles(), widgetContainer()); hand it this dialog; show.
    //  "Area"    m_areaRootWidget = AreaRootPropertyWidget(node(), seriesList(PlotState::KindArea),
    //            groupTitles(), widgetContainer()); hand it this dialog; show.
    //  "Stick"   m_stickRootWidget = StickRootPropertyWidget(node(), seriesList(PlotState::KindStick),
    //            groupTitles(), widgetContainer()); hand it this dialog; show.
    //  "Bar"     m_barRootWidget = BarRootPropertyWidget(node(), groupTitles(), this, widgetContainer()); show.
    //  a key of m_barMap   m_barWidget = BarPropertyWidget(node(), m_barChart, m_barMap.value(key), plot(),
    //            widgetContainer()); show.
    //  "Spectrogram"  m_spectrogramWidget = SpectrogramPropertyWidget(spectrogram item, plot(),
    //            widgetContainer()); show. The item: m_spectrogram, else the plot's item of
    //            rtti QwtPlotItem::Rtti_PlotSpectrogram.
    //  a stick GUID  m_stickWidget = StickPropertyWidget(node(), seriesCurve(PlotState::KindStick, key),
    //            plot(), widgetContainer()); show.
    //  a line GUID   m_lineWidget = LinePropertyWidget(node(), seriesCurve(PlotState::KindLine, key),
    //            plot(), widgetContainer()); its symbolSizeChangeSignal(int) -> symbolSizeChangeSlot(int); show.
    //  an area GUID  m_areaWidget = AreaPropertyWidget(node(), seriesCurve(PlotState::KindArea, key),
    //            plot(), widgetContainer()); show.
    //  a scatter GUID (reached through showDotPropertyWidget)  m_dotWidget = DotPropertyWidget(node(),
    //            seriesCurve(PlotState::KindDot, key), plot(), this, widgetContainer());
    //            its symbolSizeChangeSignal(int) -> symbolSizeChangeSlot(int); show.
    //  a line, arrow, rectangle or ellipse object key  m_lineObjWidget = LineObjectPropertyWidget(
    //            widgetContainer(), drawnObject(key), plot()); show.
    //  a text object key  m_textObjWidget = TextObjectPropertyWidget(m_canvas, drawnObject(key),
    //            widgetContainer()); show.
    Q_UNUSED(key);
    return false;
}
