/*
 * Presents a collector's shown messages as a table with a kind and a text column. The model holds
 * no messages of its own: row count and cell contents are read from the collector on request, and
 * the collector's change signal resets the model.
 */
#include "nodes/core/MsgTableViewModel.h"

#include "nodes/core/MsgCollector.h"

namespace KVB {
namespace Interfaces {

MsgTableViewModel::MsgTableViewModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

MsgTableViewModel::~MsgTableViewModel() = default;

void MsgTableViewModel::setMsgCollector(MsgCollector* collector)
{
    beginResetModel();
    // Drops the links to the previous collector, whose signals would otherwise go on resetting
    // this model; setting the same collector twice would also connect it twice.
    disconnect(m_changed);
    disconnect(m_destroyed);
    m_collector = collector;
    if (collector) {
        m_changed = connect(collector, &MsgCollector::shownMsgsChanged, this, &MsgTableViewModel::collectorChanged);
        // The rows go before the collector's messages do.
        m_destroyed = connect(collector, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_collector = nullptr;
            endResetModel();
        });
    }
    endResetModel();
}

MsgCollector* MsgTableViewModel::getMsgCollector() const
{
    return m_collector.data();
}

void MsgTableViewModel::collectorChanged()
{
    // The signal does not say which rows changed, so the whole table is reset, even for one added
    // message.
    beginResetModel();
    endResetModel();
}

int MsgTableViewModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    if (parent.isValid() || !m_collector)
        return 0;
    return m_collector->shownCount();
}

int MsgTableViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MsgTableViewModel::data(const QModelIndex& index, int role) const
{
    if (!m_collector || !index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // A row outside the shown list comes back as null and yields an empty cell.
    const QSharedPointer<Msg> msg = m_collector->shownMsg(index.row());
    if (!msg)
        return {};
    switch (index.column()) {
    case KindColumn:
        return MsgCollector::kindName(MsgCollector::kindOf(*msg));
    case TextColumn:
        return msg->text();
    default:
        return {};
    }
}

QVariant MsgTableViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers are left to the base class, which numbers them from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case KindColumn:
        return tr("Type");
    case TextColumn:
        return tr("Message");
    default:
        return {};
    }
}

} // namespace Interfaces
} // namespace KVB
