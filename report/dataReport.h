#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <armadillo>

#include <memory>

class ProjectTreeModel;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTreeView;
class QwtPlot;
class MdiChild;
class reportFram;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
class NodeProject;
} // namespace Interfaces
} // namespace KVB

// The report dialog: the project tree on the left, the report items (tables
// of matrices and subsets, plots of plot nodes) in report order on the
// right with their texts and transpose flags, the report header below, and
// OK/Apply to write the PDF. It opens with the items the project's workflow
// suggests. The item list, the header and the runs that feed the renderer
// are this class's; the runs live in dataReportAssembly.cpp, the
// suggestions in dataReportSuggestions.cpp.
class dataReport : public QDialog
{
    Q_OBJECT
public:
    // Roles of an item: the node's GUID, the item text, the transpose flag.
    static constexpr int GuidRole = Qt::UserRole;
    static constexpr int TextRole = Qt::UserRole + 5;
    static constexpr int TransposeRole = Qt::UserRole + 6;

    dataReport(ProjectTreeModel* model, QTabWidget* centralTabs, QWidget* parent = nullptr);
    ~dataReport() override;

    // 0-based indices as 1-based numbers, runs compressed: "1-3; 6; 8-9; ".
    static QString indexRangeText(const arma::Col<unsigned int>& indices);
    // Whether a node can become a report item (3-D plots and surfaces
    // cannot, a favourite stands for the node it refers to); `node` is
    // replaced by the node it stands for.
    bool isEligible(KVB::Interfaces::NodeBase*& node) const;

    QListWidget* itemList() const { return m_items; }
    QTreeView* treeView() const { return m_tree; }
    QTextEdit* itemTextEditor() const { return m_itemText; }
    QTextEdit* descriptionView() const { return m_description; }
    QCheckBox* transposeBox() const { return m_transpose; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* upButton() const { return m_up; }
    QPushButton* downButton() const { return m_down; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* applyButton() const { return m_apply; }
    QLineEdit* userField() const { return m_user; }
    QLabel* statusLabel() const { return m_status; }
    // Where OK and Apply write without asking (tests and scripts); empty
    // asks with a file dialog.
    void setOutputFile(const QString& file) { m_outputFile = file; }
    int lastPageCount() const { return m_lastPageCount; }

public slots:
    bool print_report();
    bool moveItemIntoTab();
    bool moveItemIntoTab(KVB::Interfaces::NodeBase* node, QString itemTitle, QString itemDetail);
    QListWidgetItem* moveOutOfTab();
    void moveUpInTab();
    void moveDownInTab();

private slots:
    bool addItemToTab();
    bool addItemToTab(KVB::Interfaces::NodeBase* node);
    void addExplainInformation(QListWidgetItem* current, QListWidgetItem* previous);
    void setTableValue(int iTable, int fixRow, int fixCol, int row, int col, int colTable, QString& paraValue);
    void setPlot(int iPlot, QwtPlot*& paraPlot);
    void setHeader(QString& user, QString& company, QString& date, QString& purpose, QString& remarks);
    void setInformation(int order, QString& text);
    void showMatrixDescribe(QListWidgetItem* currentItem);
    void itemTranspostion(int state);
    void slot_isDisableAddBtn(const QModelIndex& index);

private:
    void addSuggestedItems();
    void finishAdding(QListWidgetItem* item);
    void advanceTree();
    void updateMoveButtons();
    // Takes the current item out and puts it `step` rows further (clamped).
    void moveInTab(int step);
    // The window that draws a plot node, with its ribbon groups on a page of
    // its own; null for a node without a plot window.
    MdiChild* plotWindowFor(KVB::Interfaces::NodeBase* node);
    KVB::Interfaces::NodeBase* findNode(const QString& guid) const;

    ProjectTreeModel* m_model;
    QPointer<QTabWidget> m_centralTabs;
    KVB::Interfaces::NodeBase* m_project = nullptr;
    QString m_projectName;
    QTreeView* m_tree;
    QListWidget* m_items;
    QTextEdit* m_description;
    QCheckBox* m_transpose;
    QTextEdit* m_itemText;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_up;
    QPushButton* m_down;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply;
    QLineEdit* m_user;
    QLineEdit* m_company;
    QDateEdit* m_date;
    QLineEdit* m_purpose;
    QLineEdit* m_remarks;
    QLabel* m_status;
    QStringList m_addedNodes;

    // A report run.
    QMap<int, QString> m_itemKinds;
    QList<QList<int>> m_rowIndices;
    QList<QList<int>> m_colIndices;
    QList<KVB::Interfaces::NodeMatrix*> m_tableMatrices;
    QList<bool> m_tableTranspose;
    QList<QwtPlot*> m_plots;
    QStringList m_information;
    reportFram* m_renderer = nullptr;
    // Hidden windows of plot items, with their pages; kept until the dialog
    // goes.
    QList<QWidget*> m_plotWindows;
    QList<QWidget*> m_plotPages;
    QString m_outputFile;
    int m_lastPageCount = 0;

    // The scratch project of addItemToTab.
    std::unique_ptr<KVB::Interfaces::NodeProject> m_scratch;
    std::unique_ptr<ProjectTreeModel> m_scratchModel;
    QListView* m_scratchView = nullptr;
};
