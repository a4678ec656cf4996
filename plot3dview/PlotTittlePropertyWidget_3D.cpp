/*
 * Edits the title of a 3-D scatter graph through a record taken from the node and a label held by
 * the graph holder. Each edit goes into the record, and the label follows. Text and font changes
 * rebuild the label from the record, while border and background changes alter the existing one in
 * place.
 */
#include "plot3dview/PlotTittlePropertyWidget_3D.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtDataVisualization/QCustom3DLabel>

#include "nodes/core/NodeText.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/props/PlotTittleProperty_3D.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/properties/StoredFont.h"
#include "plot3d/About3DGraph_Scatter.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

namespace {

QFont fontOf(const PlotTittleProperty_3D* r)
{
    return StoredFont::toFont(r->fontFamily, r->fontPointSize, r->fontStyle, r->fontBold, r->fontUnderline,
                              r->fontStrikeOut);
}

} // namespace

PlotTittlePropertyWidget_3D::PlotTittlePropertyWidget_3D(NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                                                         QWidget* parent)
    : PropertyPanel3D(node, graphHolder, parent)
{
    if (node)
        m_record = node->getTittleProperty3D();
    m_title = new QLineEdit(this);
    m_fontButton = new QPushButton(tr("Font"), this);
    m_background = new ColorButton(this);
    m_styleButton = new QPushButton(tr("Change Style"), this);
    grid()->addWidget(new QLabel(tr("Title"), this), 0, 0);
    grid()->addWidget(m_title, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_fontButton);
    grid()->addLayout(buttons, 1, 0, 1, 2);
    grid()->addWidget(new QLabel(tr("Background Color"), this), 2, 0);
    grid()->addWidget(m_background, 2, 1);
    grid()->addWidget(m_styleButton, 3, 0, 1, 2);
    // The fields are filled before the signals are connected, so showing the stored values does
    // not count as an edit.
    if (m_record) {
        m_title->setText(m_record->tittle);
        m_background->setColor(m_record->backgroundColor);
    }
    // Without a record or a graph holder there is nothing to edit, and the whole panel is greyed.
    setEnabled(m_record && m_holder);
    connect(m_title, &QLineEdit::textEdited, this, &PlotTittlePropertyWidget_3D::plotTittleChange);
    connect(m_fontButton, &QPushButton::clicked, this, &PlotTittlePropertyWidget_3D::getPlotTittleFont);
    connect(m_styleButton, &QPushButton::clicked, this, &PlotTittlePropertyWidget_3D::labelStyleChanged);
    connect(m_background, &ColorButton::colorChanged, this, &PlotTittlePropertyWidget_3D::colorOfBackgroundChanged);
}

void PlotTittlePropertyWidget_3D::plotTittleChange()
{
    Scatter3D* g = graph();
    if (!m_record || !g)
        return;
    if (QCustom3DLabel* old = m_holder->m_titleLabel) {
        // The graph deletes a label it holds; one never added is ours.
        if (g->customItems().contains(old))
            g->removeCustomItem(old);
        else
            delete old;
    }
    // The text and font given here are only starting values, replaced from the record below; the
    // position stays.
    auto* label = new QCustom3DLabel(QStringLiteral("3D Scatter"), QFont(QStringLiteral("Century Gothic"), 30),
                                     QVector3D(0.0f, 1.2f, 0.0f), QVector3D(3.0f, 1.0f, 0.0f), QQuaternion());
    m_holder->m_titleLabel = label;
    // An absolute position is not tied to the axis values, so the title stays at height 1.2 above
    // the graph when the axis ranges change.
    label->setPositionAbsolute(true);
    label->setFacingCamera(true);
    label->setTextColor(Qt::black);
    // The record keeps the text as typed, and only the label gets the form that NodeText::shown
    // returns.
    m_record->tittle = m_title->text();
    label->setFont(fontOf(m_record));
    label->setText(NodeText::shown(m_record->tittle));
    label->setBorderEnabled(m_record->border);
    label->setBackgroundColor(m_record->backgroundColor);
    g->addCustomItem(label);
    // An empty title hides the label but leaves it in the graph, where the next edit finds and
    // replaces it.
    label->setVisible(!m_title->text().isEmpty());
}

void PlotTittlePropertyWidget_3D::getPlotTittleFont()
{
    if (!m_record)
        return;
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, fontOf(m_record), this, QString());
    // Cancelling the dialog leaves both the record and the label as they were.
    if (!ok)
        return;
    StoredFont::fromFont(font, m_record->fontFamily, m_record->fontPointSize, m_record->fontStyle, m_record->fontBold,
                         m_record->fontUnderline, m_record->fontStrikeOut);
    // The record now holds the new font, and rebuilding the label applies it.
    plotTittleChange();
}

void PlotTittlePropertyWidget_3D::labelStyleChanged()
{
    QCustom3DLabel* label = m_holder ? m_holder->m_titleLabel.data() : nullptr;
    if (!m_record || !label)
        return;
    // The toggle starts from what the label shows, not from the record: a label with a border
    // loses it and the record becomes false. Without a label nothing is toggled.
    m_record->border = !label->isBorderEnabled();
    label->setBorderEnabled(m_record->border);
}

void PlotTittlePropertyWidget_3D::colorOfBackgroundChanged()
{
    if (!m_record)
        return;
    // The colour is stored even when no label exists yet, so the next plotTittleChange picks it
    // up.
    m_record->backgroundColor = m_background->color();
    if (QCustom3DLabel* label = m_holder ? m_holder->m_titleLabel.data() : nullptr)
        label->setBackgroundColor(m_record->backgroundColor);
}
