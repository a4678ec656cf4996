#pragma once

#include <QColor>
#include <QWidget>

class ColorButton;
class QCheckBox;
class QGroupBox;
class QSpinBox;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotItem;
class QwtSymbol;
class SymbolShapeBox;

// What the style panels of one curve share: the symbol group (shape, size,
// fill and outline colours, their synchronisation) and its slots, the
// optional "enable symbol" box, and the redraw. Each change goes at once to
// the live curve and its symbol and into the style record, whose symbol
// fields the subclass hands over as pointers; then the plot is redrawn.
class CurveStylePanel : public QWidget
{
    Q_OBJECT
public:
    QwtPlotCurve* curve() const { return m_curve; }
    QwtPlot* plot() const { return m_plot; }
    // False when the curve has no record of the panel's kind: the panel is
    // then empty and changes nothing.
    bool hasRecord() const { return m_hasRecord; }

    SymbolShapeBox* shapeBox() const { return m_shapeBox; }
    QSpinBox* symbolSizeBox() const { return m_sizeBox; }
    ColorButton* symbolFillButton() const { return m_fillButton; }
    ColorButton* symbolPenButton() const { return m_penButton; }
    QCheckBox* symbolSyncBox() const { return m_syncBox; }
    QCheckBox* enableSymbolBox() const { return m_enableBox; }
    QGroupBox* symbolGroup() const { return m_symbolGroup; }

public slots:
    void enableSymbol();
    void symbolSizeChange();
    void symbolStyleChange();
    void symbolBrushChange();
    void symbolPenChange();
    void symbolPenAndBrushColorSame();

protected:
    // Pointers into the style record; `shown` is null for a symbol that
    // cannot be switched off.
    struct SymbolFields {
        int* shape = nullptr;
        int* size = nullptr;
        QColor* fill = nullptr;
        QColor* pen = nullptr;
        bool* sync = nullptr;
        bool* shown = nullptr;
    };
    // Which symbol slots refresh the legend before the redraw (the colour
    // slots always do).
    struct LegendRefresh {
        bool onSize = false;
        bool onStyle = false;
    };

    CurveStylePanel(QwtPlotItem* item, QwtPlot* plot, QWidget* parent);

    // The panel of a stroked series: its pen group (titled `title`: a width
    // box from minWidth to 10 and a colour button, set from the record's
    // width and colour) above the symbol check box and the symbol group.
    // Answers the width box and the colour button through the pointers.
    void layOutPenPanel(const QString& title, int minWidth, int width, const QColor& colour, QCheckBox* enable,
                        QGroupBox* symbolGroup, QSpinBox** widthBox, ColorButton** colorButton);
    // Builds the symbol group (titled `title`, size box from minSize to 20)
    // from the record's fields, its icons coloured with the record's fill.
    QGroupBox* buildSymbolGroup(const QString& title, int minSize, const SymbolFields& fields, LegendRefresh legend);
    // The box switching the symbol on and off, checked from the record; the
    // symbol group is disabled while it is off.
    QCheckBox* buildEnableBox(const QString& text);
    // The symbol section's connections, made once every control is set.
    void connectSymbolSection();
    // The panel's own look of a symbol slot without a symbol: the line panel
    // leaves the colour slots at once.
    void setColourSlotsNeedSymbol(bool need) { m_colourNeedsSymbol = need; }

    // Sizes the panel to its parent, as the panel area wants.
    void fitParent();
    void redraw(bool refreshLegend);

    // Called after a size change reached the symbol, before the record.
    virtual void symbolSizeChanged(int size);
    // Called in a fill change after the symbol step, before the icons.
    virtual void symbolFillApplied();

    QwtSymbol* liveSymbol() const;

    QwtPlotCurve* m_curve = nullptr;
    QwtPlot* m_plot = nullptr;
    const QwtSymbol* m_initialSymbol = nullptr; // the curve's symbol when the panel was built
    bool m_hasRecord = false;

private:
    SymbolFields m_fields;
    LegendRefresh m_legend;
    bool m_colourNeedsSymbol = false;
    QGroupBox* m_symbolGroup = nullptr;
    QCheckBox* m_enableBox = nullptr;
    SymbolShapeBox* m_shapeBox = nullptr;
    QSpinBox* m_sizeBox = nullptr;
    ColorButton* m_fillButton = nullptr;
    ColorButton* m_penButton = nullptr;
    QCheckBox* m_syncBox = nullptr;
};
