#pragma once

#include <QItemDelegate>

// Item delegate of tables that show numbers: a cell whose display value is a
// double is drawn in the form that fits its width (FittedNumberText), so a
// narrow column shows fewer digits rather than cutting the exponent off.
// The model's value is untouched: copying, editing and sizing a column to
// its contents see every digit.
class NumberCellDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit NumberCellDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Room for every digit, so a column sized to its contents shows them all.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;

private:
    static int textMargin(const QStyleOptionViewItem& option);

    // The number of the cell being painted, while paint() runs.
    mutable bool m_painting = false;
    mutable double m_value = 0.0;
};
