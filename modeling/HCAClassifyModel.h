#pragma once

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QStandardItemModel>
#include <QVector>

namespace KVB {
namespace Interfaces {
class NodeHCATreePlot;
}
} // namespace KVB

class mdichildHCAPlot;

// The classes of an HCA tree cut into a chosen number of sub-trees: one row
// per class with its number, its size and its samples (numbered from 1),
// the samples drawn in the class colour. The dendrogram window asks it for
// the colour of every sample label and is redrawn after every change.
class HCAClassifyModel : public QStandardItemModel
{
    Q_OBJECT
public:
    HCAClassifyModel(KVB::Interfaces::NodeHCATreePlot* node, mdichildHCAPlot* window, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The colour of the first class holding sample (0-based); invalid when
    // no class holds it.
    QColor sampleColor(unsigned sample) const;
    // The classes as tree node indices, in list order.
    const QVector<int>& classes() const { return m_classes; }

    // The colour of class i (0-based): the table repeats after 13 entries.
    static QColor classColor(int i);

public slots:
    // Cuts the tree into n classes (n <= 0 keeps the current ones) and
    // redraws the window.
    void updateModel(int n);

private:
    void cut(int n);

    KVB::Interfaces::NodeHCATreePlot* m_node;
    QPointer<mdichildHCAPlot> m_window;
    QVector<int> m_classes;
    QMap<int, QColor> m_colors;
};
