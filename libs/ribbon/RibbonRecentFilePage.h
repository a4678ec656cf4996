#pragma once

#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;

namespace Qtitan {

class RibbonEntryList;

// The page of the system popup bar that lists recently used files, most
// recent first, numbered from 1. It shows at most maximumEntries() of the
// files it is given.
class RibbonRecentFilePage : public QWidget
{
    Q_OBJECT
public:
    explicit RibbonRecentFilePage(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;
    void setMaximumEntries(int count);   // 9 unless set; never below 0
    int maximumEntries() const;
    // The full paths shown, in order.
    QStringList entries() const;
    QWidget* widgetForEntry(int index) const;

public slots:
    // Shows the first non-empty paths of the list, up to the maximum.
    void updateRecentFileActions(const QStringList& files);

signals:
    void openRecentFile(const QString& file);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();

    QLabel* m_caption;
    RibbonEntryList* m_entries;
    QList<QAction*> m_actions;
    QStringList m_files;
    int m_maximum = 9;
};

} // namespace Qtitan
