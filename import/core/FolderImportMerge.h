#pragma once

#include "import/core/FolderImportBundle.h"

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Puts the samples read by the folder import behind what the target matrix
// already holds, and refills the target.
//
// The target's samples keep their GUIDs, names, Y values and class tables;
// the new samples get empty names where the target has more name columns,
// and NaN Y (to be filled in) where the target has Y columns. With an axis,
// the target's samples are resampled only when the new axis differs from
// theirs; points of the new axis outside the range they were measured on
// are then NaN, not invented.
class FolderImportMerge
{
public:
    // The target has data and no axis; the bundle holds rows of the
    // target's width. False (bundle unchanged) when the widths differ.
    static bool mergeWithoutAxis(const KVB::Interfaces::NodeMatrix& target, FolderImportBundle& b);
    // The target has data and an axis; the bundle holds rows on its own
    // axis (b.X, one row).
    static bool mergeWithAxis(const KVB::Interfaces::NodeMatrix& target, FolderImportBundle& b);
    // Writes the bundle into the target (keeping its name and place) and
    // announces the change. False, target unchanged, when the bundle does
    // not fit together.
    static bool commit(KVB::Interfaces::NodeMatrix& target, const FolderImportBundle& b);
    // The same axis, by the program's one rule (KVB::Interfaces::sameAxis).
    static bool sameAxis(const arma::rowvec& a, const arma::rowvec& b);
    // Whether mergeWithAxis resamples the target's samples (or, after it,
    // did): the target has data on an axis that is not the bundle's. Its
    // columns then become new variables (new GUIDs).
    static bool resamples(const KVB::Interfaces::NodeMatrix& target, const FolderImportBundle& b);
};
