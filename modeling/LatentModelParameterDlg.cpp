/*
 * Edits an existing workflow command in place, where LatentModelDlg creates a new one. setUpKind
 * ties the dialog to a row and a node and has the base load the command's values;
 * writeParametersToNode gathers the values again and passes them to the row's setParm.
 */
#include "modeling/LatentModelParameterDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QSpinBox>

#include <algorithm>

#include "modeling/LatentDialogKind.h"
#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB::Interfaces;

LatentModelParameterDlg::LatentModelParameterDlg(NodeMatrix* matrix, QWidget* parent)
    : ModelParameterBaseDlg(matrix, parent)
{
}

void LatentModelParameterDlg::setUpKind(NodeBase* node, const LatentDialogKind& kind)
{
    m_kind = &kind;
    // Null for a node of another kind, in which case writeParametersToNode changes nothing.
    m_commandNode = kind.commandOf(node);
    setWindowTitle(QCoreApplication::translate(metaObject()->className(), kind.parameters.title));
    // Without an icon in the row the window keeps the one it has.
    if (kind.parameters.icon)
        setWindowIcon(QIcon(QString::fromLatin1(kind.parameters.icon)));
    // At least 630 wide, and as wide as the pages need.
    if (kind.parameters.wide)
        setMinimumWidth(std::max(630, minimumSizeHint().width()));
    readParametersFromNode();
}

void LatentModelParameterDlg::setParaDefaultValue()
{
    if (m_kind)
        readDefaultRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(m_kind->defaultKey()),
                          m_kind->defaultCenterScale);
}

void LatentModelParameterDlg::writeParametersToNode()
{
    if (!m_kind || !m_commandNode)
        return;
    LatentModelSettings settings;
    settings.algorithm = m_kind->parameterAlgorithm;
    // The combo's index is taken as the CV_Type value itself, so the order of its entries must
    // match the enum.
    settings.cvType = static_cast<KVB::CV_Type>(methodCombo()->currentIndex());
    settings.fold = segmentSpin()->value();
    settings.maxPC = maxLVSpin()->value();
    // The starting sample only shapes the table; the command starts at 1.
    settings.start = 1;
    settings.cvIndex = getCVIndex();
    settings.center = m_centerMethod;
    settings.scale = m_scaleMethod;
    m_kind->setParm(m_commandNode, settings);
}
