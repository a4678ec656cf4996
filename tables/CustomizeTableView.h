#pragma once

#include <QString>
#include <QTableView>

class NotDisappearMenu;

// A table view whose horizontal header offers a menu of all columns with a
// check mark each: unchecking hides a column, checking shows it again (the
// last visible column cannot be hidden). The hidden columns are kept per
// view, under the view's name, in "HideColumnsConfigure.ZKD" and applied
// again whenever the view gets a model or its model is reset.
//
// The file lives in the program folder; where that folder cannot be
// written, in the per-user configuration folder instead (read from there
// too).
class CustomizeTableView : public QTableView
{
    Q_OBJECT
public:
    CustomizeTableView(const QString& name, QWidget* parent = nullptr);
    ~CustomizeTableView() override;

    void setModel(QAbstractItemModel* model) override;
    QString name() const { return m_name; }
    NotDisappearMenu* headerMenu() const { return m_menu; }

    // The file this program reads and writes.
    static QString configureFilePath();
    // The folder taken as the program folder (empty: the application's).
    static void setProgramFolder(const QString& folder);

signals:
    void updateConfigureFileSignal();

public slots:
    void hideColumnsAccordingToConfigureFile();

protected slots:
    void on_CentTabHHeaderMenu(const QPoint& pos);
    void on_action_toggled(bool checked);
    void updateConfigureFileSlot();

private:
    // Fills the header menu with one checkable entry per column.
    void fillMenu();

    NotDisappearMenu* m_menu = nullptr;
    QString m_name;
};
