/*
 * Edits the canvas colours, the two levels of grid lines and the antialiasing flag of a plot. The
 * constructor builds every control whether or not a record exists, fills them from the record if
 * there is one and connects the slots last. A slot reads the controls of its group, passes the
 * values to the plot or grid if present, stores them in the CanvasProperty and replots.
 * Antialiasing differs: it is recorded and announced through a signal. Since the connections do
 * not depend on the record, each slot tests it for itself.
 */
#include "plot2d/properties/CanvasPropertyWidget.h"

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/CanvasProperty.h"
#include "plot2d/colours/ColorButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_plot_grid.h>

using namespace KVB::Interfaces;

namespace {

// The entries must stay in the order canvasPenStyle expects, because both the record and the pen
// are set from the bare index. tr is called through the class so that this free function uses the
// panel's translation context.
void fillCanvasStyleBox(QComboBox* box)
{
    box->addItems({CanvasPropertyWidget::tr("Solid Line"), CanvasPropertyWidget::tr("Dash Line"),
                   CanvasPropertyWidget::tr("Dot Line"), CanvasPropertyWidget::tr("Dash Dot Line"),
                   CanvasPropertyWidget::tr("Dash Dot Dot Line"), CanvasPropertyWidget::tr("Custom Dash Line")});
}

// The style index of the editor (0 solid ... 5 custom dash) as a Qt pen style.
Qt::PenStyle canvasPenStyle(int index)
{
    // Qt counts NoPen as 0 and SolidLine as 1, hence the shift by one: index 0 gives SolidLine, 1
    // DashLine and 5 CustomDashLine. The clamp comes first, so -1 from an empty selection becomes
    // a solid line and NoPen cannot result.
    return static_cast<Qt::PenStyle>(qBound(0, index, 5) + 1);
}

} // namespace

CanvasPropertyWidget::CanvasPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlot* plot, QwtPlotGrid* grid,
                                           QWidget* parent)
    : QWidget(parent), m_node(node), m_record(node ? node->getCanvasProperty() : nullptr), m_plot(plot),
      m_grid(grid)
{
    m_borderColor = new ColorButton(this);
    // Object names tell apart controls of the same type, such as the two boxes labelled "Enable
    // Grid X", when they are looked up with findChild.
    m_borderColor->setObjectName(QStringLiteral("borderColor"));
    m_backgroundColor = new ColorButton(this);
    m_backgroundColor->setObjectName(QStringLiteral("backgroundColor"));
    m_majorColor = new ColorButton(this);
    m_majorColor->setObjectName(QStringLiteral("majorColor"));
    m_minorColor = new ColorButton(this);
    m_minorColor->setObjectName(QStringLiteral("minorColor"));

    m_majorX = new QCheckBox(tr("Enable Grid X"), this);
    m_majorX->setObjectName(QStringLiteral("majorX"));
    m_majorY = new QCheckBox(tr("Enable Grid Y"), this);
    m_majorY->setObjectName(QStringLiteral("majorY"));
    m_minorX = new QCheckBox(tr("Enable Grid X"), this);
    m_minorX->setObjectName(QStringLiteral("minorX"));
    m_minorY = new QCheckBox(tr("Enable Grid Y"), this);
    m_minorY->setObjectName(QStringLiteral("minorY"));

    m_majorWidth = new QSpinBox(this);
    m_majorWidth->setObjectName(QStringLiteral("majorWidth"));
    m_minorWidth = new QSpinBox(this);
    m_minorWidth->setObjectName(QStringLiteral("minorWidth"));
    // The range is set before the stored widths are loaded, so a width of 8 appears as 5 and a
    // width of 0 as 1.
    for (QSpinBox* box : {m_majorWidth, m_minorWidth}) {
        box->setRange(1, 5);
        box->setSingleStep(1);
    }
    m_majorStyle = new QComboBox(this);
    m_majorStyle->setObjectName(QStringLiteral("majorStyle"));
    m_minorStyle = new QComboBox(this);
    m_minorStyle->setObjectName(QStringLiteral("minorStyle"));
    fillCanvasStyleBox(m_majorStyle);
    fillCanvasStyleBox(m_minorStyle);

    m_antialiased = new QCheckBox(tr("Antialiase"), this);
    m_antialiased->setObjectName(QStringLiteral("antialiased"));

    // Without a record the controls keep their defaults and the whole panel is disabled further
    // down.
    if (m_record) {
        m_borderColor->setColor(m_record->borderColor);
        m_backgroundColor->setColor(m_record->backgroundColor);
        m_majorColor->setColor(m_record->majorGridColor);
        m_minorColor->setColor(m_record->minorGridColor);
        m_majorX->setChecked(m_record->majorGridXEnabled);
        m_majorY->setChecked(m_record->majorGridYEnabled);
        m_minorX->setChecked(m_record->minorGridXEnabled);
        m_minorY->setChecked(m_record->minorGridYEnabled);
        // A minor box can be used only while the major grid of the same direction is on. It is
        // disabled rather than unchecked, so the stored minor choice stays visible.
        m_minorX->setEnabled(m_record->majorGridXEnabled);
        m_minorY->setEnabled(m_record->majorGridYEnabled);
        m_majorWidth->setValue(m_record->majorGridWidth);
        m_minorWidth->setValue(m_record->minorGridWidth);
        // An index outside the six entries is clamped, so a stored 9 selects entry 5 and a
        // negative one the solid line.
        m_majorStyle->setCurrentIndex(qBound(0, m_record->majorGridStyle, 5));
        m_minorStyle->setCurrentIndex(qBound(0, m_record->minorGridStyle, 5));
        m_antialiased->setChecked(m_record->antialiased);
    }

    // Lays out one grid level and is called for both, so the two groups keep the same rows. The
    // controls arrive as children of the panel and become children of the group when its layout
    // takes them.
    auto gridGroup = [this](const QString& title, ColorButton* color, QComboBox* style, QSpinBox* width,
                            QCheckBox* x, QCheckBox* y) {
        auto* group = new QGroupBox(title, this);
        auto* layout = new QGridLayout(group);
        layout->setContentsMargins(6, 4, 6, 4);
        layout->setVerticalSpacing(4);
        layout->addWidget(new QLabel(tr("Color"), group), 0, 0);
        layout->addWidget(color, 0, 1);
        layout->addWidget(new QLabel(tr("Style"), group), 1, 0);
        layout->addWidget(style, 1, 1);
        layout->addWidget(new QLabel(tr("Width"), group), 2, 0);
        layout->addWidget(width, 2, 1);
        auto* boxes = new QHBoxLayout;
        boxes->addWidget(x);
        boxes->addWidget(y);
        layout->addLayout(boxes, 3, 0, 1, 2);
        layout->setColumnStretch(1, 1);
        return group;
    };

    auto* outer = new QGroupBox(this);
    auto* grid2 = new QGridLayout(outer);
    grid2->setContentsMargins(6, 6, 6, 6);     // both grid groups fit the dialog's panel area
    grid2->addWidget(new QLabel(tr("Border Color"), outer), 0, 0);
    grid2->addWidget(m_borderColor, 0, 1, 1, 2);
    grid2->addWidget(new QLabel(tr("Background Color"), outer), 1, 0);
    grid2->addWidget(m_backgroundColor, 1, 1, 1, 2);
    // The group spans all three columns used by the colour rows above it.
    grid2->addWidget(gridGroup(tr("Grid(Grade 1)"), m_majorColor, m_majorStyle, m_majorWidth, m_majorX, m_majorY),
                     2, 0, 1, 3);
    grid2->addWidget(gridGroup(tr("Grid(Grade 2)"), m_minorColor, m_minorStyle, m_minorWidth, m_minorX, m_minorY),
                     3, 0, 1, 3);
    grid2->addWidget(m_antialiased, 4, 0, 1, 3);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(outer);
    box->addStretch();

    if (parent)
        resize(parent->size());
    // Disabling the panel stops user input but not changes made from code, which still reach the
    // connected slots.
    setEnabled(m_record != nullptr);

    // Connecting comes after the controls are loaded; earlier, each setChecked or setValue would
    // run a slot that writes half-loaded controls back into the record.
    connect(m_majorX, &QCheckBox::stateChanged, this, &CanvasPropertyWidget::enableXYChange);
    connect(m_majorY, &QCheckBox::stateChanged, this, &CanvasPropertyWidget::enableXYChange);
    connect(m_minorX, &QCheckBox::stateChanged, this, &CanvasPropertyWidget::minEnableXYChange);
    connect(m_minorY, &QCheckBox::stateChanged, this, &CanvasPropertyWidget::minEnableXYChange);
    // Colour, style and width share one slot per grid level because a pen is replaced as a whole.
    connect(m_majorStyle, qOverload<int>(&QComboBox::currentIndexChanged), this, &CanvasPropertyWidget::lineChange);
    connect(m_majorColor, &ColorButton::colorChanged, this, &CanvasPropertyWidget::lineChange);
    connect(m_majorWidth, qOverload<int>(&QSpinBox::valueChanged), this, &CanvasPropertyWidget::lineChange);
    connect(m_minorStyle, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CanvasPropertyWidget::minLineChange);
    connect(m_minorColor, &ColorButton::colorChanged, this, &CanvasPropertyWidget::minLineChange);
    connect(m_minorWidth, qOverload<int>(&QSpinBox::valueChanged), this, &CanvasPropertyWidget::minLineChange);
    connect(m_backgroundColor, &ColorButton::colorChanged, this, &CanvasPropertyWidget::backgrounColorChange);
    connect(m_borderColor, &ColorButton::colorChanged, this, &CanvasPropertyWidget::borderColorChange);
    connect(m_antialiased, &QCheckBox::stateChanged, this, &CanvasPropertyWidget::antialiasedChange);
}

// A panel without a plot can still edit the record; there is just nothing to redraw.
void CanvasPropertyWidget::replot()
{
    if (m_plot)
        m_plot->replot();
}

void CanvasPropertyWidget::backgrounColorChange()
{
    if (!m_record)
        return;
    const QColor c = m_backgroundColor->color();
    // This paints the canvas area inside the axes; the surroundings are coloured separately in
    // borderColorChange.
    if (m_plot)
        m_plot->setCanvasBackground(QBrush(c, Qt::SolidPattern));
    m_record->backgroundColor = c;
    replot();
}

void CanvasPropertyWidget::borderColorChange()
{
    if (!m_record)
        return;
    const QColor c = m_borderColor->color();
    // The palette belongs to the whole plot widget, and its other roles are derived from this one
    // colour. The area around the canvas changes, and with it whatever child widgets inherit from
    // the palette.
    if (m_plot)
        m_plot->setPalette(QPalette(c));
    m_record->borderColor = c;
    replot();
}

// Applies and stores the three major line settings together, whichever control fired. A stored
// width of 8 that was shown as 5 is therefore overwritten with 5 even if just the colour is
// changed.
void CanvasPropertyWidget::lineChange()
{
    if (!m_record)
        return;
    const QColor c = m_majorColor->color();
    const int width = m_majorWidth->value();
    const int style = m_majorStyle->currentIndex();
    // The grid is optional: without one, the settings are still recorded.
    if (m_grid)
        m_grid->setMajorPen(QPen(c, qreal(width), canvasPenStyle(style)));
    m_record->majorGridStyle = style;
    m_record->majorGridWidth = width;
    m_record->majorGridColor = c;
    replot();
}

// The counterpart of lineChange for the minor lines, working on its own controls, pen and record
// fields, so neither level disturbs the other.
void CanvasPropertyWidget::minLineChange()
{
    if (!m_record)
        return;
    const QColor c = m_minorColor->color();
    const int width = m_minorWidth->value();
    const int style = m_minorStyle->currentIndex();
    if (m_grid)
        m_grid->setMinorPen(QPen(c, qreal(width), canvasPenStyle(style)));
    m_record->minorGridStyle = style;
    m_record->minorGridWidth = width;
    m_record->minorGridColor = c;
    replot();
}

// Serves both major boxes and reads both each time, so it does not matter which one sent the
// signal.
void CanvasPropertyWidget::enableXYChange()
{
    if (!m_record)
        return;
    const bool x = m_majorX->isChecked();
    const bool y = m_majorY->isChecked();
    if (m_grid) {
        // In Qwt, X stands for the vertical grid lines and Y for the horizontal ones.
        m_grid->enableX(x);
        m_grid->enableY(y);
    }
    // A minor direction waits for its major one; its own state stays.
    m_minorX->setEnabled(x);
    // Disabling a box does not change its check mark, so minEnableXYChange is not triggered and
    // the minor flags in grid and record stay as they were. Switching the major direction back on
    // brings the earlier minor lines back.
    m_minorY->setEnabled(y);
    m_record->majorGridXEnabled = x;
    m_record->majorGridYEnabled = y;
    replot();
}

void CanvasPropertyWidget::minEnableXYChange()
{
    if (!m_record)
        return;
    const bool x = m_minorX->isChecked();
    const bool y = m_minorY->isChecked();
    // Qwt draws the minor lines of a direction only while its major grid is enabled too, so a flag
    // set here can remain without visible effect.
    if (m_grid) {
        m_grid->enableXMin(x);
        m_grid->enableYMin(y);
    }
    m_record->minorGridXEnabled = x;
    m_record->minorGridYEnabled = y;
    replot();
}

// The state arrives as a Qt::CheckState number, 0 for unchecked and 2 for checked, and is reduced
// to a bool for the record. Unlike the other slots, this one goes on without a record and does not
// replot.
void CanvasPropertyWidget::antialiasedChange(int state)
{
    // The record follows the box even when no editor switches the series
    // (or the plot has none yet); the editor sets the render hints.
    if (m_record)
        m_record->antialiased = state != Qt::Unchecked;
    // The signal is sent after the record is updated, so a directly connected receiver that reads
    // the record finds the new value. It carries the raw state, not the bool.
    emit renderAntialiasedSignals(state);
}
