/*
 * Cuts the tree by repeated splitting: starting from the root's two children, the highest class is
 * replaced by its own two children until there are enough. The classes are kept as node indices in
 * m_classes, their colours by list position in m_colors, and data and sampleColor look both up
 * against the node's tree. updateModel drives a change: it cuts, resets the view and then has the
 * window redraw.
 */
#include "modeling/HCAClassifyModel.h"

#include "modeling/mdichildHCAPlot.h"
#include "nodes/models/NodeModelClustering.h"

#include <algorithm>

using namespace KVB::Interfaces;

HCAClassifyModel::HCAClassifyModel(NodeHCATreePlot* node, mdichildHCAPlot* window, QObject* parent)
    : QStandardItemModel(parent), m_node(node), m_window(window)
{
}

// i must not be negative. Blue stands at 0, 8 and 12, so classes 1, 9 and 13 share it.
QColor HCAClassifyModel::classColor(int i)
{
    static const Qt::GlobalColor table[] = {Qt::blue,     Qt::red,      Qt::green,   Qt::darkGreen, Qt::darkMagenta,
                                            Qt::darkGray, Qt::cyan,     Qt::magenta, Qt::blue,      Qt::darkRed,
                                            Qt::darkCyan, Qt::darkBlue, Qt::blue};
    return QColor(table[i % 13]);
}

// Counted from m_classes, not from the item model's storage; a valid parent has no rows because
// the table is flat.
int HCAClassifyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_classes.size();
}

int HCAClassifyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_classes.isEmpty() ? 0 : 3;
}

void HCAClassifyModel::cut(int n)
{
    if (n <= 0 || !m_node)
        return;
    const std::vector<KVB::HCA::HcaTreeNode>& t = m_node->getNodes();
    const int root = m_node->getRoot();
    if (root < 0)
        return;
    QVector<int> classes;
    // A negative firstChild marks a leaf; a root that is one cannot be split and forms the single
    // class.
    if (n == 1 || t[root].firstChild < 0) {
        classes = {root};
    } else {
        classes = {t[root].secondChild, t[root].firstChild};
        while (classes.size() < n) {
            // The highest merge among the classes is split; on equal
            // heights the later class goes first. Leaves cannot be split.
            int pick = -1;
            for (int i = 0; i < classes.size(); ++i) {
                const KVB::HCA::HcaTreeNode& c = t[classes[i]];
                if (c.firstChild >= 0 && (pick < 0 || c.height >= t[classes[pick]].height))
                    pick = i;
            }
            // Nothing but leaves remains, so the list ends up shorter than n.
            if (pick < 0)
                break;
            // c refers into the node's tree, not into classes, so it stays valid while the list is
            // changed below.
            const KVB::HCA::HcaTreeNode& c = t[classes[pick]];
            const int first = c.firstChild;
            classes[pick] = c.secondChild;
            // The children take their parent's place side by side: splitting 7 in {9, 7} into
            // first 3 and second 5 gives {9, 5, 3}.
            classes.insert(pick + 1, first);
        }
    }
    m_classes = classes;
    m_colors.clear();
    for (int i = 0; i < m_classes.size(); ++i)
        m_colors.insert(i, classColor(i));
}

void HCAClassifyModel::updateModel(int n)
{
    beginResetModel();
    cut(n);
    if (!m_classes.isEmpty()) {
        setRowCount(m_classes.size());
        setColumnCount(3);
        setHorizontalHeaderLabels({tr("Class No."), tr("Sample Size"), tr("Samples Index")});
    } else {
        setRowCount(0);
    }
    endResetModel();
    // Comes after the cut, so that a redraw asking sampleColor gets the new colours. The QPointer
    // is null once the window is gone.
    if (m_window)
        m_window->rePlot();
}

QVariant HCAClassifyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_node || index.row() >= m_classes.size())
        return QVariant();
    const KVB::HCA::HcaTreeNode& c = m_node->getNodes()[m_classes[index.row()]];
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case 0:
            return index.row() + 1;
        case 1:
            return unsigned(c.samples.size());
        case 2: {
            QStringList numbers;
            // Listed from last to first and numbered from 1: samples {4, 0, 2} read 3, 1, 5.
            for (auto it = c.samples.rbegin(); it != c.samples.rend(); ++it)
                numbers << QString::number(*it + 1);
            return numbers.join(QStringLiteral(",  "));
        }
        default:
            return QVariant();
        }
    }
    if (role == Qt::ForegroundRole && index.column() == 2)
        return m_colors.value(index.row());
    return QVariant();
}

QColor HCAClassifyModel::sampleColor(unsigned sample) const
{
    if (!m_node)
        return QColor();
    const std::vector<KVB::HCA::HcaTreeNode>& t = m_node->getNodes();
    for (int i = 0; i < m_classes.size(); ++i) {
        const std::vector<arma::uword>& s = t[m_classes[i]].samples;
        if (std::find(s.begin(), s.end(), arma::uword(sample)) != s.end())
            return m_colors.value(i);
    }
    return QColor();
}
