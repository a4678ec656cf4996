#pragma once

#include <QDialog>
#include <QModelIndexList>

class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableWidget;

// Modeless find and replace dialog of the matrix editor: a Find tab, a
// Replace tab and the list of all hits of the last "Find all". Its buttons
// call the editor's slots (slot_findNext, slot_findAll, slot_replace,
// slot_replaceAll, slot_closeFindAndReplaceDlg); choosing rows of the hit
// list emits selectedRowChanged with the 0-based cells.
class findAndReplaceTabDlg : public QDialog
{
    Q_OBJECT
public:
    findAndReplaceTabDlg(QWidget* editor, bool findMode, bool withReplaceTab);

    QString findText() const;
    QString replaceText() const;
    void setFindMode(bool find);
    void showResults(const QModelIndexList& hits, QStandardItemModel* model, const QString& dataName);

    QTableWidget* resultTable() const { return m_results; }
    QComboBox* findField() const { return m_find; }
    QComboBox* replaceFindField() const { return m_replaceFind; }
    QComboBox* replacementField() const { return m_replacement; }
    QPushButton* button(const QString& objectName) const;

signals:
    void selectedRowChanged(QStandardItemModel* model, QList<int> rows, QList<int> columns);

public slots:
    void slot_switching(int index);
    void slot_rowChanged();

private:
    QTabWidget* m_tabs = nullptr;
    QComboBox* m_find = nullptr;
    QComboBox* m_replaceFind = nullptr;
    QComboBox* m_replacement = nullptr;
    QPushButton* m_replaceAll = nullptr;
    QPushButton* m_replace = nullptr;
    QTableWidget* m_results = nullptr;
    QStandardItemModel* m_resultModel = nullptr;
};
