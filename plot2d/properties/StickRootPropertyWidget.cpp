#include "plot2d/properties/StickRootPropertyWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/StickRootProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/SeriesGroupTitles.h"

using namespace KVB::Interfaces;

StickRootPropertyWidget::StickRootPropertyWidget(NodeMatrixSubSetPlot* node, const QList<QwtPlotCurve*>& curves,
                                                 const QVector<QString>& titles, QWidget* parent)
    : QWidget(parent), m_node(node), m_curves(curves), m_titles(titles)
{
    if (m_node)
        m_record = m_node->findProperty<StickRootProperty>(NodeMatrixSubSetPlot::stickRootKey());

    m_name = new QComboBox(this);
    m_name->addItem(tr("No."));
    for (const QString& t : m_titles)
        m_name->addItem(t);

    QGridLayout* grid = SeriesGroupTitles::frame(this);
    grid->addWidget(new QLabel(tr("Stick Name"), this), 0, 0);
    grid->addWidget(m_name, 0, 1);
    if (parent)
        resize(parent->size());

    if (!m_record) {
        setEnabled(false);
        return;
    }
    m_name->setCurrentIndex(m_record->titleSource);
    connect(m_name, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &StickRootPropertyWidget::stickTitleComboBox);
}

void StickRootPropertyWidget::stickTitleComboBox()
{
    if (!m_record || m_node->isResultPlot())
        return;
    const int entry = m_name->currentIndex();
    m_record->titleSource = entry;
    SeriesGroupTitles::rename(m_curves, SeriesGroupTitles::titles(m_dialog, m_node, entry), m_dialog);
    QwtPlot* plot = m_dialog ? m_dialog->plot() : nullptr;
    if (!plot && !m_curves.isEmpty() && m_curves.first())
        plot = m_curves.first()->plot();
    if (plot)
        plot->replot();
}
