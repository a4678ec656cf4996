#pragma once

#include <qwt_raster_data.h>

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSet;
}
} // namespace KVB

// The values of a plotted subset as an image: column j and row i fill the
// unit square around (j + 1, i + 1); values are read live.
class SpectrogramData : public QwtRasterData
{
public:
    explicit SpectrogramData(KVB::Interfaces::NodeMatrixSubSet* node);
    ~SpectrogramData() override;

    double value(double x, double y) const override;

private:
    KVB::Interfaces::NodeMatrixSubSet* m_node;
};
