#pragma once

#include <QColor>
#include <QDialog>

class HCAClassifyModel;
class mdichildHCAPlot;
class QSpinBox;
class QTableView;

namespace KVB {
namespace Interfaces {
class NodeHCATreePlot;
}
} // namespace KVB

// Cuts an HCA tree into a chosen number of classes and lists them: class
// number, size and sample numbers in the class colour. Non-modal, without
// parent; its dendrogram window creates it, shows it and deletes it.
class HCAClassifyDlg : public QDialog
{
    Q_OBJECT
public:
    HCAClassifyDlg(KVB::Interfaces::NodeHCATreePlot* node, mdichildHCAPlot* window);
    ~HCAClassifyDlg() override;

    QColor sampleColor(unsigned sample) const;
    QSpinBox* classCountBox() const { return m_count; }
    QTableView* table() const { return m_table; }
    HCAClassifyModel* model() const { return m_model; }

private slots:
    void on_customContextMenu(const QPoint& pos);
    // The selected block as text: cells separated by tabs, rows by CR LF.
    void onCopy();

private:
    KVB::Interfaces::NodeHCATreePlot* m_node;
    mdichildHCAPlot* m_window;
    QSpinBox* m_count = nullptr;
    QTableView* m_table = nullptr;
    HCAClassifyModel* m_model = nullptr;
};
