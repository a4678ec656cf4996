/*
 * Builds the manual alignment dialog around a plot panel: the constructor adds a reference
 * selector and hands the dialog to the panel, and createResultMatrix later turns the panel's
 * aligned values into a result node.
 */
#include "pretreat/Aliment_Manual.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "nodes/commands/NodeCommandPretreatAlimentManual.h"
#include "pretreat/Aliment_Manual_Plot.h"

using namespace KVB::Interfaces;

Aliment_Manual::Aliment_Manual(int mode, QAbstractItemModel* treeModel, NodeBase* projectNode)
    : ManualToolDialog(mode, treeModel, projectNode,
                       {tr("Manual Operation for Alignment"), tr("COW with Manual Operation"),
                        QStringLiteral(":/res/Pretreat_AlimentManual.png"), 5})
{
    QWidget* params = parameterWidget();
    auto* referenceGroup = new QGroupBox(tr("Reference Sample Selection"), params);
    referenceGroup->setMaximumWidth(200);
    auto* referenceGrid = new QGridLayout(referenceGroup);
    m_reference = new QComboBox(referenceGroup);
    // The plot panel looks this name up in its constructor; under another name it would hold no
    // combo box, and slot_baseLineChaged would return at once, leaving no reference.
    m_reference->setObjectName(QStringLiteral("m_baseLineCombobox"));
    referenceGrid->addWidget(new QLabel(tr("Sample Name"), referenceGroup), 0, 0);
    referenceGrid->addWidget(m_reference, 0, 1);
    parameterGrid()->addWidget(applyGroup(), 0, 1);
    parameterGrid()->addWidget(referenceGroup, 0, 2);

    // The panel finds the widgets above by their object names.
    m_plotPanel = new Aliment_Manual_Plot(mode, this);
    attachPlot(m_plotPanel);
}

NodeMatrix* Aliment_Manual::createResultMatrix()
{
    if (!hasMatrix())
        return nullptr;
    const NodeCommandPretreatAlimentManual method;
    // alignedMatrix returns a reference to the panel's own buffer, so the panel must still exist
    // here.
    return makeResult(m_plotPanel->alignedMatrix(), QStringLiteral("_Aliment_Manual"), &method);
}
