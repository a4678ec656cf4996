/*
 * Offers a button that changes the font of a drawn text. A font accepted in the dialog is set on
 * the object, the text is measured again and the plot is redrawn.
 */
#include "plot2d/properties/TextObjectPropertyWidget.h"

#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

#include "qwtext/PlotCurve.h"

TextObjectPropertyWidget::TextObjectPropertyWidget(QwtPlotCanvas* canvas, PlotCurve* object, QWidget* parent)
    : QWidget(parent), m_canvas(canvas), m_object(object)
{
    // The caption is not translated.
    m_font = new QPushButton(QStringLiteral("Font"), this);

    if (parent)
        resize(parent->size());

    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_font, 0, 0);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(group);
    box->addStretch();

    // The button is connected only when there is an object, which is why getFont uses m_object
    // without a check.
    if (!m_object) {
        setEnabled(false);
        return;
    }
    connect(m_font, &QPushButton::clicked, this, &TextObjectPropertyWidget::getFont);
}

void TextObjectPropertyWidget::getFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, this);
    if (!ok)
        return;
    m_object->setFont(font);
    const QFontMetrics metrics(font);
    // The object keeps its text size in fields of its own, so both are measured with the new font
    // before the replot.
    m_object->textWidth = metrics.horizontalAdvance(m_object->text());
    m_object->textHeight = metrics.height();
    if (m_canvas && m_canvas->plot())
        m_canvas->plot()->replot();
}
