/*
 * Edits one plot axis through a group box, a title box and two font dialogs, and writes each
 * change to both the live QwtPlot and the axis record. The slots are connected only when record
 * and plot both exist, so they and refresh use the two pointers without tests. Showing the axis
 * and editing its title address the main axis, while font changes address the axis id held in the
 * record. Each completed edit ends in refresh, which lays the plot out again before drawing it.
 */
#include "plot2d/properties/AxisPropertyWidget.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_text.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/AxisStyle2D.h"
#include "plot2d/properties/StoredFont.h"
#include "qwtext/ScaleWidgetFont.h"

using namespace KVB::Interfaces;

namespace {

QFont axisFontOf(const AxisStyle2D* r)
{
    return StoredFont::toFont(r->axisFontFamily, r->axisFontPointSize, r->axisFontStyle, r->axisFontBold,
                              r->axisFontUnderline, r->axisFontStrikeOut);
}

QFont titleFontOf(const AxisStyle2D* r)
{
    return StoredFont::toFont(r->tittleFontFamily, r->tittleFontPointSize, r->tittleFontStyle, r->tittleFontBold,
                              r->tittleFontUnderline, r->tittleFontStrikeOut);
}

// Accepts the ids from 0 up to but not including axisCnt, so -1 and axisCnt itself are refused.
// The font slots need this because the id comes from the stored record.
bool validAxis(int axis)
{
    return axis >= 0 && axis < QwtPlot::axisCnt;
}

} // namespace

AxisPropertyWidget::AxisPropertyWidget(NodeMatrixSubSetPlot* node, AxisStyle2D* record, QwtPlot* plot,
                                       int mainAxis, int oppositeAxis, const Texts& texts, QWidget* parent)
    : QWidget(parent), m_node(node), m_record(record), m_plot(plot), m_mainAxis(mainAxis),
      m_oppositeAxis(oppositeAxis)
{
    m_group = new QGroupBox(texts.enable, this);
    m_group->setCheckable(true);
    m_title = new QLineEdit(this);
    m_axisFont = new QPushButton(texts.axisFont, this);
    m_titleFont = new QPushButton(texts.titleFont, this);

    if (parent)
        resize(parent->size());

    // Adding the title box and the buttons to a layout installed on m_group makes them its
    // children, so unchecking the group disables them as well.
    auto* grid = new QGridLayout(m_group);
    grid->addWidget(new QLabel(texts.title, this), 0, 0);
    grid->addWidget(m_title, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_axisFont);
    buttons->addWidget(m_titleFont);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_group);
    box->addStretch();

    // Without its record or plot the panel has nothing to edit.
    if (!m_record || !m_plot) {
        // A checkable group box starts out checked, so it is cleared here to avoid showing an axis
        // as enabled when there is no record or plot.
        m_group->setChecked(false);
        setEnabled(false);
        return;
    }
    // The stored state goes in before the connections are made; otherwise setChecked could run
    // visibleChange and alter the plot merely because the panel was opened.
    m_group->setChecked(m_record->enabled);
    m_title->setText(m_record->tittle);
    if (m_node && m_node->isResultPlot())
        m_title->setEnabled(false);

    connect(m_group, &QGroupBox::toggled, this, &AxisPropertyWidget::visibleChange);
    // textEdited reports typing by the user and not setText, so filling the box from code leaves
    // plot and record alone.
    connect(m_title, &QLineEdit::textEdited, this, &AxisPropertyWidget::tittleChange);
    connect(m_axisFont, &QPushButton::clicked, this, &AxisPropertyWidget::getAxisFont);
    connect(m_titleFont, &QPushButton::clicked, this, &AxisPropertyWidget::getTittleFont);
}

// An axis switched on or off, or a title of another size, changes the room left for the canvas, so
// the layout and canvas margins are brought up to date before the replot.
void AxisPropertyWidget::refresh()
{
    m_plot->updateLayout();
    m_plot->updateCanvasMargins();
    m_plot->replot();
}

void AxisPropertyWidget::visibleChange(bool isChecked)
{
    if (isChecked) {
        // Shown, the axis is always the main one (bottom or left).
        m_plot->enableAxis(m_oppositeAxis, false);
        // If the record named xTop and the main axis is xBottom, checking the box hides the top
        // axis, shows the bottom one and stores xBottom. From then on the font slots reach the
        // bottom axis too.
        m_plot->enableAxis(m_mainAxis, true);
        m_plot->setAxisTitle(m_mainAxis, m_title->text());
        m_record->axisId = m_mainAxis;
        m_record->enabled = true;
    } else {
        // Both sides are switched off, whichever one was showing. The record keeps its axisId, so
        // a font chosen later still has an axis to go to.
        m_plot->enableAxis(m_mainAxis, false);
        m_plot->enableAxis(m_oppositeAxis, false);
        m_record->enabled = false;
    }
    refresh();
}

void AxisPropertyWidget::tittleChange()
{
    // A QwtText replaces the old title together with its font, so the stored title font is
    // attached here; without it each typed character would reset the title to the default font.
    QwtText text(m_title->text());
    text.setFont(titleFontOf(m_record));
    m_plot->setAxisTitle(m_mainAxis, text);
    m_record->tittle = m_title->text();
    refresh();
}

void AxisPropertyWidget::getAxisFont()
{
    bool ok = false;
    // The dialog opens on the stored font. Cancelling leaves ok false and returns before plot or
    // record is touched.
    const QFont font = QFontDialog::getFont(&ok, axisFontOf(m_record), this, QString());
    if (!ok)
        return;
    // With an axis id outside the valid range the font is still stored in the record, and only the
    // live plot is left as it is.
    if (validAxis(m_record->axisId))
        m_plot->setAxisFont(m_record->axisId, font);
    StoredFont::fromFont(font, m_record->axisFontFamily, m_record->axisFontPointSize, m_record->axisFontStyle,
                         m_record->axisFontBold, m_record->axisFontUnderline, m_record->axisFontStrikeOut);
    refresh();
}

void AxisPropertyWidget::getTittleFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, titleFontOf(m_record), this, QString());
    if (!ok)
        return;
    // The title of the recorded axis takes the font (through its QwtText).
    if (validAxis(m_record->axisId))
        QwtExt::setFont2(m_plot->axisWidget(m_record->axisId), font);
    // The record must hold the new font before tittleChange runs, because tittleChange reads the
    // title font back from it. In the other order the main axis would get the old font again.
    StoredFont::fromFont(font, m_record->tittleFontFamily, m_record->tittleFontPointSize, m_record->tittleFontStyle,
                         m_record->tittleFontBold, m_record->tittleFontUnderline, m_record->tittleFontStrikeOut);
    tittleChange();
    refresh();
}
