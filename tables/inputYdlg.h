#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

#include <armadillo>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QLineEditDelegate4QVariant;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// "Adjust the sample order and input Y values": one table row per sample
// ("#", the sample names, then the Y columns). The user reorders, sorts and
// averages samples, types, pastes and copies Y values and adds, removes and
// renames Y columns; Ok checks the Y columns against the project's model
// kind and hands back Y, the Y titles and the names in their final order.
// The data matrix and the name columns are rearranged in place with every
// move, so each table row always matches the same data row.
class inputYdlg : public QDialog
{
    Q_OBJECT
public:
    inputYdlg(KVB::Interfaces::NodeBase* project, const QStringList& nameTitles, QVector<QStringList>* names,
              QVector<QString>* yTitles, arma::mat* data, arma::mat* Y, QWidget* parent = nullptr);
    ~inputYdlg() override;

    QTableWidget* table() const { return m_table; }
    QPushButton* button(const QString& objectName) const;

    // The header editor keeps Return and Escape: they end the renaming,
    // not the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void on_Tabwidget_cellActivated(int row, int column);
    void on_Tabwidget_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void on_Tabwidget_itemSelectionChanged();
    void on_horizontalHeaderDoubleClicked(int logicalIndex);
    void on_btn_deleteY_clicked();
    void on_btn_appendY_clicked();
    void on_btn_pasteY_clicked();
    void on_btn_copy_clicked();
    void on_btn_cancel_clicked();
    void on_btn_ok_clicked();
    void on_btn_oderAscending_clicked();
    void on_btn_oderDescending_clicked();
    void on_btn_Up_clicked();
    void on_btn_Down_clicked();
    void on_btn_Average_clicked();
    void onHHeaderModified();

private:
    int nameCount() const { return m_nameTitles.size(); }
    bool isYColumn(int column) const { return column > nameCount(); }
    QList<int> wholeRows() const;
    QList<int> wholeColumns() const;
    QVector<QVariant> rowValues(int row) const;
    void setRowValues(int row, const QVector<QVariant>& values);
    void setCell(int row, int column, const QVariant& value);
    void rebuildNames();
    // Puts the rows in the given order of old rows (table, names, data).
    void applyOrder(const QVector<int>& order);
    void sortRows(bool ascending);
    void moveRows(bool up);

    KVB::Interfaces::NodeBase* m_project = nullptr;
    QPushButton* m_ascending = nullptr;
    QPushButton* m_descending = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_average = nullptr;
    QPushButton* m_deleteY = nullptr;
    QPushButton* m_appendY = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_pasteY = nullptr;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_headerEditor = nullptr;
    QString m_headerText;
    int m_headerColumn = -1;
    QLineEditDelegate4QVariant* m_delegate = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QStringList m_nameTitles;
    QVector<QStringList>* m_names = nullptr;
    QVector<QString>* m_yTitles = nullptr;
    arma::mat* m_data = nullptr;
    arma::mat* m_Y = nullptr;
    int m_yCounter = 2;
    int m_modelKind = 0;
    bool m_prediction = false;
};
