/*
 * Shows a plot's title and point size in a small dialog and passes each edit on to both the plot
 * and its record. The constructor fills the fields from the record before it connects them, so
 * opening the panel changes nothing. Each slot then treats the plot and the record separately, and
 * either one may be null.
 */
#include "plot3d/Scatter3DPropertyWidget.h"

#include "nodes/props/Scatter3DProperty.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <qwt3d_enrichment_std.h>
#include <qwt3d_surfaceplot.h>

using namespace KVB::Interfaces;

Scatter3DPropertyWidget::Scatter3DPropertyWidget(NodeMatrixSubSetPlot* node, Qwt3D::SurfacePlot* plot,
                                                 Scatter3DProperty* record)
    : QDialog(nullptr), m_node(node), m_plot(plot), m_record(record)
{
    m_pointSize = new QSpinBox(this);
    m_pointSize->setRange(1, 10);
    m_pointSize->setSingleStep(1);
    m_title = new QLineEdit(QString(), this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Plot Title"), this), 0, 0);
    grid->addWidget(m_title, 0, 1);
    grid->addWidget(new QLabel(tr("Point Size"), this), 1, 0);
    grid->addWidget(m_pointSize, 1, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(grid);
    box->addStretch();

    // Load before connecting: setValue emits valueChanged when the number differs, which would run
    // pointSzChanged during construction. The box clamps to 1..10, so a stored size of 25 shows as
    // 10 while the record keeps 25 until the box is changed.
    if (m_record) {
        m_pointSize->setValue(m_record->pointSize);
        m_title->setText(m_record->tittle);
    }
    connect(m_pointSize, qOverload<int>(&QSpinBox::valueChanged), this, &Scatter3DPropertyWidget::pointSzChanged);
    // textEdited comes only from the user's typing, so a setText from code does not reach the
    // slot.
    connect(m_title, &QLineEdit::textEdited, this, &Scatter3DPropertyWidget::plotTittleChange);

    resize(400, 300);
    setWindowTitle(tr("Properties"));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setSizeGripEnabled(true);
}

void Scatter3DPropertyWidget::plotTittleChange(const QString& tittle)
{
    if (m_plot) {
        m_plot->setTitle(tittle);
        m_plot->updateGL();
    }
    if (m_record)
        m_record->tittle = tittle;
}

void Scatter3DPropertyWidget::pointSzChanged(int sz)
{
    // Without a plot the new size is still kept in the record below.
    if (m_plot) {
        // The points are drawn by the Dot style the plot widget installed;
        // another style keeps its points as they are.
        if (auto* dot = dynamic_cast<Qwt3D::Dot*>(m_plot->userStyle())) {
            dot->configure(static_cast<double>(sz), true);
            // The size takes effect when the data are drawn anew.
            m_plot->updateData();
        }
        m_plot->updateGL();
    }
    if (m_record)
        m_record->pointSize = sz;
}
