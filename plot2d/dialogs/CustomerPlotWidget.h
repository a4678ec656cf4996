#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

class ExternalItemWidget;
class InternalItemWidget;
class QAbstractItemModel;
class QDialogButtonBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTreeView;
class QVBoxLayout;

namespace KVB {
namespace Interfaces {
class SuperNodeMatrixSubSetPlotExternal;
class SuperNodeMatrixSubSetPlotInternal;
} // namespace Interfaces
} // namespace KVB

// "Custom Plot": composes one overlay plot from matrices of the project.
// The user picks matrices in a tree of the project and gathers them in
// items, external (one matrix each, its rows or columns drawn) or internal
// (an X and a Y matrix). On OK every item of the chosen kind is written
// into the caller's empty node of that kind; the dialog adds no node to the
// project, it only reports with signal_deleteCustomerPlotWidget whether any
// item was written. It neither closes nor deletes itself.
class CustomerPlotWidget : public QDialog
{
    Q_OBJECT
public:
    CustomerPlotWidget(QAbstractItemModel* treeModel, KVB::Interfaces::SuperNodeMatrixSubSetPlotExternal* externalNode,
                       KVB::Interfaces::SuperNodeMatrixSubSetPlotInternal* internalNode);

    bool isInternalPlot() const { return m_internalPlot; }

    QTreeView* treeView() const { return m_treeView; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    QRadioButton* internalRadio() const { return m_internalRadio; }
    QRadioButton* externalRadio() const { return m_externalRadio; }
    QPushButton* addButton() const { return m_addButton; }
    QWidget* contentWidget() const { return m_content; }
    const QVector<ExternalItemWidget*>& externalItems() const { return m_externalItems; }
    const QVector<InternalItemWidget*>& internalItems() const { return m_internalItems; }

signals:
    void signal_deleteCustomerPlotWidget(bool isOkClicked);

private slots:
    void slot_addCurveBtn();
    void slot_deleteCurveBtn();
    void okClicked();
    void cancelClicked();
    void slot_internalRadio();
    void slot_externalRadio();

private:
    QString nextItemName();
    void switchKind(bool internal);

    QDialogButtonBox* m_buttonBox;
    QRadioButton* m_internalRadio;
    QRadioButton* m_externalRadio;
    QPushButton* m_addButton;
    QScrollArea* m_scrollArea;
    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
    QVector<ExternalItemWidget*> m_externalItems;
    QVector<InternalItemWidget*> m_internalItems;
    QVector<QString> m_itemNames;
    bool m_internalPlot = false;
    QTreeView* m_treeView;
    QAbstractItemModel* m_treeModel;
    KVB::Interfaces::SuperNodeMatrixSubSetPlotExternal* m_externalNode;
    KVB::Interfaces::SuperNodeMatrixSubSetPlotInternal* m_internalNode;
};
