/*
 * Offers the label settings shared by a plot's scatter series and, for some plots, a choice of
 * where the series names come from. The constructor presets the controls from the node's record
 * and disables the whole panel if there is none. Only the name box is handled here: its slot
 * stores the choice, asks the dialog for the matching names, sets them as curve titles and
 * replots.
 */
#include "plot2d/properties/DotRootPropertyWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/DotRootProperty.h"
#include "plot2d/properties/Property.h"

using namespace KVB::Interfaces;

namespace {

// Puts "No." at index 0, so title i of the list sits at index i + 1. The class's own tr keeps the
// text in its translation context, which a free function lacks.
QComboBox* sourceBox(const QVector<QString>& titles, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItem(DotRootPropertyWidget::tr("No."));
    for (const QString& t : titles)
        box->addItem(t);
    return box;
}

} // namespace

DotRootPropertyWidget::DotRootPropertyWidget(NodeMatrixSubSetPlot* node, const QVector<QString>& labelTitles,
                                             const QList<QwtPlotCurve*>& curves, const QVector<QString>& nameTitles,
                                             Property* dialog, QWidget* parent)
    : QWidget(parent),
      m_node(node),
      m_record(node ? node->findProperty<DotRootProperty>(NodeMatrixSubSetPlot::dotRootKey()) : nullptr),
      m_curves(curves),
      m_labelTitles(labelTitles),
      m_nameTitles(nameTitles),
      m_dialog(dialog)
{
    auto* grid = new QGridLayout;
    auto* checkRow = new QHBoxLayout;
    m_labelCheck = new QCheckBox(tr("Label Visible"), this);
    m_labelCheck->setObjectName(QStringLiteral("labelCheck"));
    checkRow->addWidget(m_labelCheck);
    checkRow->addStretch();
    grid->addLayout(checkRow, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Selected Label"), this), 1, 0);
    m_labelBox = sourceBox(m_labelTitles, this);
    m_labelBox->setObjectName(QStringLiteral("labelSource"));
    grid->addWidget(m_labelBox, 1, 1, 1, 2);
    // dotTitleComboBox tests the same conditions again, so the two have to be changed together.
    // Otherwise m_nameBox stays null.
    const bool withNames = node && !node->isResultPlot() && node->getExteriorPlotType() != 1;
    if (withNames) {
        grid->addWidget(new QLabel(tr("Scatter Name"), this), 2, 0);
        m_nameBox = sourceBox(m_nameTitles, this);
        m_nameBox->setObjectName(QStringLiteral("nameSource"));
        grid->addWidget(m_nameBox, 2, 1, 1, 2);
    }
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch();

    if (m_record) {
        m_labelCheck->setChecked(m_record->labelVisible);
        // An index outside the current entries, such as one saved with a longer title list, leaves
        // the box on "No." and the record unchanged.
        if (m_record->labelSource >= 0 && m_record->labelSource < m_labelBox->count())
            m_labelBox->setCurrentIndex(m_record->labelSource);
        if (m_nameBox && m_record->titleSource >= 0 && m_record->titleSource < m_nameBox->count())
            m_nameBox->setCurrentIndex(m_record->titleSource);
    } else {
        setEnabled(false);
    }
    m_labelBox->setEnabled(m_labelCheck->isChecked());
    if (parent)
        resize(parent->size());
    // Connected after the preset, so that opening the panel does not rename the curves.
    if (m_nameBox)
        connect(m_nameBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DotRootPropertyWidget::dotTitleComboBox);
}

void DotRootPropertyWidget::dotTitleComboBox()
{
    if (!m_node || !m_record || !m_nameBox || !m_dialog || m_node->isResultPlot() ||
        m_node->getExteriorPlotType() == 1)
        return;
    const int k = m_nameBox->currentIndex();
    // The record keeps the box index, while the dialog gets it less one: the first title is stored
    // as 1 and asked for as 0, and "No." is passed as -1.
    m_record->titleSource = k;
    QStringList titles;
    if (m_node->getPlotRowColType() == 0)
        m_dialog->rowScatterLabels(titles, k - 1);
    else
        m_dialog->colScatterLabels(titles, k - 1);
    // Names and curves are paired by position up to the shorter list, so surplus curves keep their
    // titles. The list holds plain pointers, so the curves must still exist whenever this slot
    // runs.
    for (int i = 0; i < m_curves.size() && i < titles.size(); ++i)
        if (QwtPlotCurve* c = m_curves.at(i))
            c->setTitle(titles.at(i));
    if (QwtPlot* p = m_dialog->plot())
        p->replot();
}
