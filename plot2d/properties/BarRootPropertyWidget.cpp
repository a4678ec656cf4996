/*
 * Controls the spacing between bar groups and the names of the bar series. The constructor takes
 * the record from the node and the chart from the dialog, fills the controls, connects them and
 * then applies the stored names itself. Distance edits pass through a mirroring slot to
 * setDistance, while name edits update the dialog's tree rows, the chart's bar titles and the
 * legend together. Both paths end in replot, and a missing dialog or chart drops just the steps
 * that need it.
 */
#include "plot2d/properties/BarRootPropertyWidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItem>
#include <qwt_plot.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_text.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/BarRootProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/SeriesGroupTitles.h"

using namespace KVB::Interfaces;

BarRootPropertyWidget::BarRootPropertyWidget(NodeMatrixSubSetPlot* node, const QVector<QString>& titles,
                                             Property* dialog, QWidget* parent)
    : QWidget(parent), m_node(node), m_titles(titles), m_dialog(dialog)
{
    if (m_node)
        m_record = m_node->findProperty<BarRootProperty>(NodeMatrixSubSetPlot::barRootKey());
    // The chart pointer is read once, so the panel goes on working with the chart the dialog had
    // at this moment.
    if (m_dialog)
        m_chart = m_dialog->m_barChart;

    // Qt's default range, 0 to 99, for both.
    m_distanceSlider = new QSlider(Qt::Horizontal, this);
    // Slider and spin box must share the same range, since each slot copies its value into the
    // other; a narrower one would clamp the copy and the two would disagree.
    m_distanceBox = new QSpinBox(this);
    m_name = new QComboBox(this);
    m_name->addItem(tr("No."));
    for (const QString& t : m_titles)
        m_name->addItem(t);

    QGridLayout* grid = SeriesGroupTitles::frame(this);
    grid->addWidget(new QLabel(tr("Group Distance"), this), 0, 0);
    grid->addWidget(m_distanceSlider, 0, 1);
    grid->addWidget(m_distanceBox, 0, 2);
    grid->addWidget(new QLabel(tr("Legend Name"), this), 1, 0);
    grid->addWidget(m_name, 1, 1, 1, 2);
    if (parent)
        resize(parent->size());

    if (!m_record) {
        setEnabled(false);
        return;
    }
    // Values are set before the connections are made, so a stored distance of 120 shows as 99
    // while record and chart stay unchanged until the first edit.
    m_distanceSlider->setValue(m_record->groupDistance);
    m_distanceBox->setValue(m_record->groupDistance);
    m_name->setCurrentIndex(m_record->titleSource);
    connect(m_distanceBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &BarRootPropertyWidget::distanceChangedSpinBox);
    connect(m_distanceSlider, &QSlider::valueChanged, this, &BarRootPropertyWidget::distanceChangedSlider);
    connect(m_name, qOverload<int>(&QComboBox::currentIndexChanged), this, &BarRootPropertyWidget::barTitleComboBox);
    // The stored names hold from the moment the group is opened.
    barTitleComboBox();
}

// Besides answering the combo box, this runs once from the constructor, because setting the index
// before connecting sends no signal to it. A result plot returns at once, leaving its names and
// record alone.
void BarRootPropertyWidget::barTitleComboBox()
{
    if (!m_record || m_node->isResultPlot())
        return;
    const int entry = m_name->currentIndex();
    m_record->titleSource = entry;
    const QStringList titles = SeriesGroupTitles::titles(m_dialog, m_node, entry);

    // The bar rows are the children of the "Bar" group row, in bar order.
    const QHash<QString, QStandardItem*> rows = SeriesGroupTitles::rowsByKey(m_dialog);
    // The loop stops at the shorter of the two lists: with 5 rows and 3 titles, rows 0 to 2 are
    // renamed. If the tree has no "Bar" row, the chart below is still updated.
    if (QStandardItem* group = rows.value(QStringLiteral("Bar")))
        for (int i = 0; i < group->rowCount() && i < titles.size(); ++i)
            SeriesGroupTitles::setRowText(group->child(i), titles.at(i));

    if (m_chart) {
        // Bars beyond the label source keep their titles.
        QList<QwtText> barTitles = m_chart->barTitles();
        // Surplus titles are dropped: with 6 titles and 4 bars the loop ends at index 4, so the
        // list never grows beyond the chart's own.
        for (int i = 0; i < titles.size(); ++i) {
            const QwtText text(titles.at(i), QwtText::AutoText);
            if (i < barTitles.size())
                barTitles[i] = text;
            else
                break;
        }
        // The edits were made on a list of our own, so the chart sees them only when the whole
        // list is handed back. The legend is refreshed after that, so that it picks up the new
        // titles.
        m_chart->setBarTitles(barTitles);
        if (QwtPlot* plot = m_chart->plot())
            plot->updateLegend();
    }
    replot();
}

void BarRootPropertyWidget::distanceChangedSlider()
{
    const int value = m_distanceSlider->value();
    // Blocking the other control keeps the mirrored value from coming back through
    // distanceChangedSpinBox and setting the distance a second time.
    const QSignalBlocker quiet(m_distanceBox);
    m_distanceBox->setValue(value);
    setDistance(value);
}

void BarRootPropertyWidget::distanceChangedSpinBox()
{
    const int value = m_distanceBox->value();
    const QSignalBlocker quiet(m_distanceSlider);
    m_distanceSlider->setValue(value);
    setDistance(value);
}

// The record takes the distance even when there is no chart to apply it to.
void BarRootPropertyWidget::setDistance(int value)
{
    if (!m_record)
        return;
    if (m_chart)
        m_chart->setSpacing(value);
    m_record->groupDistance = value;
    replot();
}

void BarRootPropertyWidget::replot()
{
    // The dialog's plot comes first and the chart's own is the fallback; with neither, nothing is
    // drawn.
    QwtPlot* plot = m_dialog ? m_dialog->plot() : nullptr;
    if (!plot && m_chart)
        plot = m_chart->plot();
    if (plot)
        plot->replot();
}
