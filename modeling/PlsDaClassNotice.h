#pragma once

#include <QLabel>

#include <armadillo>

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
}

// The warning that PLS-DA fits one y to the class numbers: with more than
// two classes it takes them as ordered numbers, where PLS2-DA models each
// class on its own. Hidden while the classes are two or fewer.
class PlsDaClassNotice : public QLabel
{
    Q_OBJECT
public:
    explicit PlsDaClassNotice(QWidget* parent = nullptr);

    // Shown for more than two classes, else hidden.
    void showForClasses(int classes);
    // The same for the classes of data's y column named yName (its first y
    // column when yName names none); hidden without data.
    void showForColumn(const KVB::Interfaces::NodeMatrix* data, const QString& yName);

    // The number of distinct finite values of y.
    static int classCount(const arma::vec& y);

protected:
    // Keeps the label as high as its text needs at its width: a grid gives
    // a wrapped label only the height of its first guess.
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
};
