/*
 * Warns the user when the chosen y holds more than two classes. showForColumn() picks the y
 * column, classCount() counts its distinct values and showForClasses() shows or hides the label,
 * while fitHeight() keeps the wrapped text fully visible after each showing or resize.
 */
#include "modeling/PlsDaClassNotice.h"

#include <cmath>
#include <set>

#include "nodes/matrix/NodeMatrix.h"

using namespace KVB::Interfaces;

PlsDaClassNotice::PlsDaClassNotice(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("plsdaClassNotice"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setStyleSheet(QStringLiteral("color: #a03000;"));
    hide();
}

void PlsDaClassNotice::showForClasses(int classes)
{
    if (classes <= 2) {
        hide();
        return;
    }
    setText(tr("%1 classes: PLS-DA takes the classes as ordered numbers and fits one y to them, so its results "
               "hold only for classes in a natural order. PLS2-DA models each class on its own.")
                .arg(classes));
    show();
    // A label already shown keeps its width; a new one is fitted when the
    // layout gives it one.
    fitHeight();
}

void PlsDaClassNotice::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fitHeight();
}

void PlsDaClassNotice::fitHeight()
{
    if (!isVisible())
        return;
    const int height = heightForWidth(width());
    // Setting the height only when it differs keeps a resize caused by this call from setting it
    // again.
    if (height > 0 && height != minimumHeight())
        setMinimumHeight(height);
}

void PlsDaClassNotice::showForColumn(const NodeMatrix* data, const QString& yName)
{
    const arma::mat* Y = data ? data->getY() : nullptr;
    if (!Y || Y->n_cols == 0 || Y->n_rows == 0) {
        hide();
        return;
    }
    const int c = data->getY_Title().indexOf(yName);
    showForClasses(classCount(Y->col(c >= 0 && arma::uword(c) < Y->n_cols ? arma::uword(c) : 0)));
}

int PlsDaClassNotice::classCount(const arma::vec& y)
{
    std::set<double> values;
    // NaN has no order and would upset the set, so it is left out, as are infinities: 1, 2, 2,
    // NaN, 3 counts as 3 classes and shows the notice.
    for (const double v : y)
        if (std::isfinite(v))
            values.insert(v);
    return int(values.size());
}
