/*
 * Edits the title, its visibility and the label font for one axis of a 3-D plot. The axis given at
 * construction selects the node's record and, in the slots, the matching setter of the graph
 * holder. Each slot stores the change in the record first and then updates the graph. Title and
 * visibility changes need both record and holder, while a font choice needs only the record and
 * reaches the graph through its theme.
 */
#include "plot3dview/AxisPropertyWidget_3D.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtDataVisualization/Q3DTheme>

#include "nodes/core/NodeText.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/props/axisXProperty_3D.h"
#include "nodes/props/axisYProperty_3D.h"
#include "nodes/props/axisZProperty_3D.h"
#include "plot2d/properties/StoredFont.h"
#include "plot3d/About3DGraph_Scatter.h"

using namespace KVB::Interfaces;

AxisPropertyWidget_3D::AxisPropertyWidget_3D(Axis axis, const Texts& texts, NodeMatrixSubSetPlot_3D* node,
                                             QObject* graphHolder, QWidget* parent)
    : PropertyPanel3D(node, graphHolder, parent), m_axis(axis)
{
    // The casts give the three record types one common type, which the conditional expression
    // needs. Without a node the record stays null.
    if (node)
        m_record = axis == X   ? static_cast<AxisStyle3D*>(node->getAxisXProperty3D())
                   : axis == Y ? static_cast<AxisStyle3D*>(node->getAxisYProperty3D())
                               : static_cast<AxisStyle3D*>(node->getAxisZProperty3D());
    m_title = new QLineEdit(this);
    m_fontButton = new QPushButton(texts.font, this);
    m_visible = new QCheckBox(texts.visible, this);
    grid()->addWidget(new QLabel(texts.label, this), 0, 0);
    grid()->addWidget(m_title, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_fontButton);
    grid()->addLayout(buttons, 1, 0, 1, 2);
    grid()->addWidget(m_visible, 2, 0);
    // Filled before the signals are connected: setChecked emits stateChanged when the state
    // changes, which would run visibleChange during construction.
    if (m_record) {
        m_title->setText(m_record->tittle);
        m_visible->setChecked(m_record->tittleVisible);
    }
    // Without a record or a graph holder the whole panel is greyed out, because the title and
    // visibility slots would do nothing.
    setEnabled(m_record && m_holder);
    connect(m_visible, &QCheckBox::stateChanged, this, &AxisPropertyWidget_3D::visibleChange);
    connect(m_title, &QLineEdit::textEdited, this, &AxisPropertyWidget_3D::titleChange);
    connect(m_fontButton, &QPushButton::clicked, this, &AxisPropertyWidget_3D::getAxisFont);
}

void AxisPropertyWidget_3D::titleChange()
{
    if (!m_record || !m_holder)
        return;
    // The record keeps the text as typed; the graph gets what NodeText::shown makes of it.
    m_record->tittle = m_title->text();
    switch (m_axis) {
    case X: m_holder->setAxisXTitle(NodeText::shown(m_record->tittle)); break;
    case Y: m_holder->setAxisYTitle(NodeText::shown(m_record->tittle)); break;
    case Z: m_holder->setAxisZTitle(NodeText::shown(m_record->tittle)); break;
    }
}

void AxisPropertyWidget_3D::visibleChange()
{
    if (!m_record || !m_holder)
        return;
    m_record->tittleVisible = m_visible->isChecked();
    switch (m_axis) {
    case X: m_holder->setAxisXTitleVisible(m_record->tittleVisible); break;
    case Y: m_holder->setAxisYTitleVisible(m_record->tittleVisible); break;
    case Z: m_holder->setAxisZTitleVisible(m_record->tittleVisible); break;
    }
}

void AxisPropertyWidget_3D::getAxisFont()
{
    if (!m_record)
        return;
    bool ok = false;
    // The dialog opens with the font rebuilt from the record, not with the one the graph currently
    // uses.
    const QFont font = QFontDialog::getFont(
        &ok,
        StoredFont::toFont(m_record->axisFontFamily, m_record->axisFontPointSize, m_record->axisFontStyle,
                           m_record->axisFontBold, m_record->axisFontUnderline, m_record->axisFontStrikeOut),
        this, QString());
    // A cancelled dialog leaves the record and the graph as they were.
    if (!ok)
        return;
    // Splits the chosen font into the same six fields that toFont read above, so the next opening
    // starts from this choice.
    StoredFont::fromFont(font, m_record->axisFontFamily, m_record->axisFontPointSize, m_record->axisFontStyle,
                         m_record->axisFontBold, m_record->axisFontUnderline, m_record->axisFontStrikeOut);
    // Without a theme the choice is still kept in the record.
    if (QtDataVisualization::Q3DTheme* t = theme())
        t->setFont(font);
}
