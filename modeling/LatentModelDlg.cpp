/*
 * Turns one row of LatentDialogKind and the choices made in ModelBaseDialog into a configured
 * model command. A subclass has to call setUpKind first: until m_kind is set, no defaults are
 * loaded and createCommand returns null.
 */
#include "modeling/LatentModelDlg.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>

#include <algorithm>

#include "modeling/LatentDialogKind.h"
#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/settings/NodeDefultValue.h"

using namespace KVB;
using namespace KVB::Interfaces;

LatentModelDlg::LatentModelDlg(QAbstractItemModel* treeModel, NodeBase* rootNode, QWidget* parent)
    : ModelBaseDialog(treeModel, rootNode, parent)
{
}

void LatentModelDlg::setUpKind(const LatentDialogKind& kind)
{
    m_kind = &kind;
    if (!kind.takesY) {
        hideYVariable();
        validationParamGroup()->hide();
        removeTabOf(validationPage());
        // Goes together with the hidden y widgets: left true, the check at OK would demand a y
        // that the user cannot choose.
        m_needYVariable = false;
    }
    // At least 630 wide, and as wide as the pages need: a fixed minimum
    // would let the layout squeeze the cross-validation page's texts.
    if (kind.setUp.wide)
        setMinimumWidth(std::max(630, minimumSizeHint().width()));
    // metaObject() is virtual and already names the subclass while its constructor body runs.
    setWindowTitle(QCoreApplication::translate(metaObject()->className(), kind.setUp.title));
    setWindowIcon(QIcon(QString::fromLatin1(kind.setUp.icon)));
    setParaDefaultValue();
}

void LatentModelDlg::setParaDefaultValue()
{
    if (m_kind)
        applyLatentRecord(NodeDefultValue::Instance()->getDefault<CommandModelRecord>(m_kind->defaultKey()));
}

NodeCommandModel* LatentModelDlg::createCommand()
{
    if (!m_kind)
        return nullptr;
    const auto* record = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(m_kind->defaultKey());
    LatentModelSettings settings;
    // No widget offers the algorithm here, so it comes from the default record, or is 0 without
    // one.
    settings.algorithm = record ? record->getAlgorithm() : 0;
    settings.cvType = getCVType();
    settings.fold = getSegmentCount();
    settings.maxPC = getMaxLV();
    settings.start = getStartingSample();
    settings.cvIndex = getCVIndex();
    settings.center = getCenterMethod();
    settings.scale = getScaleMethod();
    NodeCommandModel* c = m_kind->newCommand();
    // A command that refuses its settings is not handed out; an accepted one belongs to the
    // caller.
    if (!m_kind->setParm(c, settings)) {
        delete c;
        return nullptr;
    }
    return c;
}
