/*
 * Shows a plot's title in a small dialog and writes each edit to the plot and its record. The
 * field is filled from the record first, and both slot targets may be null.
 */
#include "plot3d/Surface3DPropertyWidget.h"

#include "nodes/props/Surface3DProperty.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <qwt3d_surfaceplot.h>

using namespace KVB::Interfaces;

Surface3DPropertyWidget::Surface3DPropertyWidget(NodeMatrixSubSetPlot* node, Qwt3D::SurfacePlot* plot,
                                                 Surface3DProperty* record)
    : QDialog(nullptr), m_node(node), m_plot(plot), m_record(record)
{
    m_title = new QLineEdit(QString(), this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Plot Title"), this), 0, 0);
    grid->addWidget(m_title, 0, 1);
    auto* box = new QVBoxLayout(this);
    box->addLayout(grid);
    box->addStretch();
    if (m_record)
        m_title->setText(m_record->tittle);
    // setText does not emit textEdited, so only typing reaches the slot.
    connect(m_title, &QLineEdit::textEdited, this, &Surface3DPropertyWidget::plotTittleChange);

    resize(400, 300);
    setWindowTitle(tr("Properties"));
    setWindowFlags(Qt::WindowStaysOnTopHint);
    setSizeGripEnabled(true);
}

void Surface3DPropertyWidget::plotTittleChange(const QString& tittle)
{
    // The plot and the record are updated independently: without a plot the title is still
    // recorded, and without a record it is still drawn.
    if (m_plot) {
        m_plot->setTitle(tittle);
        m_plot->updateGL();
    }
    if (m_record)
        m_record->tittle = tittle;
}
