#pragma once

#include <QString>

#include <memory>

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// A matrix of the project as a custom plot item takes it: a new matrix
// holding its data (the data matrix copied, a set turned into a matrix),
// and the texts the item's description shows of it.
class CustomPlotSource
{
public:
    // Looks the node up by GUID; null matrix when it is gone or is no
    // matrix or set.
    explicit CustomPlotSource(const QString& guid);
    ~CustomPlotSource();
    CustomPlotSource(const CustomPlotSource&) = delete;
    CustomPlotSource& operator=(const CustomPlotSource&) = delete;

    // The new matrix, handed to the caller (null when there is none).
    KVB::Interfaces::NodeMatrix* takeMatrix();
    bool isValid() const { return m_matrix != nullptr; }
    // "(rows X columns)" of the new matrix.
    QString sizeText() const { return m_sizeText; }
    // The set's parent matrix name and " / ", or "" for a matrix.
    QString prefix() const { return m_prefix; }
    QString name() const { return m_name; }

private:
    std::unique_ptr<KVB::Interfaces::NodeMatrix> m_matrix;
    QString m_sizeText;
    QString m_prefix;
    QString m_name;
};
