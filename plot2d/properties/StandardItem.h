#pragma once

#include <QIcon>
#include <QStandardItem>
#include <QString>

// A row of the property trees: not editable; its key is its Qt::UserRole
// data, set by whoever creates the row (the text is translated and never
// used as a key).
class StandardItem : public QStandardItem
{
public:
    StandardItem(const QIcon& icon, const QString& text);
    explicit StandardItem(const QString& text);
    ~StandardItem() override;
};
