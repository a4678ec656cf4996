#pragma once

#include <QPointer>
#include <QTreeView>

class QFileSystemModel;
class QTreeWidget;
class QTreeWidgetItem;

// A tree of the file system's folders (no files) beside a checkable list of
// the importable files of the folder current in the tree (.txt, .cdf, .csv,
// .xls, .xlsx, .spc), grouped under one item per lower-cased suffix in the
// order the suffixes first occur in the folder. The user of the tree places
// both widgets in its layout and watches the list's itemChanged; the list
// is made without a parent and belongs to whichever widget adopts it.
//
// The current folder, the list and the preferences' last open folder change
// together: every change of the current index to an existing folder stores
// it and rebuilds the list (check marks are lost then); the model
// reporting the folder already listed as current again is no change, and
// neither is a move the model makes itself while it changes its rows (its
// background listing of a busy parent folder, where other folders come and
// go, may drop the listed folder's row and the view then makes a neighbour
// current): the listed folder is made current again. A group and its
// files keep their check marks consistent (updateChildStatus).
class tree_view : public QTreeView
{
    Q_OBJECT
public:
    // Opens at the preferences' last open folder.
    tree_view();
    // Deletes the file list too when no widget adopted it.
    ~tree_view() override;

    // The file-system path of the current index, empty without one.
    QString currentFilePath() const;
    // Makes path current (at once: the list is rebuilt before this returns),
    // expands its ancestors and scrolls to it.
    void locatePath(const QString& path);
    // The checkable file list, made without a parent.
    QTreeWidget* fileList() const;

signals:
    // Sent on every change of the current index (with its path) and before a
    // typed path moves the tree (with the typed folder).
    void currentDirChanged(QString path);

public slots:
    // Follows a path typed elsewhere: a folder becomes current; a file's
    // folder becomes current and the file is checked in its group.
    void filePathChanged(QString path);
    // Checking a file checks its group; unchecking the last checked file
    // unchecks it. Checking a group without a checked file checks all its
    // files; unchecking a group unchecks them all.
    void updateChildStatus(QTreeWidgetItem* item, int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void rebuildFileList(const QString& folder);
    // After the model has changed its rows: the listed folder, where it still
    // exists, current again.
    void keepListedFolder();

    QFileSystemModel* m_model = nullptr;
    QString m_listedFolder; // the folder the file list shows
    int m_modelChanging = 0; // inside a change of the model's rows
    QPointer<QTreeWidget> m_fileList;
};
