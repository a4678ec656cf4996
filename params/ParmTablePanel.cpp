/*
 * Keeps a set of table-driven editors and one command in step: build() makes and fills the
 * editors, then each edit is written to the command and announced through paraChanged().
 */
#include "params/ParmTablePanel.h"

#include "params/PretreatPanelSupport.h"

ParmTablePanel::ParmTablePanel(KVB::Interfaces::NodeBase* node)
    : QDialog(), mCommandNode(node)
{
}

void ParmTablePanel::build(const QString& title, ParmTableFields::Layout layout, const ParmTableFields::Access& access,
                           const QVector<ParmTableFields::Field>& fields)
{
    mGroupBox = PretreatPanelSupport::makeGroupBox(this, title);
    m_fields.build(mGroupBox, layout, access, fields);
    // Filled before the edits are connected, so showing the command's values does not come back as
    // an edit.
    getParas();
    m_fields.connectEdits(this, [this] { onValueEdited(); });
}

void ParmTablePanel::getParas()
{
    m_fields.show(mCommandNode);
}

bool ParmTablePanel::writeCommand()
{
    return m_fields.write(mCommandNode);
}

void ParmTablePanel::setParas()
{
    writeCommand();
}

void ParmTablePanel::onValueEdited()
{
    // Without a command the edit is announced whatever the write returned.
    if (writeCommand() || !mCommandNode)
        emit paraChanged();
}

void ParmTablePanel::setParaDefaultValue()
{
    if (!m_fields.showDefaults())
        return;
    writeCommand();
    emit paraChanged();
}
