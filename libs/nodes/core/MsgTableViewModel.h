#pragma once

#include <QAbstractTableModel>
#include <QMetaObject>
#include <QPointer>

namespace KVB {
namespace Interfaces {

class MsgCollector;

// The shown messages of a MsgCollector as a table: column 0 the message's
// kind, column 1 its text, one row per shown message. The model follows the
// collector (it resets whenever the shown messages change) and becomes empty
// when the collector is deleted. It does not own the collector.
class MsgTableViewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { KindColumn = 0, TextColumn = 1, ColumnCount = 2 };

    explicit MsgTableViewModel(QObject* parent = nullptr);
    ~MsgTableViewModel() override;

    // Resets the model onto collector (null: no collector, no rows).
    void setMsgCollector(MsgCollector* collector);
    MsgCollector* getMsgCollector() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void collectorChanged();

    QPointer<MsgCollector> m_collector;
    QMetaObject::Connection m_changed;
    QMetaObject::Connection m_destroyed;
};

} // namespace Interfaces
} // namespace KVB
