/*
 * Edits a plot's title text and font, with each change shown at once. Typing leads straight to
 * plotTittleChange, while the font button first stores the chosen font in the record and then
 * calls the same method. That method builds the title from the record's font and the text in the
 * line edit. The record keeps the font as separate fields, which StoredFont converts both ways.
 */
#include "plot2d/properties/PlotTittlePropertyWidget.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <qwt_plot.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/PlotTittleProperty.h"
#include "plot2d/properties/StoredFont.h"

using namespace KVB::Interfaces;

namespace {

QFont fontOf(const PlotTittleProperty* r)
{
    return StoredFont::toFont(r->fontFamily, r->fontPointSize, r->fontStyle, r->fontBold, r->fontUnderline,
                              r->fontStrikeOut);
}

} // namespace

PlotTittlePropertyWidget::PlotTittlePropertyWidget(NodeMatrixSubSetPlot* node, QwtPlot* plot, QWidget* parent)
    : QWidget(parent), m_node(node),
      m_record(node ? node->findProperty<PlotTittleProperty>(NodeMatrixSubSetPlot::tittleKey()) : nullptr),
      m_plot(plot)
{
    m_title = new QLineEdit(this);
    m_font = new QPushButton(tr("Font"), this);

    if (parent)
        resize(parent->size());

    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Title"), this), 0, 0);
    grid->addWidget(m_title, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_font);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(group);
    box->addStretch();

    // Without its record or plot the panel has nothing to edit.
    if (!m_record || !m_plot) {
        // The slots are connected only past this point, so they use m_record and m_plot without
        // checks.
        setEnabled(false);
        return;
    }
    m_title->setText(m_record->tittle);
    // The title text of a result plot cannot be edited here, but its font can.
    if (m_node->isResultPlot())
        m_title->setEnabled(false);

    // textEdited reports only the user's typing, not a setText from code.
    connect(m_title, &QLineEdit::textEdited, this, &PlotTittlePropertyWidget::plotTittleChange);
    connect(m_font, &QPushButton::clicked, this, &PlotTittlePropertyWidget::getPlotTittleFont);
}

void PlotTittlePropertyWidget::plotTittleChange()
{
    m_text.setFont(fontOf(m_record));
    m_text.setText(m_title->text());
    m_plot->setTitle(m_text);
    m_record->tittle = m_title->text();
    m_plot->replot();
}

void PlotTittlePropertyWidget::getPlotTittleFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, fontOf(m_record), this, QString());
    // Cancelling the font dialog leaves record and plot as they were.
    if (!ok)
        return;
    m_text.setFont(font);
    StoredFont::fromFont(font, m_record->fontFamily, m_record->fontPointSize, m_record->fontStyle,
                         m_record->fontBold, m_record->fontUnderline, m_record->fontStrikeOut);
    // Reads the font back from the record, so the record must be filled before this call.
    plotTittleChange();
}
