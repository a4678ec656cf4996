#pragma once

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
}

// A pretreated matrix made as a copy of its input carries the input's plot
// nodes; the plot of the spectra as they were imported then shows spectra
// that are no longer original. retitlePlots names such plots (tagged
// "Original Spectra") for what they show, "Pretreated Spectra", with the
// tag and a title that repeated the old name.
namespace PretreatedCopy {
void retitlePlots(KVB::Interfaces::NodeMatrix* copy);
}
