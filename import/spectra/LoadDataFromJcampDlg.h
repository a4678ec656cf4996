#pragma once

#include <QDialog>
#include <QDir>
#include <QStringList>

#include <armadillo>

#include "ReadJcamp_Result.h"

class ProjectTreeModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// Imports the spectra of the JCAMP-DX files of one folder into a new data
// matrix under the project root: the folder's files are listed with their
// number of spectra, points and axis ends; only files that agree in points
// and axis ends can be checked together; "Ok" reads the checked files again
// and makes one row per spectrum, named by its title.
class LoadDataFromJcampDlg : public QDialog
{
    Q_OBJECT
public:
    LoadDataFromJcampDlg(KVB::Interfaces::NodeBase* rootNode, ProjectTreeModel* treeModel,
                         QWidget* parent = nullptr);

    QComboBox* directoryCombo() const { return dirCombo; }
    QTableWidget* table() const { return fileTable; }
    QLabel* message() const { return messageLabel; }

signals:
    void selectedNewNode(QString guid);

public slots:
    void slot_browse();
    void slot_directoryChanged(const QString& text);
    void slot_checkChanged(int row, int column);
    void slot_deselectAll();
    void slot_autoMatch(int state);
    bool readJcampFile(const QString& path, ReadJcamp_Result& result);
    void slot_ok();

private:
    void addFileRow(const QString& path);
    void matchSweep();
    bool isChecked(int row) const;
    void updateButtons();
    // Shows the problems met while reading, one line per file, and forgets them.
    void reportProblems(const QString& heading);

    QLabel* folderLabel;
    QComboBox* dirCombo;
    QPushButton* browseButton;
    QTableWidget* fileTable;
    QPushButton* deselectAllButton;
    QCheckBox* autoMatchCheck;
    QComboBox* encodingCombo;
    QLabel* messageLabel;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QDir currentDir;
    KVB::Interfaces::NodeBase* rootNode;
    ProjectTreeModel* treeModel;
    QTimer* messageTimer;
    QStringList m_problems;   // "file: message" of the reads since the last report
};
